#include "engine/Profile.h"

#include <gtest/gtest.h>

#include "../TestSupport.h"

#include <cmath>
#include <string>

#include "model/Error.h"

namespace vorla {
namespace {

using test::ExpectError;

struct Point {
    double station, elevation, value;  // value: K or curve length, or the point ID
};

Project Profile(int method, std::initializer_list<Point> points) {
    Project p;
    p.ProfileMethod = static_cast<std::uint8_t>(method);
    int i = 0;
    for (const auto& pt : points) {
        ++i;
        p.PIStation[i] = pt.station;
        p.PIElevation[i] = pt.elevation;
        if (method == 3)
            p.PointID[i] = static_cast<std::uint8_t>(pt.value);
        else if (i >= 2)
            p.CurveValue[i - 1] = pt.value;
    }
    p.PICount = static_cast<std::uint8_t>(i);
    return p;
}

// Two crests around a sag, curve lengths given.
Project TwoCrests() {
    return Profile(2, {{1000, 100, 0}, {1800, 116, 600}, {2700, 104, 700}, {3600, 119, 600}, {4400, 108, 0}});
}

TEST(AnalyzeProfile, CurvesMatchAnIndependentComputation) {
    Project p = TwoCrests();
    AnalyzeProfile(p);
    struct Curve {
        double gIn, gOut, length, pvc, pvcE, pvt, pvtE, vertex, vertexE;
        int kind;
    } expected[] = {
        {0.02, -0.013333333333333334, 600, 1500, 110, 2100, 112, 1860, 113.6, 1},
        {-0.013333333333333334, 0.016666666666666666, 700, 2350, 108.66666666666667, 3050,
         109.83333333333333, 2661.1111111111113, 106.5925925925926, 1},
        {0.016666666666666666, -0.01375, 600, 3300, 114, 3900, 114.875, 3628.767123287671,
         116.73972602739725, 1},
    };
    ASSERT_EQ(p.CurveCount, 3);
    for (int v = 1; v <= 3; ++v) {
        const auto& e = expected[v - 1];
        EXPECT_NEAR(p.GradeIn[v], e.gIn, 1e-15) << v;
        EXPECT_NEAR(p.GradeOut[v], e.gOut, 1e-15) << v;
        EXPECT_EQ(p.CurveLength[v], e.length) << v;
        EXPECT_NEAR(p.PVCStation[v], e.pvc, 1e-9) << v;
        EXPECT_NEAR(p.PVCElevation[v], e.pvcE, 1e-9) << v;
        EXPECT_NEAR(p.PVTStation[v], e.pvt, 1e-9) << v;
        EXPECT_NEAR(p.PVTElevation[v], e.pvtE, 1e-9) << v;
        EXPECT_NEAR(p.VertexStation[v], e.vertex, 1e-9) << v;
        EXPECT_NEAR(p.VertexElevation[v], e.vertexE, 1e-9) << v;
        EXPECT_EQ(p.CurveKind[v], e.kind) << v;
    }
    EXPECT_EQ(p.SagCurve, 2);
    EXPECT_EQ(p.FirstCrest, 1);
    EXPECT_EQ(p.SecondCrest, 3);

    FindFlatZone(p);
    // On the sag curve (PVC 2350, 700 ft, -4/300 to +1/60) the grade is
    // g(x) = -4/300 + 0.03 (x - 2350) / 700: it is -0.3 % at 2350 + 700 (4/300 -
    // 0.003) / 0.03 and +0.3 % at 2350 + 700 (4/300 + 0.003) / 0.03. The search
    // stops within 0.0001 of the slope, 0.0001 x 700 / 0.03 ft of the station.
    const double tolerance = 0.0001 * 700 / 0.03;
    EXPECT_NEAR(p.LeftFlatSta, 2350 + 700 * (4.0 / 300 - 0.003) / 0.03, tolerance);
    EXPECT_NEAR(p.RightFlatSta, 2350 + 700 * (4.0 / 300 + 0.003) / 0.03, tolerance);
    EXPECT_NEAR(SlopeAt(p, p.LeftFlatSta), 0.003, 0.0001);
    EXPECT_NEAR(SlopeAt(p, p.RightFlatSta), 0.003, 0.0001);
}

TEST(AnalyzeProfile, KValueGivesTheLengthPerPercent) {
    Project p = Profile(1, {{0, 10, 0}, {500, 0, 50}, {1000, 15, 0}});
    AnalyzeProfile(p);
    EXPECT_NEAR(p.CurveLength[1], 250, 1e-9);  // 100 x 0.05 x 50
    EXPECT_NEAR(p.PVCStation[1], 375, 1e-9);
    EXPECT_NEAR(p.PVTStation[1], 625, 1e-9);
    EXPECT_EQ(p.SagCurve, 1);
    // A profile with one turning point names it as sag and both crests.
    EXPECT_EQ(p.FirstCrest, 1);
    EXPECT_EQ(p.SecondCrest, 1);
}

TEST(AnalyzeProfile, ElevationAndSlopeAlongTheProfile) {
    Project p = TwoCrests();
    AnalyzeProfile(p);
    struct Case {
        double x, elevation, slope;
    } cases[] = {
        {900, 98, 0.02},                 // before the first point: tangent extended
        {1200, 104, 0.02},               // first tangent
        {1500, 110, 0.02},               // PVC
        {1800, 110 + 6 - 0.5 * 0.033333333333333333 / 600 * 90000, 0.02 - 0.033333333333333333 / 2},
        {2200, 112 - 100 * 0.013333333333333334, 0.013333333333333334},  // between curves
        {4000, 114.875 - 100 * 0.01375, 0.01375},                         // past the last curve
        {5000, 114.875 - 1100 * 0.01375, 0.01375},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ElevationAt(p, c.x), c.elevation, 1e-9) << c.x;
        EXPECT_NEAR(SlopeAt(p, c.x), c.slope, 1e-12) << c.x;
    }
}

TEST(AnalyzeProfile, TwoPointsAreOneStraightGrade) {
    Project p = Profile(2, {{100, 50, 0}, {300, 46, 0}});
    p.SagCurve = 9;  // left from an earlier analysis
    AnalyzeProfile(p);
    EXPECT_EQ(p.CurveCount, 0);
    EXPECT_EQ(p.SagCurve, 0);
    EXPECT_NEAR(p.GradeIn[1], -0.02, 1e-15);
    EXPECT_NEAR(ElevationAt(p, 200), 48, 1e-12);
    EXPECT_NEAR(ElevationAt(p, 400), 44, 1e-12);
    EXPECT_NEAR(SlopeAt(p, 200), 0.02, 1e-15);
}

TEST(AnalyzeProfile, SagAndCrestSelection) {
    // Two equal sags: the first wins. A curve whose turning point lies beyond
    // its PVT never takes part.
    Project p = Profile(2, {{0, 10, 0}, {100, 0, 50}, {200, 10, 50}, {300, 0, 50}, {400, 10, 50},
                            {500, 14, 50}, {600, 15, 0}});
    AnalyzeProfile(p);
    EXPECT_EQ(p.CurveKind[5], 0);  // +0.04 into +0.01: still rising at its PVT
    EXPECT_EQ(p.SagCurve, 1);
    EXPECT_EQ(p.CurveKind[4], 0);
    EXPECT_EQ(p.FirstCrest, 1);  // no crest before the sag: the search finds the sag itself
    EXPECT_EQ(p.SecondCrest, 2);
}

TEST(AnalyzeProfile, Errors) {
    Project oneGrade = Profile(2, {{0, 10, 0}, {100, 8, 50}, {200, 6, 0}});
    ExpectError([&] { AnalyzeProfile(oneGrade); },
                "***ERROR***Slope at left side and right side of the curve No.1 are the same");
    Project samePlace = Profile(1, {{0, 10, 0}, {100, 8, 50}, {100, 9, 50}, {200, 12, 0}});
    ExpectError([&] { AnalyzeProfile(samePlace); }, "PI points 2 and 3 are at the same station");
    Project onePoint = Profile(2, {{0, 10, 0}});
    ExpectError([&] { AnalyzeProfile(onePoint); }, "Input at least 2 PI points");
    Project tooMany = TwoCrests();
    tooMany.PICount = 150;
    ExpectError([&] { AnalyzeProfile(tooMany); }, "Number of PI points exceeds 100");
}

TEST(FlatZone, FlatGradeTakesTheCurveEndAndAFailedSearchStops) {
    Project p = Profile(2, {{0, 10, 0}, {1000, 9, 400}, {2000, 29, 0}});
    AnalyzeProfile(p);
    FindFlatZone(p);
    EXPECT_EQ(p.LeftFlatSta, p.PVCStation[1]);  // -0.1 % comes in flatter than 0.3 %
    EXPECT_GT(p.RightFlatSta, p.VertexStation[1]);
    EXPECT_LT(p.RightFlatSta, p.PVTStation[1]);
    EXPECT_NEAR(SlopeAt(p, p.RightFlatSta), 0.003, 0.0001);

    // A sag forced onto a curve that never flattens: the search gives up.
    Project steep = Profile(2, {{0, 0, 0}, {100, 4, 50}, {200, 5, 0}});
    AnalyzeProfile(steep);
    steep.SagCurve = 1;
    ExpectError([&] { FindFlatZone(steep); }, "ERROR in finding left 0.3% slope ");
}

// Surveyed points through a sag, the middle five on one parabola.
Project SurveyedSag() {
    return Profile(3, {{1000, 118, 1}, {1600, 106, 1}, {1800, 102.4, 2}, {1900, 101.2, 2}, {2000, 100.6, 2},
                       {2100, 100.6, 2}, {2200, 101.2, 2}, {2600, 106, 1}, {3200, 115, 1}});
}

TEST(FittedProfile, CurveMatchesAnIndependentFit) {
    Project p = SurveyedSag();
    AnalyzeProfile(p);
    ASSERT_EQ(p.CurveCount, 1);
    EXPECT_NEAR(p.CurveFitA0[1], 226.60000000068013, 1e-9 * 226.6);
    EXPECT_NEAR(p.CurveFitA1[1], -0.12300000000068236, 1e-9 * 0.123);
    EXPECT_NEAR(p.CurveFitA2[1], 3.00000000001703e-05, 1e-9 * 3e-5);
    EXPECT_NEAR(p.CurveFitR2[1], 1, 1e-9);
    EXPECT_EQ(p.PVCStation[1], 1800);
    EXPECT_EQ(p.PVCElevation[1], 102.4);
    EXPECT_EQ(p.PVTStation[1], 2200);
    EXPECT_EQ(p.PVTElevation[1], 101.2);
    EXPECT_EQ(p.CurveLength[1], 400);
    EXPECT_NEAR(p.VertexStation[1], 2050, 1e-6);
    EXPECT_NEAR(p.VertexElevation[1], 100.525, 1e-9);
    EXPECT_EQ(p.CurveKind[1], 1);
    EXPECT_EQ(p.SagCurve, 1);
}

TEST(FittedProfile, ElevationAndSlope) {
    Project p = SurveyedSag();
    AnalyzeProfile(p);
    struct Case {
        double x, elevation, slope;
    } cases[] = {
        {900, 120, 0.02},        // before the first point: the first segment extended
        {1300, 112, 0.02},       // tangent pair
        {1700, 104.2, 0.018},    // tangent point and curve point: still a tangent
        {1950, 100.525 + 3e-5 * 10000, 0.006},  // on the parabola
        {3500, 119.5, 0.015},    // past the last point, anchored there, slope positive
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ElevationAt(p, c.x), c.elevation, 1e-6) << c.x;
        EXPECT_NEAR(SlopeAt(p, c.x), c.slope, 1e-9) << c.x;
    }
    FindFlatZone(p);
    EXPECT_NEAR(FittedSlopeAt(p, p.LeftFlatSta), 0.003, 0.0001);
    EXPECT_NEAR(FittedSlopeAt(p, p.RightFlatSta), 0.003, 0.0001);
    EXPECT_LT(p.LeftFlatSta, 2050);
    EXPECT_GT(p.RightFlatSta, 2050);
}

TEST(FittedProfile, CurveRunsAndTheirErrors) {
    // The last point as a curve point closes the curve and is its PVT.
    Project last = Profile(3, {{0, 10, 1}, {100, 5, 2}, {200, 2, 2}, {300, 1, 2}});
    AnalyzeProfile(last);
    EXPECT_EQ(last.CurveCount, 1);
    EXPECT_EQ(last.PVTStation[1], 300);

    Project twoPoints = Profile(3, {{0, 10, 1}, {100, 5, 2}, {200, 2, 2}, {300, 1, 1}});
    ExpectError([&] { AnalyzeProfile(twoPoints); }, "Curve No. 1 needs at least 3 points");
    Project lastAlone = Profile(3, {{0, 10, 1}, {100, 5, 2}, {200, 2, 2}, {300, 1, 2}, {400, 3, 1},
                                    {500, 4, 2}});
    ExpectError([&] { AnalyzeProfile(lastAlone); }, "Curve No. 2 needs at least 3 points");
    // An ID other than 2 is a tangent point.
    Project oddId = Profile(3, {{0, 10, 7}, {100, 5, 2}, {200, 2, 2}, {300, 1, 2}, {400, 3, 0}});
    AnalyzeProfile(oddId);
    EXPECT_EQ(oddId.CurveCount, 1);
    EXPECT_EQ(oddId.PVTStation[1], 300);

    Project stacked = Profile(3, {{0, 10, 1}, {0, 9, 1}, {100, 5, 2}, {200, 2, 2}, {300, 1, 2}});
    AnalyzeProfile(stacked);
    ExpectError([&] { ElevationAt(stacked, -5); }, "PI points 1 and 2 are at the same station");
}

TEST(CrossSlope, ConstantAndVaried) {
    Project p;
    p.PavementCrossSlope = 0.02;
    p.CrossSlopeOption = 1;
    EXPECT_EQ(CrossSlopeAt(p, 500), 0.02);  // an empty table
    p.SuperCount = 3;
    p.SuperStation[1] = 100;
    p.SuperSlope[1] = 0.02;
    p.SuperStation[2] = 200;
    p.SuperSlope[2] = 0.06;
    p.SuperStation[3] = 400;
    p.SuperSlope[3] = 0.04;
    struct Case {
        double x, slope;
    } cases[] = {{50, 0.02}, {100, 0.02}, {150, 0.04}, {200, 0.06}, {300, 0.05}, {400, 0.04}, {401, 0.02}};
    for (const auto& c : cases) EXPECT_NEAR(CrossSlopeAt(p, c.x), c.slope, 1e-15) << c.x;
    p.CrossSlopeOption = 0;
    EXPECT_EQ(CrossSlopeAt(p, 300), 0.02);
    p.CrossSlopeOption = 1;
    p.SuperCount = 40;
    ExpectError([&] { CrossSlopeAt(p, 300); }, "Number of cross slope stations exceeds 16");
}

TEST(StationSideTest, Table) {
    Project p;
    p.SagCurve = 1;
    p.VertexStation[1] = 500;
    p.InletCount = 4;
    p.InletStation[1] = 200;  // left side, in order of placement
    p.InletStation[2] = 400;
    p.InletStation[3] = 800;  // right side, placed from the far crest down
    p.InletStation[4] = 600;
    p.LeftCount = 3;   // each side still counts its end
    p.RightCount = 3;
    p.LocationMethod = 1;
    p.ProfileCase = 3;
    struct Case {
        double x;
        int side, index;
    } cases[] = {{100, 1, 0}, {300, 1, 1}, {450, 1, 2}, {550, -1, 4}, {700, -1, 3}, {900, -1, 0}};
    for (const auto& c : cases) {
        const StationSideResult r = StationSide(p, c.x);
        EXPECT_EQ(r.Side, c.side) << c.x;
        EXPECT_EQ(r.Index, c.index) << c.x;
    }
    p.InletCount = 0;
    EXPECT_EQ(StationSide(p, 700).Side, -1);
    EXPECT_EQ(StationSide(p, 300).Side, 1);
    p.ProfileCase = 4;  // sides run outward from the sag
    EXPECT_EQ(StationSide(p, 700).Side, 1);
    EXPECT_EQ(StationSide(p, 300).Side, -1);
}

}  // namespace
}  // namespace vorla
