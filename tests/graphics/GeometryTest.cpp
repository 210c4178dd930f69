/*
 * Tests the plane geometry helpers with table-driven cases: azimuth and rotation, deflection and
 * point helpers, line and segment intersection with its sentinel results, clipping against a
 * rectangle, circles through three points, station and offset, station label text, and string
 * replacement. Most values are checked within 1e-9. Sentinels, and inputs that must come back
 * unchanged, are compared exactly.
 */
#include "graphics/Geometry.h"

#include <cmath>

#include <gtest/gtest.h>

#include "model/Error.h"

namespace vorla {
namespace {

constexpr double kEps = 1e-9;

TEST(Geometry, AzimuthIsClockwiseFromNorth) {
    struct Case {
        GPoint p;
        double expected;
    } cases[] = {
        {{1, 0}, 90}, {{0, -1}, 180}, {{-1, 0}, 270}, {{-1, 1}, 315}, {{0, 1}, 0},
        {{1, 1}, 45}, {{1, -1}, 135}, {{0, 0}, 0},    {{-1, -1}, 225},
    };
    for (const Case& c : cases) {
        // Azimuth gives the direction from the second point to the first, in degrees clockwise
        // from +Y, e.g. (1, 1) gives 45; a zero-length direction gives 0.
        EXPECT_NEAR(Azimuth(c.p, {0, 0}), c.expected, kEps) << c.p.X << "," << c.p.Y;
        // The same direction seen from another origin.
        EXPECT_NEAR(Azimuth({c.p.X + 5, c.p.Y - 3}, {5, -3}), c.expected, kEps);
    }
}

TEST(Geometry, RotatePointTurnsCounterclockwise) {
    struct Case {
        GPoint p;
        double angle;
        GPoint expected;
    } cases[] = {
        {{1, 0}, 90, {0, 1}},  {{0, 1}, 90, {-1, 0}}, {{1, 0}, -90, {0, -1}},
        {{2, 2}, 180, {-2, -2}}, {{3, 4}, 0, {3, 4}}, {{0, 0}, 45, {0, 0}},
    };
    for (const Case& c : cases) {
        // Angles are in degrees, and positive angles turn counterclockwise about the origin.
        const GPoint r = RotatePoint(c.p, c.angle);
        EXPECT_NEAR(r.X, c.expected.X, 1e-9);
        EXPECT_NEAR(r.Y, c.expected.Y, 1e-9);
    }
}

TEST(Geometry, DeflectionAndPointHelpers) {
    // The vertex is the middle point: turning from north to east gives +90 and the reverse gives
    // -90.
    EXPECT_NEAR(Deflection({0, 1}, {0, 0}, {1, 0}), 90, kEps);
    EXPECT_NEAR(Deflection({1, 0}, {0, 0}, {0, 1}), -90, kEps);
    // Exactly opposite directions give +180, never -180.
    EXPECT_NEAR(Deflection({0, 1}, {0, 0}, {0, -1}), 180, kEps);
    EXPECT_NEAR(Deflection({0, -1}, {0, 0}, {0, 1}), 180, kEps);
    // A first point on the vertex has no direction, and the result is exactly 0.
    EXPECT_EQ(Deflection({0, 0}, {0, 0}, {1, 1}), 0);
    EXPECT_NEAR(Deflection({-1, 1}, {0, 0}, {1, 1}), 90, kEps);

    // The distance is measured back from the second point toward the first: 3 back from (10, 0)
    // gives (7, 0).
    const GPoint a = PointAlong({0, 0}, {10, 0}, 3);
    EXPECT_NEAR(a.X, 7, kEps);
    EXPECT_NEAR(a.Y, 0, kEps);
    // For this very short segment the second point comes back exactly.
    const GPoint same = PointAlong({5, 5}, {5.00001, 5}, 3);
    EXPECT_EQ(same.X, 5.00001);

    // Angle 90 points along +Y here, so 2 from (1, 1) gives (1, 3).
    const GPoint polar = PolarPoint(2, 90, {1, 1});
    EXPECT_NEAR(polar.X, 1, kEps);
    EXPECT_NEAR(polar.Y, 3, kEps);
    EXPECT_NEAR(Distance({0, 0}, {3, 4}), 5, kEps);
    // Differences of 5e-7 count as the same point and 2e-6 does not.
    EXPECT_TRUE(SamePoint({1, 1}, {1.0000005, 0.9999995}));
    EXPECT_FALSE(SamePoint({1, 1}, {1.000002, 1}));
}

TEST(Geometry, LineIntersectionAndSentinels) {
    GPoint p = LineIntersection({0, 0}, {10, 10}, {0, 10}, {10, 0});
    EXPECT_NEAR(p.X, 5, kEps);
    EXPECT_NEAR(p.Y, 5, kEps);
    // Infinite lines: the crossing may lie outside both segments.
    p = LineIntersection({0, 0}, {1, 0}, {5, 1}, {5, 2});
    EXPECT_NEAR(p.X, 5, kEps);
    EXPECT_NEAR(p.Y, 0, kEps);
    // Parallel and degenerate lines answer with the sentinel, not an error.
    p = LineIntersection({0, 0}, {10, 0}, {0, 1}, {10, 1});
    EXPECT_EQ(p.X, kNoIntersection);
    EXPECT_EQ(p.Y, kNoIntersection);
    p = LineIntersection({3, 3}, {3, 3}, {0, 1}, {10, 5});
    EXPECT_EQ(p.X, kNoIntersection);
    // A second line collapsed to a point gives that point.
    p = LineIntersection({0, 0}, {10, 0}, {4, 7}, {4, 7});
    EXPECT_EQ(p.X, 4);
    EXPECT_EQ(p.Y, 7);

    GPoint at;
    // Segment intersection succeeds only when the crossing lies on both segments; in the second
    // case (5, 0) lies off the second one.
    EXPECT_TRUE(SegmentIntersection({0, 0}, {10, 10}, {0, 10}, {10, 0}, at));
    EXPECT_FALSE(SegmentIntersection({0, 0}, {1, 0}, {5, 1}, {5, 2}, at));
    EXPECT_FALSE(SegmentIntersection({0, 0}, {10, 0}, {0, 1}, {10, 1}, at));
    EXPECT_TRUE(OnSegment({5, 0}, {0, 0}, {10, 0}));
    EXPECT_FALSE(OnSegment({11, 0}, {0, 0}, {10, 0}));
}

TEST(Geometry, ClipLineRectangleCases) {
    const GRect r{0, 0, 10, 10};
    struct Case {
        const char* name;
        GPoint p, q;
        GPoint expectP, expectQ;
    } cases[] = {
        {"inside unchanged", {1, 1}, {9, 8}, {1, 1}, {9, 8}},
        {"through left and right", {-5, 5}, {15, 5}, {10, 5}, {0, 5}},
        {"from inside out the top", {5, 5}, {5, 20}, {5, 10}, {5, 5}},
        {"from outside into the bottom", {5, -5}, {5, 5}, {5, 0}, {5, 5}},
        {"diagonal through two corners", {-5, -5}, {15, 15}, {10, 10}, {0, 0}},
        {"inside to a corner", {5, 5}, {10, 10}, {10, 10}, {5, 5}},
    };
    for (const Case& c : cases) {
        // The ends come back in the function's own order, which can be the reverse of the input,
        // as in the left-to-right case.
        const GSegment s = ClipLineRectangle(r, c.p, c.q);
        EXPECT_NEAR(s.P.X, c.expectP.X, 1e-9) << c.name;
        EXPECT_NEAR(s.P.Y, c.expectP.Y, 1e-9) << c.name;
        EXPECT_NEAR(s.Q.X, c.expectQ.X, 1e-9) << c.name;
        EXPECT_NEAR(s.Q.Y, c.expectQ.Y, 1e-9) << c.name;
    }
    // Without a view the boundary is +-1e20: nothing is cut.
    const GSegment s = ClipLineBoundary(nullptr, {-1e6, 3}, {1e6, 4});
    EXPECT_EQ(s.P.X, -1e6);
    EXPECT_EQ(s.Q.X, 1e6);
    const GSegment v = ClipLineBoundary(&r, {-5, 5}, {15, 5});
    // Only the clipped length is checked, so the order of the ends does not matter here.
    EXPECT_NEAR(std::fabs(v.P.X - v.Q.X), 10, 1e-9);
}

TEST(Geometry, CircleThroughThreePoints) {
    const GCircle c = GetCircle3P({1, 0}, {0, 1}, {-1, 0});
    EXPECT_NEAR(c.Center.X, 0, kEps);
    EXPECT_NEAR(c.Center.Y, 0, kEps);
    EXPECT_NEAR(c.Radius, 1, kEps);
    const GCircle d = GetCircle3P({5, 2}, {8, 5}, {5, 8});
    EXPECT_NEAR(d.Center.X, 5, kEps);
    EXPECT_NEAR(d.Center.Y, 5, kEps);
    EXPECT_NEAR(d.Radius, 3, kEps);
    // Collinear points have no circle and give the kNoCircle sentinel in both centre and radius.
    const GCircle none = GetCircle3P({0, 0}, {1, 1}, {2, 2});
    EXPECT_EQ(none.Center.X, kNoCircle);
    EXPECT_EQ(none.Radius, kNoCircle);
}

TEST(Geometry, StationAndOffset) {
    struct Case {
        GPoint p;
        double station, offset;
    } cases[] = {
        {{3, 2}, 3, -2},    // left of A->B is negative
        {{3, -2}, 3, 2},
        {{-4, 1}, -4, -1},  // behind A
        {{12, 0}, 12, 0},
    };
    for (const Case& c : cases) {
        // Station is the distance along A to B from A, negative behind A or beyond B; offset is
        // positive to the right of the direction of travel.
        const StationOffsetResult r = Stationoffset(c.p, {0, 0}, {10, 0});
        EXPECT_NEAR(r.Station, c.station, kEps);
        EXPECT_NEAR(r.Offset, c.offset, kEps);
    }
    try {
        // With A equal to B there is no direction, and an Error with this exact message is
        // expected.
        Stationoffset({1, 1}, {2, 2}, {2, 2});
        FAIL() << "no foot exists";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "error in Stationoffset function");
    }
}

TEST(Geometry, StationTextForAxisLabels) {
    struct Case {
        double x;
        const char* text;
    } cases[] = {
        {1250, "+50"},  {1200, "12"},   {1205.5, "+05.5"}, {-50, "-50"},  {0, "0"},
        {1199.9995, "12"}, {100, "1"}, {1299, "+99"},     {1209.95, "+9.95"}, {1209.85, "+09.85"},
        {1201, "+01"},  {-1250, "-50"}, {-1200, "-12"},    {25000, "250"}, {1250.25, "+50.25"},
    };
    // Whole hundreds print as their count, e.g. 1200 gives "12", and the rest as "+" and the
    // remainder, e.g. 1250 gives "+50"; 1199.9995 rounds to 1200 first.
    for (const Case& c : cases) EXPECT_EQ(StationText(c.x), c.text) << c.x;
}

TEST(Geometry, ReplaceAllLeftToRight) {
    std::string s = "aaa";
    // Matches are replaced left to right without overlap, so "aaa" gives "ba".
    ReplaceAll("aa", "b", s);
    EXPECT_EQ(s, "ba");
    s = "x.y.z";
    // Replaced text is not searched again, so a replacement containing the pattern does not loop.
    ReplaceAll(".", "..", s);
    EXPECT_EQ(s, "x..y..z");
    s = "Abc abc";
    // Matching is case-sensitive: "Abc" is left alone.
    ReplaceAll("abc", "-", s);
    EXPECT_EQ(s, "Abc -");
    s = "keep";
    ReplaceAll("", "x", s);  // nothing to find
    EXPECT_EQ(s, "keep");
}

}  // namespace
}  // namespace vorla
