// A view of a drawing: the world-to-pixel mapping, the visible world window
// and the canvases the objects paint onto. The graphic panel of the desktop
// program and the picture exporters both paint through one.
#pragma once

#include <array>

#include "graphics/Canvas.h"
#include "graphics/Drawing.h"
#include "graphics/Geometry.h"

namespace vorla {

class GView {
public:
    GView(TDrawing& drawing, GraphicsState& state, int width, int height);

    TDrawing& Drawing() const { return *drawing_; }
    void SetDrawing(TDrawing& drawing) { drawing_ = &drawing; }
    GraphicsState& State() const { return *state_; }

    ViewTransform T;             // pixel mapping
    GRect View;                  // world window of the picture's edges
    GRect Clip;                  // world window of pixels -32768 .. 32768
    Color Background = kBlack;
    double XDivisor = 1, YDivisor = 1;  // status-bar divisors
    int Width = 50, Height = 50;        // control size in pixels

    // Canvas 0 is the picture, 1 the overlay; any other index raises.
    void SetCanvas(int index, Canvas* canvas);
    Canvas& CanvasAt(int index) const;

    // View and clip windows from the mapping and the control size.
    void ComputeView();
    // The drawing's extents fill the control with a one-pixel margin.
    void FitAll();
    // Scales the view by `factor` (2 zooms out) about the centre pixel.
    void ZoomAbout(double factor);
    // Paints every object in list order onto the canvas of that index.
    void Redraw(int canvasIndex);

    // Draws a world segment with the current pen: the dash pattern is emulated
    // for wide patterned pens and the inside-frame style; otherwise the end
    // pixel is set too.
    void DrawSegment(Canvas& canvas, GPoint a, GPoint b);
    // Draws a world polyline with the emulated pattern of the pen's style.
    void DrawPatterned(Canvas& canvas, const std::vector<GPoint>& points);
    // Whether the current pen needs an emulated pattern.
    static bool NeedsPattern(const Canvas& canvas);

private:
    TDrawing* drawing_;
    GraphicsState* state_;
    std::array<Canvas*, 2> canvases_{};
};

}  // namespace vorla
