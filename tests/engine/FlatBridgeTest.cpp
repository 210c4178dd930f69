#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/FlatBridge.h"
#include "engine/RunDesign.h"
#include "engine/ScriptedAsker.h"
#include "engine/HydraulicEntries.h"
#include "hydraulics/GutterFlow.h"
#include "engine/Profile.h"
#include "InteractiveTestSupport.h"
#include "model/Error.h"

namespace vorla {
namespace {

using test::LoadInteractive;

void RunFlat(Project& p, const char* answers = "[]") {
    ScriptedAsker asker = ScriptedAsker::FromText(answers);
    RunDesign(p, kRunFlatBridge, asker);
    ASSERT_EQ(p.RunError, 0);
    EXPECT_EQ(asker.Remaining(), 0u);
}

// Every flat controlled inlet intercepts all its flow.
void ExpectFlatInletsInterceptAll(const Project& p) {
    for (int k = 1; k <= p.InletCount; ++k) {
        if (p.InletFlat[k] == 0) continue;
        EXPECT_EQ(p.InletEff[k], 1.0) << k;
        EXPECT_EQ(p.InletBypass[k], 0.0) << k;
    }
}

TEST(FlatBridge, SagWithScuppersMatchesTheReference) {
    test::ExpectReferenceResults("P19_flat_sag_m1_scupper7", kRunFlatBridge, false);
}

TEST(FlatBridge, SpreadRuleTakesTheSmallerSpreadOutsideTheFlatZone) {
    Project p;
    p.GutterCrossSlope = 0.08;
    p.GutterWidth = 2.0;
    p.ManningN = 0.016;
    p.ProfileCase = 3;
    p.LeftFlatSta = 2400;
    p.RightFlatSta = 2600;
    const double q = 1.5, s = 0.001, sx = 0.02, ld = 400, perimeter = 6;
    // Inside the flat zone of a sag: the on-grade spread at 0.003, never flat.
    FlatSpreadResult inside = FlatBridgeSpread(p, 2500, q, s, sx, ld, perimeter);
    EXPECT_EQ(inside.spread, GutterSpread(p, q, s, sx, 0.003));
    EXPECT_FALSE(inside.flat);
    // Outside it, or without the zone test: the smaller of the two spreads.
    const double onGrade = GutterSpread(p, q, s, sx, 0.0001);
    const double deck = FlatSpread(q, sx, 0.08, 2.0, 0.016, ld, perimeter);
    for (const FlatSpreadResult r : {FlatBridgeSpread(p, 2700, q, s, sx, ld, perimeter),
                                     FlatBridgeSpread(p, 2500, q, s, sx, ld, perimeter, false)}) {
        EXPECT_EQ(r.spread, std::min(onGrade, deck));
        EXPECT_EQ(r.flat, deck < onGrade);
    }
    // Without a gutter the deck's cross slope serves for both slopes.
    p.GutterWidth = 0.0001;
    EXPECT_EQ(FlatBridgeSpread(p, 2700, q, s, sx, ld, perimeter).spread,
              std::min(GutterSpread(p, q, s, sx, 0.0001), FlatSpread(q, sx, sx, 0.0001, 0.016, ld, perimeter)));
    // The low end, where no inlet stands: perimeter 1000 ft.
    EXPECT_EQ(FlatLowEndSpread(p, q, s, sx, ld),
              std::min(GutterSpread(p, q, s, sx, 0.0001), FlatSpread(q, sx, sx, 0.0001, 0.016, ld, 1000.0)));
}

TEST(FlatBridge, OneWayDeckWithoutInletsDrainsItsWholeLength) {
    auto p = LoadInteractive("oneway_given.dat");
    p->LocationMethod = 1;
    p->InletIntensity[1] = 0.1;
    RunFlat(*p);
    ASSERT_EQ(p->ProfileCase, 1);
    EXPECT_EQ(p->InletCount, 0);
    EXPECT_EQ(p->LeftCount, 0);
    const double q = p->LeftEndQ;
    EXPECT_NEAR(q, 0.1 * (24 * 0.9 + 10 * 0.4) * 2000 / 43560, 1e-12);
    EXPECT_EQ(p->LeftLowSpread, FlatLowEndSpread(*p, q, 0.005, 0.02, 2000.0));
}

TEST(FlatBridge, CrestInletsDrainTwiceTheirDistanceFromTheCrest) {
    // One given inlet each side of the crest, 500 ft from it, both type rows
    // a 2 x 2 ft grate (perimeter 6 ft).
    auto p = LoadInteractive("crest_given.dat");
    RunFlat(*p);
    ASSERT_EQ(p->ProfileCase, 4);
    for (int k : {1, 2}) {
        const double station = p->InletStation[k];
        const FlatSpreadResult r = FlatBridgeSpread(*p, station, p->InletFlow[k], SlopeAt(*p, station),
                                                    0.02, 1000.0, 6.0);
        EXPECT_EQ(p->InletSpread[k], r.spread) << k;
        EXPECT_EQ(p->InletFlat[k], r.flat ? 1 : 0) << k;
    }
    ExpectFlatInletsInterceptAll(*p);
    // The low ends drain from each side's own inlet.
    EXPECT_EQ(p->LeftLowSpread, FlatLowEndSpread(*p, p->LeftEndQ, SlopeAt(*p, 1000), 0.02, 500.0));
    EXPECT_EQ(p->RightLowSpread, FlatLowEndSpread(*p, p->RightEndQ, SlopeAt(*p, 3000), 0.02, 500.0));
}

TEST(FlatBridge, InletsOutsideTheDeckAreNotTheSides) {
    // Flat bridge sides own only inlets strictly between their two stations.
    auto p = LoadInteractive("oneway_given.dat");
    RunFlat(*p);
    EXPECT_EQ(p->LeftCount, 3);
    EXPECT_EQ(p->InletSlope[1], 0.0);
    EXPECT_EQ(p->InletSlope[4], 0.0);
    EXPECT_GT(p->InletFlow[2], 0.0);
    ExpectFlatInletsInterceptAll(*p);
}

TEST(FlatBridge, EveryMethodRecordsFlatControlledInlets) {
    struct Case {
        const char* file;
        int method;
        const char* answers;
    };
    const Case cases[] = {
        {"oneway_given.dat", 1, "[]"},
        {"crest_given.dat", 3,
         R"([{"q": "station", "button": "ok", "station": 1400}, {"q": "satisfied", "yes": true},
             {"q": "finish", "yes": true},
             {"q": "station", "button": "ok", "station": 2600}, {"q": "satisfied", "yes": true},
             {"q": "finish", "yes": true}])"},
    };
    for (const Case& c : cases) {
        auto p = LoadInteractive(c.file);
        p->LocationMethod = static_cast<std::uint8_t>(c.method);
        RunFlat(*p, c.answers);
        ASSERT_GT(p->InletCount, 0) << c.file;
        int flat = 0;
        for (int k = 1; k <= p->InletCount; ++k) flat += p->InletFlat[k];
        EXPECT_GT(flat, 0) << c.file;
        ExpectFlatInletsInterceptAll(*p);
    }
}

}  // namespace
}  // namespace vorla
