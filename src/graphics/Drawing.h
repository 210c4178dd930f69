// Vertex lists (polylines) and drawings: the ordered, owning list of drawing
// objects that makes one picture, with its world extents and layer switches.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/Primitive.h"

namespace vorla {

struct TVertix {
    double X = 0, Y = 0;
    double Bulge = 0;  // below 0.0001 in magnitude: a straight segment
    double Extra = 0;
};

class TVertList {
public:
    void AddVertex(double x, double y) { items_.push_back({x, y, 0, 0}); }
    void AddVertexFull(double x, double y, double bulge, double extra) {
        items_.push_back({x, y, bulge, extra});
    }
    int Count() const { return static_cast<int>(items_.size()); }
    // Index from 0; raises for an index outside the list.
    const TVertix& Vertex(int index) const;
    // First and last vertex differ by less than 0.0001 in X and in Y.
    bool IsClosed() const;
    // Appends a copy of the first vertex unless the list is closed already.
    void Close();
    // Sum of the (straight) segment lengths.
    double Length() const;
    // The parts of the segments inside the window, as pairs of end points;
    // none when fewer than two points are left.
    std::optional<TVertList> ClipToWindow(double xMin, double yMin, double xMax, double yMax) const;
    void Clear() { items_.clear(); }

private:
    std::vector<TVertix> items_;
};

inline constexpr double kEmptyExtentMin = 1e10;   // XMin, YMin of an empty drawing
inline constexpr double kEmptyExtentMax = -1e10;  // XMax, YMax

class TDrawing {
public:
    double XMin = kEmptyExtentMin, YMin = kEmptyExtentMin;
    double XMax = kEmptyExtentMax, YMax = kEmptyExtentMax;
    std::int32_t CurrentStyle = 0;
    std::int32_t CurrentWidth = 1;
    std::int32_t CurrentColor = 0;

    // Layers 0, 1, 60 and 61 start on.
    explicit TDrawing(GraphicsState& state);
    TDrawing(const TDrawing&) = delete;
    TDrawing& operator=(const TDrawing&) = delete;

    GraphicsState& State() const { return *state_; }
    void ResetExtents();
    bool LayerOn(int layer) const;
    void SetLayerOn(int layer, bool on);
    void CopyLayers(const TDrawing& other) { layerOn_ = other.layerOn_; }
    // Widens the extents by a box, when the layer is on.
    void Extend(int layer, double xMin, double yMin, double xMax, double yMax);

    // ---- adders: the only way the plot builders fill a drawing ----
    void AddColor(Color color, int layer);
    // Appends a style only when it differs from the current one, or when forced.
    void AddLineStyle(int style, int width, bool force, int layer);
    void AddLine(int layer, bool byLayerColor, bool byLayerStyle, double x1, double y1, double x2,
                 double y2);
    void AddSolidCircle(int layer, bool byLayerColor, bool byLayerStyle, double cx, double cy,
                        double radius);
    void AddCircle(int layer, bool byLayerColor, bool byLayerStyle, double cx, double cy,
                   double radius, int segments);
    // The axis line lies at the ordinate y * yScale.
    void AddHorizAxis(const std::string& title, int labelStyle, double x1, double y, double x2,
                      double tickStep, double tickHalf, double labelHeight, double titleHeight,
                      double yScale, int layer, double labelScale, double labelOffset);
    // y1, y2 and tickStep are multiplied by yScale, which becomes the divisor
    // of the labels, so that they show the unscaled values.
    void AddVertAxis(const std::string& title, int side, double x, double y1, double y2,
                     double tickStep, double tickHalf, double labelHeight, double titleHeight,
                     double yScale, int labelStyle, int layer, double valueScale,
                     double valueOffset);
    // Appends an object made elsewhere (a transformed copy).
    void Append(std::unique_ptr<TGObject> object);

    int Count() const { return static_cast<int>(items_.size()); }
    // Index from 0 in painting order; raises for an index outside the list.
    TGObject& Item(int index) const;

private:
    GraphicsState* state_;
    std::array<std::uint8_t, 256> layerOn_{};
    std::vector<std::unique_ptr<TGObject>> items_;
};

// What a cleared view puts first into its new drawing: white and a solid
// width-1 pen, both on layer 1.
void StartPicture(TDrawing& drawing);

// A new drawing holding the transformed copy of every object of `from`
// turned by `angle` degrees counterclockwise about (centreX, centreY) (the
// rotate command turns about the world origin): the layers are copied, each
// object keeps its layer and its ByLayer flags. An axis becomes its line and
// ticks and its labels and title as texts turned with the drawing.
std::unique_ptr<TDrawing> RotatedDrawing(const TDrawing& from, double angle, double centreX = 0,
                                         double centreY = 0);

}  // namespace vorla
