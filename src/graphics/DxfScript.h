// Export of a drawing to DXF (release 12) and to a line-oriented CAD script.
// Writers take a std::ostream; the file versions write a temporary file beside
// the target and rename it over the target when complete.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "graphics/Drawing.h"

namespace vorla {

// DXF attribute state of the exporting view; attribute objects change it and
// it is not reset between exports of the same view.
struct DxfState {
    int Color = 7;       // ACI of the entities that follow
    int LineType = 1;    // line-type code (1 CONTINUOUS)
    double Width = 0;    // pen width of the entities that follow
    bool SolidCirclesAsPolylines = true;  // false: plain circles, for MicroStation
};

// Writes groups: the code right-aligned in 3 characters, then the value line.
class DxfWriter {
public:
    DxfWriter(std::ostream& out, DxfState& state) : out_(out), state_(state) {}
    DxfState& State() { return state_; }
    // A text value, unchanged.
    void Text(int code, const std::string& value);
    // A real value in fixed notation with 6 decimals.
    void Real(int code, double value);
    // An integer right-aligned in 3 characters.
    void Int(int code, int value);

private:
    std::ostream& out_;
    DxfState& state_;
};

// Line-type name of a code (group 6 of entities) and of axis ticks.
std::string DxfLineTypeName(int code);
std::string DxfTickLineTypeName(int code);
// Layer name of an entity on `layer` (group 8), given the current line type.
std::string DxfLayerName(int layer, int lineType);

void WriteDXF(std::ostream& out, const TDrawing& drawing, DxfState& state);
void WriteDXFFile(const std::string& name, const TDrawing& drawing, DxfState& state);
void WriteScript(std::ostream& out, const TDrawing& drawing, GraphicsState& state);
void WriteScriptFile(const std::string& name, const TDrawing& drawing, GraphicsState& state);


}  // namespace vorla
