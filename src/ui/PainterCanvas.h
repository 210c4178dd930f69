// The canvas of the desktop program: drawing objects paint through a
// QPainter onto a paint device (the graphic panel's off-screen picture, the
// preview's page panel, a printer), with text measured by Qt's font engine.
#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <string>
#include <vector>

#include "graphics/Canvas.h"

namespace vorla {

// Text extents from Qt's font engine; a font's character cell is `heightPx`
// pixels high.
class QtTextMetrics : public TextMetrics {
public:
    TextSize Extent(const std::string& text, const std::string& fontName, int heightPx) const override;
    // The font whose character cell (ascent plus descent) is heightPx high.
    static QFont FontOf(const std::string& fontName, int heightPx);
};
const QtTextMetrics& ScreenTextMetrics();

QColor ToQColor(Color c);

class PainterCanvas : public Canvas {
public:
    // Paints onto `device`, which must outlive the canvas.
    explicit PainterCanvas(QPaintDevice& device, const TextMetrics& metrics = ScreenTextMetrics());
    ~PainterCanvas() override;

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

    // Fills the whole device with a colour (the pen keeps its colour).
    void Fill(Color color);
    QPainter& Painter() { return painter_; }

private:
    void UsePen();
    void UsePenAndBrush();

    QPaintDevice& device_;
    QPainter painter_;
};

}  // namespace vorla
