/*
 * Checks TVCurve, the vertical curve built from lists of PI stations, elevations and curve
 * lengths, against AnalyzeProfile and ElevationAt on a Project holding the same PIs, then the
 * errors its constructor raises. The first test copies the lists into the Project's arrays, which
 * are indexed from 1, and compares the results curve by curve and at sample stations.
 */
#include "hydraulics/VCurve.h"

#include <gtest/gtest.h>

#include "../TestSupport.h"

#include <string>
#include <vector>

#include "engine/Profile.h"
#include "model/Error.h"

namespace vorla {
namespace {

using test::ExpectError;

TEST(VCurve, SameGeometryAsTheProjectProfile) {
    const std::vector<double> s{1000, 1800, 2700, 3600, 4400}, e{100, 116, 104, 119, 108},
        l{0, 600, 700, 600, 0};
    const TVCurve curve(5, s, e, l);
    Project p;
    p.ProfileMethod = 2;
    p.PICount = 5;
    for (int i = 1; i <= 5; ++i) {
        p.PIStation[i] = s[i - 1];
        p.PIElevation[i] = e[i - 1];
        // The Project keeps the curve of PI i at CurveValue[i - 1], so only the three inner PIs
        // (600, 700, 600) get curves.
        if (i >= 2) p.CurveValue[i - 1] = l[i - 1];
    }
    AnalyzeProfile(p);
    ASSERT_EQ(curve.CurveCount, 3);
    for (int v = 1; v <= 3; ++v) {
        EXPECT_DOUBLE_EQ(curve.PVCStation[v], p.PVCStation[v]);
        EXPECT_DOUBLE_EQ(curve.PVTElevation[v], p.PVTElevation[v]);
        EXPECT_DOUBLE_EQ(curve.VertexStation[v], p.VertexStation[v]);
        EXPECT_DOUBLE_EQ(curve.VertexElevation[v], p.VertexElevation[v]);
        EXPECT_EQ(curve.OnCurve[v], p.CurveKind[v]);
    }
    // Stations before the first PI, at a PI, inside curves and past the last PI.
    for (double x : {900.0, 1500.0, 1800.0, 2200.0, 2661.0, 3899.0, 5000.0})
        EXPECT_DOUBLE_EQ(curve.ElevationAt(x), ElevationAt(p, x)) << x;
}

TEST(VCurve, EqualGradesHaveNoTurningPointAndNoError) {
    // Both grades are -0.02, so the 50-long curve has no turning point and its vertex falls on the
    // PVC.
    const std::vector<double> s{0, 100, 200}, e{10, 8, 6}, l{0, 50, 0};
    const TVCurve curve(3, s, e, l);
    EXPECT_EQ(curve.OnCurve[1], 0);
    EXPECT_EQ(curve.VertexStation[1], curve.PVCStation[1]);
    EXPECT_EQ(curve.VertexElevation[1], curve.PVCElevation[1]);
    EXPECT_DOUBLE_EQ(curve.ElevationAt(100), 8);
}

TEST(VCurve, TwoPointsAreAStraightLine) {
    const std::vector<double> s{0, 200}, e{10, 14}, l{0, 0};
    // A grade of 4 / 200 = 0.02 gives 11 at 50 and, extended past the end, 16 at 300.
    const TVCurve curve(2, s, e, l);
    EXPECT_EQ(curve.CurveCount, 0);
    EXPECT_DOUBLE_EQ(curve.ElevationAt(50), 11);
    EXPECT_DOUBLE_EQ(curve.ElevationAt(300), 16);
}

TEST(VCurve, Errors) {
    // The lists hold 60 values, so the counts 1 and 51 fail on the count alone, not on the list
    // length.
    const std::vector<double> s(60, 0.0), e(60, 0.0), l(60, 0.0);
    ExpectError([&] { TVCurve(1, s, e, l); }, "Input at least 2 PI points");
    ExpectError([&] { TVCurve(51, s, e, l); }, "Number of PI points exceeds 50");
    const std::vector<double> shortList{0, 100};
    ExpectError([&] { TVCurve(3, shortList, e, l); }, "Fewer PI values than PI points");
    const std::vector<double> stacked{0, 100, 100}, rising{1, 2, 3};
    // The repeated station is reported with 1-based PI numbers.
    ExpectError([&] { TVCurve(3, stacked, rising, l); }, "PI points 2 and 3 are at the same station");
}

}  // namespace
}  // namespace vorla
