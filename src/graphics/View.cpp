/*
 * Maps a drawing's world coordinates to the pixels of a control and paints its objects onto one of
 * two canvases. The constructor, FitAll and ZoomAbout set the mapping T, and ComputeView derives
 * the View and Clip windows from it. Objects draw through DrawSegment, which passes wide patterned
 * pens and the inside-frame style to DrawPatterned. There the dash pattern is walked in world
 * units while the canvas pen is held solid.
 */
#include "graphics/View.h"

#include <cmath>

#include "model/Error.h"
#include "model/Format.h"

namespace vorla {

namespace {

constexpr int kClipPixels = 32768;        // objects inside these pixels need no clipping
constexpr double kStepTolerance = 0.0001;
// Counted over the whole polyline, not per piece; once passed, each remaining piece is drawn to
// its end as a single step.
constexpr long kMaxPatternSteps = 2000000;  // a pattern never takes longer than this

// Pattern characters are '-' a dash, '.' a dot and ' ' a gap; the inside-frame pointer stays valid
// only while the state's string is unchanged.
const char* PatternOf(int style, const GraphicsState& s) {
    switch (style) {
        case kPenDash: return "---  ";
        case kPenDot: return ".. ";
        case kPenDashDot: return "--- . ";
        case kPenDashDotDot: return "--- . . ";
        case kPenInsideFrame: return s.Style5Pattern.c_str();
        default: return nullptr;
    }
}

}  // namespace

GView::GView(TDrawing& drawing, GraphicsState& state, int width, int height)
    : Width(width), Height(height), drawing_(&drawing), state_(&state) {
    T.Right = width;
    T.Bottom = height;
    ComputeView();
}

void GView::SetCanvas(int index, Canvas* canvas) {
    if (index < 0 || index > 1) ReportError("Canvas index out of range");
    canvases_[static_cast<std::size_t>(index)] = canvas;
}

Canvas& GView::CanvasAt(int index) const {
    if (index < 0 || index > 1 || canvases_[static_cast<std::size_t>(index)] == nullptr)
        ReportError("No canvas of index " + std::to_string(index));
    return *canvases_[static_cast<std::size_t>(index)];
}

void GView::ComputeView() {
    View = {T.WorldX(0), T.WorldY(Height), T.WorldX(Width), T.WorldY(0)};
    Clip = {T.WorldX(-kClipPixels), T.WorldY(kClipPixels), T.WorldX(kClipPixels),
            T.WorldY(-kClipPixels)};
}

void GView::FitAll() {
    T.Left = 1;
    T.Top = 1;
    T.Right = Width - 1;
    T.Bottom = Height - 1;
    const TDrawing& d = *drawing_;
    T.OriginX = d.XMin;
    T.OriginY = d.YMin;
    // An empty or flat drawing keeps the present scale.
    if (d.XMax != d.XMin && d.YMax != d.YMin) {
        const double fx = (T.Right - T.Left) / (d.XMax - d.XMin);
        const double fy = (T.Bottom - T.Top) / (d.YMax - d.YMin);
        // The smaller ratio makes both extents fit: spans of 400 by 100 pixels for a drawing 100
        // by 50 give fx 4 and fy 2, so WorldPerPixel becomes 0.5.
        const double f = std::min(fx, fy);
        if (f > 0 && std::isfinite(f)) T.WorldPerPixel = 1 / f;
    }
    const double mx = (d.XMin + d.XMax) / 2, my = (d.YMin + d.YMax) / 2;
    const double sx = T.WorldX((T.Right + T.Left) / 2), sy = T.WorldY((T.Bottom + T.Top) / 2);
    // The gap between the drawing's centre and the world point under the centre pixel moves the
    // origin, so that centre lands on the centre pixel.
    T.OriginX += mx - sx;
    T.OriginY += my - sy;
    ComputeView();
}

void GView::ZoomAbout(double factor) {
    const double cx = T.WorldX(Width / 2), cy = T.WorldY(Height / 2);
    // Keeps the world point under the centre pixel fixed: with cx 10, origin 0 and factor 2 the
    // origin moves to -10, the same pixel distance at double WorldPerPixel.
    T.OriginX = cx - (cx - T.OriginX) * factor;
    T.OriginY = cy - (cy - T.OriginY) * factor;
    T.WorldPerPixel *= factor;
    ComputeView();
}

void GView::Redraw(int canvasIndex) {
    TDrawing& d = *drawing_;
    // An empty drawing returns before ComputeView, so the windows keep their last values.
    if (d.Count() == 0) return;
    ComputeView();
    for (int i = 0; i < d.Count(); ++i) {
        TGObject& o = d.Item(i);
        if (o.Erased() || !d.LayerOn(o.Layer)) continue;
        try {
            o.Draw(*this, canvasIndex);
        } catch (const Error&) {
            ReportError("Error in Object ID=" + std::to_string(o.Kind) +
                        " Handle=" + std::to_string(o.ID));
        }
    }
}

bool GView::NeedsPattern(const Canvas& canvas) {
    return (canvas.penWidth > 1 && canvas.penStyle != kPenSolid && canvas.penStyle != kPenClear) ||
           canvas.penStyle == kPenInsideFrame;
}

void GView::DrawSegment(Canvas& canvas, GPoint a, GPoint b) {
    if (NeedsPattern(canvas)) {
        DrawPatterned(canvas, {a, b});
        return;
    }
    const int x2 = T.PixelX(b.X), y2 = T.PixelY(b.Y);
    canvas.MoveTo(T.PixelX(a.X), T.PixelY(a.Y));
    canvas.LineTo(x2, y2);
    // The end pixel is set explicitly so the segment includes its last point.
    canvas.SetPixel(x2, y2, canvas.penColor);
}

void GView::DrawPatterned(Canvas& canvas, const std::vector<GPoint>& points) {
    if (points.size() < 2) return;
    const char* pattern = PatternOf(canvas.penStyle, *state_);
    const int saved = canvas.penStyle;
    // The solid style keeps the fallback DrawSegment calls below from coming back here. Every
    // exit, including the one for an unknown pattern character, restores the saved style first.
    canvas.penStyle = kPenSolid;
    if (pattern == nullptr || *pattern == '\0') {
        for (std::size_t i = 1; i < points.size(); ++i) DrawSegment(canvas, points[i - 1], points[i]);
        canvas.penStyle = saved;
        return;
    }
    const std::string steps(pattern);
    const int factor = state_->PrinterPixelFactor;
    std::size_t pos = 0;
    GPoint at = points[0];
    canvas.MoveTo(T.PixelX(at.X), T.PixelY(at.Y));
    auto go = [&](GPoint to, bool down) {
        const int px = T.PixelX(to.X), py = T.PixelY(to.Y);
        const PixelPoint from = canvas.PenPos();
        // A one-pixel pen moved to its own position would paint nothing, so a zero-length dot is
        // set as a pixel.
        if (down && from.x == px && from.y == py && canvas.penWidth == 1) {
            canvas.SetPixel(px, py, canvas.penColor);
        } else if (down) {
            canvas.LineTo(px, py);
        } else {
            canvas.MoveTo(px, py);
        }
        at = to;
    };
    long stepCount = 0;
    double carry = 0;  // the rest of a step that crossed a vertex
    bool carryDown = false;
    for (std::size_t v = 1; v < points.size(); ++v) {
        const GPoint end = points[v];
        while (true) {
            double len = carry;
            bool down = carryDown;
            // A new pattern character is read only when no remainder is carried; pos wraps, so the
            // pattern runs on unbroken over every vertex.
            if (len <= 0) {
                const char ch = steps[pos];
                pos = (pos + 1) % steps.size();
                int pixels = 0;
                if (ch == '-') pixels = state_->DashLength;
                else if (ch == '.') pixels = state_->DotLength;
                else if (ch == ' ') pixels = state_->GapLength;
                else {
                    canvas.penStyle = saved;
                    ReportError("");
                }
                len = T.ToWorld(pixels * factor);
                down = ch != ' ';
            }
            carry = 0;
            const double r = Distance(at, end);
            // The piece ends when the step reaches past its vertex, when less than the tolerance
            // is left, or when the step limit is passed. In each case the pen goes to the vertex
            // with the current step's state.
            if (len > r || r < kStepTolerance || ++stepCount > kMaxPatternSteps) {
                go(end, down);
                // A step longer than the rest of this piece goes on past the vertex.
                if (len > r && v + 1 < points.size()) {
                    // On the last piece the rest of the step is dropped.
                    carry = len - r;
                    carryDown = down;
                }
                break;
            }
            // Moves len world units along the piece: from (0,0) toward (10,0) with len 3 the pen
            // stops at (3,0).
            go({at.X + (end.X - at.X) * len / r, at.Y + (end.Y - at.Y) * len / r}, down);
        }
    }
    canvas.penStyle = saved;
}

}  // namespace vorla
