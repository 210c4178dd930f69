/*
 * Out-of-line numeric helpers: a power for negative bases, whole powers, sign, degree trigonometry
 * and an inverse cosine that tolerates arguments slightly beyond ±1.
 */
#include "model/MathUtil.h"

#include <cmath>
#include <algorithm>
#include <numbers>

#include "model/Error.h"

namespace vorla {

namespace {
constexpr double kArcTolerance = 0.000001;
}

double PowerOfNegative(double x, double y) {
    if (y != std::trunc(y)) ReportError("Error in x^y with x negative and y not an integer");
    const double magnitude = std::exp(y * std::log(-x));
    // An odd whole exponent keeps the sign: (-2)^3 gives exp(3·ln 2) = 8, and fmod(3, 2) = 1 turns
    // it into -8.
    return std::fmod(std::fabs(y), 2.0) == 1.0 ? -magnitude : magnitude;
}

double IntPower(int n, double x) {
    double result = 1.0;
    for (int i = 0; i < n; ++i) result *= x;
    return result;
}

double Sign(double x) { return x >= 0.0 ? 1.0 : -1.0; }

double RadToDeg(double a) { return a / std::numbers::pi * 180.0; }
double SinDeg(double a) { return std::sin(a * std::numbers::pi / 180.0); }
double CosDeg(double a) { return std::cos(a * std::numbers::pi / 180.0); }

double ArcSin(double x) {
    // Values within the tolerance past ±1 are accepted; near -1 the max below keeps the square
    // root from going negative.
    if (std::fabs(x) - 1.0 > kArcTolerance) ReportError("*****ERROR**** Argument larger than 1 in ArcSin");
    if (std::fabs(x - 1.0) <= kArcTolerance) x = 1.0;
    // x near 0 returns pi/2 directly instead of dividing by zero.
    if (std::fabs(x) <= kArcTolerance) return std::numbers::pi / 2.0;
    const double a = std::atan(std::sqrt(std::max(0.0, 1.0 - x * x)) / x);
    // atan lies in -pi/2..pi/2, so a negative x is shifted by pi: x = -0.5 gives atan(-1.732) =
    // -1.047, plus pi is 2.094.
    return x < 0.0 ? a + std::numbers::pi : a;
}

}  // namespace vorla
