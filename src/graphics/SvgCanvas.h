// A Canvas that records SVG elements, so that a drawing can be written as an
// SVG picture without a GUI. One pixel of the canvas is one SVG user unit.
#pragma once

#include <ostream>
#include <string>

#include "graphics/Canvas.h"
#include "graphics/Drawing.h"

namespace vorla {

class SvgCanvas : public Canvas {
public:
    SvgCanvas(int width, int height, Color background,
              const TextMetrics& metrics = DefaultTextMetrics());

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

    // The whole SVG document.
    void Write(std::ostream& out) const;

private:
    std::string Stroke() const;
    std::string Fill() const;
    void Add(const std::string& element);

    int width_, height_;
    Color background_;
    std::string body_;
    int clipCount_ = 0;
    bool clipOpen_ = false;
};

// "#rrggbb" of a colour.
std::string SvgColor(Color c);
// Text with the XML special characters escaped.
std::string XmlEscape(const std::string& text);

// The drawing fitted into a picture of width x height pixels, painted as the
// screen shows it (black background), written as SVG.
void WriteDrawingSvg(std::ostream& out, TDrawing& drawing, GraphicsState& state, int width,
                     int height);
// A picture height for `width` that follows the drawing's proportions
// (between a third and one and a half of the width).
int SvgPictureHeight(const TDrawing& drawing, int width);
void WriteDrawingSvgFile(const std::string& name, TDrawing& drawing, GraphicsState& state,
                         int width, int height);

}  // namespace vorla
