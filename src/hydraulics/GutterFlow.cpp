#include "hydraulics/GutterFlow.h"

#include <cmath>

#include "model/Error.h"
#include "model/MathUtil.h"

namespace vorla {

namespace {

// References: HEC-22 is FHWA's Urban Drainage Design Manual, 4th edition
// (2024, FHWA-HIF-24-006), chapter on roadway and gutter flow; HEC-21 is
// FHWA's Design of Bridge Deck Drainage (1993, FHWA-SA-92-010). Where the
// 4th edition's equation number is not given, the equation is named as the
// manual names it; "3rd ed." numbers are those of the 2009 edition.

// Manning's equation integrated over the triangular section (Izzard), HEC-22
// "gutter flow, conventional triangular section" (3rd ed. Eq. 4-2):
// Q = (Ku/n) Sx^(5/3) S^(1/2) T^(8/3), Ku = 0.56 in US units.
constexpr double kIzzard = 0.56;
constexpr double kEightThirds = 8.0 / 3.0;     // exponent of depth in the triangular element
constexpr double kFlatSlopeLimit = 1e-10;      // cross slope taken as level
constexpr double kLevelSpread = 1e10;          // spread of a level section
constexpr double kFiniteSpreadLimit = 1e9;     // spreads beyond this are the level sentinel
constexpr double kDischargeTolerance = 0.01;   // cfs, composite bisection
constexpr int kIterationLimit = 100;
constexpr double kSpreadTolerance = 0.01;      // ft, flat-deck iteration
constexpr double kNarrowGutter = 0.001;        // ft, a flat-deck gutter narrower is ignored

// Flat-deck regressions for a zero-grade deck, HEC-21 (zero-gradient bridge
// decks: the spread from the drained length, and the spread at an inlet from
// its weir perimeter). Fitted constants, kept as published.
constexpr double kFlatCfDivisor = 1.023;
constexpr double kFlatQnExponent = 0.67;
constexpr double kFlatLdExponent = 0.33;
constexpr double kFlatSlopeExponent = 1.44;
constexpr double kFlatSpreadExponent = 0.474;
constexpr double kInletRegression = 6.119;
constexpr double kInletSxExponent = 0.09836;
constexpr double kInletNExponent = 1.0984;
constexpr double kInletLdExponent = 0.541;
constexpr double kInletPExponent = 1.639;
constexpr double kInletQExponent = 0.541;

// Discharge factor of the composite section at curb depth d and depth d' at
// the gutter's outer edge: the gutter element plus the pavement element.
// HEC-22 "composite gutter sections" (3rd ed. Eq. 4-4), as the sum of
// two triangular elements Q = Qw + Qs, each by the Izzard form.
double CompositeConveyance(double d, double dPrime, double Sx, double Sw) {
    const double d83 = HydPower(d, kEightThirds);
    const double dp83 = HydPower(dPrime, kEightThirds);
    return HydChecked(HydDivide(d83 - dp83, Sw) + HydDivide(dp83, Sx));
}

// Uniform-section spread (K * Q)^(3/8) / Sc^(5/8), or the level sentinel:
// the Izzard form solved for T (HEC-22, triangular section, 3rd ed. Eq. 4-2).
double UniformSpread(double KQ, double Sc) {
    if (std::fabs(Sc) < kFlatSlopeLimit) return kLevelSpread;
    return HydDivide(HydPower(KQ, 0.375), HydPower(Sc, 0.625));
}

double FlatCf(double Q, double n, double Ld) {
    return HydDivide(HydChecked(HydPower(HydChecked(Q * n), kFlatQnExponent) *
                                HydPower(Ld, kFlatLdExponent)),
                     kFlatCfDivisor);
}

double FlatSpreadForSlope(double Cf, double Se) {
    return HydPower(HydDivide(Cf, HydPower(Se, kFlatSlopeExponent)), kFlatSpreadExponent);
}

// Fixed-point iteration of the flat-deck spread from T0 with the given
// equivalent-slope rule; shared by both flat-deck functions. HEC-21 applies its
// regressions to a uniform deck; a gutter is taken in through the equivalent
// cross slope of the composite section (a departure of this method).
template <typename SlopeRule>
double IterateFlatSpread(double T0, double Cf, SlopeRule equivalentSlope) {
    double Tc = T0;
    double Tn = T0;
    int counter = 0;
    double change = 0;
    do {
        ++counter;
        const double prev = Tc;
        Tn = FlatSpreadForSlope(Cf, equivalentSlope(Tc));
        change = std::fabs(Tn - prev);
        if (change > kSpreadTolerance) Tc = Tn;
    } while (change > kSpreadTolerance && counter <= kIterationLimit);
    if (counter > kIterationLimit) ReportError("Flat spread not converge after 100 cycles");
    return Tn;
}

}  // namespace

double CompositeFrontalRatio(double T, double Sx, double Sw, double Wg) {
    const double dPrime = (T - Wg) * Sx;
    const double d = Sw * Wg + dPrime;
    const double dp83 = HydPower(dPrime, kEightThirds);
    const double ratio =
        HydDivide(HydDivide(HydChecked(dp83 * Sw), Sx), HydPower(d, kEightThirds) - dp83);
    return HydDivide(1.0, 1.0 + ratio);
}

void RaiseNotFinite(double x) {
    if (std::isinf(x)) ReportError("Floating point overflow");
    ReportError("Invalid floating point operation");
}

void RaiseDivisionByZero() { ReportError("Division by zero"); }

void RaiseInvalidOperation() { ReportError("Invalid floating point operation"); }

// HEC-22 gutter flow: the uniform section directly, the composite section by
// bisection on T of Q(T) = Qw + Qs (3rd ed. Eq. 4-2 and 4-4; the manual solves
// the composite section by trial with the frontal flow ratio Eo, which gives
// the same Q(T)).
double SpreadFromDischarge(double Q, double S, double Sx, double Sw, double Wg, double n,
                           double Smin) {
    if (Sw < Sx) Sw = Sx;  // the gutter is never flatter than the pavement
    if (std::fabs(S) < Smin) S = Smin;
    const double K = HydDivide(HydDivide(n, kIzzard), HydPower(S, 0.5));
    const double KQ = HydChecked(K * Q);
    const double T1 = UniformSpread(KQ, Sx);
    const double T2 = UniformSpread(KQ, Sw);
    if (Wg == 0.0 || (T1 > kFiniteSpreadLimit && T2 > kFiniteSpreadLimit)) return T1;
    if (T2 <= Wg) return T2;  // the flow stays inside the gutter strip

    double lo = Wg;
    double hi = T1;
    double T = 0;
    double Qc = 0;
    int counter = 0;
    do {
        ++counter;
        T = (lo + hi) / 2;
        const double dPrime = (T - Wg) * Sx;
        const double d = Sw * Wg + dPrime;
        Qc = HydDivide(CompositeConveyance(d, dPrime, Sx, Sw), K);
        if (Qc > Q) hi = T;
        else lo = T;
    } while (std::fabs(Qc - Q) >= kDischargeTolerance && counter <= kIterationLimit);
    if (counter > kIterationLimit) ReportError("Iteration not converge within 100 cycles!");
    return T;
}

double SpreadFromDischarge(const GutterSection& g, double Q, double S, double Smin) {
    return SpreadFromDischarge(Q, S, g.Sx, g.Sw, g.Wg, g.n, Smin);
}

// Depth at the curb, d = T Sx, plus the gutter depression a = Wg (Sw - Sx)
// where there is one (HEC-22, gutter flow depth and spread geometry).
double CurbDepthFromSpread(double T, double Sx, double Sw, double Wg) {
    if (T > Wg) return HydChecked((T - Wg) * Sx + Wg * Sw);
    return HydChecked(T * Sw);
}

double SpreadFromCurbDepth(double d, double Sx, double Sw, double Wg) {
    if (d > Sw * Wg) return HydChecked(Wg + HydDivide(HydChecked(d - Sw * Wg), Sx));
    return HydDivide(d, Sw);
}

// The slope of the uniform section of the same discharge at the same spread:
// Se = (K_composite / T^(8/3))^(3/5). HEC-22's equivalent cross slope for curb
// openings (3rd ed. Eq. 4-24, Se = Sx + S'w Eo) is the same idea written with
// the frontal flow ratio; this form is used by the flat-deck iteration and the
// flat bridge calculator, and differs from it in the last digits.
double EquivalentCrossSlope(double Sx, double Sw, double Wg, double T) {
    if (T <= Wg) return Sw;
    const double dPrime = (T - Wg) * Sx;
    const double d = Sw * Wg + dPrime;
    return HydPower(
        HydDivide(CompositeConveyance(d, dPrime, Sx, Sw), HydPower(T, kEightThirds)), 0.6);
}

// HEC-21 zero-gradient deck: T = (Cf / Se^1.44)^0.474 with
// Cf = (Q n)^0.67 Ld^0.33 / 1.023.
double FlatDeckSpread(double Q, double Sx, double Sw, double Wg, double n, double Ld) {
    if (Q <= 0) return 0;  // no flow, no spread
    const double Cf = FlatCf(Q, n, Ld);
    const double T0 = FlatSpreadForSlope(Cf, Sx);
    if (Wg < kNarrowGutter || T0 < Wg) return T0;
    return IterateFlatSpread(T0, Cf, [&](double Tc) { return EquivalentCrossSlope(Sx, Sw, Wg, Tc); });
}

// HEC-21 zero-gradient deck, spread at an inlet of weir perimeter P:
// T0 = 6.119 Sx^0.09836 n^1.0984 Ld^0.541 P^1.639 / Q^0.541, then the deck
// iteration with the composite section's Se = Sx + (Sw - Sx) Eo.
double FlatDeckInletSpread(double Q, double Sx, double Sw, double Wg, double n, double Ld,
                           double P) {
    if (Q <= 0) return 0;  // the regression divides by a power of the flow
    const double T0 = HydDivide(
        HydChecked(HydChecked(HydChecked(kInletRegression * HydPower(Sx, kInletSxExponent)) *
                              HydPower(n, kInletNExponent)) *
                   HydChecked(HydPower(Ld, kInletLdExponent) * HydPower(P, kInletPExponent))),
        HydPower(Q, kInletQExponent));
    if (Wg < kNarrowGutter || T0 < Wg) return T0;
    const double Cf = FlatCf(Q, n, Ld);
    return IterateFlatSpread(T0, Cf, [&](double Tc) {
        // At or inside the gutter width all the flow is in the gutter strip.
        if (Tc <= Wg) return Sw;
        // Se = Sx + (Sw - Sx) Eo. The inlets on grade write the same slope as
        // (1 - Eo) Sx + Eo Sw: the two orders round differently, and each
        // keeps the digits of its results.
        const double Eo = CompositeFrontalRatio(Tc, Sx, Sw, Wg);
        return HydChecked(Sx + (Sw - Sx) * Eo);
    });
}

double FlatSpread(double Q, double Sx, double Sw, double Wg, double n, double Ld, double P) {
    const double deck = FlatDeckSpread(Q, Sx, Sw, Wg, n, Ld);
    const double inlet = FlatDeckInletSpread(Q, Sx, Sw, Wg, n, Ld, P);
    return deck > inlet ? inlet : deck;
}

}  // namespace vorla
