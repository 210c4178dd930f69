// A Canvas that records what is drawn, for the drawing-object tests.
#pragma once

#include <string>
#include <vector>

#include "graphics/Canvas.h"

namespace vorla::test {

// Every character is 6 pixels wide, whatever the font height.
class FixedMetrics : public TextMetrics {
public:
    // Text width is 6 pixels per character and height is the requested pixel height: "ELEVATION"
    // is 54 by heightPx.
    TextSize Extent(const std::string& text, const std::string&, int heightPx) const override {
        return {static_cast<int>(text.size()) * 6, heightPx};
    }
};

// Records a call along with the pen colour, style and width that were current when it was made.
struct DrawnLine {
    int x1, y1, x2, y2;
    Color color;
    int style, width;
};

struct DrawnText {
    int x, y;
    std::string text;
    int height, angle;
    Color color;
};

struct DrawnEllipse {
    int x1, y1, x2, y2;
    bool hollow;
    Color brush;
};

// Each override copies the base Canvas's current pen, brush or font fields at call time, so tests
// can see the attributes each primitive was drawn with.
class RecordingCanvas : public Canvas {
public:
    // metrics_ is a static member, so it already exists when the base constructor receives it; a
    // non-static member would be built only after the base.
    RecordingCanvas() : Canvas(metrics_) {}
    void Line(int x1, int y1, int x2, int y2) override {
        lines.push_back({x1, y1, x2, y2, penColor, penStyle, penWidth});
    }
    void Rectangle(int, int, int, int) override { ++rectangles; }
    // Rectangles and filled rectangles share one counter.
    void FillRect(int, int, int, int) override { ++rectangles; }
    void Ellipse(int x1, int y1, int x2, int y2) override {
        ellipses.push_back({x1, y1, x2, y2, brushHollow, brushColor});
    }
    void Polyline(const std::vector<PixelPoint>&) override {}
    void Polygon(const std::vector<PixelPoint>&) override {}
    void TextOut(int x, int y, const std::string& text) override {
        texts.push_back({x, y, text, fontHeight, fontAngle, fontColor});
    }
    // A pixel is stored as a zero-length DrawnLine with the colour it was given, not the pen
    // colour, along with style 0 and width 1.
    void SetPixel(int x, int y, Color color) override { pixels.push_back({x, y, x, y, color, 0, 1}); }
    void SetClipRect(int, int, int, int) override {}
    void ResetClip() override {}

    std::vector<DrawnLine> lines;
    std::vector<DrawnLine> pixels;
    std::vector<DrawnText> texts;
    std::vector<DrawnEllipse> ellipses;
    int rectangles = 0;

private:
    static inline const FixedMetrics metrics_{};
};

}  // namespace vorla::test
