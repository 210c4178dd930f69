/*
 * Checks the sag (sump) inlet capacity routines against closed forms written out in each test: end
 * weir flow by Simpson's rule, grate weir and orifice, the regimes of a curb opening, slotted
 * drains, combination inlets, and FindSumpSpread, which inverts the capacity. Each test builds a
 * Project with Sump, which sets only the gutter and sump inlet dimensions, and turns it into a
 * GutterSection with Gutter at a chosen pavement cross slope. SumpInletCapacity picks the inlet
 * form by code; the codes used here are 1, 8, 9, 12 and 13, and codes outside the catalogue raise
 * InvalidInletTypeMessage.
 */
#include "hydraulics/SagInlet.h"

#include <gtest/gtest.h>

#include "../TestSupport.h"

#include <cmath>
#include <string>

#include "hydraulics/GutterFlow.h"
#include "engine/HydraulicEntries.h"
#include "hydraulics/InletCatalog.h"
#include "model/Error.h"

namespace vorla {
namespace {

using test::ExpectError;

// Sw and Wg are the gutter cross slope and width, L and W the sump grate length and width, Lc and
// h the curb opening length and height; every other Project field keeps its default.
Project Sump(double Sw, double Wg, double L, double W, double Lc, double h) {
    Project p;
    p.GutterCrossSlope = Sw;
    p.GutterWidth = Wg;
    p.SumpGrateLength = L;
    p.SumpGrateWidth = W;
    p.SumpCurbLength = Lc;
    p.SumpCurbHeight = h;
    return p;
}

// The gutter of a project made by Sump, at pavement cross slope Sx.
GutterSection Gutter(const Project& p, double Sx) { return GutterSectionOf(p, Sx); }

TEST(EndWeirFlow, SimpsonRuleOfTheEdge) {
    // Level edge: Cw X de^1.5 exactly.
    EXPECT_NEAR(EndWeirFlow(2, 0, 0.25, 3), 3 * 2 * std::pow(0.25, 1.5), 1e-14);
    // Sloping edge: the integral of Cw (de + x s)^1.5 within Simpson's accuracy.
    const double X = 2, s = 0.05, de = 0.1, Cw = 3;
    // The closed integral of Cw (de + x s)^1.5 from 0 to X; with de = 0.1, X s = 0.1 the edge
    // depth runs from 0.1 to 0.2.
    const double exact = Cw * (std::pow(de + X * s, 2.5) - std::pow(de, 2.5)) / (2.5 * s);
    EXPECT_NEAR(EndWeirFlow(X, s, de, Cw), exact, 1e-6);
    // A zero-length edge gives exactly zero, even at zero depth.
    EXPECT_EQ(EndWeirFlow(0, 0.05, 0, 3), 0.0);
}

TEST(GrateCapacitySag, WaterShortOfTheOuterEdge) {
    // Spread 1.5 ft against a 2 ft grate: de = 0, partial weir and orifice forms.
    const Project p = Sump(0.08, 2, 3, 2, 0, 0);
    // The spread of 1.5 ft stays inside the 2 ft gutter, so the curb depth is 1.5 * 0.08 = 0.12
    // and the water stops short of the grate's outer edge, leaving two wetted ends of 1.5 ft.
    const double d = 1.5 * 0.08;
    const double weir = GrateWeirCapacitySag(3.0, 3, 2, Gutter(p, 0.02), 1.5);
    EXPECT_NEAR(weir, 2 * EndWeirFlow(1.5, 0.08, 0, 3.0), 1e-14);
    const double orifice = GrateOrificeCapacitySag(1, 0.67, 3, 2, Gutter(p, 0.02), 1.5);
    // 64.4 is 2g in ft/s², taken on the mean depth d/2 of the wet triangle.
    EXPECT_NEAR(orifice, 2 * 0.67 * 1.5 * 0.9 * std::sqrt(64.4 * d / 2), 1e-12);
    // The grate's sag capacity is the smaller of its weir and orifice forms, and code 1 through
    // SumpInletCapacity gives the same value.
    EXPECT_EQ(GrateCapacitySag({1, 3, 2, 0, 0}, Gutter(p, 0.02), 1.5), std::min(weir, orifice));
    EXPECT_EQ(SumpInletCapacity(p, 1, 0.02, 1.5), GrateCapacitySag({1, 3, 2, 0, 0}, Gutter(p, 0.02), 1.5));
}

TEST(GrateCapacitySag, SubmergedGrate) {
    const Project p = Sump(0.08, 2, 2, 3, 0, 0);
    const double T = 10, Sx = 0.02;
    // T = 10 runs past the gutter: d = 8 * 0.02 + 2 * 0.08 = 0.32; s = (0.16 + 0.02) / 3 = 0.06 is
    // the mean slope across the 3 ft grate; de = 0.32 - 0.18 = 0.14 is the depth at its outer
    // edge.
    const double d = (T - 2) * Sx + 2 * 0.08;
    const double s = (0.08 * 2 + 1 * Sx) / 3;
    const double de = d - 3 * s;
    // Two sloping ends plus the 2 ft outer edge at depth de.
    EXPECT_NEAR(GrateWeirCapacitySag(3.0, 2, 3, Gutter(p, Sx), T),
                2 * EndWeirFlow(3, s, de, 3.0) + 3.0 * 2 * std::pow(de, 1.5), 1e-12);
    // The orifice works on the mean depth (0.14 + 0.32) / 2 = 0.23.
    EXPECT_NEAR(GrateOrificeCapacitySag(4, 0.67, 2, 3, Gutter(p, Sx), T),
                3 * 0.67 * 2 * 0.35 * std::sqrt(64.4 * (de + d) / 2), 1e-12);
    // Zero spread, zero capacity.
    EXPECT_EQ(GrateCapacitySag({4, 2, 3, 0, 0}, Gutter(p, Sx), 0), 0.0);
}

TEST(CurbOpeningCapacitySag, Regimes) {
    // Uniform section (Sx >= Sw): dw = h and the weir has no depressed width.
    const Project u = Sump(0.02, 2, 0, 0, 10, 0.25);
    // Sx = 0.03125 exceeds Sw = 0.02, so the section is uniform; T = 8 gives d = 0.25, exactly the
    // opening height.
    const double Sx = 0.03125;
    EXPECT_NEAR(CurbOpeningCapacitySag(10, 0.25, Gutter(u, Sx), 8),  // d = 0.25 = dw: weir
                2.3 * 10 * std::pow(8 * Sx, 1.5), 1e-12);
    // The orifice regime starts at d = 1.4 h = 0.35, that is T = 11.2, on the head above the
    // opening's mid-height h / 2 = 0.125.
    const double dOrifice = 1.4 * 0.25;
    const double Torifice = dOrifice / Sx;
    const double orifice = 5.38 * 10 * 0.25 * std::sqrt(dOrifice - 0.125);
    EXPECT_NEAR(CurbOpeningCapacitySag(10, 0.25, Gutter(u, Sx), Torifice), orifice, 1e-9);
    // Just below the boundary the result stays within 1e-6, so the capacity is continuous there.
    EXPECT_NEAR(CurbOpeningCapacitySag(10, 0.25, Gutter(u, Sx), Torifice - 1e-7), orifice, 1e-6);
    // Half way through the transition: the mean of the weir at dw and the orifice at 1.4 h.
    const double weirAtDw = 2.3 * 10 * std::pow(0.25, 1.5);
    // T = 9.6 gives d = 0.3, midway between 0.25 and 0.35.
    EXPECT_NEAR(CurbOpeningCapacitySag(10, 0.25, Gutter(u, Sx), (0.25 + dOrifice) / 2 / Sx),
                (weirAtDw + orifice) / 2, 1e-9);

    // Depressed gutter: the weir counts 1.8 times the depressed width.
    const Project g = Sump(0.08, 2, 0, 0, 10, 0.5);
    // The expected weir depth is T * Sx (8 * 0.02 = 0.16, and 1.5 * 0.02 = 0.03 below), and the
    // depressed width term uses the smaller of T and the 2 ft gutter width.
    EXPECT_NEAR(CurbOpeningCapacitySag(10, 0.5, Gutter(g, 0.02), 8), 2.3 * (10 + 1.8 * 2) * std::pow(0.16, 1.5),
                1e-12);
    EXPECT_NEAR(CurbOpeningCapacitySag(10, 0.5, Gutter(g, 0.02), 1.5), 2.3 * (10 + 1.8 * 1.5) * std::pow(0.03, 1.5),
                1e-12);
    // Deep water: orifice on the depth at the curb.
    const double d = (40 - 2) * 0.02 + 0.16;
    // At T = 40, d = 38 * 0.02 + 0.16 = 0.92, and the head is d - h/2 = 0.67.
    EXPECT_NEAR(CurbOpeningCapacitySag(10, 0.5, Gutter(g, 0.02), 40), 5.38 * 10 * 0.5 * std::sqrt(d - 0.25),
                1e-12);
}

TEST(SlottedDrainCapacitySag, SmallerOfWeirAndOrifice) {
    const Project p = Sump(0.08, 2, 20, 0.15, 0, 0);
    // At T = 1 the water stays in the gutter and the slot acts as a weir over its 20 ft length.
    const double shallow = 1.0 * 0.08;  // T = 1
    EXPECT_NEAR(SumpInletCapacity(p, 9, 0.02, 1), 3.0 * 20 * std::pow(shallow, 1.5), 1e-12);
    // At T = 12, d = 0.36, and the slot acts as an orifice over its 0.15 by 20 ft area.
    const double deep = 10 * 0.02 + 0.16;  // T = 12
    EXPECT_NEAR(SumpInletCapacity(p, 9, 0.02, 12), 6.42 * std::sqrt(deep) * 0.15 * 20, 1e-12);
    EXPECT_EQ(SumpInletCapacity(p, 9, 0.02, 0), 0.0);
}

TEST(CombinationCapacitySag, CurbBeyondTheGrate) {
    const double Sx = 0.02, T = 8;
    // The curb lengths are shorter than, equal to and longer than the 3 ft grate, so the weir adds
    // a curb term only for 6.0 (over 3 ft) while the orifice always adds the full curb.
    for (double Lc : {1.5, 3.0, 6.0}) {
        const Project p = Sump(0.08, 2, 3, 2, Lc, 0.5);
        double weir = GrateWeirCapacitySag(3.0, 3, 2, Gutter(p, Sx), T);
        if (Lc > 3) weir += CurbOpeningCapacitySag(Lc - 3, 0.5, Gutter(p, Sx), T);
        const double orifice =
            GrateOrificeCapacitySag(3, 0.67, 3, 2, Gutter(p, Sx), T) + CurbOpeningCapacitySag(Lc, 0.5, Gutter(p, Sx), T);
        EXPECT_NEAR(SumpInletCapacity(p, 13, Sx, T), std::min(weir, orifice), 1e-12) << Lc;
    }
}

TEST(SumpInletCapacity, CodesOutsideTheCatalogue) {
    const Project p = Sump(0.08, 2, 3, 2, 3, 0.5);
    // Codes below, between and far above the catalogue all fail the same way.
    for (int code : {0, 10, 18, 200})
        ExpectError([&p, code] { SumpInletCapacity(p, code, 0.02, 5); }, InvalidInletTypeMessage());
    ExpectError([&p] { FindSumpSpread(p, 10, 0.02, 1); }, InvalidInletTypeMessage());
}

TEST(FindSumpSpread, InvertsTheCapacity) {
    struct Case { int code; double L, W, Lc, h, Q; };
    // One case for each form: grate, curb opening, slotted drain and combination, each with a
    // target flow Q in cfs.
    for (const Case c : {Case{1, 3, 2, 0, 0, 2}, Case{8, 0, 0, 10, 0.5, 4}, Case{9, 20, 0.15, 0, 0, 6},
                         Case{12, 2, 2, 4, 0.5, 3}}) {
        const Project p = Sump(0.08, 2, c.L, c.W, c.Lc, c.h);
        const double T = FindSumpSpread(p, c.code, 0.02, c.Q);
        EXPECT_GT(T, 0);
        EXPECT_LT(T, 50);
        // The spread found gives back Q within 0.001 cfs.
        EXPECT_LT(std::fabs(SumpInletCapacity(p, c.code, 0.02, T) - c.Q), 0.001) << c.code;
    }
}

TEST(FindSumpSpread, ZeroFlowAndTooMuchFlow) {
    const Project p = Sump(0.08, 2, 3, 2, 0, 0);
    const double T = FindSumpSpread(p, 1, 0.02, 0);
    EXPECT_GT(T, 0);  // the bisection stops once the capacity is below 0.001 cfs
    EXPECT_LT(T, 0.5);
    EXPECT_LT(SumpInletCapacity(p, 1, 0.02, T), 0.001);
    // No spread carries 1000 cfs through this grate, so the search reports that it did not
    // converge.
    ExpectError([&p] { FindSumpSpread(p, 1, 0.02, 1000); }, "iterration not converge in FindSumpSpread");
}

}  // namespace
}  // namespace vorla
