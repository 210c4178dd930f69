/*
 * Defines the drawable primitives: lines, horizontal and vertical axes, axis pieces, texts,
 * outline and solid circles, plus colour and line-style objects. Each geometric object works out
 * its world box in its constructor and extends the drawing's extents at once. It then paints
 * itself onto a view's canvas with clipping, writes itself as DXF group codes and as script
 * commands, and can append a rotated, scaled and shifted copy of itself to a drawing. Colour and
 * line-style objects have no geometry and always output; they change the canvas pen or the DXF
 * writer's state, so every object after them in drawing order takes that state, and the order of
 * objects matters. Axes are broken into pieces (axis line, ticks, label texts) for DXF output and
 * transforms, while painting draws them directly. Layer colours and pen styles come from a 20-row
 * named-layer table and the 256-entry colour index palette.
 */
#include "graphics/Primitive.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "graphics/Drawing.h"
#include "graphics/DxfScript.h"
#include "graphics/View.h"
#include "model/Error.h"
#include "model/Format.h"
#include "model/MathUtil.h"

namespace vorla {

namespace {

// The standard AutoCAD Color Index palette as 0xRRGGBB.
constexpr std::uint32_t kAciPalette[256] = {
    0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF,
    0x808080, 0xC0C0C0, 0xFF0000, 0xFF7F7F, 0xA50000, 0xA55252, 0x7F0000, 0x7F3F3F,
    0x4C0000, 0x4C2626, 0x260000, 0x261313, 0xFF3F00, 0xFF9F7F, 0xA52900, 0xA56752,
    0x7F1F00, 0x7F4F3F, 0x4C1300, 0x4C2F26, 0x260900, 0x261713, 0xFF7F00, 0xFFBF7F,
    0xA55200, 0xA57C52, 0x7F3F00, 0x7F5F3F, 0x4C2600, 0x4C3926, 0x261300, 0x261C13,
    0xFFBF00, 0xFFDF7F, 0xA57C00, 0xA59152, 0x7F5F00, 0x7F6F3F, 0x4C3900, 0x4C4226,
    0x261C00, 0x262113, 0xFFFF00, 0xFFFF7F, 0xA5A500, 0xA5A552, 0x7F7F00, 0x7F7F3F,
    0x4C4C00, 0x4C4C26, 0x262600, 0x262613, 0xBFFF00, 0xDFFF7F, 0x7CA500, 0x91A552,
    0x5F7F00, 0x6F7F3F, 0x394C00, 0x424C26, 0x1C2600, 0x212613, 0x7FFF00, 0xBFFF7F,
    0x52A500, 0x7CA552, 0x3F7F00, 0x5F7F3F, 0x264C00, 0x394C26, 0x132600, 0x1C2613,
    0x3FFF00, 0x9FFF7F, 0x29A500, 0x67A552, 0x1F7F00, 0x4F7F3F, 0x134C00, 0x2F4C26,
    0x092600, 0x172613, 0x00FF00, 0x7FFF7F, 0x00A500, 0x52A552, 0x007F00, 0x3F7F3F,
    0x004C00, 0x264C26, 0x002600, 0x132613, 0x00FF3F, 0x7FFF9F, 0x00A529, 0x52A567,
    0x007F1F, 0x3F7F4F, 0x004C13, 0x264C2F, 0x002609, 0x135817, 0x00FF7F, 0x7FFFBF,
    0x00A552, 0x52A57C, 0x007F3F, 0x3F7F5F, 0x004C26, 0x264C39, 0x002613, 0x13581C,
    0x00FFBF, 0x7FFFDF, 0x00A57C, 0x52A591, 0x007F5F, 0x3F7F6F, 0x004C39, 0x264C42,
    0x00261C, 0x135858, 0x00FFFF, 0x7FFFFF, 0x00A5A5, 0x52A5A5, 0x007F7F, 0x3F7F7F,
    0x004C4C, 0x264C4C, 0x002626, 0x135858, 0x00BFFF, 0x7FDFFF, 0x007CA5, 0x5291A5,
    0x005F7F, 0x3F6F7F, 0x00394C, 0x26427E, 0x001C26, 0x135858, 0x007FFF, 0x7FBFFF,
    0x0052A5, 0x527CA5, 0x003F7F, 0x3F5F7F, 0x00264C, 0x26397E, 0x001326, 0x131C58,
    0x003FFF, 0x7F9FFF, 0x0029A5, 0x5267A5, 0x001F7F, 0x3F4F7F, 0x00134C, 0x262F7E,
    0x000926, 0x131758, 0x0000FF, 0x7F7FFF, 0x0000A5, 0x5252A5, 0x00007F, 0x3F3F7F,
    0x00004C, 0x26267E, 0x000026, 0x131358, 0x3F00FF, 0x9F7FFF, 0x2900A5, 0x6752A5,
    0x1F007F, 0x4F3F7F, 0x13004C, 0x2F267E, 0x090026, 0x171358, 0x7F00FF, 0xBF7FFF,
    0x5200A5, 0x7C52A5, 0x3F007F, 0x5F3F7F, 0x26004C, 0x39267E, 0x130026, 0x1C1358,
    0xBF00FF, 0xDF7FFF, 0x7C00A5, 0x9152A5, 0x5F007F, 0x6F3F7F, 0x39004C, 0x42264C,
    0x1C0026, 0x581358, 0xFF00FF, 0xFF7FFF, 0xA500A5, 0xA552A5, 0x7F007F, 0x7F3F7F,
    0x4C004C, 0x4C264C, 0x260026, 0x581358, 0xFF00BF, 0xFF7FDF, 0xA5007C, 0xA55291,
    0x7F005F, 0x7F3F6F, 0x4C0039, 0x4C2642, 0x26001C, 0x581358, 0xFF007F, 0xFF7FBF,
    0xA50052, 0xA5527C, 0x7F003F, 0x7F3F5F, 0x4C0026, 0x4C2639, 0x260013, 0x58131C,
    0xFF003F, 0xFF7F9F, 0xA50029, 0xA55267, 0x7F001F, 0x7F3F4F, 0x4C0013, 0x4C262F,
    0x260009, 0x581317, 0x000000, 0x656565, 0x666666, 0x999999, 0xCCCCCC, 0xFFFFFF,
};

// Indexed by 61 - layer in NamedLayer, so row 0 belongs to layer 61 and row 19 to layer 42; each
// row holds the layer's name, its line type name and a colour index into kAciPalette.
constexpr LayerEntry kLayerTable[20] = {
    {"TEXT", "CONTINUOUS", 4},   {"DIMENSIONS", "CONTINUOUS", 9}, {"HIDE2", "HIDE2", 1},
    {"CEN2", "CENTER2", 3},      {"HID", "HIDDEN", 1},            {"STREAM", "STREAM", 4},
    {"EXCONT", "CONTINUOUS", 14}, {"PROCONT", "CONTINUOUS", 6},   {"TREE", "CONTINUOUS", 3},
    {"EXROAD", "HIDDEN", 1},     {"DASH", "DASHED", 1},           {"RE", "CONTINUOUS", 5},
    {"GUIDE", "CONTINUOUS", 2},  {"HATCH", "CONTINUOUS", 2},      {"SHADE", "CONTINUOUS", 17},
    {"BORD", "CONTINUOUS", 7},   {"ACADASE", "CONTINUOUS", 7},    {"ACOUSTIC", "DNDLONG", 2},
    {"DEFAULT", "CONTINUOUS", 7}, {"COGOTEXT", "CONTINUOUS", 4},
};

// Half-size of the box kept around a point object, slack added to the view when testing
// visibility, and the distance under which two clipped circle points count as joined.
constexpr double kExtentTolerance = 0.0001;
constexpr double kZeroLineWidening = 0.1;  // a zero-length line still has a box to fit
constexpr double kLabelRows = 6;           // label rows reserved beside an axis
constexpr double kTickSlack = 0.0001;      // painted tick counts
constexpr double kTopLabelRoom = 1.5;      // label heights above a vertical axis's end
constexpr int kMaxTicks = 100000;          // beyond this an axis is not drawable
constexpr const char* kTextFont = "Arial"; // the font the axis texts name

// Swaps the low and high bytes: palette entries are 0xRRGGBB, while Color keeps red in its low
// byte (AciOfColor reads r as c & 0xFF). Example: 0x102030 becomes 0x302010.
Color BgrOfRgb(std::uint32_t rgb) {
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

// Inclusive box test, so boxes that only touch along an edge or at a corner count as overlapping.
bool Overlaps(const GRect& r, double xMin, double yMin, double xMax, double yMax) {
    return xMax >= r.XMin && xMin <= r.XMax && yMax >= r.YMin && yMin <= r.YMax;
}

// True only when the whole box lies within r; lying on r's edges still counts as inside.
bool Inside(const GRect& r, double xMin, double yMin, double xMax, double yMax) {
    return xMin >= r.XMin && xMax <= r.XMax && yMin >= r.YMin && yMax <= r.YMax;
}

// Moves the point so (originX, originY) is the origin, scales by sx and sy, rotates
// counterclockwise by angle and then shifts by (ox, oy). Scaling comes before rotation, so unequal
// sx and sy stretch along the unturned axes. Example: (2, 0) with origin 0, scales 1, angle 90 and
// offset (1, 0) gives (0, 2) and then (1, 2).
GPoint Transformed(double px, double py, double angle, double sx, double sy, double ox, double oy,
                   double originX, double originY) {
    const GPoint r = RotatePoint({(px - originX) * sx, (py - originY) * sy}, angle);
    return {r.X + ox, r.Y + oy};
}

// A requested layer of 0 means keep the object's own layer, so a transformed copy can never be put
// on layer 0 through this argument.
int LayerOf(int given, int own) { return given == 0 ? own : given; }

// Last tick index of an axis of `length` in steps of `step`; -1 for no ticks.
int TickLast(double length, double step, bool rounded) {
    // A step that is zero, negative or NaN, or an infinite quotient, gives -1, so the callers'
    // loops from 0 to the result draw no tick.
    if (!(step > 0) || !std::isfinite(length / step)) return -1;
    // Painting rounds after a small slack and export truncates, so the two can differ by one tick.
    // Example: length 95, step 10 paints nearbyint(9.5001) = 10, ticks 0 to 100, but exports 9,
    // ticks 0 to 90.
    const double q = rounded ? std::nearbyint(length / step + kTickSlack) : std::trunc(length / step);
    // A negative count, as when the axis runs backwards (X2 < X), gives no ticks.
    if (q < 0) return -1;
    if (q > kMaxTicks) ReportError("Too many ticks on an axis");
    return static_cast<int>(q);
}

// Saves the pen on construction and puts it back on destruction.
class PenGuard {
public:
    // Captures the pen colour, style and width at construction.
    explicit PenGuard(Canvas& c)
        : c_(c), color_(c.penColor), style_(c.penStyle), width_(c.penWidth) {}
    // Restores them when the guard leaves scope, so the by-layer pen a Paint method sets does not
    // carry over to the objects painted after it.
    ~PenGuard() {
        c_.penColor = color_;
        c_.penStyle = style_;
        c_.penWidth = width_;
    }
    // Not copyable, so only one guard restores a given snapshot.
    PenGuard(const PenGuard&) = delete;
    PenGuard& operator=(const PenGuard&) = delete;

private:
    Canvas& c_;
    Color color_;
    int style_, width_;
};

// Same pattern as PenGuard for text: saves font height, colour and angle and the brush's hollow
// flag, and its destructor restores them even when a Paint method returns early.
class FontGuard {
public:
    explicit FontGuard(Canvas& c)
        : c_(c), height_(c.fontHeight), color_(c.fontColor), angle_(c.fontAngle),
          hollow_(c.brushHollow) {}
    ~FontGuard() {
        c_.fontHeight = height_;
        c_.fontColor = color_;
        c_.fontAngle = angle_;
        c_.brushHollow = hollow_;
    }
    FontGuard(const FontGuard&) = delete;
    FontGuard& operator=(const FontGuard&) = delete;

private:
    Canvas& c_;
    int height_;
    Color color_;
    int angle_;
    bool hollow_;
};

// World height to whole pixels, clamped to 1..1000000; NaN and anything below 1 give 1, for
// example 0.4 pixels rounds to 0 and becomes 1.
int FontPixels(const GView& view, double worldHeight) {
    const double px = std::nearbyint(view.T.ToPixels(worldHeight));
    if (!(px >= 1)) return 1;
    return px > 1e6 ? 1000000 : static_cast<int>(px);
}

// Black when printing black and white, cyan for objects whose colour follows the layer, otherwise
// the canvas's current font colour is kept.
Color AxisLabelColor(const GView& view, const TGObject& o, Color current) {
    if (view.State().BlackWhitePrinting) return kBlack;
    if (o.ByLayerColor()) return kCyan;
    return current;
}

// Draws a world segment whole, or clipped to the view when it leaves the clip window.
void DrawClipped(GView& view, Canvas& canvas, int layer, GPoint a, GPoint b) {
    const double xMin = std::min(a.X, b.X), xMax = std::max(a.X, b.X);
    const double yMin = std::min(a.Y, b.Y), yMax = std::max(a.Y, b.Y);
    if (layer == 0 || Inside(view.Clip, xMin, yMin, xMax, yMax)) {
        view.DrawSegment(canvas, a, b);
        return;
    }
    const GSegment s = ClipLineBoundary(&view.View, a, b);
    view.DrawSegment(canvas, s.P, s.Q);
}

// For lines black-and-white printing is tested first and overrides the layer colour; the style
// follows the layer only when the object's by-layer style flag is set.
void ApplyLinePen(const GView& view, Canvas& canvas, const TGObject& o) {
    const GraphicsState& s = view.State();
    if (s.BlackWhitePrinting) {
        canvas.penColor = kBlack;
    } else if (o.ByLayerColor()) {
        canvas.penColor =
            LayerPenColor(s, o.Layer, canvas.penStyle, canvas.penColor, view.Background);
    }
    if (o.ByLayerStyle()) canvas.penStyle = LayerPenStyle(o.Layer, canvas.penStyle);
}

// Circles try the layer colour first; LayerPenColor itself returns black when printing black and
// white, except on layers above 62 where it keeps the current colour, so a by-layer circle there
// is not turned black.
void ApplyCirclePen(const GView& view, Canvas& canvas, const TGObject& o) {
    const GraphicsState& s = view.State();
    if (o.ByLayerColor()) {
        canvas.penColor = LayerPenColor(s, o.Layer, canvas.penStyle, canvas.penColor, view.Background);
    } else if (s.BlackWhitePrinting) {
        canvas.penColor = kBlack;
    }
    if (o.ByLayerStyle()) canvas.penStyle = LayerPenStyle(o.Layer, canvas.penStyle);
}

// Group 62 of lines and circles: the width rule, else the current colour.
int EntityColor(const DxfState& s) {
    if (s.Width > 2.9) return 5;
    if (s.Width > 1.9) return 6;
    return s.Color;
}

// The group 62 colour is left out only when the object follows its layer's colour and that layer
// is one of the named layers 42..61.
bool WritesColor(const TGObject& o) { return !o.ByLayerColor() || NamedLayer(o.Layer) == nullptr; }

// Joins the values with commas, each through FormatNumber(15, 4, v); an empty list gives an empty
// string.
std::string ScriptNumbers(std::initializer_list<double> values) {
    std::string line;
    for (double v : values) {
        if (!line.empty()) line += ",";
        line += FormatNumber(15, 4, v);
    }
    return line;
}

// A DXF TEXT entity: group 8 carries the layer number as plain text (not DxfLayerName), the colour
// comes from the writer's current state, the width factor is fixed at 0.75, and the alignment
// point (11, 21) repeats the insertion point.
void WriteText(DxfWriter& out, int layer, double x, double y, double height,
               const std::string& text, double angle, int h72, int v73, const std::string& font) {
    out.Text(0, "TEXT");
    out.Text(8, std::to_string(layer));
    out.Int(62, out.State().Color);
    out.Real(10, x);
    out.Real(20, y);
    out.Real(40, height);
    out.Text(1, text);
    out.Real(50, angle);
    out.Real(41, 0.75);
    out.Text(7, font);
    out.Int(72, h72);
    out.Int(73, v73);
    out.Real(11, x);
    out.Real(21, y);
}

// Ticks always carry a line type, through DxfTickLineTypeName, and a colour from the writer's
// current state.
void WriteTick(DxfWriter& out, int layer, double x1, double y1, double x2, double y2) {
    out.Text(0, "LINE");
    out.Text(8, std::to_string(layer));
    out.Text(6, DxfTickLineTypeName(out.State().LineType));
    out.Int(62, out.State().Color);
    out.Real(10, x1);
    out.Real(20, y1);
    out.Real(11, x2);
    out.Real(21, y2);
}

// The axis line itself carries neither line type nor colour groups; only its layer name reflects
// the current line type.
void WriteAxisLine(DxfWriter& out, int layer, double x1, double y1, double x2, double y2) {
    out.Text(0, "LINE");
    out.Text(8, DxfLayerName(layer, out.State().LineType));
    out.Real(10, x1);
    out.Real(20, y1);
    out.Real(11, x2);
    out.Real(21, y2);
}

// Writes each kind of piece with its own writer, all on the axis's layer and with the given font
// for texts.
void WritePiece(DxfWriter& out, int layer, const AxisPiece& p, const std::string& font) {
    switch (p.type) {
        case AxisPiece::Type::AxisLine: WriteAxisLine(out, layer, p.X1, p.Y1, p.X2, p.Y2); break;
        case AxisPiece::Type::Tick: WriteTick(out, layer, p.X1, p.Y1, p.X2, p.Y2); break;
        case AxisPiece::Type::Text:
            WriteText(out, layer, p.X1, p.Y1, p.Height, p.Text, p.Angle, p.HAlign, p.VAlign, font);
            break;
    }
}

// Fields that a line does not use keep their defaults.
AxisPiece LinePiece(AxisPiece::Type type, double x1, double y1, double x2, double y2) {
    AxisPiece p;
    p.type = type;
    p.X1 = x1;
    p.Y1 = y1;
    p.X2 = x2;
    p.Y2 = y2;
    return p;
}

// Only used for label and title texts; the end point fields are left at their defaults.
AxisPiece TextPiece(double x, double y, double height, const std::string& text, double angle,
                    int hAlign, int vAlign) {
    AxisPiece p;
    p.type = AxisPiece::Type::Text;
    p.X1 = x;
    p.Y1 = y;
    p.Height = height;
    p.Text = text;
    p.Angle = angle;
    p.HAlign = hAlign;
    p.VAlign = vAlign;
    return p;
}

// An angle in degrees within [0, 360); a full turn and rounding noise give 0.
double NormalAngle(double a) {
    constexpr double kAngleNoise = 1e-9;
    double r = std::fmod(a, 360.0);
    if (r < 0) r += 360;
    if (r < kAngleNoise || r > 360 - kAngleNoise) r = 0;
    return r;
}

// The turned pieces of an axis: its line and ticks as axis lines, its labels
// and title as texts turned with them.
void AppendTurnedPieces(TDrawing& d, const TGObject& axis, const std::vector<AxisPiece>& pieces,
                        double angle, double sx, double sy, double ox, double oy, double originX,
                        double originY) {
    // Only the two by-layer bits of the axis are handed on; the pieces' own constructors set these
    // bits, which are then replaced by the axis's.
    const std::uint8_t flags = axis.Flags & (kByLayerColor | kByLayerStyle);
    for (const AxisPiece& p : pieces) {
        const GPoint a = Transformed(p.X1, p.Y1, angle, sx, sy, ox, oy, originX, originY);
        if (p.type == AxisPiece::Type::Text) {
            // Text height is scaled by sy alone, and the piece's angle is added to the turn and
            // normalised into [0, 360).
            auto text = std::make_unique<TText>(d, a.X, a.Y, p.Height * sy, NormalAngle(p.Angle + angle),
                                                p.Text, p.HAlign, p.VAlign, axis.Layer,
                                                axis.ByLayerColor());
            text->Flags = static_cast<std::uint8_t>((text->Flags & ~(kByLayerColor | kByLayerStyle)) | flags);
            d.Append(std::move(text));
            continue;
        }
        const GPoint b = Transformed(p.X2, p.Y2, angle, sx, sy, ox, oy, originX, originY);
        // Both the axis line and the ticks become TAxisLine objects on the axis's layer; IsTick
        // keeps them apart for DXF output.
        auto line = std::make_unique<TAxisLine>(d, a.X, a.Y, b.X, b.Y, p.type == AxisPiece::Type::Tick,
                                                axis.Layer);
        line->Flags = static_cast<std::uint8_t>((line->Flags & ~(kByLayerColor | kByLayerStyle)) | flags);
        d.Append(std::move(line));
    }
}

}  // namespace

// Only layers 42 to 61 have a row, for example layer 61 gives row 0 and layer 50 row 11; every
// other layer, layer 0 included, gives nullptr.
const LayerEntry* NamedLayer(int layer) {
    const int index = 61 - layer;
    if (index < 0 || index >= 20) return nullptr;
    return &kLayerTable[index];
}

// Indices outside 0..255 give white. Index 0 gives black on any nonzero background and white on a
// background of 0, and index 7 turns black on a white background so it stays visible; any other
// index is looked up in the palette and converted to Color's byte order.
Color AciColor(int index, Color background) {
    if (index < 0 || index > 255) return kWhite;
    if (index == 0) return background != 0 ? kBlack : kWhite;
    if (index == 7 && background == kWhite) return kBlack;
    return BgrOfRgb(kAciPalette[index]);
}

// Exact matches for the named colours come first, silver sharing 7 with white. Any other colour
// takes the palette index with the smallest sum of absolute red, green and blue differences; on a
// tie the lowest index wins, because only a strictly smaller distance replaces the best one.
int AciOfColor(Color c) {
    switch (c) {
        case kWhite: return 7;
        case kYellow: return 2;
        case kCyan: return 4;
        case 32768: return 3;  // green
        case kRed: return 1;
        case 16711680: return 5;  // blue
        case 16711935: return 6;  // magenta
        case kGrey: return 9;
        case kSilver: return 7;
        default: break;
    }
    const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    int best = 0, bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < 256; ++i) {
        const std::uint32_t p = kAciPalette[i];
        const int d = std::abs(static_cast<int>((p >> 16) & 0xFF) - r) +
                      std::abs(static_cast<int>((p >> 8) & 0xFF) - g) +
                      std::abs(static_cast<int>(p & 0xFF) - b);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// The order of the tests decides the result: layers above 62 keep the current colour even when
// printing black and white; then black-and-white printing gives black; layers 61 and 60 take their
// settable colours, so their table rows are not used here; other named layers use their table
// colour; every remaining layer picks a colour from the pen style, or keeps the current one for a
// solid pen.
Color LayerPenColor(const GraphicsState& s, int layer, int penStyle, Color current,
                    Color background) {
    if (layer > 62) return current;
    if (s.BlackWhitePrinting) return kBlack;
    if (layer == 61) return s.Layer61Color;
    if (layer == 60) return s.Layer60Color;
    if (const LayerEntry* e = NamedLayer(layer)) return AciColor(e->Aci, background);
    switch (penStyle) {
        case kPenDash:
        case kPenDot: return kRed;
        case kPenDashDot: return kGreen;
        case kPenDashDotDot: return kCyan;
        default: return current;
    }
}

// Case-sensitive exact match on the line type name; any name not listed, "CONTINUOUS" among them,
// gives a solid pen.
int PenStyleOfLineType(const std::string& n) {
    if (n == "HIDE2" || n == "HIDDEN1" || n == "DOTS" || n == "DOT01" || n == "HIDE3" ||
        n == "HIDE")
        return kPenDot;
    if (n == "HIDDEN" || n == "DASHED" || n == "DASH" || n == "3DASH1Dot" || n == "DND" ||
        n == "DNDLONG" || n == "DASH2")
        return kPenDash;
    if (n == "CENTER2" || n == "SHTCEN") return kPenDashDot;
    if (n == "STREAM" || n == "RWLINE") return kPenDashDotDot;
    return kPenSolid;
}

// Layers without a named row keep currentStyle.
int LayerPenStyle(int layer, int currentStyle) {
    const LayerEntry* e = NamedLayer(layer);
    return e ? PenStyleOfLineType(e->LineType) : currentStyle;
}

// ---------------------------------------------------------------- TGObject

void TGObject::Init(GraphicsState& state, std::uint8_t kind, int layer, bool byLayerColor,
                    bool byLayerStyle) {
    // Layers outside 0..255 are reported before the value is stored in the one-byte Layer field.
    if (layer < 0 || layer > 255) ReportError("Layer number out of range: " + std::to_string(layer));
    Flags = static_cast<std::uint8_t>((byLayerColor ? kByLayerColor : 0) |
                                      (byLayerStyle ? kByLayerStyle : 0));
    Kind = kind;
    Layer = static_cast<std::uint8_t>(layer);
    // Each Init draws a fresh ID from the shared state, so objects are numbered in the order they
    // are initialised.
    ID = state.NextId();
}

void TGObject::WriteDXF(DxfWriter& out, const TDrawing& drawing) const {
    // Hidden layers are skipped unless the object is flagged to always output.
    if (drawing.LayerOn(Layer) || AlwaysOutput()) WriteDXFEntity(out);
}

// A "layer" command is emitted only when the layer differs from the last one written, tracked in
// state.CurrentScriptLayer, so every object of one script must be written in order through the
// same state.
void TGObject::WriteScript(std::ostream& out, const TDrawing& drawing, GraphicsState& state) const {
    if (!drawing.LayerOn(Layer) && !AlwaysOutput()) return;
    if (Layer != state.CurrentScriptLayer) {
        out << "layer\n" << std::to_string(Layer) << "\n";
        state.CurrentScriptLayer = Layer;
    }
    WriteScriptEntity(out);
}

// The view is widened by kExtentTolerance on each side, so an object whose box only touches the
// view's edge still counts as in view.
bool TGObject::InView(const GView& view) const {
    const GRect& v = view.View;
    return Overlaps({v.XMin - kExtentTolerance, v.YMin - kExtentTolerance,
                     v.XMax + kExtentTolerance, v.YMax + kExtentTolerance},
                    XMin, YMin, XMax, YMax);
}

// The base copy is an empty default object; each drawable type overrides this with a real
// transformed copy.
std::unique_ptr<TGObject> TGObject::TransformCopy(TDrawing&, int, bool, bool, double, double,
                                                  double, double, double, double, double) const {
    return std::make_unique<TGObject>();
}

// Layer argument 0 keeps the object's own layer, and the copy keeps both by-layer flags of the
// original.
void TGObject::TransformInto(TDrawing& d, double angle, double sx, double sy, double ox,
                             double oy, double originX, double originY) const {
    d.Append(TransformCopy(d, 0, ByLayerColor(), ByLayerStyle(), angle, sx, sy, ox, oy, originX,
                           originY));
}

// Objects on hidden layers are never painted; layer 0 objects skip the view test and are painted
// wherever they lie. The canvas index is recorded in the state before Paint runs.
void TGObject::DrawOnPanel(GView& view, int canvasIndex) {
    if (!view.Drawing().LayerOn(Layer)) return;
    if (Layer != 0 && !InView(view)) return;
    Canvas& canvas = view.CanvasAt(canvasIndex);
    view.State().CurrentCanvasIndex = canvasIndex;
    Paint(view, canvas);
}

// A point object adds a box of kExtentTolerance around (X, Y), so even a single point gives the
// extents a nonzero size.
void TGObjectR::AddToExtents(TDrawing& d) const {
    d.Extend(Layer, X - kExtentTolerance, Y - kExtentTolerance, X + kExtentTolerance,
             Y + kExtentTolerance);
}

// ---------------------------------------------------------------- TLine

TLine::TLine(TDrawing& drawing, double x1, double y1, double x2, double y2, int layer,
             bool byLayerColor, bool byLayerStyle)
    : TLine(drawing, kKindLine, x1, y1, x2, y2, layer, byLayerColor, byLayerStyle) {}

// Takes the kind so TAxisLine can share this constructor; the box spans both ends, and the
// drawing's extents grow as soon as the line is built.
TLine::TLine(TDrawing& drawing, int kind, double x1, double y1, double x2, double y2, int layer,
             bool byLayerColor, bool byLayerStyle) {
    Init(drawing.State(), kind, layer, byLayerColor, byLayerStyle);
    X = x1;
    Y = y1;
    X2 = x2;
    Y2 = y2;
    XMin = std::min(x1, x2);
    XMax = std::max(x1, x2);
    YMin = std::min(y1, y2);
    YMax = std::max(y1, y2);
    TLine::AddToExtents(drawing);
}

std::unique_ptr<TGObject> TLine::TransformCopy(TDrawing& d, int layer, bool blc, bool bls,
                                               double angle, double sx, double sy, double ox,
                                               double oy, double originX, double originY) const {
    const GPoint a = Transformed(X, Y, angle, sx, sy, ox, oy, originX, originY);
    const GPoint b = Transformed(X2, Y2, angle, sx, sy, ox, oy, originX, originY);
    return std::make_unique<TLine>(d, a.X, a.Y, b.X, b.Y, LayerOf(layer, Layer), blc, bls);
}

// The extents always cover both ends of the line.
void TLine::AddToExtents(TDrawing& d) const {
    d.Extend(Layer, std::min(X, X2), std::min(Y, Y2), std::max(X, X2), std::max(Y, Y2));
    // A vertical or horizontal line has no width or height, so the extents also grow by
    // kZeroLineWidening from its second end. Example: (5, 0) to (5, 10) adds the box from (5, 10)
    // to (5.1, 10).
    if (std::fabs(X2 - X) < kExtentTolerance) d.Extend(Layer, X2, Y2, X2 + kZeroLineWidening, Y2);
    if (std::fabs(Y2 - Y) < kExtentTolerance) d.Extend(Layer, X2, Y2, X2, Y2 + kZeroLineWidening);
}

// The guard restores the pen after the by-layer colour and style are applied.
void TLine::Paint(GView& view, Canvas& canvas) {
    PenGuard pen(canvas);
    ApplyLinePen(view, canvas, *this);
    DrawClipped(view, canvas, Layer, {X, Y}, {X2, Y2});
}

// The line type group is written only when the style does not follow the layer; the colour group
// follows WritesColor and EntityColor.
void TLine::WriteDXFEntity(DxfWriter& out) const {
    const DxfState& s = out.State();
    out.Text(0, "LINE");
    out.Text(8, DxfLayerName(Layer, s.LineType));
    if (!ByLayerStyle()) out.Text(6, DxfLineTypeName(s.LineType));
    if (WritesColor(*this)) out.Int(62, EntityColor(s));
    out.Real(10, X);
    out.Real(20, Y);
    out.Real(11, X2);
    out.Real(21, Y2);
}

// The blank line after the end point ends the script's line command.
void TLine::WriteScriptEntity(std::ostream& out) const {
    out << "line\n" << ScriptNumbers({X, Y}) << "\n" << ScriptNumbers({X2, Y2}) << "\n\n";
}

// ---------------------------------------------------------------- THorizAxis

THorizAxis::THorizAxis(TDrawing& drawing, double x1, double y, double x2, double tickStep,
                       const std::string& title, double tickHalf, double labelHeight,
                       double titleHeight, int labelStyle, int layer, double labelScale,
                       double labelOffset) {
    // An axis is never by-layer when built. Its box reaches kLabelRows label heights below the
    // line for labels and title, and TickHalf above it.
    Init(drawing.State(), kKindHorizAxis, layer, false, false);
    X = x1;
    Y = y;
    X2 = x2;
    Y2 = y;
    TickStep = tickStep;
    LabelOffset = labelOffset;
    Title = title;
    TickHalf = tickHalf;
    LabelHeight = labelHeight;
    TitleHeight = titleHeight;
    LabelStyle = static_cast<std::uint8_t>(labelStyle);
    LabelScale = labelScale;
    XMin = std::min(x1, x2);
    XMax = std::max(x1, x2);
    YMin = y - kLabelRows * labelHeight;
    YMax = y + tickHalf;
    THorizAxis::AddToExtents(drawing);
}

// The shown value is x * LabelScale + LabelOffset. Any style other than 1 uses station notation;
// style 1 takes as many decimals as the trimmed step has. Example: TickStep 0.5 and LabelScale 1
// trim to "0.5", one decimal, so a label of 12.5 is formatted as FormatNumber(6, 1, 12.5).
std::string THorizAxis::LabelAt(double x) const {
    const double v = x * LabelScale + LabelOffset;
    if (LabelStyle != 1) return StationText(v);
    const std::string step = FormatTrimmed(15, 4, TickStep * LabelScale);
    const auto point = step.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(step.size() - point - 1);
    // Integer parts of more than 5 digits go to general notation.
    return FormatNumber(5 + decimals, decimals, v);
}

// Painting rounds the tick count and export truncates it, see TickLast.
int THorizAxis::PaintedTickLast() const { return TickLast(X2 - X, TickStep, true); }
int THorizAxis::ExportedTickLast() const { return TickLast(X2 - X, TickStep, false); }

// The extents take only the line and the tick tops. When the layer is on and the drawing's lowest
// y lies above the label rows, that lowest y is moved below the labels by a further title height.
void THorizAxis::AddToExtents(TDrawing& d) const {
    d.Extend(Layer, std::min(X, X2), Y, std::max(X, X2), Y + TickHalf);
    const double low = Y - kLabelRows * LabelHeight;
    if (d.LayerOn(Layer) && d.YMin > low) d.YMin = low - TitleHeight;
}

// For each tick the label's width is measured on the canvas; a tick and its label are skipped when
// their box misses the view. Labels are centred under their tick, starting half a label height
// below the tick's lower end.
void THorizAxis::Paint(GView& view, Canvas& canvas) {
    const double h = LabelHeight;
    const int n = PaintedTickLast();
    FontGuard font(canvas);
    canvas.brushHollow = true;
    canvas.fontAngle = 0;
    canvas.fontHeight = FontPixels(view, h);
    canvas.fontColor = AxisLabelColor(view, *this, canvas.fontColor);
    DrawClipped(view, canvas, Layer, {X, Y}, {X2, Y});
    for (int i = 0; i <= n; ++i) {
        const double x = X + i * TickStep;
        const std::string label = LabelAt(x);
        const int widthPx = canvas.TextWidth(label);
        const double w = view.T.ToWorld(widthPx);
        if (!Overlaps(view.View, x - w, Y - TickHalf - 1.5 * h, x + w, Y + TickHalf)) continue;
        DrawClipped(view, canvas, Layer, {x, Y + TickHalf}, {x, Y - TickHalf});
        canvas.TextOut(view.T.PixelX(x) - widthPx / 2, view.T.PixelY(Y - TickHalf - 0.5 * h), label);
    }
    // The title is measured at its own height and centred under the axis, 4 label heights below
    // the ticks, and drawn only when its box meets the view.
    canvas.fontHeight = FontPixels(view, TitleHeight);
    const int titlePx = canvas.TextWidth(Title);
    const double mid = (X + X2) / 2;
    const double tw = view.T.ToWorld(titlePx) / 2;
    const double top = Y - TickHalf - 4 * h;
    if (Overlaps(view.View, mid - tw, top - TitleHeight, mid + tw, top)) {
        canvas.TextOut(view.T.PixelX(mid) - titlePx / 2, view.T.PixelY(top), Title);
    }
}

// Pieces use the truncated tick count; each label is centred (alignment 1, 1) two label heights
// below its tick's lower end.
std::vector<AxisPiece> THorizAxis::Pieces() const {
    using T = AxisPiece::Type;
    std::vector<AxisPiece> pieces{LinePiece(T::AxisLine, X, Y, X2, Y)};
    const int n = ExportedTickLast();
    for (int i = 0; i <= n; ++i) {
        const double x = X + i * TickStep;
        pieces.push_back(LinePiece(T::Tick, x, Y + TickHalf, x, Y - TickHalf));
        pieces.push_back(TextPiece(x, Y - TickHalf - 2 * LabelHeight, LabelHeight, LabelAt(x), 0.0, 1, 1));
    }
    // The title is centred on the axis's middle, below the labels.
    pieces.push_back(TextPiece((X + X2) / 2, Y - 1.5 * TickHalf - 1.5 * LabelHeight - 2 * TitleHeight,
                               TitleHeight, Title, 0.0, 1, 1));
    return pieces;
}

// A transformed axis becomes separate lines and texts rather than another axis, so the turned copy
// no longer has the axis behaviour.
void THorizAxis::TransformInto(TDrawing& d, double angle, double sx, double sy, double ox, double oy,
                               double originX, double originY) const {
    AppendTurnedPieces(d, *this, Pieces(), angle, sx, sy, ox, oy, originX, originY);
}

// DXF has no axis entity: the axis is written as its pieces, each on the axis's layer.
void THorizAxis::WriteDXFEntity(DxfWriter& out) const {
    for (const AxisPiece& p : Pieces()) WritePiece(out, Layer, p, kTextFont);
}

// Records the start, the length, the step and the first label's value X + LabelOffset, which
// leaves out LabelScale; the second line adds the sizes, the label style and the scale, and the
// title follows on its own line.
void THorizAxis::WriteScriptEntity(std::ostream& out) const {
    out << "horizontal axis\n"
        << ScriptNumbers({X, Y, X2 - X, TickStep, X + LabelOffset}) << "\n"
        << ScriptNumbers({TickHalf, LabelHeight, TitleHeight}) << ","
        << std::to_string(LabelStyle) << "," << FormatTrimmed(20, 9, LabelScale) << "\n"
        << Title << "\n";
}

// ---------------------------------------------------------------- TVertAxis

TVertAxis::TVertAxis(TDrawing& drawing, double x, double y1, double y2, double tickStep,
                     double valueDivisor, const std::string& title, double tickHalf,
                     double labelHeight, double titleHeight, int side, int labelStyle, int layer,
                     double valueScale, double valueOffset) {
    // Same pattern as the horizontal axis; Side chooses where labels and title go, and the box
    // reaches kLabelRows label heights on both sides of the line.
    Init(drawing.State(), kKindVertAxis, layer, false, false);
    X = x;
    Y = y1;
    X2 = x;
    Y2 = y2;
    TickStep = tickStep;
    ValueDivisor = valueDivisor;
    ValueScale = valueScale;
    ValueOffset = valueOffset;
    Title = title;
    TickHalf = tickHalf;
    LabelHeight = labelHeight;
    TitleHeight = titleHeight;
    Side = side;
    LabelStyle = static_cast<std::uint8_t>(labelStyle);
    XMin = x - kLabelRows * labelHeight;
    XMax = x + tickHalf + kLabelRows * labelHeight;
    YMin = std::min(y1, y2);
    YMax = std::max(y1, y2);
    TVertAxis::AddToExtents(drawing);
}

// The world y is divided by ValueDivisor to undo the drawing's vertical exaggeration before
// scaling and offsetting. Example: y 500, divisor 5, scale 1 and offset 0 show "100".
std::string TVertAxis::LabelAt(double y) const {
    return FormatTrimmed(10, 3, y / ValueDivisor * ValueScale + ValueOffset);
}

// Unlike the horizontal axis this truncates after the slack: 9.99995 counts as 10 but 9.6 as 9. A
// NaN quotient fails the q >= 0 test and gives no ticks.
int TVertAxis::PaintedTickLast() const {
    if (!(TickStep > 0)) return -1;
    const double q = std::trunc((Y2 - Y) / TickStep + kTickSlack);
    if (!(q >= 0)) return -1;
    if (q > kMaxTicks) ReportError("Too many ticks on an axis");
    return static_cast<int>(q);
}

// Export truncates without the slack, so it can have one tick fewer than painting.
int TVertAxis::ExportedTickLast() const { return TickLast(Y2 - Y, TickStep, false); }

// The box runs half a label height below the first tick, for the first label's lower half.
void TVertAxis::AddToExtents(TDrawing& d) const {
    const double h = LabelHeight;
    // The top label stands above its tick: a label height and a half keeps
    // it inside a fitted view.
    d.Extend(Layer, X - kLabelRows * h, Y - h / 2, TickHalf + X + kLabelRows * h, Y2 + kTopLabelRoom * h);
}

// Each label is measured on the canvas and the widest one is kept to place the title; a tick whose
// label box misses the view is skipped with its label.
void TVertAxis::Paint(GView& view, Canvas& canvas) {
    const double h = LabelHeight;
    const int n = PaintedTickLast();
    FontGuard font(canvas);
    canvas.brushHollow = true;
    canvas.fontAngle = 0;
    canvas.fontHeight = FontPixels(view, h);
    canvas.fontColor = AxisLabelColor(view, *this, canvas.fontColor);
    DrawClipped(view, canvas, Layer, {X, Y}, {X, Y2});
    // Starts far below any width, so the first label sets it; with no ticks it stays at -999 and
    // only TickHalf places the title.
    double widest = -999;
    for (int i = 0; i <= n; ++i) {
        const double y = Y + i * TickStep;
        const std::string label = LabelAt(y);
        const int widthPx = canvas.TextWidth(label);
        const double w = view.T.ToWorld(widthPx);
        widest = std::max(widest, w);
        const double reach = std::max(TickHalf, h / 2 + w);
        if (!Overlaps(view.View, X - reach, y - h, X + reach, y + h)) continue;
        double tx = 0;
        // Style 1: the tick crosses the axis and the label stands beside it, half a label height
        // beyond the tick's end on the Side given.
        if (LabelStyle == 1) {
            DrawClipped(view, canvas, Layer, {X - TickHalf, y}, {X + TickHalf, y});
            tx = Side < 0 ? X - TickHalf - h / 2 - w : X + TickHalf + h / 2;
            canvas.TextOut(view.T.PixelX(tx), view.T.PixelY(y + h / 2), label);
        } else {
            // Other styles: the tick runs from the axis 2 * TickHalf to one side; the label starts
            // half a label height beyond the axis on that same side.
            const double end = Side < 0 ? X + 2 * TickHalf : X - 2 * TickHalf;
            DrawClipped(view, canvas, Layer, {X, y}, {end, y});
            // The label sits just above its tick, on the tick's side.
            const double gap = h * 0.0625 / 0.125;
            tx = Side < 0 ? X + gap : X - gap - w;
            canvas.TextOut(view.T.PixelX(tx), view.T.PixelY(y + h / 2 + h * 0.0626 / 0.125), label);
        }
    }
    // Without a title nothing more is drawn; the FontGuard still restores the font.
    if (Title.empty()) return;
    double wide = widest;
    if (LabelStyle == 1) wide += TickHalf;
    else wide = std::max(wide, TickHalf);
    canvas.fontHeight = FontPixels(view, TitleHeight);
    const int titlePx = canvas.TextWidth(Title);
    const double tw = view.T.ToWorld(titlePx);
    const double m = (Y + Y2) / 2;
    // The title stands half a title height beyond the widest label, or beyond the tick reach when
    // that is wider.
    const double x = Side < 0 ? X - wide - TitleHeight / 2 : X + wide + TitleHeight / 2;
    // Reading upwards: the text runs from m - tw/2 up to m + tw/2, its top to the left.
    if (!Overlaps(view.View, x, m - tw / 2, x + TitleHeight, m + tw / 2)) return;
    // The 90 degree angle is set only after the visibility test; FontGuard restores the canvas's
    // angle afterwards.
    canvas.fontAngle = 90;
    canvas.TextOut(view.T.PixelX(x), view.T.PixelY(m - tw / 2), Title);
}

// Without a canvas to measure, label widths are estimated from ApproxTextMetrics at the label
// height. Texts use alignment (0, 2), which TText reads as left and middle.
std::vector<AxisPiece> TVertAxis::Pieces() const {
    using T = AxisPiece::Type;
    const double h = LabelHeight;
    std::vector<AxisPiece> pieces{LinePiece(T::AxisLine, X, Y, X, Y2)};
    double widest = -999;
    const int n = ExportedTickLast();
    for (int i = 0; i <= n; ++i) {
        const double y = Y + i * TickStep;
        double x1 = X, x2 = X;
        if (LabelStyle == 1) {
            x1 = X + TickHalf;
            x2 = X - TickHalf;
        } else {
            // In styles other than 1 the tick runs 0.5 * h / 0.125 = 4 label heights from the axis
            // and starts on it.
            x2 = Side < 0 ? X + 0.5 * h / 0.125 : X - 0.5 * h / 0.125;
        }
        pieces.push_back(LinePiece(T::Tick, x1, y, x2, y));
        const std::string label = LabelAt(y);
        const double w = h * ApproxTextMetrics::WidthToHeight(label);
        widest = std::max(widest, w);
        double tx = 0, ty = y;
        if (LabelStyle == 1) {
            tx = Side < 0 ? X - TickHalf - h / 2 - w : X + TickHalf + h / 2;
        } else {
            tx = Side < 0 ? X + h / 2 : X - h / 2 - w;
            // Those labels are raised one label height above their tick.
            ty = y + h;
        }
        pieces.push_back(TextPiece(tx, ty, h, label, 0.0, 0, 2));
    }
    if (LabelStyle == 1) widest += TickHalf;
    else if (TickHalf > widest) widest = TickHalf;
    // The title uses the label height, not TitleHeight, is turned 90 degrees and is centred on the
    // axis's middle.
    const double tx = Side < 0 ? X - widest - TitleHeight : X + widest + TitleHeight;
    pieces.push_back(TextPiece(tx, (Y + Y2) / 2, h, Title, 90.0, 0, 2));
    return pieces;
}

void TVertAxis::TransformInto(TDrawing& d, double angle, double sx, double sy, double ox, double oy,
                              double originX, double originY) const {
    AppendTurnedPieces(d, *this, Pieces(), angle, sx, sy, ox, oy, originX, originY);
}

void TVertAxis::WriteDXFEntity(DxfWriter& out) const {
    for (const AxisPiece& p : Pieces()) WritePiece(out, Layer, p, kTextFont);
}

// The y values are divided by ValueDivisor, so the script carries the values before exaggeration;
// the first label's value is Y / d + ValueOffset.
void TVertAxis::WriteScriptEntity(std::ostream& out) const {
    const double d = ValueDivisor;
    out << "vertical axis\n"
        << ScriptNumbers({X, Y / d, (Y2 - Y) / d, TickStep / d}) << "," << std::to_string(Side) << ","
        << FormatNumber(15, 4, Y / d + ValueOffset) << "\n"
        << ScriptNumbers({TickHalf, LabelHeight, TitleHeight}) << ","
        << std::to_string(LabelStyle) << "," << ScriptNumbers({ValueDivisor, ValueScale}) << "\n"
        << Title << "\n";
}

// ---------------------------------------------------------------- TAxisLine

TAxisLine::TAxisLine(TDrawing& drawing, double x1, double y1, double x2, double y2, bool isTick,
                     int layer)
    : TLine(drawing, kKindTick, x1, y1, x2, y2, layer, false, false) {
    // Built through TLine's kind-taking constructor with kKindTick and no by-layer flags; IsTick
    // chooses the DXF writer.
    IsTick = isTick;
}

// The copy's by-layer flags come from the arguments, set after construction, since the constructor
// always clears them.
std::unique_ptr<TGObject> TAxisLine::TransformCopy(TDrawing& d, int layer, bool blc, bool bls,
                                                   double angle, double sx, double sy, double ox,
                                                   double oy, double originX, double originY) const {
    const GPoint a = Transformed(X, Y, angle, sx, sy, ox, oy, originX, originY);
    const GPoint b = Transformed(X2, Y2, angle, sx, sy, ox, oy, originX, originY);
    auto copy = std::make_unique<TAxisLine>(d, a.X, a.Y, b.X, b.Y, IsTick, LayerOf(layer, Layer));
    copy->SetFlag(kByLayerColor, blc);
    copy->SetFlag(kByLayerStyle, bls);
    return copy;
}

// The pen of the axis: the current one, as the axis paints its lines.
void TAxisLine::Paint(GView& view, Canvas& canvas) {
    // No pen guard and no layer pen: the line takes whatever pen the colour and style objects
    // before it left on the canvas.
    DrawClipped(view, canvas, Layer, {X, Y}, {X2, Y2});
}

// Ticks carry line type and colour, the axis line neither, as for axis pieces.
void TAxisLine::WriteDXFEntity(DxfWriter& out) const {
    if (IsTick) WriteTick(out, Layer, X, Y, X2, Y2);
    else WriteAxisLine(out, Layer, X, Y, X2, Y2);
}

// ---------------------------------------------------------------- TText

namespace {

constexpr double kBaselineRise = 0.8;  // the baseline lies this part of the cell below its top
constexpr double kTextWidthSlack = 1.1;  // bounds allow for fonts wider than the estimate

// How far the top of the text's cell lies above the insertion point, as a
// part of the cell height.
double TopAbove(int vAlign) {
    switch (vAlign) {
        case 1: return 1.0;          // bottom
        case 2: return 0.5;          // middle
        case 3: return 0.0;          // top
        default: return kBaselineRise;  // baseline
    }
}

// How far the left end of the text lies before the insertion point, as a
// part of the text's width.
double LeftBefore(int hAlign) {
    switch (hAlign) {
        case 1: return 0.5;
        case 2: return 1.0;
        default: return 0.0;
    }
}

}  // namespace

// Texts never follow the layer's line style.
TText::TText(TDrawing& drawing, double x, double y, double height, double angle,
             const std::string& text, int hAlign, int vAlign, int layer, bool byLayerColor) {
    Init(drawing.State(), kKindText, layer, byLayerColor, false);
    X = x;
    Y = y;
    Height = height;
    Angle = angle;
    Text = text;
    HAlign = hAlign;
    VAlign = vAlign;
    // The box of the turned text, its width estimated from the font's widths.
    const double w = kTextWidthSlack * std::fabs(height) * ApproxTextMetrics::WidthToHeight(text);
    // Example: angle 0, height 2, hAlign 1, vAlign 2 and estimated width W give corners u = -W/2
    // and W/2 and v = 1 and -1, so the box is x +- W/2 by y +- 1.
    const double left = -LeftBefore(hAlign) * w, top = TopAbove(vAlign) * height;
    const double c = CosDeg(angle), s = SinDeg(angle);
    // Start at the extreme values so the first turned corner sets all four limits.
    XMin = YMin = std::numeric_limits<double>::max();
    XMax = YMax = std::numeric_limits<double>::lowest();
    for (double u : {left, left + w}) {
        for (double v : {top, top - height}) {
            const double px = x + u * c - v * s, py = y + u * s + v * c;
            XMin = std::min(XMin, px);
            XMax = std::max(XMax, px);
            YMin = std::min(YMin, py);
            YMax = std::max(YMax, py);
        }
    }
    TText::AddToExtents(drawing);
}

// The copy's height is scaled by sy only and its angle normalised; colour by-layer goes through
// the constructor, style by-layer through SetFlag.
std::unique_ptr<TGObject> TText::TransformCopy(TDrawing& d, int layer, bool blc, bool bls,
                                               double angle, double sx, double sy, double ox,
                                               double oy, double originX, double originY) const {
    const GPoint a = Transformed(X, Y, angle, sx, sy, ox, oy, originX, originY);
    auto copy = std::make_unique<TText>(d, a.X, a.Y, Height * sy, NormalAngle(Angle + angle), Text,
                                        HAlign, VAlign, LayerOf(layer, Layer), blc);
    copy->SetFlag(kByLayerStyle, bls);
    return copy;
}

void TText::AddToExtents(TDrawing& d) const { d.Extend(Layer, XMin, YMin, XMax, YMax); }

// Empty text paints nothing; the font settings are restored by the guard either way.
void TText::Paint(GView& view, Canvas& canvas) {
    if (Text.empty()) return;
    FontGuard font(canvas);
    canvas.brushHollow = true;
    canvas.fontHeight = FontPixels(view, Height);
    canvas.fontColor = AxisLabelColor(view, *this, canvas.fontColor);
    const TextSize size = canvas.TextExtent(Text);
    // From the insertion point to the cell's top-left corner, in pixels:
    // along the text, then across it (its up is the screen's up turned by the angle).
    const double along = -LeftBefore(HAlign) * size.cx;
    const double up = TopAbove(VAlign) * size.cy;
    const double c = CosDeg(Angle), s = SinDeg(Angle);
    const double px = view.T.PixelX(X) + along * c - up * s;
    // Screen y grows downwards, so both terms are subtracted from the insertion point's pixel row.
    const double py = view.T.PixelY(Y) - along * s - up * c;
    canvas.fontAngle = static_cast<int>(std::lround(Angle)) % 360;
    canvas.TextOut(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)), Text);
}

void TText::WriteDXFEntity(DxfWriter& out) const {
    WriteText(out, Layer, X, Y, Height, Text, Angle, HAlign, VAlign, kTextFont);
}

void TText::WriteScriptEntity(std::ostream& out) const {
    out << "text\n"
        << ScriptNumbers({X, Y, Height, Angle}) << "," << std::to_string(HAlign) << ","
        << std::to_string(VAlign) << "\n"
        << Text << "\n";
}

// ---------------------------------------------------------------- TCircle

TCircle::TCircle(TDrawing& drawing, double cx, double cy, double radius, int segments, int layer,
                 bool byLayerColor, bool byLayerStyle) {
    // Segments is the number of chords used when the circle is drawn as straight pieces.
    Init(drawing.State(), kKindCircle, layer, byLayerColor, byLayerStyle);
    X = cx;
    Y = cy;
    Radius = radius;
    Segments = segments;
    XMin = cx - radius;
    XMax = cx + radius;
    YMin = cy - radius;
    YMax = cy + radius;
    TCircle::AddToExtents(drawing);
}

std::unique_ptr<TGObject> TCircle::TransformCopy(TDrawing& d, int layer, bool blc, bool bls,
                                                 double angle, double sx, double sy, double ox,
                                                 double oy, double originX, double originY) const {
    const GPoint c = Transformed(X, Y, angle, sx, sy, ox, oy, originX, originY);
    return std::make_unique<TCircle>(d, c.X, c.Y, Radius * sy, Segments, LayerOf(layer, Layer),
                                     blc, bls);
}

void TCircle::AddToExtents(TDrawing& d) const {
    d.Extend(Layer, X - Radius, Y - Radius, X + Radius, Y + Radius);
}

void TCircle::Paint(GView& view, Canvas& canvas) {
    PenGuard pen(canvas);
    ApplyCirclePen(view, canvas, *this);
    // A patterned pen is drawn along a polygon of at least 5 chords, or the state's default count
    // when Segments is lower, clipped to the view window; nothing is drawn when clipping leaves
    // nothing.
    if (GView::NeedsPattern(canvas)) {
        const int m = Segments >= 5 ? Segments : view.State().DefaultChordCount;
        TVertList polygon;
        for (int i = 0; i < m; ++i) {
            const GPoint p = PolarPoint(Radius, 360.0 * i / m, {X, Y});
            polygon.AddVertex(p.X, p.Y);
        }
        polygon.Close();
        const GRect& v = view.View;
        const auto clipped = polygon.ClipToWindow(v.XMin, v.YMin, v.XMax, v.YMax);
        if (!clipped) return;
        // Pieces that join continue one run, so the pattern turns the corners.
        std::vector<GPoint> run;
        // The clipped result holds pairs of vertices; a piece whose start meets the previous end
        // within tolerance continues the same run, otherwise the collected run is drawn and a new
        // one starts.
        for (int i = 0; i + 1 < clipped->Count(); i += 2) {
            const GPoint a{clipped->Vertex(i).X, clipped->Vertex(i).Y};
            const GPoint b{clipped->Vertex(i + 1).X, clipped->Vertex(i + 1).Y};
            if (!run.empty() && !(std::fabs(run.back().X - a.X) < kExtentTolerance &&
                                  std::fabs(run.back().Y - a.Y) < kExtentTolerance)) {
                if (run.size() > 1) view.DrawPatterned(canvas, run);
                run.clear();
            }
            if (run.empty()) run.push_back(a);
            run.push_back(b);
        }
        if (run.size() > 1) view.DrawPatterned(canvas, run);
        return;
    }
    // Too few chords or a circle wholly inside the view is drawn as an ellipse with a hollow
    // brush, restored afterwards; a radius under 2 pixels becomes one pixel in the pen colour.
    if (Segments < 5 || Inside(view.View, XMin, YMin, XMax, YMax)) {
        const int r = std::abs(view.T.PixelX(Radius) - view.T.PixelX(0));
        if (r >= 2) {
            const bool hollow = canvas.brushHollow;
            canvas.brushHollow = true;
            canvas.Ellipse(view.T.PixelX(X - Radius), view.T.PixelY(Y + Radius),
                           view.T.PixelX(X + Radius), view.T.PixelY(Y - Radius));
            canvas.brushHollow = hollow;
        } else {
            canvas.SetPixel(view.T.PixelX(X), view.T.PixelY(Y), canvas.penColor);
        }
        return;
    }
    // Otherwise each chord whose box meets the view is drawn clipped, and the others are skipped.
    for (int i = 1; i <= Segments; ++i) {
        const GPoint a = PolarPoint(Radius, 360.0 * (i - 1) / Segments, {X, Y});
        const GPoint b = PolarPoint(Radius, 360.0 * i / Segments, {X, Y});
        const double xMin = std::min(a.X, b.X), xMax = std::max(a.X, b.X);
        const double yMin = std::min(a.Y, b.Y), yMax = std::max(a.Y, b.Y);
        if (!Overlaps(view.View, xMin, yMin, xMax, yMax)) continue;
        DrawClipped(view, canvas, Layer, a, b);
    }
}

// A CIRCLE with zero thickness; line type and colour groups follow the same rules as for lines.
void TCircle::WriteDXFEntity(DxfWriter& out) const {
    const DxfState& s = out.State();
    out.Text(0, "CIRCLE");
    out.Text(8, DxfLayerName(Layer, s.LineType));
    out.Real(39, 0.0);
    if (!ByLayerStyle()) out.Text(6, DxfLineTypeName(s.LineType));
    if (WritesColor(*this)) out.Int(62, EntityColor(s));
    out.Real(10, X);
    out.Real(20, Y);
    out.Real(40, Radius);
}

void TCircle::WriteScriptEntity(std::ostream& out) const {
    out << "circle\n" << ScriptNumbers({X, Y}) << "\n" << ScriptNumbers({Radius}) << "\n";
}

// ---------------------------------------------------------------- TSolidCircle

TSolidCircle::TSolidCircle(TDrawing& drawing, double cx, double cy, double radius, int layer,
                           bool byLayerColor, bool byLayerStyle)
    : TCircle(drawing, cx, cy, radius, 1, layer, byLayerColor, byLayerStyle) {
    // The base constructor has already set the outline kind and drawn an ID; both are replaced, so
    // each solid circle uses two IDs from the counter.
    Kind = kKindSolidCircle;
    ID = drawing.State().NextId();
}

std::unique_ptr<TGObject> TSolidCircle::TransformCopy(TDrawing& d, int layer, bool blc, bool bls,
                                                      double angle, double sx, double sy,
                                                      double ox, double oy, double originX,
                                                      double originY) const {
    const GPoint c = Transformed(X, Y, angle, sx, sy, ox, oy, originX, originY);
    return std::make_unique<TSolidCircle>(d, c.X, c.Y, Radius * sy, LayerOf(layer, Layer), blc,
                                          bls);
}

// At a radius of a pixel or less only the centre pixel is set, in the current pen colour and
// before any by-layer pen.
void TSolidCircle::Paint(GView& view, Canvas& canvas) {
    const int cx = view.T.PixelX(X), cy = view.T.PixelY(Y);
    if (std::abs(view.T.PixelX(Radius) - view.T.PixelX(0)) <= 1) {
        canvas.SetPixel(cx, cy, canvas.penColor);
        return;
    }
    PenGuard pen(canvas);
    ApplyCirclePen(view, canvas, *this);
    // The brush takes the pen colour and is made solid for the fill, and its hollow flag is put
    // back afterwards.
    canvas.brushColor = canvas.penColor;
    const bool hollow = canvas.brushHollow;
    canvas.brushHollow = false;
    const int left = view.T.PixelX(X - Radius), right = view.T.PixelX(X + Radius);
    // Two pixels or less across, a fixed small ellipse at the centre is drawn instead.
    if (right - left > 2) {
        canvas.Ellipse(left, view.T.PixelY(Y + Radius), right, view.T.PixelY(Y - Radius));
    } else {
        canvas.Ellipse(cx - 1, cy - 1, cx, cy);
    }
    canvas.brushHollow = hollow;
}

void TSolidCircle::WriteDXFEntity(DxfWriter& out) const {
    const DxfState& s = out.State();
    // The plain form writes neither line type nor colour.
    if (!s.SolidCirclesAsPolylines) {
        out.Text(0, "CIRCLE");
        out.Text(8, DxfLayerName(Layer, s.LineType));
        out.Real(39, 0.0);
        out.Real(10, X);
        out.Real(20, Y);
        out.Real(40, Radius);
        return;
    }
    // Two half-circle arcs (bulge 1) through CX +- R/2 whose width R fills the disc.
    out.Text(0, "POLYLINE");
    out.Text(8, DxfLayerName(Layer, s.LineType));
    if (!ByLayerStyle()) out.Text(6, DxfLineTypeName(s.LineType));
    // The polyline's colour is the current one, without the width rule of EntityColor.
    if (WritesColor(*this)) out.Int(62, s.Color);
    out.Text(66, "1");
    out.Text(70, "1");
    // Start and end width R over a path of radius R / 2 reach out to R / 2 + R / 2 = R, the full
    // disc.
    out.Real(40, Radius);
    out.Real(41, Radius);
    for (double x : {X - Radius / 2, X + Radius / 2}) {
        out.Text(0, "VERTEX");
        out.Text(8, std::to_string(Layer));
        out.Real(10, x);
        out.Real(20, Y);
        out.Text(42, "1.0");
    }
    out.Text(0, "SEQEND");
}

void TSolidCircle::WriteScriptEntity(std::ostream& out) const {
    out << "solid circle\n" << ScriptNumbers({X, Y}) << "\n" << ScriptNumbers({Radius}) << "\n";
}

// ---------------------------------------------------------------- attributes

TColorObj::TColorObj(GraphicsState& state, Color color, int layer) {
    // A colour object has no geometry and always outputs, even on a hidden layer.
    Init(state, kKindColor, layer, false, false);
    Flags |= kAlwaysOutput;
    ObjColor = color;
}

// Writes no entity: it only sets the writer's current colour index, which the entities after it
// use.
void TColorObj::WriteDXF(DxfWriter& out, const TDrawing& /*drawing*/) const {
    out.State().Color = AciOfColor(ObjColor);
}

// The copy keeps all flags, among them the always-output flag.
std::unique_ptr<TGObject> TColorObj::TransformCopy(TDrawing& d, int, bool, bool, double, double,
                                                   double, double, double, double, double) const {
    auto copy = std::make_unique<TColorObj>(d.State(), ObjColor, Layer);
    copy->Flags = Flags;
    return copy;
}

// Ignores the layer and the view: it sets pen and brush for every object painted after it on this
// canvas.
void TColorObj::DrawOnPanel(GView& view, int canvasIndex) {
    Canvas& canvas = view.CanvasAt(canvasIndex);
    Color c = ObjColor;
    if (view.State().ColorPrinting && c == kWhite) c = kGrey;  // white does not show on paper
    canvas.penColor = c;
    canvas.brushColor = c;
}

// The colour is written as its integer Color value.
void TColorObj::WriteScriptEntity(std::ostream& out) const {
    out << "color\n" << std::to_string(ObjColor) << "\n";
}

// Like TColorObj it has no geometry and always outputs; Width is in pen pixels.
TLineStyle::TLineStyle(GraphicsState& state, int style, int layer, int width) {
    Init(state, kKindLineStyle, layer, false, false);
    Flags |= kAlwaysOutput;
    Style = style;
    Width = width;
}

// Sets the writer's line type code and width for later entities: solid 1, dash 4, dash-dot 3,
// dash-dot-dot 5, any other style 2. The width feeds EntityColor's width rule.
void TLineStyle::WriteDXF(DxfWriter& out, const TDrawing& /*drawing*/) const {
    DxfState& s = out.State();
    switch (Style) {
        case kPenSolid: s.LineType = 1; break;
        case kPenDash: s.LineType = 4; break;
        case kPenDashDot: s.LineType = 3; break;
        case kPenDashDotDot: s.LineType = 5; break;
        default: s.LineType = 2; break;
    }
    s.Width = Width;
}

std::unique_ptr<TGObject> TLineStyle::TransformCopy(TDrawing& d, int, bool, bool, double, double,
                                                    double, double, double, double, double) const {
    auto copy = std::make_unique<TLineStyle>(d.State(), Style, Layer, Width);
    copy->Flags = Flags;
    return copy;
}

// During printing the width is multiplied by the printer's pixel factor, and a width of 0 becomes
// one factor's worth so a hairline still prints.
void TLineStyle::DrawOnPanel(GView& view, int canvasIndex) {
    Canvas& canvas = view.CanvasAt(canvasIndex);
    const GraphicsState& s = view.State();
    canvas.penStyle = Style;
    int width = Width;
    if (s.PrintJobRunning) {
        width = Width * s.PrinterPixelFactor;
        if (width <= 0) width = s.PrinterPixelFactor;
    }
    canvas.penWidth = width;
}

void TLineStyle::WriteScriptEntity(std::ostream& out) const {
    static constexpr const char* kNames[] = {"solid", "dash", "dot", "dashdot", "dashdotdot"};
    // A style outside 0..4 is written as "solid".
    const char* name = (Style >= 0 && Style <= 4) ? kNames[Style] : "solid";
    out << "linestyle\n" << name << "\n" << FormatNumber(15, 4, Width) << "\n";
}

}  // namespace vorla
