// The drawing objects: a retained picture is a list of these, in world units.
// Each object paints itself through a view onto a Canvas, widens the
// drawing's extents, and writes its own DXF and script records.
//
// Attribute objects (TColorObj, TLineStyle) set the pen for every object that
// follows them in the drawing, on the screen and in the exported files.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "graphics/Canvas.h"
#include "graphics/Geometry.h"

namespace vorla {

class TDrawing;
class GView;
class DxfWriter;

// Entity kind codes.
inline constexpr std::uint8_t kKindLine = 1;
inline constexpr std::uint8_t kKindTick = 3;  // the line or a tick of a turned axis
inline constexpr std::uint8_t kKindCircle = 4;
inline constexpr std::uint8_t kKindText = 8;
inline constexpr std::uint8_t kKindHorizAxis = 9;
inline constexpr std::uint8_t kKindVertAxis = 10;
inline constexpr std::uint8_t kKindColor = 11;
inline constexpr std::uint8_t kKindLineStyle = 12;
inline constexpr std::uint8_t kKindSolidCircle = 16;
inline constexpr std::uint8_t kKindSpiral = 21;  // never exported to scripts

// Object flags.
inline constexpr std::uint8_t kByLayerColor = 1;
inline constexpr std::uint8_t kByLayerStyle = 2;
inline constexpr std::uint8_t kErased = 4;
inline constexpr std::uint8_t kAlwaysOutput = 16;

// The drawing settings and counters of one view or print job: each owner keeps
// its own, so a print job never changes what a window shows.
struct GraphicsState {
    std::int32_t IdCounter = 0;
    bool Counting = true;              // when off, new objects take the counter unchanged
    Color Layer61Color = kCyan;
    Color Layer60Color = kSilver;
    int DashLength = 8, GapLength = 6, DotLength = 2;  // emulated patterns, pixels
    std::string Style5Pattern = "---- ";
    int DefaultChordCount = 200;       // patterned circles with few segments
    bool BlackWhitePrinting = false;   // pens, layer colours and labels black
    bool ColorPrinting = false;        // white objects print grey
    bool PrintJobRunning = false;      // widths grow by PrinterPixelFactor
    int PrinterPixelFactor = 1;
    int CurrentCanvasIndex = 0;
    int CurrentScriptLayer = 1;        // not reset between script files

    std::int32_t NextId() { return Counting ? ++IdCounter : IdCounter; }
};

// ---- layer table ----
// Layers 61 down to 42 have a name, a DXF line type and an ACI colour.
struct LayerEntry {
    const char* Name;
    const char* LineType;
    int Aci;
};
// The named entry of a layer, or nullptr.
const LayerEntry* NamedLayer(int layer);
// The AutoCAD Color Index palette (index 0..255) as a colour, with the
// exceptions for index 0 and 7 that depend on the view's background.
Color AciColor(int index, Color background);
// The nearest palette index of a colour (the usual colours map directly).
int AciOfColor(Color c);
// Pen colour of an object drawn ByLayer.
Color LayerPenColor(const GraphicsState& s, int layer, int penStyle, Color current,
                    Color background);
// Pen style of an object drawn ByLayer.
int LayerPenStyle(int layer, int currentStyle);
// Pen style of a DXF line-type name (case-sensitive).
int PenStyleOfLineType(const std::string& name);

class TGObject {
public:
    std::uint8_t Flags = 0;
    std::uint8_t Kind = 0;
    std::uint8_t Layer = 0;
    std::int32_t ID = 0;
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;

    virtual ~TGObject() = default;

    bool ByLayerColor() const { return (Flags & kByLayerColor) != 0; }
    bool ByLayerStyle() const { return (Flags & kByLayerStyle) != 0; }
    bool Erased() const { return (Flags & kErased) != 0; }
    bool AlwaysOutput() const { return (Flags & kAlwaysOutput) != 0; }
    void SetFlag(std::uint8_t flag, bool on) { Flags = on ? (Flags | flag) : (Flags & ~flag); }

    // Paints through the view onto its canvas of that index.
    void Draw(GView& view, int canvasIndex) { DrawOnPanel(view, canvasIndex); }
    // The DXF records, when the layer is on or the object is always output.
    virtual void WriteDXF(DxfWriter& out, const TDrawing& drawing) const;
    // The script lines, preceded by a layer switch when the layer changes.
    void WriteScript(std::ostream& out, const TDrawing& drawing, GraphicsState& state) const;
    // Bounds overlap the view window (enlarged by 0.0001).
    bool InView(const GView& view) const;
    // A transformed copy for another drawing: p' = Rot(angle)((p - origin) * scale) + offset.
    // Layer 0 keeps the object's own layer.
    virtual std::unique_ptr<TGObject> TransformCopy(TDrawing& drawing, int layer, bool byLayerColor,
                                                    bool byLayerStyle, double angle, double scaleX,
                                                    double scaleY, double offsetX, double offsetY,
                                                    double originX, double originY) const;
    // Appends to `drawing` what this object becomes under the transform of
    // TransformCopy, keeping its layer and flags: one transformed copy; an
    // axis becomes its line, ticks and texts.
    virtual void TransformInto(TDrawing& drawing, double angle, double scaleX, double scaleY,
                               double offsetX, double offsetY, double originX,
                               double originY) const;
    virtual void AddToExtents(TDrawing& /*drawing*/) const {}
    virtual void DrawOnPanel(GView& view, int canvasIndex);
    virtual void Paint(GView& /*view*/, Canvas& /*canvas*/) {}
    virtual void WriteDXFEntity(DxfWriter& /*out*/) const {}
    virtual void WriteScriptEntity(std::ostream& /*out*/) const {}

protected:
    // Header of a new object: flags, kind, layer and the next ID.
    void Init(GraphicsState& state, std::uint8_t kind, int layer, bool byLayerColor,
              bool byLayerStyle);
};

class TGObjectR : public TGObject {
public:
    double X = 0, Y = 0;
    void AddToExtents(TDrawing& drawing) const override;
};

class TLine : public TGObjectR {
public:
    double X2 = 0, Y2 = 0;
    TLine(TDrawing& drawing, double x1, double y1, double x2, double y2, int layer,
          bool byLayerColor, bool byLayerStyle);
    std::unique_ptr<TGObject> TransformCopy(TDrawing& drawing, int layer, bool byLayerColor,
                                            bool byLayerStyle, double angle, double scaleX,
                                            double scaleY, double offsetX, double offsetY,
                                            double originX, double originY) const override;
    void AddToExtents(TDrawing& drawing) const override;
    void Paint(GView& view, Canvas& canvas) override;
    void WriteDXFEntity(DxfWriter& out) const override;
    void WriteScriptEntity(std::ostream& out) const override;

protected:
    TLine() = default;  // for the axes, which set their own fields
    // A line of another kind: the axis line and ticks of a turned axis.
    TLine(TDrawing& drawing, int kind, double x1, double y1, double x2, double y2, int layer,
          bool byLayerColor, bool byLayerStyle);
};

// One exported record of an axis: the axis line, a tick, or a text (a label
// or the title) at its insertion point (X1, Y1) with the DXF alignment codes.
struct AxisPiece {
    enum class Type { AxisLine, Tick, Text };
    Type type = Type::AxisLine;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double Height = 0, Angle = 0;
    std::string Text;
    int HAlign = 0, VAlign = 0;
};

class THorizAxis : public TLine {
public:
    double TickStep = 0, LabelOffset = 0;
    std::string Title;
    double TickHalf = 0, LabelHeight = 0, TitleHeight = 0;
    std::uint8_t LabelStyle = 1;  // 1 plain numbers, otherwise station notation
    double LabelScale = 1;

    THorizAxis(TDrawing& drawing, double x1, double y, double x2, double tickStep,
               const std::string& title, double tickHalf, double labelHeight, double titleHeight,
               int labelStyle, int layer, double labelScale, double labelOffset);
    // The label of a tick at world abscissa x.
    std::string LabelAt(double x) const;
    // Ticks painted (i = 0 .. n, the last may lie beyond X2) and written (0 .. n).
    int PaintedTickLast() const;
    int ExportedTickLast() const;
    // The records of the exported axis, in file order.
    std::vector<AxisPiece> Pieces() const;
    void TransformInto(TDrawing& drawing, double angle, double scaleX, double scaleY,
                       double offsetX, double offsetY, double originX,
                       double originY) const override;
    void AddToExtents(TDrawing& drawing) const override;
    void Paint(GView& view, Canvas& canvas) override;
    void WriteDXFEntity(DxfWriter& out) const override;
    void WriteScriptEntity(std::ostream& out) const override;
};

class TVertAxis : public TLine {
public:
    double TickStep = 0, ValueDivisor = 1, ValueScale = 1, ValueOffset = 0;
    std::string Title;
    double TickHalf = 0, LabelHeight = 0, TitleHeight = 0;
    std::int32_t Side = -1;       // which side ticks, labels and title take
    std::uint8_t LabelStyle = 2;  // 1 ticks centred on the axis

    TVertAxis(TDrawing& drawing, double x, double y1, double y2, double tickStep,
              double valueDivisor, const std::string& title, double tickHalf, double labelHeight,
              double titleHeight, int side, int labelStyle, int layer, double valueScale,
              double valueOffset);
    std::string LabelAt(double y) const;
    int PaintedTickLast() const;
    int ExportedTickLast() const;
    // The records of the exported axis, in file order.
    std::vector<AxisPiece> Pieces() const;
    void TransformInto(TDrawing& drawing, double angle, double scaleX, double scaleY,
                       double offsetX, double offsetY, double originX,
                       double originY) const override;
    void AddToExtents(TDrawing& drawing) const override;
    void Paint(GView& view, Canvas& canvas) override;
    void WriteDXFEntity(DxfWriter& out) const override;
    void WriteScriptEntity(std::ostream& out) const override;
};

// The line or one tick of an axis that was turned: painted with the pen of
// the axis and exported with the records the axis writes for it.
class TAxisLine : public TLine {
public:
    bool IsTick = false;
    TAxisLine(TDrawing& drawing, double x1, double y1, double x2, double y2, bool isTick,
              int layer);
    std::unique_ptr<TGObject> TransformCopy(TDrawing& drawing, int layer, bool byLayerColor,
                                            bool byLayerStyle, double angle, double scaleX,
                                            double scaleY, double offsetX, double offsetY,
                                            double originX, double originY) const override;
    void Paint(GView& view, Canvas& canvas) override;
    void WriteDXFEntity(DxfWriter& out) const override;
};

// A line of text: insertion point (X, Y), height of its character cell in
// world units, angle in degrees counterclockwise, aligned on the insertion
// point by the DXF codes: HAlign 0 left, 1 centre, 2 right; VAlign 0
// baseline, 1 bottom, 2 middle, 3 top. Painted in the colour of axis labels.
class TText : public TGObjectR {
public:
    double Height = 0, Angle = 0;
    std::string Text;
    int HAlign = 0, VAlign = 0;

    TText(TDrawing& drawing, double x, double y, double height, double angle,
          const std::string& text, int hAlign, int vAlign, int layer, bool byLayerColor);
    std::unique_ptr<TGObject> TransformCopy(TDrawing& drawing, int layer, bool byLayerColor,
                                            bool byLayerStyle, double angle, double scaleX,
                                            double scaleY, double offsetX, double offsetY,
                                            double originX, double originY) const override;
    void AddToExtents(TDrawing& drawing) const override;
    void Paint(GView& view, Canvas& canvas) override;
    void WriteDXFEntity(DxfWriter& out) const override;
    void WriteScriptEntity(std::ostream& out) const override;
};

class TCircle : public TGObjectR {
public:
    double Radius = 0;
    std::int32_t Segments = 0;  // chords when clipped; below 5 always a true ellipse

    TCircle(TDrawing& drawing, double cx, double cy, double radius, int segments, int layer,
            bool byLayerColor, bool byLayerStyle);
    std::unique_ptr<TGObject> TransformCopy(TDrawing& drawing, int layer, bool byLayerColor,
                                            bool byLayerStyle, double angle, double scaleX,
                                            double scaleY, double offsetX, double offsetY,
                                            double originX, double originY) const override;
    void AddToExtents(TDrawing& drawing) const override;
    void Paint(GView& view, Canvas& canvas) override;
    void WriteDXFEntity(DxfWriter& out) const override;
    void WriteScriptEntity(std::ostream& out) const override;
};

class TSolidCircle : public TCircle {
public:
    TSolidCircle(TDrawing& drawing, double cx, double cy, double radius, int layer,
                 bool byLayerColor, bool byLayerStyle);
    std::unique_ptr<TGObject> TransformCopy(TDrawing& drawing, int layer, bool byLayerColor,
                                            bool byLayerStyle, double angle, double scaleX,
                                            double scaleY, double offsetX, double offsetY,
                                            double originX, double originY) const override;
    void Paint(GView& view, Canvas& canvas) override;
    void WriteDXFEntity(DxfWriter& out) const override;
    void WriteScriptEntity(std::ostream& out) const override;
};

class TColorObj : public TGObject {
public:
    Color ObjColor = 0;
    TColorObj(GraphicsState& state, Color color, int layer);
    void WriteDXF(DxfWriter& out, const TDrawing& drawing) const override;
    std::unique_ptr<TGObject> TransformCopy(TDrawing& drawing, int layer, bool byLayerColor,
                                            bool byLayerStyle, double angle, double scaleX,
                                            double scaleY, double offsetX, double offsetY,
                                            double originX, double originY) const override;
    void DrawOnPanel(GView& view, int canvasIndex) override;
    void WriteScriptEntity(std::ostream& out) const override;
};

class TLineStyle : public TGObject {
public:
    std::int32_t Style = 0;  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot
    std::int32_t Width = 1;  // pixels
    TLineStyle(GraphicsState& state, int style, int layer, int width);
    void WriteDXF(DxfWriter& out, const TDrawing& drawing) const override;
    std::unique_ptr<TGObject> TransformCopy(TDrawing& drawing, int layer, bool byLayerColor,
                                            bool byLayerStyle, double angle, double scaleX,
                                            double scaleY, double offsetX, double offsetY,
                                            double originX, double originY) const override;
    void DrawOnPanel(GView& view, int canvasIndex) override;
    void WriteScriptEntity(std::ostream& out) const override;
};

}  // namespace vorla
