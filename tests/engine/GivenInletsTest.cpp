#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GivenInlets.h"
#include "engine/RunDesign.h"
#include "engine/ScriptedAsker.h"
#include "engine/Runoff.h"
#include "InteractiveTestSupport.h"
#include "model/Error.h"
#include "report/Report.h"

namespace vorla {
namespace {

using test::LoadInteractive;

// The fixtures drain 24 ft of pavement at C 0.9 and 10 ft at C 0.4: CA per
// foot of road, and the flow of a stretch at 5 in/hr with English output.
constexpr double kCAPerFoot = 24 * 0.9 + 10 * 0.4;
double StretchQ(double length) { return 5.0 * kCAPerFoot * length / 43560.0; }

void RunGiven(Project& p, int runCase = kRunPavement) {
    ScriptedAsker asker(nlohmann::json::array());
    RunDesign(p, runCase, asker);
    ASSERT_EQ(p.RunError, 0);
}

TEST(GivenInlets, SagWithDischargesAtEachInletMatchesTheReference) {
    test::ExpectReferenceResults("P10_sag_m2_rm1_comb12_13", kRunPavement, false);
}

TEST(GivenInlets, OneWayGradeTakesInletsWithinToleranceAndClearsTheOthers) {
    auto p = LoadInteractive("oneway_given.dat");
    // A previous run's values must not show for an inlet no side evaluates.
    p->InletFlow[4] = 99;
    p->InletEff[4] = 0.5;
    p->InletSpread[4] = 7;
    RunGiven(*p);
    EXPECT_EQ(p->ProfileCase, 1);
    // 0.001 ft before the start still belongs to the side; it drains nothing,
    // so its flow is below the threshold: no flow, no spread, efficiency 1.
    EXPECT_EQ(p->InletSlope[1], 0.005);
    EXPECT_EQ(p->InletFlow[1], 0.0);
    EXPECT_EQ(p->InletSpread[1], 0.0);
    EXPECT_EQ(p->InletEff[1], 1.0);
    // 0.0011 ft beyond the end belongs to no side.
    EXPECT_EQ(p->InletFlow[4], 0.0);
    EXPECT_EQ(p->InletEff[4], 0.0);
    EXPECT_EQ(p->InletSpread[4], 0.0);
    EXPECT_EQ(p->InletSlope[4], 0.0);

    EXPECT_NEAR(p->InletFlow[2], StretchQ(800.001), 1e-9);
    EXPECT_NEAR(p->InletFlow[3], p->InletBypass[2] + StretchQ(800), 1e-9);
    EXPECT_NEAR(p->InletBypass[3], (1 - p->InletEff[3]) * p->InletFlow[3], 1e-12);
    // The low end takes the bypass of the last inlet the side evaluated.
    EXPECT_EQ(p->LeftCount, 4);
    EXPECT_EQ(p->LastInlet, 3);
    EXPECT_NEAR(p->LeftEndQ, p->InletBypass[3] + StretchQ(400), 1e-9);
    EXPECT_GT(p->LeftLowSpread, 0.0);
    EXPECT_EQ(p->VertexStation[0], 1e15);
}

TEST(GivenInlets, AnInletAtTheSagIsEvaluatedOnce) {
    auto p = LoadInteractive("P25_sag_m3_answers.dat");
    p->LocationMethod = 2;
    p->InletCount = 3;
    const double stations[] = {2000.0, 2500.0005, 3000.0};
    for (int k = 1; k <= 3; ++k) {
        p->InletStation[k] = stations[k - 1];
        p->InletType[k] = 1;
    }
    RunGiven(*p);
    ASSERT_EQ(p->ProfileCase, 3);
    // Within the tolerance of both sides: the side draining toward increasing
    // stations owns it, and the other side skips it.
    EXPECT_EQ(p->LeftCount, 3);
    EXPECT_EQ(p->RightCount, 2);
    EXPECT_NEAR(p->InletFlow[3], StretchQ(1000), 1e-9);
    EXPECT_NEAR(p->InletFlow[2], p->InletBypass[1] + StretchQ(500.0005), 1e-9);
    EXPECT_NEAR(p->LeftEndQ, p->InletBypass[2] + StretchQ(0.0005), 1e-9);
    EXPECT_NEAR(p->RightEndQ, p->InletBypass[3] + StretchQ(500), 1e-9);
    // The report lists it once, with the left side's inlets, before the sump.
    const std::vector<std::string> report = WriteReport(*p, "");
    const auto isSump = [](const std::string& l) {
        return l.find("(Sump inlet details see following)") != std::string::npos;
    };
    const auto isRow = [&](const std::string& l) { return l.rfind("   25+00.00    ", 0) == 0 && !isSump(l); };
    const auto table = std::find(report.begin(), report.end(), "Inlet Compuation Results: ");
    const auto row = std::find_if(table, report.end(), isRow);
    const auto sump = std::find_if(table, report.end(), isSump);
    ASSERT_NE(row, report.end());
    ASSERT_NE(sump, report.end());
    EXPECT_EQ(std::count_if(table, report.end(), isRow), 1);
    EXPECT_LT(row, sump);
    EXPECT_NEAR(p->SumpQ, p->LeftEndQ + p->RightEndQ, 1e-12);
}

TEST(GivenInlets, EachSideOfACrestDrainsFromTheCrest) {
    struct Case {
        int inlets;  // 2: one each side; 1: only the left side's inlet at 2500
        const char* what;
    };
    for (const Case c : {Case{2, "both sides"}, Case{1, "no inlet before the crest"}}) {
        auto p = LoadInteractive("crest_given.dat");
        if (c.inlets == 1) {
            p->InletCount = 1;
            p->InletStation[1] = 2500;
        }
        RunGiven(*p);
        ASSERT_EQ(p->ProfileCase, 4) << c.what;
        const int left = c.inlets;  // index of the inlet after the crest
        EXPECT_NEAR(p->InletFlow[left], StretchQ(500), 1e-9) << c.what;
        if (c.inlets == 2) {
            EXPECT_NEAR(p->InletFlow[1], StretchQ(500), 1e-9) << c.what;
            EXPECT_NEAR(p->LeftEndQ, p->InletBypass[1] + StretchQ(500), 1e-9) << c.what;
        } else {
            // Not the other side's inlet: the whole stretch from the crest.
            EXPECT_NEAR(p->LeftEndQ, StretchQ(1000), 1e-9) << c.what;
        }
        EXPECT_NEAR(p->RightEndQ, p->InletBypass[left] + StretchQ(500), 1e-9) << c.what;
        EXPECT_EQ(p->LastInlet, left) << c.what;
        EXPECT_EQ(p->LowEndStation1, 1000.0);
        EXPECT_EQ(p->LowEndStation2, 3000.0);
    }
}

TEST(GivenInlets, IntensityEnteredPerInletStaysWithItsSideOfTheCrestOrSag) {
    // One inlet each side of the vertex, 5 in/hr before it and 7 in/hr after;
    // each inlet drains 500 ft from the vertex with its own intensity.
    struct Case {
        const char* file;
        double before, after;  // inlet stations around the vertex
    };
    for (const Case c : {Case{"crest_given.dat", 1500, 2500}, Case{"P25_sag_m3_answers.dat", 2000, 3000}}) {
        auto p = LoadInteractive(c.file);
        p->LocationMethod = 2;
        p->RunoffMethod = 2;
        p->RainfallOption = 1;
        p->RainfallInputOption = 2;
        p->InletCount = 2;
        p->InletStation[1] = c.before;
        p->InletStation[2] = c.after;
        p->InletType[1] = p->InletType[2] = 1;
        p->InletIntensity[1] = 5.0;
        p->InletIntensity[2] = 7.0;
        RunGiven(*p);
        EXPECT_EQ(p->InletIntensity[1], 5.0) << c.file;
        EXPECT_EQ(p->InletIntensity[2], 7.0) << c.file;
        if (p->ProfileCase == 4) {
            EXPECT_NEAR(p->InletFlow[1], 5.0 * StretchQ(500) / 5.0, 1e-9) << c.file;
            EXPECT_NEAR(p->InletFlow[2], 7.0 * StretchQ(500) / 5.0, 1e-9) << c.file;
        } else {
            // At a sag the side toward increasing stations keeps the inlet
            // before the vertex, the other side the inlet after it.
            ASSERT_EQ(p->ProfileCase, 3) << c.file;
            EXPECT_NEAR(p->SumpLeftIntensity, 5.0, 1e-12) << c.file;
            EXPECT_NEAR(p->SumpRightIntensity, 7.0, 1e-12) << c.file;
        }
    }
}

TEST(GivenInlets, TwoCrestsIgnoreInletsOutsideTheCrests) {
    auto p = LoadInteractive("twocrest_given.dat");
    RunGiven(*p);
    ASSERT_EQ(p->ProfileCase, 0);
    const double firstCrest = p->VertexStation[p->FirstCrest];
    const double sag = p->VertexStation[p->SagCurve];
    const double secondCrest = p->VertexStation[p->SecondCrest];
    for (int k : {1, 4}) {
        EXPECT_EQ(p->InletFlow[k], 0.0) << k;
        EXPECT_EQ(p->InletEff[k], 0.0) << k;
    }
    // The first inlet of each side drains from its crest, not from the inlet
    // outside; the sag takes each side's last inlet with its bypass.
    EXPECT_NEAR(p->InletFlow[2], 5.0 * DrainedCA(*p, firstCrest, 2600) / 43560, 1e-9);
    EXPECT_NEAR(p->InletFlow[3], 5.0 * DrainedCA(*p, secondCrest, 3500) / 43560, 1e-9);
    EXPECT_NEAR(p->LeftEndQ, p->InletBypass[2] + 5.0 * DrainedCA(*p, 2600, sag) / 43560, 1e-9);
    EXPECT_NEAR(p->RightEndQ, p->InletBypass[3] + 5.0 * DrainedCA(*p, 3500, sag) / 43560, 1e-9);
    EXPECT_EQ(p->LeftCount, 2);
    EXPECT_EQ(p->RightCount, 2);
    EXPECT_NEAR(p->SumpQ, p->LeftEndQ + p->RightEndQ, 1e-12);
}

TEST(GivenInlets, FlowsBelowTheSideThresholdCountAsNone) {
    // Entered discharges: 0.00005 cfs is flow on the left side (threshold
    // 0.00001) but none on the right side (threshold 0.0001).
    auto p = LoadInteractive("P10_sag_m2_rm1_comb12_13.dat");
    p->InletRunoff[1] = 0.00005;
    p->InletRunoff[5] = 0.00005;
    RunGiven(*p);
    EXPECT_EQ(p->InletFlow[1], 0.00005);
    EXPECT_GT(p->InletSpread[1], 0.0);
    EXPECT_EQ(p->InletFlow[5], 0.0);
    EXPECT_EQ(p->InletSpread[5], 0.0);
    EXPECT_EQ(p->InletEff[5], 1.0);
    EXPECT_EQ(p->InletBypass[5], 0.0);
    // The right side's first inlet carries no bypass into the next one.
    EXPECT_EQ(p->InletFlow[4], p->InletRunoff[4]);
    // Runoff method 1: no drained area or intensity is computed.
    EXPECT_EQ(p->InletDeltaCA[2], 0.0);
    EXPECT_EQ(p->InletIntensity[2], 0.0);
    EXPECT_EQ(p->SumpSafetyFactor, p->SumpCapacity / p->SumpQ);
}

TEST(GivenInlets, EnteredDischargesCarryOnlyTheBypassToALowEnd) {
    struct Case {
        const char* file;
        int inlets;         // entered inlets kept
        int rightEndInlet;  // the inlet whose bypass reaches RightEndQ (0: none)
        int leftEndInlet;   // ... LeftEndQ (one-way grades: the only end)
    };
    const Case cases[] = {
        {"oneway_given.dat", 4, 0, 3},  // the inlet beyond the end carries nothing
        {"crest_given.dat", 2, 2, 1},
        {"crest_given.dat", 1, 1, 0},   // nothing before the crest: no flow there
    };
    for (const Case& c : cases) {
        auto p = LoadInteractive(c.file);
        p->RunoffMethod = 1;
        p->InletCount = c.inlets;
        if (c.inlets == 1) p->InletStation[1] = 2500;
        for (int k = 1; k <= c.inlets; ++k) p->InletRunoff[k] = 1.0;
        RunGiven(*p);
        const double left = c.leftEndInlet ? p->InletBypass[c.leftEndInlet] : 0.0;
        const double right = c.rightEndInlet ? p->InletBypass[c.rightEndInlet] : 0.0;
        EXPECT_EQ(p->LeftEndQ, left) << c.file << " " << c.inlets;
        if (p->ProfileCase == 4) {
            EXPECT_EQ(p->RightEndQ, right) << c.file << " " << c.inlets;
        }
        EXPECT_GT(p->InletBypass[c.inlets == 4 ? 3 : 1], 0.0) << c.file;
    }
}

TEST(GivenInlets, ZeroFlowAtTheSumpGivesTheFixedSafetyFactor) {
    auto p = LoadInteractive("P10_sag_m2_rm1_comb12_13.dat");
    for (int k = 1; k <= p->InletCount; ++k) p->InletRunoff[k] = 0;
    p->SumpQ = 0;
    RunGiven(*p);
    EXPECT_EQ(p->SumpQ, 0.0);
    EXPECT_EQ(p->SumpSafetyFactor, 999.0);
}

}  // namespace
}  // namespace vorla
