// Numeric helpers shared by the hydraulics, the profile and the drawings.
#pragma once

#include <cmath>

namespace vorla {

// Power for a negative (or NaN) base, kept out of line.
double PowerOfNegative(double x, double y);

// x^y for x > 0, what Power computes there.
inline double PowerOfPositive(double x, double y) { return std::exp(y * std::log(x)); }
// x^y: y = 0 gives 1 (also for x = 0); x = 0 gives 0 otherwise; a negative
// base needs a whole exponent, else "Error in x^y with x negative and y not an integer".
// Inline: the hydraulic iterations call it hundreds of thousands of times a run.
inline double Power(double x, double y) {
    if (y == 0.0) return 1.0;
    if (x == 0.0) return 0.0;
    if (x > 0.0) return PowerOfPositive(x, y);
    return PowerOfNegative(x, y);
}
// x multiplied n times, starting from 1 (n <= 0 gives 1).
double IntPower(int n, double x);
// 1 for x >= 0, -1 otherwise.
double Sign(double x);
double RadToDeg(double a);
double SinDeg(double a);
double CosDeg(double a);
// The inverse cosine of x in 0..pi, in radians (the historical name is kept).
double ArcSin(double x);

}  // namespace vorla
