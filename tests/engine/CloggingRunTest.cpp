// Whole runs with clogging: the sump of HEC-22 4th ed. Example 7.8 (the
// combination inlet checked with its grate fully clogged), and flat bridge
// stations that keep their full interception.
#include <gtest/gtest.h>

#include <memory>

#include "engine/RunDesign.h"
#include "engine/ScriptedAsker.h"
#include "InteractiveTestSupport.h"
#include "model/Project.h"

namespace vorla {
namespace {

// A sag with no inlet on grade and 5.3 cfs entered at the sump: a
// combination sump inlet, grate 4 x 2 ft of type 1, curb opening 4 ft long
// and 0.325 ft high, in a uniform section Sx = Sw = 0.03 (no depression).
std::unique_ptr<Project> Example78(int sumpType, double curbLength) {
    auto p = std::make_unique<Project>();
    p->LocationMethod = kLocationGiven;
    p->RunoffMethod = kRunoffInputQ;
    p->ProfileMethod = kProfileCurveLength;
    p->PavementCrossSlope = 0.03;
    p->GutterCrossSlope = 0.03;
    p->GutterWidth = 0;
    p->ManningN = 0.016;
    p->DesignSpread = 10;
    p->DesignInterception = 0.75;
    p->PICount = 3;
    p->PIStation[1] = 1000, p->PIElevation[1] = 110;
    p->PIStation[2] = 2000, p->PIElevation[2] = 100, p->CurveValue[1] = 400;
    p->PIStation[3] = 3000, p->PIElevation[3] = 110;
    p->TypeCount = 1;
    p->TypeID[1] = static_cast<std::uint8_t>(sumpType);
    p->GrateLength[1] = sumpType == 8 ? 0 : 4;
    p->GrateWidth[1] = sumpType == 8 ? 0 : 2;
    p->CurbLength[1] = curbLength;
    p->CurbHeight[1] = 0.325;
    p->InletCount = 0;
    p->SumpType = 1;
    p->SumpQ = 5.3;
    ConvertForRun(*p);
    return p;
}

void RunProject(Project& p, int runCase = kRunPavement) {
    ScriptedAsker asker = ScriptedAsker::FromText("[]");
    RunDesign(p, runCase, asker);
    ASSERT_EQ(p.RunError, 0);
}

TEST(CloggingRun, ACombinationSumpWithItsGrateBlockedIsItsCurbOpening) {
    auto blocked = Example78(11, 4);
    blocked->ClogComboGrateBlocked = 1;
    RunProject(*blocked);
    EXPECT_EQ(blocked->ProfileCase, kSagCase);
    EXPECT_EQ(blocked->SumpQ, 5.3);
    // HEC-22 4th ed. Ex 7.8 prints 24.7 ft; 24.6 ft from its own orifice depth.
    EXPECT_NEAR(blocked->SumpSpread, 24.5605, 0.5e-4);

    // Clean, the grate takes part: a far smaller spread.
    auto clean = Example78(11, 4);
    RunProject(*clean);
    EXPECT_LT(clean->SumpSpread, 20);

    // A tenth of the curb opening clogged: the clean curb opening 3.6 ft long,
    // whatever the grate's fraction.
    auto curb = Example78(8, 3.6);
    RunProject(*curb);
    for (const double cg : {0.0, 0.5, 0.9}) {
        auto p = Example78(11, 4);
        p->ClogComboGrateBlocked = 1;
        p->ClogCurbSag = 0.1;
        p->ClogGrateSag = cg;
        RunProject(*p);
        EXPECT_EQ(p->SumpSpread, curb->SumpSpread) << cg;
        EXPECT_EQ(p->SumpCapacity, curb->SumpCapacity) << cg;
        EXPECT_EQ(p->SumpSafetyFactor, curb->SumpSafetyFactor) << cg;
    }
}

TEST(CloggingRun, FlatControlledStationsKeepTheirFullInterception) {
    // A deck the flat rule controls throughout: clogging changes nothing.
    auto clean = test::LoadInteractive("oneway_given.dat");
    clean->LocationMethod = kLocationComputer;
    RunProject(*clean, kRunFlatBridge);
    auto clogged = test::LoadInteractive("oneway_given.dat");
    clogged->LocationMethod = kLocationComputer;
    clogged->ClogGrateOnGrade = 0.5;
    clogged->ClogCurbOnGrade = 0.5;
    RunProject(*clogged, kRunFlatBridge);
    ASSERT_GT(clogged->InletCount, 0);
    ASSERT_EQ(clogged->InletCount, clean->InletCount);
    for (int k = 1; k <= clogged->InletCount; ++k) {
        EXPECT_EQ(clogged->InletFlat[k], 1) << k;
        EXPECT_EQ(clogged->InletEff[k], 1.0) << k;
        EXPECT_EQ(clogged->InletBypass[k], 0.0) << k;
        EXPECT_EQ(clogged->InletStation[k], clean->InletStation[k]) << k;
    }
    // A deck whose inlets the gutter spread governs: they lose, and move.
    auto governed = test::LoadInteractive("P19_flat_sag_m1_scupper7.dat");
    RunProject(*governed, kRunFlatBridge);
    auto governedClogged = test::LoadInteractive("P19_flat_sag_m1_scupper7.dat");
    governedClogged->ClogGrateOnGrade = 0.5;
    RunProject(*governedClogged, kRunFlatBridge);
    ASSERT_GT(governedClogged->InletCount, 0);
    EXPECT_EQ(governedClogged->InletFlat[1], 0);
    EXPECT_NE(governedClogged->InletStation[1], governed->InletStation[1]);
}

}  // namespace
}  // namespace vorla
