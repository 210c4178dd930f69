// Text measuring on cairo and FreeType, the one measure of text for printed
// pages: the report layout, the plot page and the PDF writer all use it, so
// what is measured is what is drawn. Hinting is off, so widths do not depend
// on the resolution the text is measured at.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "graphics/Canvas.h"

typedef struct _cairo_font_face cairo_font_face_t;

namespace vorla {

class CairoTextMetrics : public TextMetrics {
public:
    CairoTextMetrics();
    ~CairoTextMetrics() override;
    CairoTextMetrics(const CairoTextMetrics&) = delete;
    CairoTextMetrics& operator=(const CairoTextMetrics&) = delete;

    // Width: the sum of the advances, rounded; height: the character cell
    // (the font's ascent plus descent), rounded.
    TextSize Extent(const std::string& text, const std::string& fontName,
                    int heightPx) const override;

    // The font face of a family name, as fontconfig matches it.
    cairo_font_face_t* Face(const std::string& fontName) const;
    // Ascent and descent of the face in em (the cell is their sum).
    struct EmExtents {
        double Ascent = 0.8, Descent = 0.2;
        double Cell() const { return Ascent + Descent; }
    };
    EmExtents Extents(const std::string& fontName) const;
    // The em size that gives a character cell of `cellPx`.
    double EmSize(const std::string& fontName, double cellPx) const;

private:
    struct FaceEntry;
    mutable std::mutex mutex_;  // the preview and a PDF export may measure at once
    mutable std::map<std::string, std::unique_ptr<FaceEntry>> faces_;
    const FaceEntry& Entry(const std::string& fontName) const;
};

// One process-wide instance.
const CairoTextMetrics& PrintTextMetrics();

// The text as UTF-8: valid UTF-8 stays, any other byte is read as Windows-1252
// (project files typed on older systems), so that no byte is lost or breaks
// the PDF.
std::string DisplayText(const std::string& text);

}  // namespace vorla
