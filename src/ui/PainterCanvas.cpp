/*
 * Adapts the Canvas drawing calls to a QPainter that stays open on one paint device for the
 * canvas's whole lifetime: it is begun in the constructor and ended in the destructor. Each shape
 * call first rebuilds the pen from the Canvas fields, and the brush too where the shape is filled,
 * so a change to those fields takes effect on the next shape. Text sizes come from QtTextMetrics,
 * whose FontOf is also used by TextOut, so measured and painted text share one font.
 */
#include "ui/PainterCanvas.h"

#include <QFontMetrics>
#include <QPolygon>
#include <algorithm>
#include <cmath>

namespace vorla {

namespace {

Qt::PenStyle QtPenStyle(int style) {
    switch (style) {
        case kPenDash: return Qt::DashLine;
        case kPenDot: return Qt::DotLine;
        case kPenDashDot: return Qt::DashDotLine;
        case kPenDashDotDot: return Qt::DashDotDotLine;
        case kPenClear: return Qt::NoPen;
        default: return Qt::SolidLine;
    }
}

QPolygon ToPolygon(const std::vector<PixelPoint>& points) {
    QPolygon poly;
    poly.reserve(static_cast<qsizetype>(points.size()));
    for (const PixelPoint& p : points) poly << QPoint(p.x, p.y);
    return poly;
}

}  // namespace

// Red comes from the lowest byte of Color, green from the next and blue from the third; higher
// bits are ignored.
QColor ToQColor(Color c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

QFont QtTextMetrics::FontOf(const std::string& fontName, int heightPx) {
    QFont font(QString::fromStdString(fontName));
    font.setStyleHint(QFont::SansSerif);
    const int cell = std::max(1, heightPx);
    font.setPixelSize(cell);
    // Shrink the font until its cell fits the asked height.
    const int h = QFontMetrics(font).height();
    // One proportional step: a 20-pixel cell whose font reports a height of 24 gets pixel size
    // lround(20*20/24) = 17.
    if (h > cell) font.setPixelSize(std::max(1, static_cast<int>(std::lround(cell * double(cell) / h))));
    return font;
}

TextSize QtTextMetrics::Extent(const std::string& text, const std::string& fontName, int heightPx) const {
    const QFontMetrics fm(FontOf(fontName, heightPx));
    return {fm.horizontalAdvance(QString::fromStdString(text)), std::max(heightPx, 1)};
}

const QtTextMetrics& ScreenTextMetrics() {
    static const QtTextMetrics metrics;
    return metrics;
}

PainterCanvas::PainterCanvas(QPaintDevice& device, const TextMetrics& metrics) : Canvas(metrics), device_(device) {
    painter_.begin(&device_);
}

PainterCanvas::~PainterCanvas() { painter_.end(); }

void PainterCanvas::UsePen() {
    QPen pen(ToQColor(penColor));
    pen.setStyle(QtPenStyle(penStyle));
    // A zero or negative width still draws a one-pixel line.
    pen.setWidth(std::max(1, penWidth));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
}

void PainterCanvas::UsePenAndBrush() {
    UsePen();
    painter_.setBrush(brushHollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brushColor)));
}

void PainterCanvas::Line(int x1, int y1, int x2, int y2) {
    UsePen();
    painter_.drawLine(x1, y1, x2, y2);
}

void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    UsePenAndBrush();
    // Corners are put in order, and the larger ones are made exclusive because QRect's two-point
    // form includes its corner: x from 10 to 20 covers pixels 10 to 19.
    painter_.drawRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1)));
}

void PainterCanvas::FillRect(int x1, int y1, int x2, int y2) {
    // Fills with the brush colour whatever brushHollow says, and draws no outline.
    painter_.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1)),
                      ToQColor(brushColor));
}

void PainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    UsePenAndBrush();
    painter_.drawEllipse(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1)));
}

void PainterCanvas::Polyline(const std::vector<PixelPoint>& points) {
    UsePen();
    painter_.drawPolyline(ToPolygon(points));
}

void PainterCanvas::Polygon(const std::vector<PixelPoint>& points) {
    UsePenAndBrush();
    painter_.drawPolygon(ToPolygon(points));
}

void PainterCanvas::TextOut(int x, int y, const std::string& text) {
    const QFont font = QtTextMetrics::FontOf(fontName, fontHeight);
    painter_.save();
    painter_.setFont(font);
    painter_.setPen(ToQColor(fontColor));
    painter_.translate(x, y);
    // Negated because QPainter turns clockwise on this y-down device, so a positive fontAngle
    // leans the text counterclockwise.
    if (fontAngle != 0) painter_.rotate(-fontAngle);
    // (x, y) is the text's top-left corner and the baseline lies one ascent below it; save and
    // restore keep the translation, rotation and pen out of later calls.
    painter_.drawText(QPoint(0, QFontMetrics(font).ascent()), QString::fromStdString(text));
    painter_.restore();
}

void PainterCanvas::SetPixel(int x, int y, Color color) {
    painter_.save();
    painter_.setPen(ToQColor(color));
    painter_.drawPoint(x, y);
    painter_.restore();
}

void PainterCanvas::SetClipRect(int left, int top, int right, int bottom) {
    painter_.setClipRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

void PainterCanvas::ResetClip() { painter_.setClipping(false); }

void PainterCanvas::Fill(Color color) {
    painter_.save();
    // Clipping is switched off only inside save/restore, so a clip set by SetClipRect is in force
    // again afterwards.
    painter_.setClipping(false);
    painter_.fillRect(QRect(0, 0, device_.width(), device_.height()), ToQColor(color));
    painter_.restore();
}

}  // namespace vorla
