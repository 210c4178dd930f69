// Clogged inlets: on grade a clogged inlet works as the clean one of its open
// length; in the sump the grate is clogged from the curb and a curb opening
// or slot over its length.
#include <gtest/gtest.h>

#include <cmath>

#include "hydraulics/InletOnGrade.h"
#include "hydraulics/SagInlet.h"

namespace vorla {
namespace {

TEST(CloggingOnGrade, AGrateWorksAsTheCleanGrateOfItsOpenLength) {
    const struct {
        int type;
        double T, Q, W, L, Sx, Wg, Sw, c;
    } cases[] = {
        {1, 8, 2.0, 2, 4, 0.02, 0, 0.02, 0.5},    // uniform section, splash-over not reached
        {3, 8, 6.0, 2, 2, 0.02, 0, 0.02, 0.3},    // fast flow: splash-over with the short length
        {4, 9, 3.0, 2, 3, 0.02, 2, 0.08, 0.9},    // composite gutter
        {7, 10, 4.0, 3, 2, 0.025, 2, 0.06, 0.25}, // grate wider than the gutter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const double clogged = GrateEfficiencyOnGrade(c.type, c.T, c.Q, c.W, c.L, c.Sx, 0.016, c.Wg, c.Sw, c.c);
        EXPECT_EQ(clogged, GrateEfficiencyOnGrade(c.type, c.T, c.Q, c.W, (1 - c.c) * c.L, c.Sx, 0.016, c.Wg, c.Sw));
        EXPECT_LT(clogged, GrateEfficiencyOnGrade(c.type, c.T, c.Q, c.W, c.L, c.Sx, 0.016, c.Wg, c.Sw));
    }
    // By hand, type 1 grate 2 ft wide and 4 ft long, half clogged (open 2 ft),
    // uniform section Sx 0.02, T 8 ft, Q 2 cfs: V = 2Q / (T^2 Sx) = 3.125 ft/s
    // below Vo = 5.8 x 2^0.5, so Rf = 1; Eo = 1 - (1 - 2/8)^(8/3);
    // Rs = 1 / (1 + 0.15 V^1.8 / (Sx 2^2.3)).
    const double V = 2 * 2.0 / (8 * 8 * 0.02);
    const double Eo = 1 - std::pow(0.75, 8.0 / 3);
    const double Rs = 1 / (1 + 0.15 * std::pow(V, 1.8) / (0.02 * std::pow(2.0, 2.3)));
    EXPECT_NEAR(GrateEfficiencyOnGrade(1, 8, 2.0, 2, 4, 0.02, 0.016, 0, 0.02, 0.5), Eo + Rs * (1 - Eo), 1e-12);
}

TEST(CloggingOnGrade, ACurbOpeningWorksAsTheCleanOpeningOfItsOpenLength) {
    Project p;
    p.CurrentSlope = 0.01;
    const double Q = 3, T = 9, Sx = 0.02, n = 0.016;
    // LT = 0.6 Q^0.42 S^0.3 / (Sx n)^0.6, uniform section.
    const double LT = 0.6 * std::pow(Q, 0.42) * std::pow(0.01, 0.3) / std::pow(Sx * n, 0.6);
    for (const double c : {0.1, 0.5, 0.9}) {
        for (const double Lc : {0.5 * LT, LT, 1.5 * LT}) {
            const double clogged = CurbOpeningEfficiencyOnGrade(p, Q, Lc, 0.5, T, Sx, n, 0, Sx, c);
            EXPECT_EQ(clogged, CurbOpeningEfficiencyOnGrade(p, Q, (1 - c) * Lc, 0.5, T, Sx, n, 0, Sx)) << c << " " << Lc;
            const double Le = (1 - c) * Lc;
            EXPECT_NEAR(clogged, Le < LT ? 1 - std::pow(1 - Le / LT, 1.8) : 1.0, 1e-12) << c << " " << Lc;
        }
    }
    // Clean, 1.5 LT intercepts everything; a third clogged it does not.
    EXPECT_EQ(CurbOpeningEfficiencyOnGrade(p, Q, 1.5 * LT, 0.5, T, Sx, n, 0, Sx), 1.0);
    EXPECT_LT(CurbOpeningEfficiencyOnGrade(p, Q, 1.5 * LT, 0.5, T, Sx, n, 0, Sx, 0.34), 1.0);
}

TEST(CloggingOnGrade, TheEngineTakesEachKindsOwnFraction) {
    Project p;
    p.GutterCrossSlope = 0.08;
    p.GutterWidth = 2;
    p.ManningN = 0.016;
    p.CurrentQ = 3;
    p.CurrentSlope = 0.01;
    p.CurrentGrateLength = 3;
    p.CurrentGrateWidth = 2;
    p.CurrentCurbLength = 6;
    p.CurrentCurbHeight = 0.5;
    const double T = 8, Sx = 0.02;
    Project clean = p;
    p.ClogGrateOnGrade = 0.5;
    p.ClogCurbOnGrade = 0.25;
    Project shorter = clean;
    shorter.CurrentGrateLength = 1.5;  // the grate (and a slot) half clogged
    for (const int code : {2, 12}) {
        // A combination works as its grate alone: the curb fraction does not touch it.
        EXPECT_EQ(CurrentInletEfficiency(p, code, T, Sx), CurrentInletEfficiency(shorter, code, T, Sx)) << code;
    }
    Project curb = clean;
    curb.CurrentCurbLength = 4.5;
    EXPECT_EQ(CurrentInletEfficiency(p, 8, T, Sx), CurrentInletEfficiency(curb, 8, T, Sx));
    Project slot = clean;
    slot.CurrentGrateLength = 2.25;  // slots take the curb-opening fraction
    EXPECT_EQ(CurrentInletEfficiency(p, 9, T, Sx), CurrentInletEfficiency(slot, 9, T, Sx));
    // The calculator's one fraction: the inlet's own opening.
    Project calc;
    EXPECT_EQ(InletEfficiency(calc, 9, 6, 0.15, 0, 0, T, 3, 0.01, Sx, 0.08, 2, 0.016, 0.5),
              InletEfficiency(calc, 9, 3, 0.15, 0, 0, T, 3, 0.01, Sx, 0.08, 2, 0.016));
    EXPECT_EQ(InletEfficiency(calc, 8, 0, 0, 6, 0.5, T, 3, 0.01, Sx, 0.08, 2, 0.016, 0.5),
              InletEfficiency(calc, 8, 0, 0, 3, 0.5, T, 3, 0.01, Sx, 0.08, 2, 0.016));
    EXPECT_EQ(InletEfficiency(calc, 14, 3, 2, 3, 0.5, T, 3, 0.01, Sx, 0.08, 2, 0.016, 0.5),
              InletEfficiency(calc, 14, 1.5, 2, 3, 0.5, T, 3, 0.01, Sx, 0.08, 2, 0.016));
}

Project Gutter(double Sw, double Wg) {
    Project p;
    p.GutterCrossSlope = Sw;
    p.GutterWidth = Wg;
    return p;
}

TEST(CloggingInTheSump, EachTransverseGrateEdgeWorksOverItsOpenPart) {
    // Uniform section Sx = Sw = 0.05, grate 2 ft wide and 3 ft long: the depth
    // at the curb is T Sx, at the outer edge de = (T - W) Sx, the slope under
    // the grate Sx.
    const Project p = Gutter(0.05, 0);
    const double Sx = 0.05, W = 2, L = 3, Cw = 3;
    // Water beyond the outer edge (T 8 ft, de 0.3 ft), half clogged: each
    // transverse edge integrates its outer foot only; the outer edge is whole.
    const double de = (8 - W) * Sx;
    EXPECT_NEAR(GrateWeirCapacitySag(p, Cw, W, L, Sx, 8, 0.5),
                2 * EndWeirFlow(W / 2, Sx, de, Cw) + Cw * L * std::pow(de, 1.5), 1e-12);
    // Water short of the outer edge (T 1.5 ft): the edges run over the spread
    // less the clogged 1 ft; clogged beyond the water, they take nothing.
    EXPECT_NEAR(GrateWeirCapacitySag(p, Cw, W, L, Sx, 1.5, 0.5), 2 * EndWeirFlow(0.5, Sx, 0, Cw), 1e-12);
    EXPECT_EQ(GrateWeirCapacitySag(p, Cw, W, L, Sx, 1.5, 0.9), 0.0);
    // The orifice loses the clogged fraction of its area.
    for (const double T : {1.5, 8.0}) {
        EXPECT_NEAR(GrateOrificeCapacitySag(p, 2, 0.67, W, L, Sx, T, 0.5),
                    0.5 * GrateOrificeCapacitySag(p, 2, 0.67, W, L, Sx, T), 1e-12) << T;
    }
}

TEST(CloggingInTheSump, ACurbOpeningWorksAsTheCleanOpeningOfItsOpenLengthInEveryRegime) {
    // Depressed: Sx 0.02, Sw 0.08 over 1 ft; h 0.5 ft, so the weir holds to the
    // depth 0.5 + 2 x 1 x 0.06 = 0.62 ft (T 28 ft), the orifice from 0.7 ft (T 32 ft).
    const Project p = Gutter(0.08, 1);
    const double Sx = 0.02, h = 0.5, Lc = 10, cc = 0.3;
    for (const double T : {10.0, 30.0, 40.0}) {
        EXPECT_EQ(CurbOpeningCapacitySag(p, Lc, h, Sx, T, cc), CurbOpeningCapacitySag(p, (1 - cc) * Lc, h, Sx, T)) << T;
    }
    // By hand, weir: 2.3 ((1 - cc) Lc + 1.8 Wg) (T Sx)^1.5; the depression term is not clogged.
    EXPECT_NEAR(CurbOpeningCapacitySag(p, Lc, h, Sx, 10, cc), 2.3 * (7 + 1.8) * std::pow(0.2, 1.5), 1e-12);
    // Orifice: 5.38 (1 - cc) Lc h (d - h/2)^0.5, d = 40 x 0.02 + 0.06.
    EXPECT_NEAR(CurbOpeningCapacitySag(p, Lc, h, Sx, 40, cc), 5.38 * 7 * 0.5 * std::sqrt(0.86 - 0.25), 1e-12);
    // A slot over its length, as weir and orifice.
    for (const double T : {1.0, 12.0})
        EXPECT_EQ(SlottedDrainCapacitySag(p, 20, 0.15, Sx, T, 0.4), SlottedDrainCapacitySag(p, 12, 0.15, Sx, T)) << T;
}

TEST(CloggingInTheSump, ACombinationIsCloggedPartByPartOrIsItsCurbOpening) {
    const Project p = Gutter(0.08, 2);
    const double Sx = 0.02, L = 3, W = 2, h = 0.5, cg = 0.5, cc = 0.2;
    for (const double T : {4.0, 8.0, 20.0}) {
        for (const double Lc : {3.0, 3.3}) {
            SCOPED_TRACE(T + Lc);
            double weir = GrateWeirCapacitySag(p, 3.0, W, L, Sx, T, cg);
            if (Lc > L) weir += CurbOpeningCapacitySag(p, Lc - L, h, Sx, T, cc);
            const double orifice =
                GrateOrificeCapacitySag(p, 3, 0.67, W, L, Sx, T, cg) + CurbOpeningCapacitySag(p, Lc, h, Sx, T, cc);
            EXPECT_EQ(CombinationCapacitySag(p, 3, L, W, Lc, h, Sx, T, cg, cc), std::min(weir, orifice));
            // Grate blocked: the curb opening alone, clogged once; cg plays no part.
            const double curb = CurbOpeningCapacitySag(p, Lc, h, Sx, T, cc);
            EXPECT_EQ(CombinationCapacitySag(p, 3, L, W, Lc, h, Sx, T, cg, cc, true), curb);
            EXPECT_EQ(CombinationCapacitySag(p, 3, L, W, Lc, h, Sx, T, 0.9, cc, true), curb);
        }
    }
}

TEST(CloggingInTheSump, TheEngineEntryPassesTheProjectsFractionsAndTheSwitch) {
    Project p = Gutter(0.03, 0);
    p.SumpGrateLength = 4;
    p.SumpGrateWidth = 2;
    p.SumpCurbLength = 4;
    p.SumpCurbHeight = 0.325;
    p.ClogGrateSag = 0.5;
    p.ClogCurbSag = 0.1;
    const double Sx = 0.03;
    EXPECT_EQ(SumpInletCapacity(p, 2, Sx, 6), GrateCapacitySag(p, 2, 4, 2, Sx, 6, 0.5));
    EXPECT_EQ(SumpInletCapacity(p, 8, Sx, 6), CurbOpeningCapacitySag(p, 4, 0.325, Sx, 6, 0.1));
    EXPECT_EQ(SumpInletCapacity(p, 9, Sx, 6), SlottedDrainCapacitySag(p, 4, 2, Sx, 6, 0.1));
    EXPECT_EQ(SumpInletCapacity(p, 12, Sx, 6), CombinationCapacitySag(p, 2, 4, 2, 4, 0.325, Sx, 6, 0.5, 0.1));
    p.ClogComboGrateBlocked = 1;
    EXPECT_EQ(SumpInletCapacity(p, 12, Sx, 6), CurbOpeningCapacitySag(p, 4, 0.325, Sx, 6, 0.1));
    EXPECT_EQ(SumpInletCapacity(p, 2, Sx, 6), GrateCapacitySag(p, 2, 4, 2, Sx, 6, 0.5));  // grates only
}

}  // namespace
}  // namespace vorla
