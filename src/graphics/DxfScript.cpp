/*
 * Writes a drawing as DXF, and also as a CAD script. DXF output goes in a fixed order: a canned
 * header with the drawing's extents filled in, fixed line-type, layer and text-style tables, five
 * fixed blocks, and then an ENTITIES section. In that section each object that is not erased
 * writes itself through a DxfWriter, which formats every group as a right-aligned code line
 * followed by a value line. The DxfWriter also carries the caller's DxfState, so colour, line type
 * and width set by attribute objects carry on to the entities after them and stay set after the
 * export ends. The script export skips runs of repeated attributes and lets each object write its
 * own lines. Both file variants hand the stream writer to WriteFileAtomically.
 */
#include "graphics/DxfScript.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "model/AtomicFile.h"
#include "model/Error.h"
#include "model/Format.h"

namespace vorla {

namespace {

// One group of a header variable; a null name continues the previous variable.
// "{XMin}" and its kin stand for the drawing's extents.
struct HeaderRow {
    // Written as a group 9 line that opens a new header variable.
    const char* name;
    // Group code written in front of this row's value.
    int code;
    // Written verbatim unless it is exactly one of the four extent placeholders.
    const char* value;
};

// Rows are written in array order, and a row with a null name adds its group to the last named
// variable, so the 20 and 30 rows of a point must come right after the row that names it.
constexpr HeaderRow kHeader[] = {
    {"$ACADVER", 1, "AC1009"},
    {"$INSBASE", 10, "0.0"},
    {nullptr, 20, "0.0"},
    {nullptr, 30, "0.0"},
    {"$EXTMIN", 10, "{XMin}"},
    {nullptr, 20, "{YMin}"},
    {nullptr, 30, "0.0"},
    {"$EXTMAX", 10, "{XMax}"},
    {nullptr, 20, "{YMax}"},
    {nullptr, 30, "0.0"},
    {"$LIMMIN", 10, "{XMin}"},
    {nullptr, 20, "{YMin}"},
    {"$LIMMAX", 10, "{XMax}"},
    {nullptr, 20, "{YMax}"},
    {"$ORTHOMODE", 70, "0"},
    {"$REGENMODE", 70, "1"},
    {"$FILLMODE", 70, "1"},
    {"$QTEXTMODE", 70, "0"},
    {"$MIRRTEXT", 70, "1"},
    {"$DRAGMODE", 70, "2"},
    {"$LTSCALE", 40, "1.00"},
    {"$OSMODE", 70, "0"},
    {"$ATTMODE", 70, "1"},
    {"$TEXTSIZE", 40, "0.125"},
    {"$TRACEWID", 40, "0.05"},
    {"$TEXTSTYLE", 7, "STANDARD"},
    {"$CLAYER", 8, "1"},
    {"$CELTYPE", 6, "BYLAYER"},
    {"$CECOLOR", 62, "256"},
    {"$DIMSCALE", 40, "1.0"},
    {"$DIMASZ", 40, "0.18"},
    {"$DIMEXO", 40, "0.0625"},
    {"$DIMDLI", 40, "0.38"},
    {"$DIMRND", 40, "0.0"},
    {"$DIMDLE", 40, "0.0"},
    {"$DIMEXE", 40, "0.18"},
    {"$DIMTP", 40, "0.0"},
    {"$DIMTM", 40, "0.0"},
    {"$DIMTXT", 40, "0.125"},
    {"$DIMCEN", 40, "0.09"},
    {"$DIMTSZ", 40, "0.0"},
    {"$DIMTOL", 70, "0"},
    {"$DIMLIM", 70, "0"},
    {"$DIMTIH", 70, "1"},
    {"$DIMTOH", 70, "1"},
    {"$DIMSE1", 70, "0"},
    {"$DIMSE2", 70, "0"},
    {"$DIMTAD", 70, "0"},
    {"$DIMZIN", 70, "0"},
    {"$DIMBLK", 1, "    "},
    {"$DIMASO", 70, "1"},
    {"$DIMSHO", 70, "0"},
    {"$DIMPOST", 1, "   "},
    {"$DIMAPOST", 1, "   "},
    {"$DIMALT", 70, "0"},
    {"$DIMALTD", 70, "2"},
    {"$DIMALTF", 40, "25.4"},
    {"$DIMLFAC", 40, "1.0"},
    {"$DIMTOFL", 70, "0"},
    {"$DIMTVP", 40, "0.0"},
    {"$DIMTIX", 70, "0"},
    {"$DIMSOXD", 70, "0"},
    {"$DIMSAH", 70, "0"},
    {"$DIMBLK1", 1, "   "},
    {"$DIMBLK2", 1, "   "},
    {"$DIMSTYLE", 2, "STANDARD"},
    {"$DIMCLRD", 70, "0"},
    {"$DIMCLRT", 70, "0"},
    {"$DIMTFAC", 40, "1.0"},
    {"$DIMGAP", 40, "0.09"},
    {"$LUNITS", 70, "2"},
    {"$LUPREC", 70, "4"},
    {"$AXISMODE", 70, "0"},
    {"$AXISUNIT", 10, "0.0"},
    {nullptr, 20, "0.0"},
    {"$SKETCHINC", 40, "0.1"},
    {"$FILLETRAD", 40, "0.0"},
    {"$AUNITS", 70, "0"},
    {"$AUPREC", 70, "0"},
    {"$MENU", 1, "acad"},
    {"$ELEVATION", 40, "0.0"},
    {"$PELEVATION", 40, "0.0"},
    {"$THICKNESS", 40, "0.0"},
    {"$LIMCHECK", 70, "0"},
    {"$BLIPMODE", 70, "1"},
    {"$CHAMFERA", 40, "0.0"},
    {"$CHAMFERB", 40, "0.0"},
    {"$SKPOLY", 70, "0"},
    {"$TDCREATE", 40, "2448315.373408102"},
    {"$TDUPDATE", 40, "2448315.373408102"},
    {"$TDINDWG", 40, "0.0000000000"},
    {"$TDUSRTIMER", 40, "0.0000000000"},
    {"$USRTIMER", 70, "1"},
    {"$ANGBASE", 50, "0.0"},
    {"$ANGDIR", 70, "0"},
    {"$PDMODE", 70, "0"},
    {"$PDSIZE", 40, "0.0"},
    {"$PLINEWID", 40, "0.0"},
    {"$COORDS", 70, "0"},
    {"$SPLFRAME", 70, "0"},
    {"$SPLINETYPE", 70, "6"},
    {"$SPLINESEGS", 70, "8"},
    {"$ATTDIA", 70, "0"},
    {"$ATTREQ", 70, "1"},
    {"$HANDLING", 70, "0"},
    {"$HANDSEED", 5, "0"},
    {"$SURFTAB1", 70, "6"},
    {"$SURFTAB2", 70, "6"},
    {"$SURFTYPE", 70, "6"},
    {"$SURFU", 70, "6"},
    {"$SURFV", 70, "6"},
    {"$FLATLAND", 70, "0"},
    {"$UCSNAME", 2, "   "},
    {"$UCSORG", 10, "0.0"},
    {nullptr, 20, "0.0"},
    {nullptr, 30, "0.0"},
    {"$UCSXDIR", 10, "1.0"},
    {nullptr, 20, "0.0"},
    {nullptr, 30, "0.0"},
    {"$UCSYDIR", 10, "0.0"},
    {nullptr, 20, "1.0"},
    {nullptr, 30, "0.0"},
    {"$PUCSNAME", 2, "   "},
    {"$PUCSORG", 10, "0.0"},
    {nullptr, 20, "0.0"},
    {nullptr, 30, "0.0"},
    {"$PUCSXDIR", 10, "1.0"},
    {nullptr, 20, "0.0"},
    {nullptr, 30, "0.0"},
    {"$PUCSYDIR", 10, "0.0"},
    {nullptr, 20, "1.0"},
    {nullptr, 30, "0.0"},
    {"$USERI1", 70, "0"},
    {"$USERI2", 70, "0"},
    {"$USERI3", 70, "0"},
    {"$USERI4", 70, "0"},
    {"$USERI5", 70, "0"},
    {"$USERR1", 40, "0.0"},
    {"$USERR2", 40, "0.0"},
    {"$USERR3", 40, "0.0"},
    {"$USERR4", 40, "0.0"},
    {"$USERR5", 40, "0.0"},
    {"$WORLDVIEW", 70, "1"},
    {"$SHADEDGE", 70, "3"},
    {"$SHADEDIF", 70, "70"},
    {"$TILEMODE", 70, "1"},
    {"$MAXACTVP", 70, "16"},
    {"$PINSBASE", 10, "0.0"},
    {nullptr, 20, "0.0"},
    {nullptr, 30, "0.0"},
    {"$PLIMCHECK", 70, "0"},
    {"$PEXTMIN", 10, "1000"},
    {nullptr, 20, "1000"},
    {nullptr, 30, "1000"},
    {"$PEXTMAX", 10, "-1000"},
    {nullptr, 20, "-1000"},
    {nullptr, 30, "-1000"},
    {"$PLIMMIN", 10, "0.0"},
    {nullptr, 20, "0.0"},
    {"$PLIMMAX", 10, "12.0"},
    {nullptr, 20, "9.0"},
    {"$UNITMODE", 70, "0"},
    {"$VISRETAIN", 70, "0"},
};

// One LTYPE entry; name is group 2, description group 3, total is the pattern length in group 40,
// and each entry of elements becomes one group 49 line.
struct LineTypeRow {
    const char* name;
    const char* description;
    const char* count;
    const char* total;
    std::vector<const char*> elements;
};

// A function-local static, built on the first call and shared after that; it is a vector because
// the element lists differ in length.
const std::vector<LineTypeRow>& LineTypes() {
    static const std::vector<LineTypeRow> rows = {
        {"ByBlock", "", "0", "0.0", {}},
        {"ByLayer", "", "0", "0.0", {}},
        {"CONTINUOUS", "Solid line", "0", "0.0", {}},
        {"DASHED", "----- ------ ------", "2", "0.4625", {"0.4", "-0.0625"}},
        {"HIDE2", "SHORTER", "2", "0.1", {"0.05", "-0.05"}},
        {"HIDDEN", "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", "2", "0.375", {"0.25", "-0.125"}},
        {"CENTER2", "___________________________ _ _________________", "4", "2.3", {"2.0", "-0.1", "0.1", "-0.1"}},
        {"STREAM", "_..._..._..._..._..._..._", "8", "1.3", {"0.9", "-0.1", "0.0", "-0.1", "0.0", "-0.1", "0.0", "-0.1"}},
        {"DASH", "__ __ __(SHORTER DASH & SPACE)", "2", "0.34", {"0.3", "-0.04"}},
        {"RWLINE", "_________ _ _ ___________ _ _ ____________", "6", "4.25", {"3.5", "-0.15", "0.15", "-0.15", "0.15", "-0.15"}},
        {"HIDDEN1", "SHORT_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", "2", "0.19", {"0.12", "-0.07"}},
        {"DOTS", "CLOSE DOTS...........................", "2", "0.04", {"0.0", "-0.04"}},
        {"DOT01", "...............................", "2", "0.1", {"0.0", "-0.1"}},
        {"3DASH1DOT", "._ _ _ . _ _ _ . _ _ _ .", "8", "0.65", {"0.15", "-0.05", "0.15", "-0.05", "0.15", "-0.05", "0.0", "-0.05"}},
        {"DND", "-.-.-.-.-.-", "4", "0.41", {"0.35", "-0.03", "0.0", "-0.03"}},
        {"DNDLONG", "-------.-------.--------.", "4", "0.7", {"0.6", "-0.05", "0.0", "-0.05"}},
        {"HIDE3", "-- -- -- -- -- -- -- --", "2", "0.15", {"0.05", "-0.1"}},
        {"HIDE", "_ _ _ _ _  (SHORTER SPACING)", "2", "0.08", {"0.05", "-0.03"}},
        {"DASH2", "--  --  --", "2", "0.28", {"0.25", "-0.03"}},
        {"SHTCEN", "___ _ ___", "4", "0.7", {"0.5", "-0.05", "0.1", "-0.05"}},
    };
    return rows;
}

// One LAYER entry: color is written as group 62 and lineType as group 6.
struct LayerRow {
    const char* name;
    int color;
    const char* lineType;
};

// The layer names that DxfLayerName picks by line type (HIDE2, CEN2, HID, STREAM) are defined here
// with the matching line types from LineTypes.
constexpr LayerRow kLayers[] = {
    {"TEXT", 4, "CONTINUOUS"},    {"HIDE2", 1, "HIDE2"},        {"DASH", 1, "DASHED"},
    {"HID", 1, "HIDDEN"},         {"RE", 5, "Continuous"},      {"CEN2", 3, "CENTER2"},
    {"GUIDE", 2, "Continuous"},   {"STREAM", 4, "STREAM"},      {"HATCH", 2, "Continuous"},
    {"SHADE", 14, "Continuous"},  {"BORD", 7, "Continuous"},    {"ACADASE", 7, "Continuous"},
    {"ACOUSTIC", 2, "DNDLONG"},   {"DIMENSIONS", 7, "Continuous"}, {"EXCONT", 14, "Continuous"},
    {"PROCONT", 6, "Continuous"}, {"TREE", 3, "Continuous"},    {"EXROAD", 1, "HIDDEN"},
};

// Each pair is the style name, written as group 2, and the font file, written as group 3.
constexpr const char* kStyles[][2] = {
    {"SIMPLEX", "SIMPLEX"}, {"DUTCH_ROMAN_ITALICS", "ITALICT"}, {"SCHOOLBOOK", "ROMANT"},
    {"ROMANS", "ROMANS"},   {"LEROY", "SIMPLEX"},
};

// The arcs of the DELONG block: start and end angles.
constexpr const char* kDelongArcs[][2] = {
    {"237.31077", "302.157892"}, {"318.905872", "337.796235"}, {"347.346094", "13.30641"},
    {"202.203765", "221.094128"}, {"166.079875", "192.056401"}, {"24.311474", "42.761303"},
    {"55.559873", "124.440127"}, {"137.238697", "155.688526"},
};

// Vertex X and Y of the ROCK block's polyline, written in this order.
constexpr const char* kRockVertices[][2] = {
    {"0.022104", "0.044702"},   {"0.043504", "0.023935"},   {"0.04707", "-0.015839"},
    {"0.036371", "-0.03379"},   {"0.022869", "-0.04435"},   {"-0.033178", "-0.037662"},
    {"-0.049482", "-0.009152"}, {"-0.043368", "0.023935"},  {"0.001469", "0.049982"},
};

// Each row gives x1, y1, x2, y2 of one LINE in the SOIL block (groups 10, 20, 11, 21).
constexpr const char* kSoilLines[][4] = {
    {"0.080417", "-0.03", "0.125415", "-0.05598"}, {"0.091964", "-0.01", "0.136962", "-0.03598"},
    {"0.06887", "-0.05", "0.113868", "-0.07598"},  {"0.04", "-0.1", "0.09774", "0.0"},
    {"0.02", "-0.1", "0.07774", "0.0"},            {"0.0", "-0.1", "0.05774", "0.0"},
};

// Each extent is formatted once and reused for both the EXT and the LIM variables; an empty
// drawing still has its 1e10 and -1e10 defaults, and they go out unchanged.
void WriteHeader(DxfWriter& out, const TDrawing& d) {
    const std::string xMin = FormatNumber(15, 4, d.XMin), yMin = FormatNumber(15, 4, d.YMin);
    const std::string xMax = FormatNumber(15, 4, d.XMax), yMax = FormatNumber(15, 4, d.YMax);
    out.Text(0, "SECTION");
    out.Text(2, "HEADER");
    for (const HeaderRow& row : kHeader) {
        // Only a named row starts a new variable, so continuation rows add just their code and
        // value.
        if (row.name != nullptr) out.Text(9, row.name);
        const std::string v = row.value;
        // The placeholder has to match the whole value string; a value that only contains "{XMin}"
        // is written literally.
        if (v == "{XMin}") out.Text(row.code, xMin);
        else if (v == "{YMin}") out.Text(row.code, yMin);
        else if (v == "{XMax}") out.Text(row.code, xMax);
        else if (v == "{YMax}") out.Text(row.code, yMax);
        else out.Text(row.code, v);
    }
    out.Text(0, "ENDSEC");
}

// Writes the three tables in the order LTYPE, LAYER, STYLE, each between TABLE and ENDTAB, all
// inside one TABLES section.
void WriteTables(DxfWriter& out) {
    out.Text(0, "SECTION");
    out.Text(2, "TABLES");

    out.Text(0, "TABLE");
    out.Text(2, "LTYPE");
    out.Text(70, "18");
    for (const LineTypeRow& lt : LineTypes()) {
        out.Text(0, "LTYPE");
        out.Text(2, lt.name);
        out.Text(70, "0");
        out.Text(3, lt.description);
        out.Text(72, "65");
        // The element count is taken from the vector, so it always agrees with the number of group
        // 49 lines written below.
        out.Int(73, static_cast<int>(lt.elements.size()));
        out.Text(40, lt.total);
        // One group 49 line for each dash or gap of the pattern, in order.
        for (const char* e : lt.elements) out.Text(49, e);
    }
    out.Text(0, "ENDTAB");

    out.Text(0, "TABLE");
    out.Text(2, "LAYER");
    out.Text(70, "3");
    for (const LayerRow& l : kLayers) {
        out.Text(0, "LAYER");
        out.Text(2, l.name);
        out.Text(70, "0");
        // The colour number is right-aligned in three characters, like the codes.
        out.Int(62, l.color);
        out.Text(6, l.lineType);
    }
    out.Text(0, "ENDTAB");

    out.Text(0, "TABLE");
    out.Text(2, "STYLE");
    out.Text(70, "  4");
    for (const auto& s : kStyles) {
        out.Text(0, "STYLE");
        out.Text(2, s[0]);
        out.Text(70, "0");
        out.Text(40, "0.0");
        out.Text(41, "0.75");
        out.Text(50, "0.0");
        out.Text(71, "0");
        out.Text(42, "0.125");
        out.Text(3, s[1]);
        out.Text(4, "");
    }
    out.Text(0, "ENDTAB");

    out.Text(0, "ENDSEC");
}

// Opens a block on layer 0 with flags 0 and base point (x, y); the caller writes the block's
// entities and then ENDBLK.
void BeginBlock(DxfWriter& out, const char* name, const char* x, const char* y) {
    out.Text(0, "BLOCK");
    out.Text(8, "0");
    out.Text(2, name);
    out.Text(70, "  0");
    out.Text(10, x);
    out.Text(20, y);
}

// Every entity in these blocks is on layer 0, and each block is closed with ENDBLK before the next
// BeginBlock.
void WriteBlocks(DxfWriter& out) {
    out.Text(0, "SECTION");
    out.Text(2, "BLOCKS");

    BeginBlock(out, "ARROW", "3.028529", "4.777113");
    // A SOLID whose third and fourth corners are the same point, so the arrow head is drawn as a
    // triangle.
    out.Text(0, "SOLID");
    out.Text(8, "0");
    out.Text(10, "4.028529");
    out.Text(20, "4.610447");
    out.Text(11, "4.028529");
    out.Text(21, "4.94378");
    out.Text(12, "3.028529");
    out.Text(22, "4.777113");
    out.Text(13, "3.028529");
    out.Text(23, "4.777113");
    out.Text(0, "ENDBLK");

    // A circle of radius 0.5 centred at (0.5, 0.5), so the base point (0.5, 0) is at the bottom of
    // the circle.
    BeginBlock(out, "ELONG", "0.5", "0.0");
    out.Text(0, "CIRCLE");
    out.Text(8, "0");
    out.Text(10, "0.5");
    out.Text(20, "0.5");
    out.Text(40, "0.5");
    out.Text(0, "ENDBLK");

    // All eight arcs share the centre (0, 0.5) and radius 0.5; only their start angle (group 50)
    // and end angle (group 51) come from kDelongArcs.
    BeginBlock(out, "DELONG", "0.0", "0.0");
    for (const auto& a : kDelongArcs) {
        out.Text(0, "ARC");
        out.Text(8, "0");
        out.Text(10, "0.0");
        out.Text(20, "0.5");
        out.Text(40, "0.5");
        out.Text(50, a[0]);
        out.Text(51, a[1]);
    }
    out.Text(0, "ENDBLK");

    BeginBlock(out, "ROCK", "0.0", "0.0");
    out.Text(0, "POLYLINE");
    out.Text(8, "0");
    // Group 66 set to 1 says vertices follow, and group 70 set to 1 closes the polyline back to
    // its first vertex.
    out.Text(66, "1");
    out.Text(70, "1");
    for (const auto& v : kRockVertices) {
        out.Text(0, "VERTEX");
        out.Text(8, "0");
        out.Text(10, v[0]);
        out.Text(20, v[1]);
    }
    // SEQEND ends the vertex list; it must come before ENDBLK.
    out.Text(0, "SEQEND");
    out.Text(8, "0");
    out.Text(0, "ENDBLK");

    BeginBlock(out, "SOIL", "0.0", "0.0");
    for (const auto& l : kSoilLines) {
        out.Text(0, "LINE");
        out.Text(8, "0");
        out.Text(10, l[0]);
        out.Text(20, l[1]);
        out.Text(11, l[2]);
        out.Text(21, l[3]);
    }
    out.Text(0, "ENDBLK");

    out.Text(0, "ENDSEC");
}

// Left-pads to three characters, so "8" becomes "  8"; a string of three or more characters is
// returned as it is.
std::string RightAligned3(const std::string& s) {
    return s.size() >= 3 ? s : std::string(3 - s.size(), ' ') + s;
}

}  // namespace

// Every group is exactly two lines, for example code 8 with value "TEXT" is written as "  8" and
// then "TEXT".
void DxfWriter::Text(int code, const std::string& value) {
    out_ << RightAligned3(std::to_string(code)) << '\n' << value << '\n';
}

// The number is formatted by FormatNumber in a width of 18 with 6 decimals, then written as a text
// group.
void DxfWriter::Real(int code, double value) { Text(code, FormatNumber(18, 6, value)); }

// The value is padded like the code, so colour 5 is written as "  5".
void DxfWriter::Int(int code, int value) { Text(code, RightAligned3(std::to_string(value))); }

// Codes 1 to 18 follow the order of the LTYPE table after ByBlock and ByLayer, so code 4 gives
// "HIDDEN"; a code outside 1 to 18, including 0 or a negative one, gives CONTINUOUS.
std::string DxfLineTypeName(int code) {
    static constexpr const char* kNames[] = {
        "CONTINUOUS", "DASHED", "HIDE2", "HIDDEN", "CENTER2", "STREAM", "DASH", "RWLINE", "HIDDEN1",
        "DOTS", "DOT01", "3DASH1DOT", "DND", "DNDLONG", "HIDE3", "HIDE", "DASH2", "SHTCEN"};
    if (code < 1 || code > 18) return "CONTINUOUS";
    return kNames[code - 1];
}

// Codes 1 to 6 pick a name by position, so code 2 gives "HIDDEN"; any other code gives CONTINUOUS.
std::string DxfTickLineTypeName(int code) {
    static constexpr const char* kNames[] = {"CONTINUOUS", "HIDDEN", "DASHDOT",
                                             "DASHED",     "DOT",    "SHTCEN"};
    if (code < 1 || code > 6) return "CONTINUOUS";
    return kNames[code - 1];
}

// A layer that NamedLayer finds keeps its entry's name whatever the line type. Otherwise line
// types 2 to 5 map to layers from kLayers, and anything else gives the layer number in decimal, so
// layer 7 with line type 1 gives "7".
std::string DxfLayerName(int layer, int lineType) {
    if (const LayerEntry* e = NamedLayer(layer)) return e->Name;
    switch (lineType) {
        case 2: return "HIDE2";
        case 3: return "CEN2";
        case 4: return "HID";
        case 5: return "STREAM";
        default: return std::to_string(layer);
    }
}

// The writer wraps the caller's DxfState, so attribute objects change that state while later
// entities are written, and the changes are still there after the export.
void WriteDXF(std::ostream& os, const TDrawing& drawing, DxfState& state) {
    DxfWriter out(os, state);
    WriteHeader(out, drawing);
    WriteTables(out);
    WriteBlocks(out);
    out.Text(0, "SECTION");
    out.Text(2, "ENTITIES");
    for (int i = 0; i < drawing.Count(); ++i) {
        const TGObject& o = drawing.Item(i);
        // Erased objects stay in the list so that the indices match the drawing, but they write
        // nothing.
        if (o.Erased()) continue;
        // An Error from one object is reported with its index, kind and ID, and the loop goes on
        // with the next object, so ENDSEC and EOF are still written.
        try {
            o.WriteDXF(out, drawing);
        } catch (const Error&) {
            ReportError("Error in write DXF for item: " + std::to_string(i) +
                        " ObjectID=" + std::to_string(o.Kind) + " Handle=" + std::to_string(o.ID));
        }
    }
    out.Text(0, "ENDSEC");
    out.Text(0, "EOF");
}

// Writes no header or sections, only each object's own script lines, in painting order.
void WriteScript(std::ostream& out, const TDrawing& drawing, GraphicsState& state) {
    for (int i = 0; i < drawing.Count(); ++i) {
        const TGObject& o = drawing.Item(i);
        if (o.Erased()) continue;
        const int k = o.Kind;
        // For the last item the next kind is 0, so a final colour or line style is always written.
        const int n = i + 1 < drawing.Count() ? drawing.Item(i + 1).Kind : 0;
        // Of attributes in a row only the last one counts.
        if ((k == kKindColor && n == kKindColor) || (k == kKindLineStyle && n == kKindLineStyle) ||
            k == kKindSpiral)
            continue;
        o.WriteScript(out, drawing, state);
    }
}

void WriteDXFFile(const std::string& name, const TDrawing& drawing, DxfState& state) {
    // The lambda captures by reference and runs inside this call, so the drawing and state only
    // have to live until it returns.
    WriteFileAtomically(name, [&](std::ostream& out) { WriteDXF(out, drawing, state); });
}

void WriteScriptFile(const std::string& name, const TDrawing& drawing, GraphicsState& state) {
    WriteFileAtomically(name, [&](std::ostream& out) { WriteScript(out, drawing, state); });
}

}  // namespace vorla
