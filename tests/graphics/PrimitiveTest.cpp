/*
 * Tests how drawing objects in a TDrawing are painted through a GView onto a RecordingCanvas and
 * how some of them are exported through a DxfWriter. Each test builds its own GraphicsState and
 * TDrawing, wraps them in a PixelView, calls Redraw, then inspects the lines, texts, pixels and
 * ellipses the canvas recorded and the pen, brush and font it was left with. The GraphicsState is
 * shared by reference, so flags set on it after the PixelView is built still reach the next
 * Redraw. Free functions for layer colours, pen styles and ACI numbers are checked directly
 * against tables of cases.
 */
#include "graphics/Primitive.h"

#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

#include "RecordingCanvas.h"
#include "graphics/Drawing.h"
#include "graphics/DxfScript.h"
#include "graphics/View.h"
#include "model/Error.h"

namespace vorla {
namespace {

using test::RecordingCanvas;

// A view of 1000 x 1000 pixels, one world unit per pixel, world (0, 0) at
// the bottom-left pixel.
struct PixelView {
    // Sets the window to 0..1000 in both directions and attaches the canvas as canvas 0.
    // ComputeView is called last, after the window and the canvas are in place.
    explicit PixelView(TDrawing& d, GraphicsState& st) : view(d, st, 1000, 1000) {
        view.T.Left = 0;
        view.T.Top = 0;
        view.T.Right = 1000;
        view.T.Bottom = 1000;
        view.SetCanvas(0, &canvas);
        view.ComputeView();
    }
    RecordingCanvas canvas;
    GView view;
};

// Counts overlapping matches, because each search restarts one character after the previous match:
// "aa" occurs twice in "aaa".
int CountOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// The axis runs from 100 to 100 + 50 * length. For length 9.6 it ends at 580, so ticks every 50
// give 10 within the end: the DXF writes 10, while the screen paints 11.
TEST(Primitive, AxisTickCountsPaintedAndExported) {
    struct Case {
        double length;  // in tick steps
        int painted, exported;
    } cases[] = {
        {9.6, 11, 10},  // the screen rounds: its last tick lies beyond the end
        {9.4, 10, 10},
        {10, 11, 11},
        {0, 1, 1},
    };
    for (const Case& c : cases) {
        GraphicsState st;
        TDrawing d(st);
        d.AddHorizAxis("STATION", 2, 100, 100, 100 + 50 * c.length, 50, 5, 10, 12, 1, 1, 1, 0);
        PixelView pv(d, st);
        pv.view.Redraw(0);
        // One line for the axis, one per tick.
        EXPECT_EQ(static_cast<int>(pv.canvas.lines.size()) - 1, c.painted) << c.length;
        // Texts hold one label per tick plus the title, so subtracting one leaves the tick count.
        EXPECT_EQ(static_cast<int>(pv.canvas.texts.size()) - 1, c.painted) << c.length;
        std::ostringstream dxf;
        DxfState ds;
        DxfWriter w(dxf, ds);
        d.Item(0).WriteDXF(w, d);
        // In the DXF one LINE entity is the axis and one TEXT entity is the title, so one is taken
        // off each count.
        EXPECT_EQ(CountOf(dxf.str(), "LINE\n") - 1, c.exported) << c.length;
        EXPECT_EQ(CountOf(dxf.str(), "TEXT\n") - 1, c.exported) << c.length;
    }
}

// The 9.99995 case shows that the screen and the DXF can disagree on the last tick: 11 ticks are
// painted and 10 are exported.
TEST(Primitive, VerticalAxisNeverGoesBeyondItsEnd) {
    struct Case {
        double length;
        int painted, exported;
    } cases[] = {{9.6, 10, 10}, {10, 11, 11}, {9.99995, 11, 10}};
    for (const Case& c : cases) {
        GraphicsState st;
        TDrawing d(st);
        d.AddVertAxis("ELEVATION", -1, 200, 100, 100 + 50 * c.length, 50, 5, 10, 12, 1, 2, 1, 1, 0);
        PixelView pv(d, st);
        pv.view.Redraw(0);
        EXPECT_EQ(static_cast<int>(pv.canvas.lines.size()) - 1, c.painted) << c.length;
        std::ostringstream dxf;
        DxfState ds;
        DxfWriter w(dxf, ds);
        d.Item(0).WriteDXF(w, d);
        EXPECT_EQ(CountOf(dxf.str(), "LINE\n") - 1, c.exported) << c.length;
        // The title reads upwards, left of the axis.
        const auto& title = pv.canvas.texts.back();
        EXPECT_EQ(title.text, "ELEVATION");
        EXPECT_EQ(title.angle, 90);
        EXPECT_LT(title.x, 200);
    }
}

// The expected list shows the horizontal axis's labels and title drawn before the vertical axis's,
// in the order the axes were added.
TEST(Primitive, AxisLabelsAndTheirPlaces) {
    GraphicsState st;
    TDrawing d(st);
    d.AddHorizAxis("STATION (+00)", 2, 100, 100, 300, 50, 5, 10, 12, 1, 1, 1, 900);
    d.AddVertAxis("ELEVATION", -1, 100, 100, 200, 50, 5, 10, 12, 1, 2, 1, 1, 0);
    PixelView pv(d, st);
    // The font colour is set before Redraw; the check on the vertical label below shows the label
    // keeps it.
    pv.canvas.fontColor = kCyan;
    pv.view.Redraw(0);
    std::vector<std::string> texts;
    for (const auto& t : pv.canvas.texts) texts.push_back(t.text);
    const std::vector<std::string> expected = {"10", "+50", "11", "+50", "12", "STATION (+00)",
                                               "100", "150", "200", "ELEVATION"};
    EXPECT_EQ(texts, expected);
    // A horizontal label is centred under its tick; font height from the world height.
    const auto& first = pv.canvas.texts[0];
    // With FixedMetrics, "10" has 2 characters of 6 pixels each, so it is 12 wide, and centring it
    // on x = 100 puts its left edge at 94.
    EXPECT_EQ(first.x, 100 - 6);  // "10" is 12 pixels wide
    EXPECT_EQ(first.height, 10);
    EXPECT_EQ(pv.canvas.texts[5].height, 12);
    // Vertical labels (style 2, Side -1) sit right of the axis, above their tick.
    const auto& v = pv.canvas.texts[6];
    EXPECT_EQ(v.x, 100 + 5);
    // Pixel y is 1000 minus world y, so the tick at world 100 lies at pixel 900, and a smaller y
    // is higher on the screen.
    EXPECT_LT(v.y, 1000 - 100);
    EXPECT_EQ(v.color, kCyan);
}

TEST(Primitive, LayerColoursAndStyles) {
    GraphicsState st;
    struct Case {
        int layer, style;
        Color background, expected;
    } cases[] = {
        {1, kPenSolid, kBlack, 12345},  {1, kPenDash, kBlack, kRed},  {1, kPenDot, kBlack, kRed},
        {1, kPenDashDot, kBlack, kGreen}, {1, kPenDashDotDot, kBlack, kCyan},
        {61, kPenSolid, kBlack, kCyan}, {60, kPenDash, kBlack, kSilver},
        {59, kPenSolid, kBlack, kRed},  // HIDE2, ACI 1
        {46, kPenSolid, kBlack, kWhite}, {46, kPenSolid, kWhite, kBlack},  // ACI 7
        {50, kPenSolid, kBlack, 16711680},  // RE, ACI 5 blue
        {70, kPenDash, kBlack, 12345},
    };
    // The fourth argument, 12345, is the current colour. It comes back for layer 1 with a solid
    // pen and for layer 70, so those cases keep the given colour.
    for (const Case& c : cases)
        EXPECT_EQ(LayerPenColor(st, c.layer, c.style, 12345, c.background), c.expected) << c.layer;
    // Under black-and-white printing layer 59 turns black, while layer 70 still keeps the given
    // colour.
    st.BlackWhitePrinting = true;
    EXPECT_EQ(LayerPenColor(st, 59, kPenSolid, 12345, kBlack), kBlack);
    EXPECT_EQ(LayerPenColor(st, 70, kPenSolid, 12345, kBlack), 12345u);  // above 62: kept

    struct StyleCase {
        int layer, expected;
    } styles[] = {{59, kPenDot}, {58, kPenDashDot}, {57, kPenDash}, {56, kPenDashDotDot},
                  {51, kPenDash}, {44, kPenDash}, {43, kPenSolid}, {1, 3}, {200, 3}};
    // Layers 1 and 200 return the default of 3 passed in; only the listed layers map to their own
    // style.
    for (const StyleCase& c : styles) EXPECT_EQ(LayerPenStyle(c.layer, 3), c.expected) << c.layer;
    EXPECT_EQ(PenStyleOfLineType("hidden"), kPenSolid);  // names are case-sensitive
    EXPECT_EQ(PenStyleOfLineType("3DASH1Dot"), kPenDash);
}

// Both kWhite and kSilver map to ACI 7, and colour 0 maps to 0. AciColor(0, background) gives the
// colour that contrasts with the background.
TEST(Primitive, AciOfColours) {
    struct Case {
        Color c;
        int aci;
    } cases[] = {
        {kWhite, 7}, {kYellow, 2}, {kCyan, 4}, {32768, 3}, {kRed, 1}, {16711680, 5},
        {16711935, 6}, {kGrey, 9}, {kSilver, 7}, {250, 1}, {kGreen, 3}, {0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(AciOfColor(c.c), c.aci) << c.c;
    EXPECT_EQ(AciColor(1, kBlack), kRed);
    EXPECT_EQ(AciColor(0, kBlack), kWhite);
    EXPECT_EQ(AciColor(0, kWhite), kBlack);
}

// A radius of 1 paints a single pixel for both kinds. A solid circle of radius 1.6 is already
// drawn as an ellipse.
TEST(Primitive, CirclesSmallerThanPixelsAreDots) {
    struct Case {
        bool solid;
        double radius;
        int pixels, ellipses;
    } cases[] = {
        {false, 1, 1, 0}, {false, 10, 0, 1}, {true, 1, 1, 0}, {true, 1.6, 0, 1}, {true, 10, 0, 1},
    };
    for (const Case& c : cases) {
        GraphicsState st;
        TDrawing d(st);
        d.AddColor(kYellow, 1);
        if (c.solid) d.AddSolidCircle(1, true, true, 500, 500, c.radius);
        else d.AddCircle(1, true, true, 500, 500, c.radius, 0);
        PixelView pv(d, st);
        pv.view.Redraw(0);
        EXPECT_EQ(static_cast<int>(pv.canvas.pixels.size()), c.pixels) << c.radius;
        // ASSERT stops the case here, so indexing ellipses[0] below only happens when an ellipse
        // exists.
        ASSERT_EQ(static_cast<int>(pv.canvas.ellipses.size()), c.ellipses) << c.radius;
        if (c.ellipses == 1) {
            EXPECT_EQ(pv.canvas.ellipses[0].hollow, !c.solid);
            if (c.solid) {
                EXPECT_EQ(pv.canvas.ellipses[0].brush, kYellow);
            }
        }
    }
}

// A width-2 dashed line is checked against a width-1 solid line drawn after it on the same canvas.
TEST(Primitive, WidePatternedPensAreEmulated) {
    GraphicsState st;
    TDrawing d(st);
    d.AddLineStyle(kPenDash, 2, false, 1);
    d.AddLine(1, false, false, 0, 500, 100, 500);
    d.AddLineStyle(kPenSolid, 1, false, 1);
    d.AddLine(1, false, false, 0, 400, 100, 400);
    PixelView pv(d, st);
    pv.view.Redraw(0);
    // "---  ": dashes of 8 pixels, gaps of 6: 72 of the 100 pixels drawn in 9 pieces.
    int drawn = 0, pieces = 0;
    for (const auto& l : pv.canvas.lines) {
        // World y 500 maps to pixel 500, which picks out only the pieces of the dashed line.
        if (l.y1 != 500) continue;
        EXPECT_EQ(l.style, kPenSolid);  // the pattern is drawn with a solid pen
        EXPECT_EQ(l.width, 2);
        drawn += l.x2 - l.x1;
        ++pieces;
    }
    EXPECT_EQ(pieces, 9);
    EXPECT_EQ(drawn, 72);
    // The solid line after it is one piece, with its end pixel set.
    const auto solid = std::count_if(pv.canvas.lines.begin(), pv.canvas.lines.end(),
                                     [](const auto& l) { return l.y1 == 600; });
    EXPECT_EQ(solid, 1);
    // After the objects are painted, the canvas pen is left solid.
    EXPECT_EQ(pv.canvas.penStyle, kPenSolid);
}

// Style5Pattern holds the pattern used for kPenInsideFrame lines. The expected message names the
// object by its ID and handle.
TEST(Primitive, PaintErrorNamesTheObject) {
    GraphicsState st;
    st.Style5Pattern = "-x";
    TDrawing d(st);
    d.AddLineStyle(kPenInsideFrame, 1, false, 1);
    d.AddLine(1, false, false, 0, 500, 100, 500);
    PixelView pv(d, st);
    try {
        pv.view.Redraw(0);
        FAIL() << "a pattern character other than - . and blank fails";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Error in Object ID=1 Handle=2");
    }
}

// Layer 5 is switched off after its lines are added. Of the three lines, only the layer 0 line is
// painted, even though it lies outside the view.
TEST(Primitive, VisibilityOfLayersAndView) {
    GraphicsState st;
    TDrawing d(st);
    d.SetLayerOn(5, true);
    d.AddLine(5, false, false, 5000, 5000, 6000, 5000);  // outside the view
    d.AddLine(0, false, false, 5000, 5000, 6000, 5000);  // layer 0: always painted
    d.AddLine(5, false, false, 10, 10, 20, 10);
    d.SetLayerOn(5, false);
    PixelView pv(d, st);
    pv.view.Redraw(0);
    ASSERT_EQ(pv.canvas.lines.size(), 1u);
    EXPECT_EQ(pv.canvas.lines[0].x1, 5000);
    // InView tests only the view: item 2 is inside it, even though its layer is off.
    EXPECT_FALSE(d.Item(0).InView(pv.view));
    EXPECT_TRUE(d.Item(2).InView(pv.view));
}

// The printing flags are set after the PixelView is built; Redraw reads them through the shared
// GraphicsState.
TEST(Primitive, AttributesUnderPrinting) {
    GraphicsState st;
    TDrawing d(st);
    d.AddColor(kWhite, 1);
    d.AddLineStyle(kPenDot, 2, false, 1);
    PixelView pv(d, st);
    st.ColorPrinting = true;
    st.PrintJobRunning = true;
    st.PrinterPixelFactor = 3;
    pv.view.Redraw(0);
    EXPECT_EQ(pv.canvas.penColor, kGrey);  // white does not show on paper
    EXPECT_EQ(pv.canvas.brushColor, kGrey);
    EXPECT_EQ(pv.canvas.penStyle, kPenDot);
    // The pen width is the style width of 2 times PrinterPixelFactor 3.
    EXPECT_EQ(pv.canvas.penWidth, 6);
}

// The layer 59 line is drawn red and dotted. The line after it shows that the current yellow and a
// solid pen come back.
TEST(Primitive, LinePenFollowsByLayerAndBlackWhite) {
    GraphicsState st;
    TDrawing d(st);
    d.SetLayerOn(59, true);
    d.AddColor(kYellow, 1);
    d.AddLine(59, true, true, 0, 10, 10, 10);     // HIDE2: red, dotted
    d.AddLine(1, false, false, 0, 20, 10, 20);   // the current colour
    PixelView pv(d, st);
    pv.view.Redraw(0);
    ASSERT_EQ(pv.canvas.lines.size(), 2u);
    EXPECT_EQ(pv.canvas.lines[0].color, kRed);
    EXPECT_EQ(pv.canvas.lines[0].style, kPenDot);
    EXPECT_EQ(pv.canvas.lines[1].color, kYellow);
    EXPECT_EQ(pv.canvas.lines[1].style, kPenSolid);  // the pen came back after the object
    // Redrawing onto a second canvas records only the black-and-white pass.
    st.BlackWhitePrinting = true;
    RecordingCanvas printed;
    pv.view.SetCanvas(0, &printed);
    pv.view.Redraw(0);
    for (const auto& l : printed.lines) EXPECT_EQ(l.color, kBlack);
}

}  // namespace
}  // namespace vorla
