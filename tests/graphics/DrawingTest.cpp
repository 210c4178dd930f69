/*
 * Tests TDrawing and TVertList. TDrawing is a list of drawing objects that widens its extents as
 * visible objects are added, and keeps per-layer on/off switches and the current line style, width
 * and colour. It numbers objects through the GraphicsState it is built on, and can be rotated into
 * a new drawing. TVertList is a polyline that can be closed, measured and clipped to a window.
 */
#include "graphics/Drawing.h"

#include <gtest/gtest.h>

#include "model/Error.h"

namespace vorla {
namespace {

TEST(Drawing, StartsEmptyWithItsLayers) {
    GraphicsState st;
    TDrawing d(st);
    // The extents start inverted, with minimums at 1e10 and maximums at −1e10, so that the first
    // visible object sets both bounds.
    EXPECT_EQ(d.XMin, 1e10);
    EXPECT_EQ(d.YMin, 1e10);
    EXPECT_EQ(d.XMax, -1e10);
    EXPECT_EQ(d.YMax, -1e10);
    // Only layers 0, 1, 60 and 61 start on. Indices outside 0..255 read as off, and switching one
    // of them on raises an Error.
    for (int layer = 0; layer < 256; ++layer) {
        const bool on = layer == 0 || layer == 1 || layer == 60 || layer == 61;
        EXPECT_EQ(d.LayerOn(layer), on) << layer;
    }
    EXPECT_FALSE(d.LayerOn(-1));
    EXPECT_FALSE(d.LayerOn(256));
    EXPECT_THROW(d.SetLayerOn(256, true), Error);
    // Attribute objects do not widen the extents.
    d.AddColor(kRed, 1);
    d.AddLineStyle(2, 1, true, 1);
    EXPECT_EQ(d.XMin, 1e10);
    EXPECT_EQ(d.XMax, -1e10);
    // Both attribute objects are stored, since the line style is forced, so index 2 is past the
    // end and raises an Error.
    EXPECT_THROW(d.Item(2), Error);
}

TEST(Drawing, ExtentsOfLinesCirclesAndAxes) {
    GraphicsState st;
    TDrawing d(st);
    // Endpoints may come in any order: (10, 20)-(4, 25) gives x from 4 to 10 and y from 20 to 25.
    d.AddLine(1, true, true, 10, 20, 4, 25);
    EXPECT_EQ(d.XMin, 4);
    EXPECT_EQ(d.YMin, 20);
    EXPECT_EQ(d.XMax, 10);
    EXPECT_EQ(d.YMax, 25);
    // A circle of radius 2 at the origin pushes the minimums to −2.
    d.AddSolidCircle(1, true, true, 0, 0, 2);
    EXPECT_EQ(d.XMin, -2);
    EXPECT_EQ(d.YMin, -2);
    // Horizontal axis: label rows and the title reserved below the line.
    d.AddHorizAxis("T", 2, 0, 20, 100, 10, 1, 2, 3, 1, 1, 1, 0);
    EXPECT_EQ(d.XMax, 100);
    EXPECT_EQ(d.YMin, -2);  // already below the label rows
    EXPECT_EQ(d.YMax, 25);
    d.AddHorizAxis("T", 2, 0, 0, 100, 10, 1, 2, 3, 1, 1, 1, 0);
    // With its line at 0, this axis reserves 15 below it, which becomes the new YMin.
    EXPECT_EQ(d.YMin, 0 - 6 * 2 - 3);
    // Vertical axis: label rows either side, and room for the top label,
    // which stands above its tick.
    d.AddVertAxis("V", -1, 0, 0, 50, 10, 1, 2, 3, 1, 2, 1, 1, 0);
    EXPECT_EQ(d.XMin, -12);
    EXPECT_EQ(d.YMax, 50 + 1.5 * 2);
}

// A line with no width or no height is widened by 0.1 along that side, so the extents always
// enclose an area. For example, the point (5, 5) gives maximums of 5.1.
TEST(Drawing, ZeroLengthLineStillHasAnArea) {
    struct Case {
        double x1, y1, x2, y2;
        double xMax, yMax;
    } cases[] = {
        {5, 5, 5, 5, 5.1, 5.1},    // a point: both widened
        {0, 3, 10, 3, 10, 3.1},    // horizontal: only the height
        {2, 0, 2, 8, 2.1, 8},      // vertical: only the width
    };
    for (const Case& c : cases) {
        GraphicsState st;
        TDrawing d(st);
        d.AddLine(1, false, false, c.x1, c.y1, c.x2, c.y2);
        EXPECT_NEAR(d.XMax, c.xMax, 1e-12);
        EXPECT_NEAR(d.YMax, c.yMax, 1e-12);
        EXPECT_GT(d.XMax, d.XMin);
        EXPECT_GT(d.YMax, d.YMin);
    }
}

TEST(Drawing, LayerOffObjectsDoNotWidenExtents) {
    GraphicsState st;
    TDrawing d(st);
    // An object added on a layer that is off is still stored (Count ends at 2) but never widens
    // the extents, even after that layer is switched on.
    d.AddLine(5, false, false, 0, 0, 100, 100);  // layer 5 starts off
    d.SetLayerOn(5, true);
    EXPECT_EQ(d.XMax, -1e10);
    d.AddLine(5, false, false, 1, 1, 2, 2);
    EXPECT_EQ(d.XMax, 2);
    EXPECT_EQ(d.Count(), 2);
}

// A line style is added only when it differs from the current one or is forced, while a colour is
// added every time.
TEST(Drawing, LineStylesAreAddedOnChangeOnlyColoursAlways) {
    GraphicsState st;
    TDrawing d(st);
    d.AddLineStyle(0, 1, false, 1);  // same as the initial style: nothing
    EXPECT_EQ(d.Count(), 0);
    d.AddLineStyle(0, 1, true, 1);   // forced
    d.AddLineStyle(2, 1, false, 1);
    d.AddLineStyle(2, 1, false, 1);  // repeated: nothing
    d.AddLineStyle(2, 3, false, 1);  // width changed
    d.AddColor(kRed, 1);
    d.AddColor(kRed, 1);             // colours are always added
    ASSERT_EQ(d.Count(), 5);
    EXPECT_EQ(d.Item(0).Kind, kKindLineStyle);
    EXPECT_EQ(d.Item(1).Kind, kKindLineStyle);
    EXPECT_EQ(d.Item(2).Kind, kKindLineStyle);
    EXPECT_EQ(d.Item(3).Kind, kKindColor);
    EXPECT_EQ(d.Item(4).Kind, kKindColor);
    // The current style, width and colour follow the last attribute object that was actually
    // added.
    EXPECT_EQ(d.CurrentStyle, 2);
    EXPECT_EQ(d.CurrentWidth, 3);
    EXPECT_EQ(d.CurrentColor, static_cast<std::int32_t>(kRed));
    EXPECT_TRUE(d.Item(3).AlwaysOutput());
}

// IDs start at 1, and a solid circle uses two of them, so the next line gets 4. The two flags
// after the layer map to ByLayerColor and ByLayerStyle.
TEST(Drawing, IdsAndFlags) {
    GraphicsState st;
    TDrawing d(st);
    d.AddLine(1, true, false, 0, 0, 1, 1);
    d.AddSolidCircle(1, false, true, 0, 0, 1);  // takes two IDs
    d.AddLine(1, false, false, 0, 0, 1, 1);
    EXPECT_EQ(d.Item(0).ID, 1);
    EXPECT_EQ(d.Item(1).ID, 3);
    EXPECT_EQ(d.Item(2).ID, 4);
    EXPECT_TRUE(d.Item(0).ByLayerColor());
    EXPECT_FALSE(d.Item(0).ByLayerStyle());
    EXPECT_TRUE(d.Item(1).ByLayerStyle());
    EXPECT_EQ(d.Item(1).Kind, kKindSolidCircle);
    // With Counting off, the next object gets 4 again, because the counter is not advanced.
    st.Counting = false;
    d.AddLine(1, false, false, 0, 0, 1, 1);
    EXPECT_EQ(d.Item(3).ID, 4);
}

TEST(Drawing, AxisAddersScaleTheVerticalValues) {
    GraphicsState st;
    TDrawing d(st);
    // Vertical values are multiplied by the scale of 20: the line at 95 lands at 1900.
    d.AddHorizAxis("H", 2, 0, 95, 100, 10, 1, 1, 1, 20, 1, 1, 0);
    // The axis from 90 to 135 becomes 1800 to 2700, and its step of 5 becomes 100. Labels divide
    // back, so 1800 + 100 = 1900 reads "95".
    d.AddVertAxis("V", -1, 0, 90, 135, 5, 1, 1, 1, 20, 2, 1, 1, 0);
    const auto& h = dynamic_cast<const THorizAxis&>(d.Item(0));
    EXPECT_EQ(h.Y, 95 * 20);
    const auto& v = dynamic_cast<const TVertAxis&>(d.Item(1));
    EXPECT_EQ(v.Y, 1800);
    EXPECT_EQ(v.Y2, 2700);
    EXPECT_EQ(v.TickStep, 100);
    EXPECT_EQ(v.ValueDivisor, 20);
    EXPECT_EQ(v.LabelAt(v.Y + v.TickStep), "95");  // labels show the unscaled value
}

TEST(Drawing, RotationTurnsEveryObjectAndAxesWithTheirTexts) {
    GraphicsState st;
    TDrawing d(st);
    d.SetLayerOn(7, true);
    d.AddColor(kRed, 1);
    d.AddLine(1, true, true, 1, 0, 2, 0);
    d.AddSolidCircle(7, true, false, 3, 0, 0.5);
    d.AddHorizAxis("H", 2, 0, 0, 10, 5, 0.1, 0.1, 0.1, 1, 1, 1, 0);
    // A turn of 90 degrees about the origin maps (x, y) to (−y, x), so (1, 0) becomes (0, 1).
    // Layer switches and flags are copied across.
    const auto r = RotatedDrawing(d, 90);
    EXPECT_TRUE(r->LayerOn(7));
    EXPECT_EQ(r->Item(0).Kind, kKindColor);
    const auto& line = dynamic_cast<const TLine&>(r->Item(1));
    EXPECT_NEAR(line.X, 0, 1e-12);
    EXPECT_NEAR(line.Y, 1, 1e-12);
    EXPECT_NEAR(line.Y2, 2, 1e-12);
    EXPECT_TRUE(line.ByLayerColor() && line.ByLayerStyle());
    const auto& circle = r->Item(2);
    EXPECT_EQ(circle.Kind, kKindSolidCircle);
    EXPECT_EQ(circle.Layer, 7);
    EXPECT_NEAR(dynamic_cast<const TCircle&>(circle).Y, 3, 1e-12);
    // The axis (0, 0)-(10, 0) with ticks at 0, 5 and 10 comes back as its
    // line, three ticks with their labels, and its title, all upright.
    ASSERT_EQ(r->Count(), 3 + 1 + 3 * 2 + 1);
    const auto& axis = dynamic_cast<const TAxisLine&>(r->Item(3));
    EXPECT_FALSE(axis.IsTick);
    EXPECT_NEAR(axis.X2, 0, 1e-12);
    EXPECT_NEAR(axis.Y2, 10, 1e-12);
    const auto& tick = dynamic_cast<const TAxisLine&>(r->Item(6));
    EXPECT_TRUE(tick.IsTick);
    EXPECT_NEAR(tick.Y, 5, 1e-12);
    const auto& label = dynamic_cast<const TText&>(r->Item(7));
    EXPECT_EQ(label.Text, StationText(5));
    EXPECT_EQ(label.Angle, 90);
    // A label 0.3 below the axis at station 5, (5, −0.3), turns to (0.3, 5).
    EXPECT_NEAR(label.X, 0.1 + 2 * 0.1, 1e-12);  // below the axis before the turn
    EXPECT_NEAR(label.Y, 5, 1e-12);
    const auto& title = dynamic_cast<const TText&>(r->Item(r->Count() - 1));
    EXPECT_EQ(title.Text, "H");
    EXPECT_EQ(title.Layer, 1);
    // Turned back, the texts read across again: a whole turn is angle 0.
    const auto back = RotatedDrawing(*r, -90);
    ASSERT_EQ(back->Count(), r->Count());
    const auto& again = dynamic_cast<const TLine&>(back->Item(1));
    EXPECT_NEAR(again.X, 1, 1e-9);
    EXPECT_NEAR(again.Y, 0, 1e-9);
    EXPECT_EQ(dynamic_cast<const TText&>(back->Item(7)).Angle, 0);
    EXPECT_EQ(dynamic_cast<const TText&>(RotatedDrawing(*back, -30)->Item(7)).Angle, 330);
    // About another centre: (1, 0)-(2, 0) turned by 90 degrees about (2, 0).
    const auto turned = RotatedDrawing(d, 90, 2, 0);
    const auto& aboutEnd = dynamic_cast<const TLine&>(turned->Item(1));
    EXPECT_NEAR(aboutEnd.X, 2, 1e-12);
    EXPECT_NEAR(aboutEnd.Y, -1, 1e-12);
    EXPECT_NEAR(aboutEnd.X2, 2, 1e-12);
    EXPECT_NEAR(aboutEnd.Y2, 0, 1e-12);
}

TEST(VertList, CloseLengthAndClip) {
    TVertList v;
    v.AddVertex(0, 0);
    v.AddVertex(3, 0);
    // The points form a 3-4-5 triangle: the open length is 3 + 4 = 7, and closing adds the side of
    // 5, giving 12.
    v.AddVertexFull(3, 4, 0, 7);
    EXPECT_FALSE(v.IsClosed());
    EXPECT_NEAR(v.Length(), 7, 1e-12);
    // Close appends the first vertex again, so the count goes from 3 to 4, and a second Close adds
    // nothing.
    v.Close();
    EXPECT_EQ(v.Count(), 4);
    EXPECT_NEAR(v.Length(), 12, 1e-12);
    v.Close();  // already closed: nothing added
    EXPECT_EQ(v.Count(), 4);
    EXPECT_THROW(v.Vertex(4), Error);

    // The clipped list holds one pair of end points per visible segment.
    const auto clipped = v.ClipToWindow(1, -1, 2, 5);
    ASSERT_TRUE(clipped.has_value());
    EXPECT_EQ(clipped->Count() % 2, 0);
    for (int i = 0; i < clipped->Count(); ++i) {
        EXPECT_GE(clipped->Vertex(i).X, 1 - 1e-9);
        EXPECT_LE(clipped->Vertex(i).X, 2 + 1e-9);
    }
    // A window that the polyline never enters gives no list at all.
    EXPECT_FALSE(v.ClipToWindow(10, 10, 20, 20).has_value());

    // The last vertex lies 0.00005 from the first, and Close adds nothing for it, so the count
    // stays at 3.
    TVertList closedAlready;
    closedAlready.AddVertex(1, 1);
    closedAlready.AddVertex(2, 2);
    closedAlready.AddVertex(1.00005, 1);
    closedAlready.Close();
    EXPECT_EQ(closedAlready.Count(), 3);
}

}  // namespace
}  // namespace vorla
