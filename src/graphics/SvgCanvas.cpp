/*
 * SvgCanvas turns each Canvas drawing call into one SVG element string appended to a body, and
 * Write wraps that body in the XML header, an svg root sized to the canvas, a background rectangle
 * and the closing tags. A clip rectangle opens a group that stays open until the next clip,
 * ResetClip or Write closes it. WriteDrawingSvg paints a whole drawing through a GView fitted to
 * its extents onto such a canvas, and WriteDrawingSvgFile does the same through
 * WriteFileAtomically. SvgPictureHeight chooses a picture height from the aspect ratio of a
 * drawing's extents.
 */
#include "graphics/SvgCanvas.h"

#include <algorithm>
#include <cmath>

#include "graphics/DxfScript.h"
#include "graphics/View.h"
#include "model/AtomicFile.h"
#include "model/Format.h"

namespace vorla {

namespace {

// The font cell is taken as 1.117 em with the baseline 0.905 em below its top, so a 20-pixel cell
// gives a font size of about 17.9 and a baseline about 16.2 pixels down.
constexpr double kArialAscent = 0.905 / 1.117;  // baseline below the cell top, in cells
constexpr double kArialEmPerCell = 1 / 1.117;   // font size of a cell height
constexpr double kPictureMargin = 1.08;         // labels beyond the extents stay in the picture

std::string Num(double v) { return FormatTrimmed(15, 2, v); }

// Space-separated "x,y" pairs of integer pixels; an empty vector gives an empty string.
std::string Points(const std::vector<PixelPoint>& points) {
    std::string s;
    for (const PixelPoint& p : points) {
        if (!s.empty()) s += ' ';
        s += std::to_string(p.x) + "," + std::to_string(p.y);
    }
    return s;
}

}  // namespace

// The low byte of the colour is red, then green, then blue, so 0x0000FF gives "#ff0000".
std::string SvgColor(Color c) {
    static constexpr char kHex[] = "0123456789abcdef";
    const int rgb[3] = {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                        static_cast<int>((c >> 16) & 0xFF)};
    std::string s = "#";
    for (int v : rgb) {
        s += kHex[v >> 4];
        s += kHex[v & 15];
    }
    return s;
}

// Escapes the characters that matter in element text and in double-quoted attributes; the
// apostrophe and all other bytes pass through unchanged.
std::string XmlEscape(const std::string& text) {
    std::string s;
    for (char ch : text) {
        switch (ch) {
            case '&': s += "&amp;"; break;
            case '<': s += "&lt;"; break;
            case '>': s += "&gt;"; break;
            case '"': s += "&quot;"; break;
            default: s += ch;
        }
    }
    return s;
}

SvgCanvas::SvgCanvas(int width, int height, Color background, const TextMetrics& metrics)
    : Canvas(metrics), width_(width), height_(height), background_(background) {}

// A clear pen writes no stroke at all. Widths below 1 are written as 1, and the dash arrays are
// fixed pixel lengths, not the GraphicsState pattern lengths.
std::string SvgCanvas::Stroke() const {
    if (penStyle == kPenClear) return "stroke=\"none\"";
    std::string s = "stroke=\"" + SvgColor(penColor) + "\" stroke-width=\"" +
                    std::to_string(std::max(1, penWidth)) + "\"";
    switch (penStyle) {
        case kPenDash: s += " stroke-dasharray=\"8,6\""; break;
        case kPenDot: s += " stroke-dasharray=\"2,2\""; break;
        case kPenDashDot: s += " stroke-dasharray=\"8,4,2,4\""; break;
        case kPenDashDotDot: s += " stroke-dasharray=\"8,4,2,4,2,4\""; break;
        default: break;
    }
    return s;
}

std::string SvgCanvas::Fill() const {
    return brushHollow ? "fill=\"none\"" : "fill=\"" + SvgColor(brushColor) + "\"";
}

void SvgCanvas::Add(const std::string& element) {
    body_ += element;
    body_ += '\n';
}

void SvgCanvas::Line(int x1, int y1, int x2, int y2) {
    Add("<line x1=\"" + std::to_string(x1) + "\" y1=\"" + std::to_string(y1) + "\" x2=\"" +
        std::to_string(x2) + "\" y2=\"" + std::to_string(y2) + "\" " + Stroke() + "/>");
}

// The rectangle is normalised so corners given in any order give a positive width and height.
void SvgCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Add("<rect x=\"" + std::to_string(std::min(x1, x2)) + "\" y=\"" +
        std::to_string(std::min(y1, y2)) + "\" width=\"" + std::to_string(std::abs(x2 - x1)) +
        "\" height=\"" + std::to_string(std::abs(y2 - y1)) + "\" " + Stroke() + " " + Fill() + "/>");
}

// Unlike Rectangle, this writes no stroke and ignores brushHollow: it always fills with the brush
// colour.
void SvgCanvas::FillRect(int x1, int y1, int x2, int y2) {
    Add("<rect x=\"" + std::to_string(std::min(x1, x2)) + "\" y=\"" +
        std::to_string(std::min(y1, y2)) + "\" width=\"" + std::to_string(std::abs(x2 - x1)) +
        "\" height=\"" + std::to_string(std::abs(y2 - y1)) + "\" fill=\"" + SvgColor(brushColor) +
        "\"/>");
}

// The centre and radii come from the bounding box and may be half pixels, e.g. x1 = 1, x2 = 4
// gives cx 2.5 and rx 1.5.
void SvgCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Add("<ellipse cx=\"" + Num((x1 + x2) / 2.0) + "\" cy=\"" + Num((y1 + y2) / 2.0) + "\" rx=\"" +
        Num(std::abs(x2 - x1) / 2.0) + "\" ry=\"" + Num(std::abs(y2 - y1) / 2.0) + "\" " +
        Stroke() + " " + Fill() + "/>");
}

void SvgCanvas::Polyline(const std::vector<PixelPoint>& points) {
    // A polyline is never filled, whatever the brush.
    Add("<polyline points=\"" + Points(points) + "\" fill=\"none\" " + Stroke() + "/>");
}

void SvgCanvas::Polygon(const std::vector<PixelPoint>& points) {
    Add("<polygon points=\"" + Points(points) + "\" " + Stroke() + " " + Fill() + "/>");
}

void SvgCanvas::TextOut(int x, int y, const std::string& text) {
    // The cell's top-left corner is given; SVG places the baseline.
    const std::string size = Num(fontHeight * kArialEmPerCell);
    std::string e = "<text x=\"" + std::to_string(x) + "\" y=\"" +
                    Num(y + fontHeight * kArialAscent) + "\" font-family=\"" + XmlEscape(fontName) +
                    ", Helvetica, sans-serif\" font-size=\"" + size + "\" fill=\"" +
                    SvgColor(fontColor) + "\"";
    // SVG rotates clockwise on a y-down canvas, so the counterclockwise font angle is negated; the
    // pivot is the given cell corner, not the baseline point.
    if (fontAngle != 0) {
        e += " transform=\"rotate(" + std::to_string(-fontAngle) + " " + std::to_string(x) + " " +
             std::to_string(y) + ")\"";
    }
    Add(e + ">" + XmlEscape(text) + "</text>");
}

void SvgCanvas::SetPixel(int x, int y, Color color) {
    Add("<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
        "\" width=\"1\" height=\"1\" fill=\"" + SvgColor(color) + "\"/>");
}

// Any open group is closed first, so clip groups never nest, and each clip path gets a fresh id
// from the counter so earlier ids stay valid.
void SvgCanvas::SetClipRect(int left, int top, int right, int bottom) {
    ResetClip();
    const std::string id = "clip" + std::to_string(++clipCount_);
    Add("<clipPath id=\"" + id + "\"><rect x=\"" + std::to_string(left) + "\" y=\"" +
        std::to_string(top) + "\" width=\"" + std::to_string(right - left) + "\" height=\"" +
        std::to_string(bottom - top) + "\"/></clipPath>");
    Add("<g clip-path=\"url(#" + id + ")\">");
    clipOpen_ = true;
}

void SvgCanvas::ResetClip() {
    if (clipOpen_) Add("</g>");
    clipOpen_ = false;
}

void SvgCanvas::Write(std::ostream& out) const {
    // Integers through to_string: the stream's locale may group digits.
    const std::string w = std::to_string(width_), h = std::to_string(height_);
    // A clip group still open at the end is closed here so the document stays well-formed.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
        << "\" viewBox=\"0 0 " << w << " " << h << "\">\n"
        << "<rect x=\"0\" y=\"0\" width=\"" << w << "\" height=\"" << h << "\" fill=\""
        << SvgColor(background_) << "\"/>\n"
        << body_ << (clipOpen_ ? "</g>\n" : "") << "</svg>\n";
}

void WriteDrawingSvg(std::ostream& out, TDrawing& drawing, GraphicsState& state, int width,
                     int height) {
    SvgCanvas canvas(width, height, kBlack);
    // The screen's picture: white pen, cyan text on black.
    canvas.penColor = kWhite;
    canvas.fontColor = kCyan;
    // The view must have the canvas at index 0 before fitting, zooming and redrawing that same
    // index.
    GView view(drawing, state, width, height);
    view.SetCanvas(0, &canvas);
    view.FitAll();
    view.ZoomAbout(kPictureMargin);
    view.Redraw(0);
    canvas.Write(out);
}

// Empty or flat extents fall back to a ratio of 0.7, and the ratio is clamped to 1/3..1.5: width
// 600 with extents 100 wide and 10 high gives 0.1, clamped to 1/3, so 200.
int SvgPictureHeight(const TDrawing& d, int width) {
    const double w = d.XMax - d.XMin, h = d.YMax - d.YMin;
    double ratio = (w > 0 && h > 0) ? h / w : 0.7;
    ratio = std::clamp(ratio, 1.0 / 3, 1.5);
    return static_cast<int>(std::nearbyint(width * ratio));
}

// The whole picture is written through WriteFileAtomically rather than straight to the named file.
void WriteDrawingSvgFile(const std::string& name, TDrawing& drawing, GraphicsState& state,
                         int width, int height) {
    WriteFileAtomically(name,
                        [&](std::ostream& out) { WriteDrawingSvg(out, drawing, state, width, height); });
}

}  // namespace vorla
