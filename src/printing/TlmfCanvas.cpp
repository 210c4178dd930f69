/*
 * Turns drawing calls into records on a TlmfImage page. Each shape call first appends copies of
 * the pen and brush it uses, and text appends the font and brush, followed by the shape record, so
 * a replay meets every tool change in recorded order. The constructor sets the default font and a
 * black pen. Clip calls keep the rectangle and record it, and polylines and polygons also carry
 * the clip rectangle that was current when they were recorded.
 */
#include "printing/TlmfCanvas.h"

namespace vorla {

namespace {

constexpr const char* kDefaultFontName = "Sans";
constexpr int kDefaultFontHeight = 13;  // 10 points on a 96 pixels-per-inch screen

// True for the four broken pen styles; AddPen then follows the pen record with a brush record.
bool Dashed(int style) {
    return style == kPenDash || style == kPenDot || style == kPenDashDot ||
           style == kPenDashDotDot;
}

}  // namespace

TlmfCanvas::TlmfCanvas(TlmfImage& page, const TextMetrics& metrics)
    : Canvas(metrics), page_(&page) {
    // These values stay in force until a caller changes the canvas's tool fields; each record
    // copies the fields at the moment of the draw call.
    fontName = kDefaultFontName;
    fontHeight = kDefaultFontHeight;
    fontAngle = 0;
    penColor = kBlack;
}

// Copies the current fields, so changing the canvas pen later leaves earlier records untouched.
void TlmfCanvas::AddPen() {
    auto pen = std::make_unique<TlmfPen>();
    pen->PenColor = penColor;
    pen->Style = penStyle;
    pen->Width = penWidth;
    page_->Add(std::move(pen));
    // The gaps of a dashed line take the brush on some devices.
    if (Dashed(penStyle)) AddBrush();
}

void TlmfCanvas::AddBrush() {
    auto brush = std::make_unique<TlmfBrush>();
    brush->BrushColor = brushColor;
    brush->Hollow = brushHollow;
    page_->Add(std::move(brush));
}

void TlmfCanvas::AddFont() {
    auto font = std::make_unique<TlmfFont>();
    font->Name = fontName;
    font->Height = fontHeight;
    font->FontColor = fontColor;
    font->Orientation = fontAngle;
    page_->Add(std::move(font));
}

// A line records its pen but no brush, unless the pen style is dashed.
void TlmfCanvas::Line(int x1, int y1, int x2, int y2) {
    AddPen();
    page_->Add(std::make_unique<TlmfLine>(x1, y1, x2, y2));
}

void TlmfCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    AddPen();
    AddBrush();
    page_->Add(std::make_unique<TlmfRect>(PixelRect{x1, y1, x2, y2}));
}

void TlmfCanvas::FillRect(int x1, int y1, int x2, int y2) {
    AddPen();
    AddBrush();
    page_->Add(std::make_unique<TlmfFillRect>(PixelRect{x1, y1, x2, y2}));
}

void TlmfCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    AddPen();
    AddBrush();
    page_->Add(std::make_unique<TlmfEllipse>(PixelRect{x1, y1, x2, y2}));
}

void TlmfCanvas::Polyline(const std::vector<PixelPoint>& points) {
    AddPen();
    page_->Add(std::make_unique<TlmfPolyline>(points, clip_));
}

void TlmfCanvas::Polygon(const std::vector<PixelPoint>& points) {
    // An empty polygon records nothing at all, not even its tools.
    if (points.empty()) return;
    AddPen();
    AddBrush();
    page_->Add(std::make_unique<TlmfPolygon>(points, clip_));
}

void TlmfCanvas::TextOut(int x, int y, const std::string& text) {
    AddFont();
    AddBrush();
    page_->Add(std::make_unique<TlmfText>(x, y, text));
}

// Records no tool; the colour travels inside the record itself.
void TlmfCanvas::SetPixel(int x, int y, Color color) {
    page_->Add(std::make_unique<TlmfColor>(x, y, color));
}

// clip_ is kept so that later polylines and polygons can store it with their points.
void TlmfCanvas::SetClipRect(int left, int top, int right, int bottom) {
    clip_ = {left, top, right, bottom};
    page_->Add(std::make_unique<TlmfClip>(clip_));
}

// Records kNoClipRect, which TlmfClip::Play turns into ResetClip on the target.
void TlmfCanvas::ResetClip() {
    clip_ = kNoClipRect;
    page_->Add(std::make_unique<TlmfClip>(clip_));
}

}  // namespace vorla
