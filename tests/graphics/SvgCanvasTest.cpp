/*
 * Tests SvgCanvas: the hex colour format, XML escaping, and how each primitive is written with the
 * pen, brush and font state current at the time of the call. It also checks that WriteDrawingSvg
 * and SvgPictureHeight size a drawing's picture from its extents. The Svg helper serialises a
 * canvas with Write so that tests can search the output text for fragments.
 */
#include "graphics/SvgCanvas.h"

#include <sstream>

#include <gtest/gtest.h>

namespace vorla {
namespace {

std::string Svg(const SvgCanvas& c) {
    std::ostringstream out;
    c.Write(out);
    return out.str();
}

TEST(SvgCanvas, ColoursAndEscapes) {
    EXPECT_EQ(SvgColor(kRed), "#ff0000");
    EXPECT_EQ(SvgColor(kCyan), "#00ffff");
    EXPECT_EQ(SvgColor(kYellow), "#ffff00");
    // The lowest byte is red and the highest is blue, so 0x123456 is written as red 56, green 34,
    // blue 12.
    EXPECT_EQ(SvgColor(0x123456), "#563412");  // blue in the high byte
    EXPECT_EQ(XmlEscape("a<b & \"c\">"), "a&lt;b &amp; &quot;c&quot;&gt;");
}

TEST(SvgCanvas, PrimitivesFollowThePenBrushAndFont) {
    SvgCanvas c(200, 100, kBlack);
    c.penColor = kYellow;
    c.penStyle = kPenDot;
    c.Line(1, 2, 3, 4);
    c.penStyle = kPenSolid;
    c.brushHollow = true;
    // The bounding box 10..20 by 10..30 gives rx = 5 and ry = 10 in the output.
    c.Ellipse(10, 10, 20, 30);
    c.brushHollow = false;
    c.brushColor = kRed;
    c.Ellipse(10, 10, 20, 30);
    c.fontHeight = 20;
    // An angle of 90 is written as rotate(-90 50 60) about the text's own point.
    c.fontAngle = 90;
    c.fontColor = kCyan;
    c.TextOut(50, 60, "ELEVATION & more");
    c.SetPixel(5, 6, kWhite);
    const std::string s = Svg(c);
    EXPECT_NE(s.find("width=\"200\" height=\"100\" viewBox=\"0 0 200 100\""), std::string::npos);
    EXPECT_NE(s.find("fill=\"#000000\"/>"), std::string::npos);  // the background
    EXPECT_NE(s.find("<line x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\" stroke=\"#ffff00\" "
                     "stroke-width=\"1\" stroke-dasharray=\"2,2\"/>"),
              std::string::npos);
    EXPECT_NE(s.find("rx=\"5\" ry=\"10\" stroke=\"#ffff00\" stroke-width=\"1\" fill=\"none\"/>"),
              std::string::npos);
    EXPECT_NE(s.find("fill=\"#ff0000\"/>"), std::string::npos);
    EXPECT_NE(s.find("transform=\"rotate(-90 50 60)\">ELEVATION &amp; more</text>"),
              std::string::npos);
    EXPECT_NE(s.find("<rect x=\"5\" y=\"6\" width=\"1\" height=\"1\" fill=\"#ffffff\"/>"),
              std::string::npos);
    // Text is measured in Arial's widths: digits are wider than the letter i.
    EXPECT_GT(c.TextWidth("88"), c.TextWidth("ii"));
    EXPECT_EQ(c.TextHeight("x"), 20);
}

TEST(SvgCanvas, PictureOfADrawingFitsItsExtents) {
    GraphicsState st;
    TDrawing d(st);
    StartPicture(d);
    d.AddLine(1, true, true, 0, 0, 100, 50);
    std::ostringstream out;
    // The drawing spans 100 by 50, so a width of 400 gives a height of 200; at a width of 300 the
    // height is 150.
    WriteDrawingSvg(out, d, st, 400, SvgPictureHeight(d, 400));
    const std::string s = out.str();
    EXPECT_NE(s.find("height=\"200\""), std::string::npos);  // the drawing's 2:1
    EXPECT_NE(s.find("stroke=\"#ffffff\""), std::string::npos);
    EXPECT_EQ(SvgPictureHeight(d, 300), 150);
    TDrawing empty(st);
    // An empty drawing at a width of 1000 is given a height of 700.
    EXPECT_EQ(SvgPictureHeight(empty, 1000), 700);
}

}  // namespace
}  // namespace vorla
