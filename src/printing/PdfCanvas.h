// PDF output on cairo: a Canvas that draws onto a page of a cairo PDF
// surface, and the writer that turns recorded pages into a PDF document.
// Fonts are embedded and text stays text, so it can be selected and searched.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "graphics/Canvas.h"
#include "printing/CairoTextMetrics.h"
#include "printing/TlmfImage.h"

typedef struct _cairo cairo_t;

namespace vorla {

// Pages are drawn at this many canvas pixels per inch of paper.
inline constexpr int kPdfDotsPerInch = 600;

class PdfCanvas : public Canvas {
public:
    // Draws on the current page of `cr`; one canvas pixel is 1/dotsPerInch inch.
    PdfCanvas(cairo_t* cr, int dotsPerInch, const CairoTextMetrics& metrics);

    void Line(int x1, int y1, int x2, int y2) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void FillRect(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Polyline(const std::vector<PixelPoint>& points) override;
    void Polygon(const std::vector<PixelPoint>& points) override;
    void TextOut(int x, int y, const std::string& text) override;
    void SetPixel(int x, int y, Color color) override;
    void SetClipRect(int left, int top, int right, int bottom) override;
    void ResetClip() override;

private:
    bool SetPen();  // false for the clear pen
    void SetColor(Color c);
    void FillAndStroke();

    cairo_t* cr_;
    int dpi_;
    const CairoTextMetrics* metrics_;
};

// A recorded page and the paper it is printed on, in points (1/72 inch).
struct PdfPage {
    TlmfImage* Page = nullptr;
    double WidthPoints = 612, HeightPoints = 792;
};

// Paper sizes in points, portrait.
struct PaperSize {
    double WidthPoints, HeightPoints;
};
inline constexpr PaperSize kLetterPaper{612, 792};
inline constexpr PaperSize kA4Paper{595.27559, 841.88976};  // 210 x 297 mm

// The pages as a PDF document, each replayed stretched onto its paper.
void WritePdf(std::ostream& out, const std::vector<PdfPage>& pages, const std::string& title,
              const CairoTextMetrics& metrics = PrintTextMetrics());
// The same into a file, replaced atomically.
void WritePdfFile(const std::string& name, const std::vector<PdfPage>& pages,
                  const std::string& title, const CairoTextMetrics& metrics = PrintTextMetrics());

}  // namespace vorla
