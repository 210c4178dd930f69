/*
 * Checks how ClassifyProfile sorts a profile into a case and marks its sides. Each parameterised
 * case builds a project from profile points and one drainage division. It then runs
 * AnalyzeProfile, KeepTurningPoints and ClassifyProfile in that order, and compares the case
 * number, the sag entry, the side-start stations and the unchanged turning stations. A separate
 * test checks that AnalysedSagCurve and FindSagFlatZone still find the real sag after
 * classification moves it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineTestProjects.h"
#include "engine/Engine.h"
#include "engine/Profile.h"

namespace vorla {
namespace {

using test::Point;

// One profile and its expected classification; sagCurve 0 means no sag is expected, and then
// sagStation is not checked.
struct ClassifyCase {
    const char* name;
    std::vector<Point> profile;
    int profileCase;
    int sagCurve;        // after the classification
    double sagStation;   // VertexStation[SagCurve] (0 when no sag)
};

class ClassifyProfileTest : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(ClassifyProfileTest, SetsCaseSidesAndSag) {
    const ClassifyCase& c = GetParam();
    auto p = test::MakeProject(c.profile, {{5000, 24, 0.9}});
    AnalyzeProfile(*p);
    KeepTurningPoints(*p);
    // Snapshot taken before classification, so the loop at the end can show that ClassifyProfile
    // leaves every turning station from index 0 through kListCapacity unchanged.
    const std::vector<double> analysedTurns(p->CurveTurnStation.begin(), p->CurveTurnStation.end());
    ClassifyProfile(*p);
    const int n = p->PICount;
    EXPECT_EQ(p->ProfileCase, c.profileCase);
    EXPECT_EQ(p->SagCurve, c.sagCurve);
    // The two ends of the profile are the side starts.
    EXPECT_DOUBLE_EQ(p->VertexStation[p->FirstCrest], p->PIStation[1]);
    EXPECT_DOUBLE_EQ(p->VertexStation[p->SecondCrest], p->PIStation[n]);
    if (c.sagCurve > 0) {
        EXPECT_NEAR(p->VertexStation[c.sagCurve], c.sagStation, 1e-9);
    }
    // The analysed turning points are kept whatever the sides reuse.
    for (int v = 0; v <= kListCapacity; ++v) EXPECT_EQ(p->CurveTurnStation[v], analysedTurns[v]);
}

// Names each instantiated test after its case, so the case names must be unique and usable as test
// names.
std::string CaseName(const ::testing::TestParamInfo<ClassifyCase>& param) {
    return param.param.name;
}

// Each point is station, elevation and curve length; MakeProject uses the curve length only for
// interior points.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClassifyProfileTest,
    ::testing::Values(
        ClassifyCase{"TwoPointsFalling", {{1000, 100, 0}, {2000, 90, 0}}, 1, 0, 0},
        ClassifyCase{"TwoPointsRising", {{1000, 90, 0}, {2000, 100, 0}}, 2, 0, 0},
        ClassifyCase{"TwoPointsLevel", {{1000, 90, 0}, {2000, 90, 0}}, 2, 0, 0},
        // A sag on curve 1 moves to entry 2 so entry 1 can hold the start.
        ClassifyCase{"SagOnFirstCurve", {{1000, 110, 0}, {2000, 100, 400}, {3000, 110, 0}}, 3, 2,
                     2000},
        ClassifyCase{"SagOnSecondCurve",
                     {{1000, 120, 0}, {2000, 105, 200}, {3000, 100, 400}, {4000, 115, 0}}, 3, 2,
                     2900},
        ClassifyCase{"Crest", {{1000, 100, 0}, {2000, 110, 400}, {3000, 100, 0}}, 4, 2, 2000},
        ClassifyCase{"NoTurningPointFalling", {{1000, 120, 0}, {2000, 105, 200}, {3000, 100, 0}},
                     5, 0, 0},
        ClassifyCase{"NoTurningPointRising", {{1000, 100, 0}, {2000, 105, 200}, {3000, 120, 0}},
                     6, 0, 0}),
    CaseName);

// The 400 ft sag curve centred at 2000 spans 1800 to 2200, which gives the bounds checked for the
// flat zone.
TEST(AnalysedSagCurve, FindsTheRealSagAfterTheMove) {
    auto p = test::MakeProject({{1000, 110, 0}, {2000, 100, 400}, {3000, 110, 0}},
                               {{3000, 24, 0.9}});
    AnalyzeProfile(*p);
    KeepTurningPoints(*p);
    ClassifyProfile(*p);
    ASSERT_EQ(p->SagCurve, 2);
    EXPECT_EQ(AnalysedSagCurve(*p), 1);
    // The flat zone lies on the real sag curve, around its low point.
    FindSagFlatZone(*p);
    EXPECT_LT(p->LeftFlatSta, 2000.0);
    EXPECT_GT(p->LeftFlatSta, 1800.0);
    EXPECT_GT(p->RightFlatSta, 2000.0);
    EXPECT_LT(p->RightFlatSta, 2200.0);
    EXPECT_EQ(p->SagCurve, 2);
    EXPECT_DOUBLE_EQ(p->VertexStation[1], 1000.0);
}

}  // namespace
}  // namespace vorla
