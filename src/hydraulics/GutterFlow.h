// Gutter discharge, spread and depth for the road's gutter section, and the
// spread on a bridge deck of zero grade. All values in US customary units
// (ft, cfs, ft/ft); metric values never reach these functions.
#pragma once

#include <cmath>

#include "hydraulics/HydraulicValues.h"
#include "model/MathUtil.h"

namespace vorla {

// Floors for the longitudinal slope that callers pass as Smin.
inline constexpr double kMinimumSlope = 0.003;             // design runs, calculators, plots
inline constexpr double kFlatBridgeMinimumSlope = 0.0001;  // some steps of the flat bridge run

// Spread T of discharge Q in a gutter of cross slope Sw and width Wg (0: a
// uniform section) beside a pavement of cross slope Sx, on grade S (|S| is
// floored at Smin), Manning's n. Raises "Iteration not converge within 100 cycles!"
// when the composite bisection fails.
double SpreadFromDischarge(double Q, double S, double Sx, double Sw, double Wg, double n,
                           double Smin);
// The same for a gutter section.
double SpreadFromDischarge(const GutterSection& g, double Q, double S, double Smin);

// Depth at the curb for spread T, and its inverse.
double CurbDepthFromSpread(double T, double Sx, double Sw, double Wg);
double SpreadFromCurbDepth(double d, double Sx, double Sw, double Wg);

// Frontal flow ratio Eo of a composite section at spread T > Wg: the share of
// the discharge inside the gutter width, Eo = 1 / (1 + (Qs/Qw)), HEC-22
// "composite gutter sections" (3rd ed. Eq. 4-4 in its element form).
double CompositeFrontalRatio(double T, double Sx, double Sw, double Wg);

// Slope of the uniform section that carries the same discharge at spread T.
double EquivalentCrossSlope(double Sx, double Sw, double Wg, double T);

// Spread on a zero-grade deck at drained length Ld. Raises
// "Flat spread not converge after 100 cycles" when the iteration fails.
double FlatDeckSpread(double Q, double Sx, double Sw, double Wg, double n, double Ld);
// The same, started from the regression on the inlet perimeter P.
double FlatDeckInletSpread(double Q, double Sx, double Sw, double Wg, double n, double Ld,
                           double P);
// The smaller of FlatDeckSpread and FlatDeckInletSpread.
double FlatSpread(double Q, double Sx, double Sw, double Wg, double n, double Ld, double P);

// Guarded arithmetic of the hydraulic formulas: no result is ever an infinity
// or a NaN. A zero divisor raises "Division by zero"; a result beyond the range
// of a double "Floating point overflow"; any other operation without a real
// result "Invalid floating point operation". Inline, since the iterations use
// them for every operation; the raising is kept out of line.
[[noreturn]] void RaiseNotFinite(double x);  // overflow for an infinity, else invalid
[[noreturn]] void RaiseDivisionByZero();
[[noreturn]] void RaiseInvalidOperation();

// raises for an infinity or a NaN, else returns x
inline double HydChecked(double x) {
    if (!std::isfinite(x)) [[unlikely]]
        RaiseNotFinite(x);
    return x;
}

inline double HydDivide(double a, double b) {
    if (b == 0.0) [[unlikely]]
        RaiseDivisionByZero();
    return HydChecked(HydChecked(a) / HydChecked(b));
}

// Power, with the result checked
inline double HydPower(double x, double y) { return HydChecked(Power(HydChecked(x), y)); }

inline double HydSqrt(double x) {
    if (HydChecked(x) < 0.0) [[unlikely]]
        RaiseInvalidOperation();
    return std::sqrt(x);
}

}  // namespace vorla
