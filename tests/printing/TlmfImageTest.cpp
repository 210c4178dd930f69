/*
 * Tests the recorded-page path: a TlmfCanvas appends tool and drawing records to a TlmfImage, and
 * ReplayPage plays them onto a target canvas, scaled into a pixel rectangle. The cases pin down
 * how coordinates are truncated and tool sizes rounded, what clip records do, and which tool
 * records come before each call. They also cover recovery after a target fails and copying and
 * clearing an image. TargetCanvas keeps each drawn call so its coordinates and tools can be
 * checked.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>

#include "PrintTestSupport.h"
#include "printing/TlmfCanvas.h"
#include "printing/TlmfImage.h"

namespace vorla {
namespace {

using test::EvenMetrics;
using test::TargetCanvas;

// A 4800-dot page shown 300 pixels wide: every length is a sixteenth.
TEST(ReplayPage, MapsPointsByTruncationAndToolsByRounding) {
    TlmfImage page(4800, 4800);
    EvenMetrics metrics;
    {
        TlmfCanvas rec(page, metrics);
        rec.penWidth = 6;
        rec.Line(0, 0, 100, 0);
        rec.fontHeight = 100;
        rec.TextOut(100, 200, "A");
        rec.fontHeight = 7;  // 0.4375 rounds to 0: a font keeps one pixel
        rec.TextOut(0, 0, "b");
        // Ellipse x values 16 and 48 map to 10 + 1 = 11 and 10 + 3 = 13.
        rec.Ellipse(16, 16, 48, 32);
    }
    TargetCanvas target;
    // The target rectangle is 300 by 300 pixels at offset (10, 20), so the 4800-dot page is scaled
    // by 1/16.
    ReplayPage(page, target, {10, 20, 310, 320});
    // Only the four drawing calls appear; the pen, font and brush records set tools and add no
    // entry of their own.
    ASSERT_EQ(target.drawn.size(), 4u);
    const test::Drawn& line = target.drawn[0];
    EXPECT_EQ(line.what, "line");
    EXPECT_EQ(line.x1, 10);
    EXPECT_EQ(line.y1, 20);
    EXPECT_EQ(line.x2, 16);  // 10 + trunc(6.25)
    EXPECT_EQ(line.penWidth, 1);  // round(0.375) = 0, and a pen keeps one pixel
    EXPECT_EQ(target.drawn[1].x1, 16);
    EXPECT_EQ(target.drawn[1].y1, 32);  // 20 + trunc(12.5)
    EXPECT_EQ(target.drawn[1].fontHeight, 6);  // round(6.25)
    EXPECT_EQ(target.drawn[2].fontHeight, 1);
    EXPECT_EQ(target.drawn[3].what, "ellipse");
    EXPECT_EQ(target.drawn[3].x1, 11);
    EXPECT_EQ(target.drawn[3].x2, 13);
    // After replay the image's play scales are back to 1, so the scaling does not outlive the
    // call.
    EXPECT_EQ(page.PlayScaleX(), 1);
    EXPECT_EQ(page.PlayScaleY(), 1);
}

TEST(ReplayPage, ClipRecordOfTheWholePlaneSwitchesClippingOff) {
    TlmfImage page(200, 200);
    EvenMetrics metrics;
    {
        TlmfCanvas rec(page, metrics);
        rec.SetClipRect(10, 20, 110, 120);
        EXPECT_EQ(rec.ClipRect(), (PixelRect{10, 20, 110, 120}));
        rec.ResetClip();
        // Resetting records a clip of the whole plane, which the canvas reports as kNoClipRect and
        // replay turns into a no-clip call.
        EXPECT_EQ(rec.ClipRect(), kNoClipRect);
    }
    TargetCanvas target;
    // A 200-dot page drawn into 100 pixels halves every value: the clip's left 10 becomes 5 and
    // its bottom 120 becomes 60.
    ReplayPage(page, target, {0, 0, 100, 100});
    ASSERT_EQ(target.drawn.size(), 2u);
    EXPECT_EQ(target.drawn[0].what, "clip");
    EXPECT_EQ(target.drawn[0].x1, 5);
    EXPECT_EQ(target.drawn[0].y2, 60);
    EXPECT_EQ(target.drawn[1].what, "noclip");
}

// Each drawing call is preceded by copies of the tools it uses, every time.
TEST(TlmfCanvas, AppendsToolRecordsBeforeEveryCall) {
    TlmfImage page(100, 100);
    EvenMetrics metrics;
    TlmfCanvas rec(page, metrics);
    rec.Line(0, 0, 1, 1);
    rec.Line(0, 0, 1, 1);
    // A non-solid pen brings a brush record as well as the pen, as the expected list shows.
    rec.penStyle = kPenDash;
    rec.Line(0, 0, 1, 1);
    rec.penStyle = kPenSolid;
    rec.TextOut(0, 0, "x");
    rec.Rectangle(0, 0, 5, 5);
    // An empty polygon records nothing, and MoveTo below records nothing either; only LineTo adds
    // a pen and a line.
    rec.Polygon({});
    // A single pixel records only its colour, with no pen or brush.
    rec.SetPixel(3, 3, kRed);
    rec.MoveTo(1, 2);
    rec.LineTo(3, 4);
    EXPECT_EQ(rec.TextWidth("abc"), 90);  // measuring records nothing
    std::vector<std::string> kinds;
    for (const auto& r : page.Records()) {
        // typeid names are implementation-defined. Cutting from Tlmf drops the namespace prefix,
        // and under the Itanium C++ ABI used by GCC and Clang a nested name ends in E, hence the E
        // in each expected entry.
        const std::string n = typeid(*r).name();
        kinds.push_back(n.substr(n.find("Tlmf")));
    }
    const std::vector<std::string> expected = {
        "TlmfPenE", "TlmfLineE", "TlmfPenE", "TlmfLineE", "TlmfPenE", "TlmfBrushE", "TlmfLineE",
        "TlmfFontE", "TlmfBrushE", "TlmfTextE", "TlmfPenE", "TlmfBrushE", "TlmfRectE",
        "TlmfColorE", "TlmfPenE", "TlmfLineE"};
    EXPECT_EQ(kinds, expected);
}

// A target whose every line call throws, so a replay fails partway through.
class ThrowingCanvas : public TargetCanvas {
public:
    void Line(int, int, int, int) override { throw std::runtime_error("device lost"); }
};

TEST(ReplayPage, ResetsTheScalesAndReleasesTheLockAfterAFailure) {
    TlmfImage page(400, 400);
    EvenMetrics metrics;
    {
        TlmfCanvas rec(page, metrics);
        rec.Line(0, 0, 10, 10);
    }
    ThrowingCanvas bad;
    // The exception reaches the caller; the next checks show the scales are still reset to 1 after
    // it.
    EXPECT_THROW(ReplayPage(page, bad, {0, 0, 100, 100}), std::runtime_error);
    EXPECT_EQ(page.PlayScaleX(), 1);
    EXPECT_EQ(page.PlayScaleY(), 1);
    TargetCanvas good;  // a second replay does not wait on the lock
    ReplayPage(page, good, {0, 0, 200, 200});
    ASSERT_EQ(good.drawn.size(), 1u);
    // 400 dots drawn into 200 pixels halves the line's end from 10 to 5.
    EXPECT_EQ(good.drawn[0].x2, 5);
}

TEST(TlmfImage, CopiesAndClears) {
    TlmfImage page(300, 200);
    EvenMetrics metrics;
    {
        TlmfCanvas rec(page, metrics);
        rec.TextOut(30, 40, "kept");
    }
    TlmfImage copy;
    // Assign copies the size and records, so clearing the original afterwards leaves the copy able
    // to replay its text.
    copy.Assign(page);
    page.Clear();
    EXPECT_TRUE(page.Empty());
    EXPECT_EQ(copy.Width(), 300);
    EXPECT_EQ(copy.Height(), 200);
    TargetCanvas target;
    ReplayPage(copy, target, {0, 0, 300, 200});
    ASSERT_EQ(target.drawn.size(), 1u);
    EXPECT_EQ(target.drawn[0].text, "kept");

    TlmfImage sizeless;  // nothing to scale by: nothing is drawn
    {
        TlmfCanvas rec(sizeless, metrics);
        rec.Line(0, 0, 5, 5);
    }
    TargetCanvas none;
    ReplayPage(sizeless, none, {0, 0, 100, 100});
    EXPECT_TRUE(none.drawn.empty());
}

}  // namespace
}  // namespace vorla
