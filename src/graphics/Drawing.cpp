/*
 * Holds the geometry of vertex lists and the list of graphic objects that makes up a drawing.
 * TVertList measures, closes and clips polylines, comparing coordinates with a fixed tolerance.
 * TDrawing owns its objects through unique_ptr, keeps which of the 256 layers are on, and grows
 * its extents only from visible layers. The Add methods append objects in drawing order and track
 * the current colour and line style, so an unchanged style is not appended again. StartPicture
 * seeds a drawing, and RotatedDrawing rebuilds one by letting each object transform itself into a
 * new drawing.
 */
#include "graphics/Drawing.h"

#include <cmath>

#include "model/Error.h"

namespace vorla {

namespace {

// Endpoints this close count as equal, and segments no further than this outside the window are
// still clipped rather than dropped.
constexpr double kTolerance = 0.0001;

// Layers run 0..255 and index layerOn_ directly.
bool LayerInRange(int layer) { return layer >= 0 && layer <= 255; }

}  // namespace

// ---------------------------------------------------------------- TVertList

const TVertix& TVertList::Vertex(int index) const {
    if (index < 0 || index >= Count()) ReportError("Vertex index out of range");
    return items_[static_cast<std::size_t>(index)];
}

bool TVertList::IsClosed() const {
    // An empty list is open. A single vertex is both first and last, so it counts as closed and
    // Close adds nothing.
    if (items_.empty()) return false;
    const TVertix& a = items_.front();
    const TVertix& b = items_.back();
    return std::fabs(a.X - b.X) < kTolerance && std::fabs(a.Y - b.Y) < kTolerance;
}

void TVertList::Close() {
    if (items_.empty() || IsClosed()) return;
    // The first vertex is copied before push_back, because growing the vector may reallocate and
    // leave a reference to it dangling.
    const TVertix first = items_.front();
    items_.push_back(first);
}

double TVertList::Length() const {
    // Sums the segment lengths: (0,0), (3,4), (3,0) give 5 + 4 = 9, and fewer than two vertices
    // give 0.
    double total = 0;
    for (std::size_t i = 1; i < items_.size(); ++i) {
        total += std::hypot(items_[i].X - items_[i - 1].X, items_[i].Y - items_[i - 1].Y);
    }
    return total;
}

std::optional<TVertList> TVertList::ClipToWindow(double xMin, double yMin, double xMax,
                                                 double yMax) const {
    TVertList result;
    const GRect window{xMin, yMin, xMax, yMax};
    // Each segment is tested on its own: its bounding box must reach the window, widened by
    // kTolerance, before it is clipped.
    for (std::size_t i = 0; i + 1 < items_.size(); ++i) {
        const TVertix& a = items_[i];
        const TVertix& b = items_[i + 1];
        const double bx0 = std::min(a.X, b.X), bx1 = std::max(a.X, b.X);
        const double by0 = std::min(a.Y, b.Y), by1 = std::max(a.Y, b.Y);
        if (bx1 < xMin - kTolerance || bx0 > xMax + kTolerance || by1 < yMin - kTolerance ||
            by0 > yMax + kTolerance)
            continue;
        const GSegment s = ClipLineRectangle(window, {a.X, a.Y}, {b.X, b.Y});
        // Both clipped ends are appended for each kept segment, so neighbouring segments each add
        // their shared point.
        result.AddVertex(s.P.X, s.P.Y);
        result.AddVertex(s.Q.X, s.Q.Y);
    }
    // A result with fewer than two vertices, as when every segment was rejected, gives nullopt.
    if (result.Count() > 1) return result;
    return std::nullopt;
}

// ---------------------------------------------------------------- TDrawing

TDrawing::TDrawing(GraphicsState& state) : state_(&state) {
    // Only these four layers are switched on here.
    for (int layer : {0, 1, 60, 61}) layerOn_[static_cast<std::size_t>(layer)] = 1;
}

void TDrawing::ResetExtents() {
    XMin = YMin = kEmptyExtentMin;
    XMax = YMax = kEmptyExtentMax;
}

bool TDrawing::LayerOn(int layer) const {
    // A layer out of range reads as off instead of raising an error, while SetLayerOn refuses it.
    return LayerInRange(layer) && layerOn_[static_cast<std::size_t>(layer)] != 0;
}

void TDrawing::SetLayerOn(int layer, bool on) {
    if (!LayerInRange(layer)) ReportError("Layer number out of range: " + std::to_string(layer));
    layerOn_[static_cast<std::size_t>(layer)] = on ? 1 : 0;
}

void TDrawing::Extend(int layer, double xMin, double yMin, double xMax, double yMax) {
    // Objects on layers that are off do not widen the extents.
    if (!LayerOn(layer)) return;
    XMin = std::min(XMin, xMin);
    YMin = std::min(YMin, yMin);
    XMax = std::max(XMax, xMax);
    YMax = std::max(YMax, yMax);
}

void TDrawing::AddColor(Color color, int layer) {
    items_.push_back(std::make_unique<TColorObj>(*state_, color, layer));
    CurrentColor = static_cast<std::int32_t>(color);
}

void TDrawing::AddLineStyle(int style, int width, bool force, int layer) {
    // A style object is appended only when the style or width changes or force is set; the current
    // values are updated either way.
    if (style != CurrentStyle || width != CurrentWidth || force) {
        items_.push_back(std::make_unique<TLineStyle>(*state_, style, layer, width));
    }
    CurrentStyle = style;
    CurrentWidth = width;
}

void TDrawing::AddLine(int layer, bool byLayerColor, bool byLayerStyle, double x1, double y1,
                       double x2, double y2) {
    items_.push_back(std::make_unique<TLine>(*this, x1, y1, x2, y2, layer, byLayerColor, byLayerStyle));
}

void TDrawing::AddSolidCircle(int layer, bool byLayerColor, bool byLayerStyle, double cx, double cy,
                              double radius) {
    items_.push_back(
        std::make_unique<TSolidCircle>(*this, cx, cy, radius, layer, byLayerColor, byLayerStyle));
}

void TDrawing::AddCircle(int layer, bool byLayerColor, bool byLayerStyle, double cx, double cy,
                         double radius, int segments) {
    items_.push_back(std::make_unique<TCircle>(*this, cx, cy, radius, segments, layer, byLayerColor,
                                               byLayerStyle));
}

void TDrawing::AddHorizAxis(const std::string& title, int labelStyle, double x1, double y,
                            double x2, double tickStep, double tickHalf, double labelHeight,
                            double titleHeight, double yScale, int layer, double labelScale,
                            double labelOffset) {
    // Only y is multiplied by yScale; the x values and the tick step stay in drawing units.
    items_.push_back(std::make_unique<THorizAxis>(*this, x1, y * yScale, x2, tickStep, title,
                                                  tickHalf, labelHeight, titleHeight, labelStyle,
                                                  layer, labelScale, labelOffset));
}

void TDrawing::AddVertAxis(const std::string& title, int side, double x, double y1, double y2,
                           double tickStep, double tickHalf, double labelHeight,
                           double titleHeight, double yScale, int labelStyle, int layer,
                           double valueScale, double valueOffset) {
    // Here y1, y2 and the tick step are all scaled by yScale, which is also passed on to the axis.
    items_.push_back(std::make_unique<TVertAxis>(*this, x, y1 * yScale, y2 * yScale,
                                                 tickStep * yScale, yScale, title, tickHalf,
                                                 labelHeight, titleHeight, side, labelStyle, layer,
                                                 valueScale, valueOffset));
}

void TDrawing::Append(std::unique_ptr<TGObject> object) {
    // A null object is ignored.
    if (object) items_.push_back(std::move(object));
}

TGObject& TDrawing::Item(int index) const {
    if (index < 0 || index >= Count()) ReportError("Drawing item index out of range");
    return *items_[static_cast<std::size_t>(index)];
}

void StartPicture(TDrawing& drawing) {
    // The style is forced, so a new picture always records a solid width-1 style whatever
    // CurrentStyle already holds.
    drawing.AddColor(kWhite, 1);
    drawing.AddLineStyle(kPenSolid, 1, true, 1);
}

std::unique_ptr<TDrawing> RotatedDrawing(const TDrawing& from, double angle, double centreX,
                                         double centreY) {
    auto to = std::make_unique<TDrawing>(from.State());
    // The copy uses the source's graphics state and takes its layer switches before any object is
    // transformed into it.
    to->CopyLayers(from);
    for (int i = 0; i < from.Count(); ++i) {
        const TGObject& o = from.Item(i);
        // Each object adds its own rotated form to the copy, with unit factors and the centre
        // passed for both pairs of centre arguments.
        o.TransformInto(*to, angle, 1, 1, centreX, centreY, centreX, centreY);
    }
    return to;
}

}  // namespace vorla
