#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "../TestSupport.h"
#include "EngineTestProjects.h"
#include "engine/Engine.h"
#include "engine/RunDesign.h"
#include "engine/HydraulicEntries.h"
#include "hydraulics/GutterFlow.h"
#include "engine/Profile.h"
#include "model/Error.h"

namespace vorla {
namespace {

using test::Division;
using test::MakeProject;
using test::Point;
using test::RecordingAsker;

std::string RunMessage(Project& p, Asker& asker, int runCase = kRunPavement) {
    try {
        RunDesign(p, runCase, asker);
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

// Every inlet of a computer-selected side meets the criteria where it stands:
// its spread is within the design spread (with the 0.01 ft tolerance), and it
// sits at the design spread unless it was moved upstream for interception.
// Near a sag the spread search may end on its 0.01 ft station interval with
// the spread a little further off: spreadTol allows for that.
void ExpectSideMeetsCriteria(const Project& p, int first, int last, double spreadTol = 0.01) {
    for (int n = first; n <= last; ++n) {
        SCOPED_TRACE("inlet " + std::to_string(n));
        EXPECT_LE(p.InletSpread[n], p.DesignSpread + spreadTol);
        EXPECT_GE(p.InletEff[n], p.DesignInterception - 0.005);
        EXPECT_LE(p.InletEff[n], 1.0);
        EXPECT_NEAR(p.InletBypass[n], (1.0 - p.InletEff[n]) * p.InletFlow[n], 1e-12);
        EXPECT_EQ(p.InletType[n], p.InletType[1]);
    }
}

TEST(OnGradePlacement, OneWayGradePlacesInletsDownToTheLowEnd) {
    auto p = MakeProject({{0, 100, 0}, {6000, 40, 0}}, {{6000, 36, 0.9}});
    p->DesignInterception = 0.5;
    RecordingAsker asker;
    RunDesign(*p, kRunPavement, asker);
    ASSERT_EQ(p->ProfileCase, 1);
    ASSERT_GE(p->InletCount, 3);
    EXPECT_EQ(p->LeftCount, p->InletCount + 1);
    ExpectSideMeetsCriteria(*p, 1, p->InletCount);
    for (int n = 1; n <= p->InletCount; ++n) {
        EXPECT_GT(p->InletStation[n], p->InletStation[n - 1]);
        // A 1 % grade with a 0.5 ratio: the spread criterion governs.
        EXPECT_NEAR(p->InletSpread[n], p->DesignSpread, 0.01);
    }
    // The low end ends the side within the tolerance.
    EXPECT_LE(p->LeftLowSpread, p->DesignSpread + 0.01);
    EXPECT_DOUBLE_EQ(p->VertexStation[0], kBeyondProfile);
    EXPECT_TRUE(asker.warnings.empty());
}

TEST(OnGradePlacement, LowInterceptionMovesInletsUpstream) {
    // A high ratio cannot be met at the design spread: each inlet moves up to
    // where its efficiency is the design ratio.
    auto p = MakeProject({{0, 100, 0}, {6000, 40, 0}}, {{6000, 36, 0.9}});
    p->DesignInterception = 0.9;
    RecordingAsker asker;
    RunDesign(*p, kRunPavement, asker);
    ASSERT_GE(p->InletCount, 2);
    ExpectSideMeetsCriteria(*p, 1, p->InletCount);
    bool movedUp = false;
    for (int n = 1; n <= p->InletCount; ++n) {
        if (p->InletSpread[n] < p->DesignSpread - 0.01) {
            movedUp = true;
            EXPECT_NEAR(p->InletEff[n], p->DesignInterception, 0.005);
        }
    }
    EXPECT_TRUE(movedUp);
}

TEST(OnGradePlacement, RisingGradeDesignsTheRightSideOnly) {
    auto p = MakeProject({{0, 40, 0}, {6000, 100, 0}}, {{6000, 36, 0.9}});
    p->DesignInterception = 0.5;
    RecordingAsker asker;
    RunDesign(*p, kRunPavement, asker);
    ASSERT_EQ(p->ProfileCase, 2);
    ASSERT_GE(p->InletCount, 3);
    EXPECT_EQ(p->LeftCount, 1);
    EXPECT_EQ(p->RightCount, p->InletCount + 1);
    for (int n = 1; n <= p->InletCount; ++n)
        EXPECT_LT(p->InletStation[n], p->InletStation[n - 1]);
    ExpectSideMeetsCriteria(*p, 1, p->InletCount);
    EXPECT_DOUBLE_EQ(p->VertexStation[0], -kBeyondProfile);
    EXPECT_GT(p->RightEndQ, 0.0);
}

TEST(OnGradePlacement, SideWithinTheDesignSpreadGetsNoInlet) {
    auto p = MakeProject({{0, 100, 0}, {300, 97, 0}}, {{300, 12, 0.9}});
    p->InletStation[1] = 12345.0;  // a previous run's value stays untouched
    p->InletFlow[1] = 7.0;
    RecordingAsker asker;
    RunDesign(*p, kRunPavement, asker);
    EXPECT_EQ(p->InletCount, 0);
    EXPECT_EQ(p->LeftCount, 0);
    EXPECT_EQ(p->InletStation[1], 12345.0);
    EXPECT_EQ(p->InletFlow[1], 7.0);
    EXPECT_GT(p->LeftEndQ, 0.0);
    EXPECT_LT(p->LeftLowSpread, p->DesignSpread);
}

TEST(OnGradePlacement, SagDesignsBothSidesThenTheSump) {
    auto p = MakeProject({{0, 130, 0}, {3000, 100, 800}, {6000, 130, 0}}, {{6000, 36, 0.9}});
    p->DesignInterception = 0.5;
    RecordingAsker asker;
    RunDesign(*p, kRunPavement, asker);
    ASSERT_EQ(p->ProfileCase, 3);
    const int nLeft = p->LeftCount - 1;
    const int nRight = p->RightCount - 1;
    ASSERT_GE(nLeft, 1);
    ASSERT_GE(nRight, 1);
    EXPECT_EQ(nLeft + nRight, p->InletCount);
    for (int n = 1; n <= nLeft; ++n) EXPECT_LT(p->InletStation[n], 3000.0);
    for (int n = nLeft + 1; n <= p->InletCount; ++n) EXPECT_GT(p->InletStation[n], 3000.0);
    ExpectSideMeetsCriteria(*p, 1, p->InletCount, 0.05);
    EXPECT_DOUBLE_EQ(p->SumpQ, p->LeftEndQ + p->RightEndQ);
    EXPECT_NEAR(p->SumpSafetyFactor, p->SumpCapacity / p->SumpQ, 1e-12);
    EXPECT_GT(p->SumpSpread, 0.0);
    // The symmetric sag gives both sides the same design, mirrored.
    EXPECT_EQ(nLeft, nRight);
    EXPECT_NEAR(p->InletStation[1] - 0.0, 6000.0 - p->InletStation[nLeft + 1], 0.05);
}

TEST(OnGradePlacement, CrestSidesBothStartAtTheCrest) {
    // With the high ratio the interception search runs; the second side's first
    // search must start at the crest, not at the other side's last inlet.
    for (double ratio : {0.5, 0.9}) {
        SCOPED_TRACE(ratio);
        auto p = MakeProject({{0, 100, 0}, {3000, 130, 800}, {6000, 100, 0}}, {{6000, 36, 0.9}});
        p->DesignInterception = ratio;
        RecordingAsker asker;
        RunDesign(*p, kRunPavement, asker);
        ASSERT_EQ(p->ProfileCase, 4);
        EXPECT_EQ(p->LowEndStation1, 0.0);
        EXPECT_EQ(p->LowEndStation2, 6000.0);
        EXPECT_EQ(p->InletStation[0], 3000.0);
        const int nRight = p->RightCount - 1;
        const int nLeft = p->LeftCount - 1;
        ASSERT_GE(nRight, 1);
        ASSERT_EQ(nLeft, nRight);
        // Mirror images: the second side starts from the crest with no bypass.
        for (int k = 1; k <= nRight; ++k) {
            EXPECT_NEAR(3000.0 - p->InletStation[k], p->InletStation[nRight + k] - 3000.0, 0.05);
            EXPECT_NEAR(p->InletFlow[k], p->InletFlow[nRight + k], 1e-3);
        }
        EXPECT_NEAR(p->LeftEndQ, p->RightEndQ, 1e-3);
        ExpectSideMeetsCriteria(*p, 1, p->InletCount);
        if (ratio > 0.8) {
            EXPECT_LT(p->InletSpread[nRight + 1], p->DesignSpread - 0.01);
        }
    }
}

TEST(OnGradePlacement, HundredAndFirstInletStopsTheRun) {
    // A long, wide and flat road with a tiny design spread needs more inlets
    // than the tables hold.
    auto p = MakeProject({{0, 100, 0}, {20000, 80, 0}}, {{20000, 60, 0.95}});
    p->DesignSpread = 2.5;
    p->DesignInterception = 0.3;
    RecordingAsker asker;
    EXPECT_EQ(RunMessage(*p, asker),
              "Number of inlet required exceed 100 program will be terminated please contact "
              "programmer for future revision");
    EXPECT_EQ(p->InletCount, kMaxInlets);
}

TEST(TwoCrests, PointInflowJumpWarnsAndPlacesTheInletBeyondIt) {
    // Between the crests at 1000 and 5000 the sag lies at 3000; a large point
    // inflow at 2000 makes the left side's spread jump across the design spread.
    auto p = MakeProject({{0, 90, 0}, {1000, 110, 400}, {3000, 90, 400}, {5000, 110, 400},
                          {6000, 90, 0}},
                         {{1000, 24, 0.9}, {2000, 24, 0.9, 0, 0, 60, 0.9}, {6000, 24, 0.9}});
    p->DesignSpread = 6.0;
    p->DesignInterception = 0.3;
    RecordingAsker asker;
    RunDesign(*p, kRunPavement, asker);
    ASSERT_EQ(p->ProfileCase, 0);
    ASSERT_FALSE(asker.warnings.empty());
    EXPECT_EQ(asker.warnings.front(),
              "WARNING: due to large point inflow spread differs from design spread at station "
              "20+00.00");
    // The first inlet at the jump stands just upstream of it, the next just downstream.
    int before = 0, after = 0;
    for (int n = 1; n < p->LeftCount; ++n) {
        if (std::fabs(p->InletStation[n] - 2000.0) < 0.02)
            (p->InletStation[n] <= 2000.0 ? before : after)++;
    }
    EXPECT_EQ(before, 1);
    EXPECT_GE(after, 1);
}

TEST(TwoCrests, SearchEndingOnAStepOfTheSpreadPlacesTheInletWithoutWarning) {
    // The left side falls from the crest at 1000 to the sag at 2500 on one
    // 3 % tangent between short curves, draining 24 ft of pavement (C 0.9) at
    // 5 in/hr. The spread is found by a bisection on the flow that stops
    // within 0.01 cfs, so it rises in small steps while the flow hardly
    // changes; the search for a 6 ft spread ends on such a step.
    auto p = MakeProject({{0, 100, 0}, {1000, 110, 200}, {2500, 65, 200}, {4000, 110, 200},
                          {5000, 100, 0}},
                         {{2500, 24, 0.9}, {5000, 24, 0.9}});
    p->DesignSpread = 6.0;
    p->DesignInterception = 0.3;
    RecordingAsker asker;
    RunDesign(*p, kRunPavement, asker);
    ASSERT_EQ(p->ProfileCase, 0);
    EXPECT_TRUE(asker.warnings.empty()) << asker.warnings.front();
    EXPECT_EQ(p->JumpCount, 0);
    ASSERT_GE(p->LeftCount, 2);
    // The first inlet stands on the tangent, upstream of the step: its spread
    // is within the design spread but further below it than the 0.01 ft the
    // search aims at, and 0.01 ft downstream, where the flow has grown by
    // 5 x 21.6 x 0.01 / 43560 cfs only, the spread is beyond it.
    const double x = p->InletStation[1];
    EXPECT_GT(x, 1100.0);
    EXPECT_LT(x, 2400.0);
    EXPECT_LE(p->InletSpread[1], p->DesignSpread);
    EXPECT_GT(p->DesignSpread - p->InletSpread[1], 0.01);
    EXPECT_GE(p->InletEff[1], p->DesignInterception);
    const double q = p->InletFlow[1] + 5.0 * 21.6 * 0.01 / 43560.0;
    EXPECT_GT(GutterSpread(*p, q, 0.03, 0.02, kMinimumSlope), p->DesignSpread);
    ExpectSideMeetsCriteria(*p, 1, p->LeftCount - 1, 0.02);
}

TEST(TwoCrests, OneCrestAndOneSagAreRefused) {
    RecordingAsker asker;
    for (const auto& profile : {std::vector<Point>{{0, 100, 0}, {1000, 110, 200}, {2000, 95, 200},
                                                   {3000, 105, 0}},
                                std::vector<Point>{{0, 100, 0}, {1000, 95, 200}, {2000, 110, 200},
                                                   {3000, 100, 0}}}) {
        auto p = MakeProject(profile, {{3000, 24, 0.9}});
        for (int runCase : {kRunPavement, kRunFlatBridge})
            EXPECT_EQ(RunMessage(*p, asker, runCase),
                      "Pavement drainage needs two crests and one sag, only one crest is specified");
    }
}

TEST(Sump, PracticallyNoFlowTakesTheFixedFactor) {
    auto p = MakeProject({{0, 110, 0}, {1000, 100, 400}, {2000, 110, 0}}, {{2000, 24, 0.9}});
    AnalyzeProfile(*p);
    p->LeftEndQ = 0.000004;
    p->RightEndQ = 0.000005;
    CompleteSump(*p);
    EXPECT_EQ(p->SumpSafetyFactor, kNoFlowSafetyFactor);
    CompleteSump(*p, 0.0, kNoFlowSafetyFactorGiven);
    EXPECT_EQ(p->SumpSafetyFactor, 999.0);
    // The entered sump discharge of given inlets adds to both sides' flows.
    CompleteSump(*p, 2.0, kNoFlowSafetyFactorGiven);
    EXPECT_NEAR(p->SumpQ, 2.000009, 1e-12);
    EXPECT_NEAR(p->SumpSafetyFactor, p->SumpCapacity / p->SumpQ, 1e-12);
    EXPECT_GT(p->SumpCapacity, 0.0);
}

TEST(FiniteResults, NonFiniteResultsStopTheRun) {
    struct Case {
        double value;
        const char* message;
    };
    for (const Case& c : {Case{std::numeric_limits<double>::infinity(), "Floating point overflow"},
                          Case{std::numeric_limits<double>::quiet_NaN(),
                               "Invalid floating point operation"}}) {
        auto p = MakeProject({{0, 100, 0}, {1000, 90, 0}}, {{1000, 24, 0.9}});
        p->InletCount = 2;
        p->InletFlow[2] = c.value;
        try {
            CheckFiniteResults(*p);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    auto p = MakeProject({{0, 100, 0}, {1000, 90, 0}}, {{1000, 24, 0.9}});
    p->InletCount = 1;
    p->InletFlow[2] = std::numeric_limits<double>::quiet_NaN();  // beyond the run's inlets
    EXPECT_NO_THROW(CheckFiniteResults(*p));
}

// The report shows slopes in percent and metric intensities in mm/hr: a
// result that is finite in feet but not as printed once showed "inf".
TEST(FiniteResults, ResultsAsTheReportShowsThemStayNumbers) {
    const struct {
        const char* what;
        int unitOption;
        double slope, intensity, sumpIntensity;
        bool overflows;
    } cases[] = {
        {"slope in percent", 0, 1e307, 5, 0, true},
        {"intensity in mm/hr", 1, 0.01, 1e307, 0, true},
        {"sump intensity in mm/hr", 2, 0.01, 5, 1e307, true},
        {"intensity in in/hr", 0, 0.01, 1e307, 1e307, false},
        {"largest intensity mm/hr can hold", 1, 0.01, 7e306, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = MakeProject({{0, 100, 0}, {1000, 90, 0}}, {{1000, 24, 0.9}});
        p->UnitOption = static_cast<std::uint8_t>(c.unitOption);
        p->InletCount = 1;
        p->InletSlope[1] = c.slope;
        p->InletIntensity[1] = c.intensity;
        p->SumpLeftIntensity = c.sumpIntensity;
        if (c.overflows)
            test::ExpectError([&] { CheckFiniteResults(*p); }, "Floating point overflow");
        else
            EXPECT_NO_THROW(CheckFiniteResults(*p));
    }
}

TEST(RunDesign, RefusesAnUnknownRunCase) {
    auto p = MakeProject({{0, 100, 0}, {1000, 90, 0}}, {{1000, 24, 0.9}});
    RecordingAsker asker;
    EXPECT_EQ(RunMessage(*p, asker, 3), "Unknown run case 3");
}

}  // namespace
}  // namespace vorla
