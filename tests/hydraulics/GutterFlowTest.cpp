/*
 * Checks gutter-flow hydraulics. SpreadFromDischarge finds the spread T that carries a discharge
 * over a pavement of cross slope Sx, with an optional gutter strip of slope Sw and width Wg: a
 * uniform section must match the closed form, and a composite one is solved by bisection to 0.01
 * cfs. The Hyd* helpers and the curb-depth, equivalent-slope and flat-deck functions raise named
 * errors instead of returning infinity or NaN. The local formulas CompositeQ, UniformT and FlatT
 * rebuild the expected values independently of the code under test.
 */
#include "hydraulics/GutterFlow.h"

#include <gtest/gtest.h>

#include "engine/HydraulicEntries.h"

#include "../TestSupport.h"

#include <cmath>
#include <string>

#include "model/Error.h"

namespace vorla {
namespace {

using test::ExpectError;

// Discharge of the composite section at spread T, from the element sum.
double CompositeQ(double T, double S, double Sx, double Sw, double Wg, double n) {
    // This is the pavement depth at the gutter edge; the curb depth d adds the rise across the
    // strip, Sw * Wg.
    const double dp = (T - Wg) * Sx;
    const double d = Sw * Wg + dp;
    // The sum has two elements: the gutter wedge between depths dp and d on slope Sw, and the
    // pavement triangle of depth dp on slope Sx. Each scales as depth^(8/3) over its slope.
    return 0.56 / n * std::sqrt(S) *
           ((std::pow(d, 8.0 / 3) - std::pow(dp, 8.0 / 3)) / Sw + std::pow(dp, 8.0 / 3) / Sx);
}

double UniformT(double Q, double S, double Sc, double n) {
    // This inverts Q = 0.56 / n sqrt(S) Sc^(5/3) T^(8/3) for T, which gives the exponents 3/8 =
    // 0.375 and 5/8 = 0.625.
    return std::pow(Q * n / (0.56 * std::sqrt(S)), 0.375) / std::pow(Sc, 0.625);
}

TEST(SpreadFromDischarge, ZeroFlowGivesZeroSpread) {
    // Zero discharge returns exactly 0, with or without a gutter strip.
    EXPECT_EQ(SpreadFromDischarge(0, 0.01, 0.02, 0.02, 0, 0.016, kMinimumSlope), 0.0);
    EXPECT_EQ(SpreadFromDischarge(0, 0.01, 0.02, 0.08, 2, 0.016, kMinimumSlope), 0.0);
}

TEST(SpreadFromDischarge, UniformSectionIsTheClosedForm) {
    struct Case { double Q, S, Sx, n; };
    for (const Case c : {Case{1.8, 0.01, 0.02, 0.016}, Case{2.5, 0.005, 0.025, 0.013},
                         Case{40, 0.08, 0.04, 0.02}}) {
        // With Wg = 0 the gutter slope of 0.08 is passed but has no effect, and the result must
        // match the closed form to 1e-9.
        EXPECT_NEAR(SpreadFromDischarge(c.Q, c.S, c.Sx, 0.08, 0, c.n, kMinimumSlope),
                    UniformT(c.Q, c.S, c.Sx, c.n), 1e-9)
            << c.Q;
    }
}

TEST(SpreadFromDischarge, CompositeSectionCarriesTheDischarge) {
    struct Case { double Q, S, Sx, Sw, Wg; };
    for (const Case c : {Case{1.77, 0.01, 0.02, 0.0616667, 2}, Case{10, 0.02, 0.02, 0.0833, 2},
                         Case{3, 0.04, 0.03, 0.09, 1.5}}) {
        // The bisection only promises the discharge to within 0.01 cfs, so the check goes back
        // through CompositeQ instead of comparing T.
        const double T = SpreadFromDischarge(c.Q, c.S, c.Sx, c.Sw, c.Wg, 0.016, kMinimumSlope);
        EXPECT_GT(T, c.Wg);
        EXPECT_LT(std::fabs(CompositeQ(T, c.S, c.Sx, c.Sw, c.Wg, 0.016) - c.Q), 0.01) << c.Q;
    }
}

TEST(SpreadFromDischarge, FlowInsideTheGutterStripIsTheUniformSpreadAtTheGutterSlope) {
    // 0.05 cfs fills less than the 2 ft strip, so the whole flow lies in one triangle of slope Sw
    // = 0.08.
    const double T = SpreadFromDischarge(0.05, 0.02, 0.02, 0.08, 2, 0.016, kMinimumSlope);
    EXPECT_NEAR(T, UniformT(0.05, 0.02, 0.08, 0.016), 1e-12);
    EXPECT_LE(T, 2.0);
}

TEST(SpreadFromDischarge, GutterFlatterThanPavementIsRaisedToIt) {
    // Sw < Sx: the section is uniform at Sx, the bisection lands near T1.
    const double T1 = UniformT(3, 0.01, 0.03, 0.016);
    // Sw = 0.01 is below Sx = 0.03, so T must satisfy CompositeQ with Sw replaced by 0.03. It must
    // also land within 0.01 ft of the uniform T1.
    const double T = SpreadFromDischarge(3, 0.01, 0.03, 0.01, 2, 0.016, kMinimumSlope);
    EXPECT_LT(std::fabs(CompositeQ(T, 0.01, 0.03, 0.03, 2, 0.016) - 3), 0.01);
    EXPECT_NEAR(T, T1, 0.01);
}

TEST(SpreadFromDischarge, SlopeIsFlooredAtTheMinimumByMagnitude) {
    // Zero, smaller and negative slopes all give the spread of S = 0.003, so the floor acts on
    // |S|. A slope of 0.0031 is above the floor and changes the result.
    const double atMin = SpreadFromDischarge(1, 0.003, 0.02, 0.08, 2, 0.016, kMinimumSlope);
    for (double S : {0.0, 0.001, -0.002, 0.0029999})
        EXPECT_EQ(SpreadFromDischarge(1, S, 0.02, 0.08, 2, 0.016, kMinimumSlope), atMin) << S;
    EXPECT_NE(SpreadFromDischarge(1, 0.0031, 0.02, 0.08, 2, 0.016, kMinimumSlope), atMin);
    // The flat bridge floor is much lower.
    EXPECT_GT(SpreadFromDischarge(1, 0, 0.02, 0.08, 2, 0.016, kFlatBridgeMinimumSlope), atMin);
}

TEST(SpreadFromDischarge, LevelPavementGivesTheSentinel) {
    // A level pavement with Sx = 0 returns the 1e10 sentinel instead of raising an error, whatever
    // the gutter width.
    EXPECT_EQ(SpreadFromDischarge(1, 0.01, 0, 0, 0, 0.016, kMinimumSlope), 1e10);
    EXPECT_EQ(SpreadFromDischarge(1, 0.01, 0, 0, 2, 0.016, kMinimumSlope), 1e10);
}

TEST(SpreadFromDischarge, Failures) {
    // A discharge the bisection cannot resolve to 0.01 cfs in 100 midpoints.
    ExpectError([] { SpreadFromDischarge(1e16, 0.01, 0.02, 0.08, 2, 0.016, kMinimumSlope); },
                "Iteration not converge within 100 cycles!");
    // A negative Sx with Wg = 0, and in the next call a negative discharge, both lead to a
    // fractional power of a negative number.
    ExpectError([] { SpreadFromDischarge(2, 0.01, -0.02, 0.02, 0, 0.016, kMinimumSlope); },
                "Error in x^y with x negative and y not an integer");
    ExpectError([] { SpreadFromDischarge(-1, 0.01, 0.02, 0.02, 0, 0.016, kMinimumSlope); },
                "Error in x^y with x negative and y not an integer");
    // Zero slope with no floor: n / 0.56 / 0^0.5.
    ExpectError([] { SpreadFromDischarge(1, 0, 0.02, 0.02, 0, 0.016, 0); }, "Division by zero");
    // With n = 1e300 the product Q n goes past the double range.
    ExpectError([] { SpreadFromDischarge(1e300, 0.01, 0.02, 0.02, 0, 1e300, kMinimumSlope); },
                "Floating point overflow");
}

TEST(GuardedArithmetic, NoInfinityOrNaNLeaves) {
    struct Case { double (*call)(); const char* message; };
    // Each call must throw its message, so none can hand back infinity or NaN. Even 0 / -0.0
    // counts as a division by zero, and HydSqrt refuses a tiny negative number.
    const Case cases[] = {
        {[] { return HydDivide(1, 0); }, "Division by zero"},
        {[] { return HydDivide(0, -0.0); }, "Division by zero"},
        {[] { return HydDivide(1e300, 1e-300); }, "Floating point overflow"},
        {[] { return HydPower(1e300, 2); }, "Floating point overflow"},
        {[] { return HydSqrt(-1e-9); }, "Invalid floating point operation"},
        {[] { return HydChecked(std::nan("")); }, "Invalid floating point operation"},
        {[] { return SpreadFromCurbDepth(1e308, 1e-300, 0.08, 2); }, "Floating point overflow"},
        {[] { return CurbDepthFromSpread(1e308, 1e308, 0.08, 2); }, "Floating point overflow"},
        {[] { return EquivalentCrossSlope(0.02, 0, 2, 8); }, "Division by zero"},
        {[] { return FlatDeckSpread(1e300, 1e-100, 0.08, 0, 1, 1e300); }, "Floating point overflow"},
    };
    // SCOPED_TRACE(i) names the failing row, since the lambdas carry no label of their own.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        ExpectError(cases[i].call, cases[i].message);
    }
    // A zero numerator or zero base is allowed and gives 0.
    EXPECT_EQ(HydDivide(0, 2), 0.0);
    EXPECT_EQ(HydPower(0, 2.5), 0.0);
}

TEST(GutterSpread, ReadsTheProjectGutter) {
    Project p;
    p.GutterCrossSlope = 0.08;
    p.GutterWidth = 2;
    p.ManningN = 0.016;
    // GutterSpread takes Sw, Wg and n from the Project, and Q, S, Sx and the minimum slope from
    // its arguments. GutterSectionOf bundles the same Project fields with a given Sx.
    EXPECT_EQ(GutterSpread(p, 2, 0.01, 0.02, kMinimumSlope),
              SpreadFromDischarge(2, 0.01, 0.02, 0.08, 2, 0.016, kMinimumSlope));
    EXPECT_EQ(SpreadFromDischarge(GutterSectionOf(p, 0.02), 2, 0.01, kMinimumSlope),
              SpreadFromDischarge(2, 0.01, 0.02, 0.08, 2, 0.016, kMinimumSlope));
}

TEST(CurbDepth, DepthAndSpreadAreInverses) {
    struct Case { double T, Sx, Sw, Wg, d; };
    for (const Case c : {Case{8, 0.02, 0.08, 2, 0.28}, Case{1.5, 0.02, 0.08, 2, 0.12},
                         Case{2, 0.02, 0.08, 2, 0.16}, Case{9, 0.025, 0.025, 0, 0.225}}) {
        // Once T reaches Wg, d = T Sx + Wg (Sw - Sx), for example 8 * 0.02 + 2 * 0.06 = 0.28.
        // Inside the strip d = T Sw, so 1.5 * 0.08 = 0.12.
        const double d = CurbDepthFromSpread(c.T, c.Sx, c.Sw, c.Wg);
        EXPECT_NEAR(d, c.d, 1e-12) << c.T;
        EXPECT_NEAR(SpreadFromCurbDepth(d, c.Sx, c.Sw, c.Wg), c.T, 1e-12) << c.T;
    }
    // With Sx = 0 and no gutter, a depth cannot be turned back into a spread.
    ExpectError([] { SpreadFromCurbDepth(0.1, 0, 0.08, 0); }, "Division by zero");
}

TEST(EquivalentCrossSlope, Limits) {
    // A spread at or inside the strip returns Sw exactly, and with Wg = 0 the result is Sx.
    EXPECT_EQ(EquivalentCrossSlope(0.02, 0.08, 2, 2), 0.08);    // T = Wg
    EXPECT_EQ(EquivalentCrossSlope(0.02, 0.08, 2, 1.2), 0.08);  // inside the strip
    EXPECT_NEAR(EquivalentCrossSlope(0.02, 0.08, 0, 7), 0.02, 1e-15);
    // Below, a uniform section of slope Se carries (T Se)^(8/3) / Se times 0.56 / n sqrt(S). With
    // S = 1 and n = 0.56 that factor is 1, so both sides compare directly.
    const double Se = EquivalentCrossSlope(0.02, 0.08, 2, 8);
    EXPECT_GT(Se, 0.02);
    EXPECT_LT(Se, 0.08);
    // A uniform section at Se carries the composite discharge at the same spread.
    EXPECT_NEAR(std::pow(8 * Se, 8.0 / 3) / Se, CompositeQ(8, 1, 0.02, 0.08, 2, 0.56), 1e-12);
}

double FlatT(double Q, double n, double Ld, double Se) {
    // This is the reference flat-deck spread from Q n, drainage length Ld and equivalent slope Se,
    // using the same exponents the code is held to within 1e-9.
    const double Cf = std::pow(Q * n, 0.67) * std::pow(Ld, 0.33) / 1.023;
    return std::pow(Cf / std::pow(Se, 1.44), 0.474);
}

TEST(FlatDeck, ZeroFlowGivesZeroSpread) {
    EXPECT_EQ(FlatDeckSpread(0, 0.02, 0.08, 2, 0.016, 100), 0.0);
    EXPECT_EQ(FlatDeckInletSpread(0, 0.02, 0.08, 2, 0.016, 100, 6), 0.0);
    EXPECT_EQ(FlatSpread(0, 0.02, 0.08, 2, 0.016, 100, 6), 0.0);
    // A negative discharge also gives 0.
    EXPECT_EQ(FlatSpread(-1, 0.02, 0.08, 2, 0.016, 100, 6), 0.0);
}

TEST(FlatDeck, NarrowGutterReturnsTheStartingSpread) {
    // A gutter 0.0005 ft wide is narrow enough that the deck spread stays at its starting value,
    // FlatT with Se = Sx = 0.02.
    EXPECT_NEAR(FlatDeckSpread(1, 0.02, 0.08, 0.0005, 0.016, 100), FlatT(1, 0.016, 100, 0.02),
                1e-9);
    // This is the starting spread of the inlet variant, a regression in Sx, n, Ld, the perimeter P
    // = 6 and Q.
    const double T0 = 6.119 * std::pow(0.02, 0.09836) * std::pow(0.016, 1.0984) *
                      std::pow(100, 0.541) * std::pow(6, 1.639) / std::pow(1, 0.541);
    EXPECT_NEAR(FlatDeckInletSpread(1, 0.02, 0.08, 0.0005, 0.016, 100, 6), T0, 1e-9);
}

TEST(FlatDeck, IterationSettlesOnItsOwnEquivalentSlope) {
    const double T = FlatDeckSpread(2, 0.02, 0.08, 1, 0.016, 300);
    EXPECT_GT(T, 1);
    // T is a fixed point: feeding its own equivalent slope back into FlatT reproduces it to 0.01
    // ft.
    EXPECT_NEAR(T, FlatT(2, 0.016, 300, EquivalentCrossSlope(0.02, 0.08, 1, T)), 0.01);
}

TEST(FlatDeck, InletIterateInsideTheGutterTakesTheGutterSlope) {
    // The perimeter regression starts beyond the 1 ft gutter, the next
    // iterate falls inside it: all flow in the strip, no negative depth.
    const double T = FlatDeckInletSpread(0.05, 0.02, 0.08, 1, 0.016, 20, 2);
    // The result lies inside the 1 ft strip, where Se is the gutter slope 0.08.
    EXPECT_LT(T, 1);
    EXPECT_NEAR(T, FlatT(0.05, 0.016, 20, 0.08), 1e-9);
}

TEST(FlatDeck, FlatSpreadIsTheSmaller) {
    for (double P : {1.0, 3.0, 8.0}) {
        const double deck = FlatDeckSpread(1, 0.02, 0.08, 1, 0.016, 200);
        const double inlet = FlatDeckInletSpread(1, 0.02, 0.08, 1, 0.016, 200, P);
        // For each perimeter from 1 to 8, FlatSpread returns exactly the smaller of the two
        // spreads.
        EXPECT_EQ(FlatSpread(1, 0.02, 0.08, 1, 0.016, 200, P), std::min(deck, inlet)) << P;
    }
}

}  // namespace
}  // namespace vorla
