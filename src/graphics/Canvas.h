// The drawing surface that drawing objects paint onto, in pixels.
//
// A Canvas keeps pen, brush and font state (plain values, read by the
// implementation whenever it draws) and offers the few primitives the drawing
// objects use. Implementations: the SVG canvas of this folder, a QPainter
// canvas in the desktop program, the recording canvas of printed pages.
// Text is measured through an injected TextMetrics, so core code needs no GUI.
//
// Coordinates are integer pixels, x to the right and y downwards, (0, 0) the
// top-left corner. Colours are 32-bit values with red in the low byte, green
// in the middle byte and blue in the high byte (0x00BBGGRR).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vorla {

using Color = std::uint32_t;

inline constexpr Color kBlack = 0;
inline constexpr Color kWhite = 16777215;
inline constexpr Color kRed = 255;
inline constexpr Color kGreen = 65280;
inline constexpr Color kYellow = 65535;
inline constexpr Color kCyan = 16776960;
inline constexpr Color kGrey = 8421504;
inline constexpr Color kSilver = 12632256;

// Pen styles, numbered as the drawings store them.
inline constexpr int kPenSolid = 0;
inline constexpr int kPenDash = 1;
inline constexpr int kPenDot = 2;
inline constexpr int kPenDashDot = 3;
inline constexpr int kPenDashDotDot = 4;
inline constexpr int kPenInsideFrame = 5;
inline constexpr int kPenClear = 6;  // draws nothing

struct PixelPoint {
    int x = 0;
    int y = 0;
};

struct TextSize {
    int cx = 0;  // width in pixels
    int cy = 0;  // height in pixels (the character cell: ascent plus descent)
};

// Measures text for a font; the GUI supplies one backed by its font engine.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Size of `text` in the font `fontName` whose character cell is
    // `heightPx` pixels high.
    virtual TextSize Extent(const std::string& text, const std::string& fontName,
                            int heightPx) const = 0;
};

// Arial's advance widths, for code that must measure text without a font
// engine (the SVG canvas, the DXF label widths). Good to a few per cent.
class ApproxTextMetrics : public TextMetrics {
public:
    TextSize Extent(const std::string& text, const std::string& fontName,
                    int heightPx) const override;
    // Width of `text` as a fraction of the character cell height.
    static double WidthToHeight(const std::string& text);
};

// One process-wide instance for callers that have no better metrics.
const TextMetrics& DefaultTextMetrics();

class Canvas {
public:
    explicit Canvas(const TextMetrics& metrics) : metrics_(&metrics) {}
    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // ---- pen: outlines and lines ----
    Color penColor = kBlack;
    int penStyle = kPenSolid;  // kPenSolid .. kPenClear
    int penWidth = 1;          // pixels, at least 1

    // ---- brush: fills of rectangles, ellipses and polygons ----
    Color brushColor = kWhite;
    bool brushHollow = false;  // true: shapes are outlined only

    // ---- font: text out ----
    std::string fontName = "Arial";
    int fontHeight = 12;      // character cell height in pixels
    Color fontColor = kBlack;
    int fontAngle = 0;        // degrees counterclockwise; 90 reads upwards

    // ---- pen position ----
    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    // Line from the pen position to (x, y), which becomes the pen position.
    void LineTo(int x, int y) {
        Line(penPos_.x, penPos_.y, x, y);
        penPos_ = {x, y};
    }
    PixelPoint PenPos() const { return penPos_; }

    // ---- primitives (all use the state above) ----
    // Line with the pen; as on raster devices, the end pixel itself is not set.
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    // Rectangle outlined with the pen, filled with the brush unless hollow.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // Rectangle filled with the brush colour, no outline.
    virtual void FillRect(int x1, int y1, int x2, int y2) = 0;
    // Ellipse inscribed in the box, outlined with the pen, filled unless hollow.
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // Open polyline with the pen.
    virtual void Polyline(const std::vector<PixelPoint>& points) = 0;
    // Closed polygon outlined with the pen, filled unless hollow.
    virtual void Polygon(const std::vector<PixelPoint>& points) = 0;
    // Text in the font colour with the top-left corner of its cell at (x, y);
    // a non-zero fontAngle turns it counterclockwise about that corner.
    // The background behind the text is never filled.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    virtual void SetPixel(int x, int y, Color color) = 0;
    // Drawing outside the rectangle is discarded until ResetClip.
    virtual void SetClipRect(int left, int top, int right, int bottom) = 0;
    virtual void ResetClip() = 0;

    // ---- text measuring, in the current font ----
    TextSize TextExtent(const std::string& text) const {
        return metrics_->Extent(text, fontName, fontHeight);
    }
    int TextWidth(const std::string& text) const { return TextExtent(text).cx; }
    int TextHeight(const std::string& text) const { return TextExtent(text).cy; }
    const TextMetrics& Metrics() const { return *metrics_; }

private:
    const TextMetrics* metrics_;
    PixelPoint penPos_{};
};

// World-to-pixel mapping of a view: world y grows upwards, pixel rows grow
// downwards; world point (OriginX, OriginY) lies at pixel (Left, Bottom).
struct ViewTransform {
    double OriginX = 0;
    double OriginY = 0;
    double WorldPerPixel = 1;
    int Left = 0, Top = 0, Right = 50, Bottom = 50;

    int PixelX(double x) const;
    int PixelY(double y) const;
    double WorldX(int column) const;
    double WorldY(int row) const;
    // A world length in pixels, and back.
    double ToPixels(double length) const { return length / WorldPerPixel; }
    double ToWorld(double pixels) const { return pixels * WorldPerPixel; }
};

}  // namespace vorla
