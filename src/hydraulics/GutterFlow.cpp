#include "hydraulics/GutterFlow.h"

#include <cmath>

#include "model/Error.h"
#include "model/MathUtil.h"

namespace vorla {

namespace {

constexpr double kIzzard = 0.56;               // Manning's constant of the triangular gutter
constexpr double kEightThirds = 8.0 / 3.0;     // exponent of depth in the triangular element
constexpr double kFlatSlopeLimit = 1e-10;      // cross slope taken as level
constexpr double kLevelSpread = 1e10;          // spread of a level section
constexpr double kFiniteSpreadLimit = 1e9;     // spreads beyond this are the level sentinel
constexpr double kDischargeTolerance = 0.01;   // cfs, composite bisection
constexpr int kIterationLimit = 100;
constexpr double kSpreadTolerance = 0.01;      // ft, flat-deck iteration
constexpr double kNarrowGutter = 0.001;        // ft, a flat-deck gutter narrower is ignored

// Flat-deck regressions for a zero-grade deck.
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
double CompositeConveyance(double d, double dPrime, double Sx, double Sw) {
    const double d83 = HydPower(d, kEightThirds);
    const double dp83 = HydPower(dPrime, kEightThirds);
    return HydChecked(HydDivide(d83 - dp83, Sw) + HydDivide(dp83, Sx));
}

// Uniform-section spread (K * Q)^(3/8) / Sc^(5/8), or the level sentinel.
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
// equivalent-slope rule; shared by both flat-deck functions.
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

void RaiseNotFinite(double x) {
    if (std::isinf(x)) ReportError("Floating point overflow");
    ReportError("Invalid floating point operation");
}

void RaiseDivisionByZero() { ReportError("Division by zero"); }

void RaiseInvalidOperation() { ReportError("Invalid floating point operation"); }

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

double CurbDepthFromSpread(double T, double Sx, double Sw, double Wg) {
    if (T > Wg) return HydChecked((T - Wg) * Sx + Wg * Sw);
    return HydChecked(T * Sw);
}

double SpreadFromCurbDepth(double d, double Sx, double Sw, double Wg) {
    if (d > Sw * Wg) return HydChecked(Wg + HydDivide(HydChecked(d - Sw * Wg), Sx));
    return HydDivide(d, Sw);
}

double EquivalentCrossSlope(double Sx, double Sw, double Wg, double T) {
    if (T <= Wg) return Sw;
    const double dPrime = (T - Wg) * Sx;
    const double d = Sw * Wg + dPrime;
    return HydPower(
        HydDivide(CompositeConveyance(d, dPrime, Sx, Sw), HydPower(T, kEightThirds)), 0.6);
}

double FlatDeckSpread(double Q, double Sx, double Sw, double Wg, double n, double Ld) {
    if (Q <= 0) return 0;  // no flow, no spread
    const double Cf = FlatCf(Q, n, Ld);
    const double T0 = FlatSpreadForSlope(Cf, Sx);
    if (Wg < kNarrowGutter || T0 < Wg) return T0;
    return IterateFlatSpread(T0, Cf, [&](double Tc) { return EquivalentCrossSlope(Sx, Sw, Wg, Tc); });
}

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
        const double dPrime = (Tc - Wg) * Sx;
        const double d = Sw * Wg + dPrime;
        const double dp83 = HydPower(dPrime, kEightThirds);
        const double ratio =
            HydDivide(HydDivide(HydChecked(dp83 * Sw), Sx), HydPower(d, kEightThirds) - dp83);
        const double Eo = HydDivide(1.0, 1.0 + ratio);
        return HydChecked(Sx + (Sw - Sx) * Eo);
    });
}

double FlatSpread(double Q, double Sx, double Sw, double Wg, double n, double Ld, double P) {
    const double deck = FlatDeckSpread(Q, Sx, Sw, Wg, n, Ld);
    const double inlet = FlatDeckInletSpread(Q, Sx, Sw, Wg, n, Ld, P);
    return deck > inlet ? inlet : deck;
}

}  // namespace vorla
