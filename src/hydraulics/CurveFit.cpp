/*
 * Fits a least-squares parabola of elevation on station by building the 3x3 normal equations in
 * centred stations and solving them with an unpivoted LU solve. The coefficients are then
 * converted back to the stations as entered. ProposeVerticalCurve fits all profile points this
 * way, takes the fitted elevations and grades at the first and last station, and intersects the
 * two end tangents to place the middle PI. CurveProposalCells turns the three rows into grid
 * texts.
 */
#include "hydraulics/CurveFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "hydraulics/GutterFlow.h"
#include "model/Error.h"
#include "model/Format.h"

namespace vorla {

namespace {

constexpr int kFitPoints = 3;  // a parabola needs three distinct stations

// Equal values count once; stations that differ in any digit count as distinct.
int DistinctStations(std::span<const double> x, int m) {
    std::vector<double> sorted(x.begin(), x.begin() + m);
    std::sort(sorted.begin(), sorted.end());
    return static_cast<int>(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
}

struct Point {
    double X = 0, Y = 0;
};

// Intersection of the infinite lines a-b and c-d; lines closer to parallel
// than the tolerance give the far-away sentinel, as the drawings expect.
Point TangentIntersection(Point a, Point b, Point c, Point d) {
    constexpr double kCoincident = 0.0001;
    constexpr double kParallel = 0.0001;
    constexpr double kNoIntersection = -1e20;
    // A degenerate second line, c and d at one point, yields d itself.
    if (std::fabs(c.X - d.X) < kCoincident && std::fabs(c.Y - d.Y) < kCoincident) return d;
    const double dx1 = b.X - a.X, dy1 = b.Y - a.Y;
    const double dx2 = d.X - c.X, dy2 = d.Y - c.Y;
    const double det = dx1 * dy2 - dy1 * dx2;
    if (std::fabs(det) < kParallel) return {kNoIntersection, kNoIntersection};
    // For a (0,0), b (1,1), c (0,2) and d (1,1), det is -2 and t is 1, so the hit is (1,1).
    const double t = ((c.X - a.X) * dy2 - (c.Y - a.Y) * dx2) / det;
    const Point hit{a.X + t * dx1, a.Y + t * dy1};
    if (!std::isfinite(hit.X) || !std::isfinite(hit.Y)) ReportError("Error in intersection");
    return hit;
}

}  // namespace

void SolveLU(Matrix3& a, Vector3& b) {
    constexpr int n = 3;
    // Doolittle factors in place: U on and above the diagonal, L below it.
    for (int i = 0; i < n; ++i) {
        for (int j = i; j < n; ++j) {
            double sum = a[i][j];
            for (int k = 0; k < i; ++k) sum -= a[i][k] * a[k][j];
            a[i][j] = sum;
        }
        // With no row exchanges a zero pivot raises through HydDivide. For normal equations of
        // three or more distinct stations the matrix is positive definite, so in exact arithmetic
        // no pivot is zero.
        for (int j = i + 1; j < n; ++j) {
            double sum = a[j][i];
            for (int k = 0; k < i; ++k) sum -= a[j][k] * a[k][i];
            a[j][i] = HydDivide(sum, a[i][i]);
        }
    }
    for (int i = 0; i < n; ++i) {
        double sum = b[i];
        for (int j = 0; j < i; ++j) sum -= a[i][j] * b[j];
        b[i] = sum;
    }
    for (int i = n - 1; i >= 0; --i) {
        double sum = b[i];
        for (int j = i + 1; j < n; ++j) sum -= a[i][j] * b[j];
        b[i] = HydDivide(sum, a[i][i]);
    }
}

ParabolaFit FitParabola(std::span<const double> y, std::span<const double> x, int m) {
    if (m < 0 || static_cast<std::size_t>(m) > y.size() || static_cast<std::size_t>(m) > x.size())
        ReportError("Curve fitting count exceeds the points given");
    // This check also ensures m is at least 3 before the division by m below.
    if (DistinctStations(x, m) < kFitPoints)
        ReportError("Curve fitting needs at least 3 points at different stations");
    // The sums are taken in stations measured from the members' mean: in raw
    // stations the sums of x^4 would swallow every significant digit of a
    // curve far down a route. The elevations are used as they are.
    double xsum = 0;
    for (int i = 0; i < m; ++i) xsum += x[i];
    const double xr = xsum / m;
    double sx = 0, sy = 0, sxx = 0, sxxx = 0, sxxxx = 0, sxy = 0, sxxy = 0, syy = 0;
    for (int i = 0; i < m; ++i) {
        const double t = x[i] - xr, yi = y[i];
        const double t2 = t * t;
        sx += t;
        sy += yi;
        sxx += t2;
        sxxx += t2 * t;
        sxxxx += (t2 * t) * t;
        sxy += t * yi;
        sxxy += t2 * yi;
        syy += yi * yi;
    }
    // The normal equations of b0 + b1 t + b2 t², with t the centred station.
    Matrix3 a{{{static_cast<double>(m), sx, sxx}, {sx, sxx, sxxx}, {sxx, sxxx, sxxxx}}};
    Vector3 b{sy, sxy, sxxy};
    SolveLU(a, b);
    const double b0 = HydChecked(b[0]), b1 = HydChecked(b[1]), b2 = HydChecked(b[2]);
    ParabolaFit fit;
    const double mean = sy / m;
    // Total sum of squares about the mean; when every elevation is equal it is 0, and the division
    // in R2 raises.
    const double sst = syy - sy * mean;
    const double ssr = b0 * sy + b1 * sxy + b2 * sxxy - sy * mean;
    fit.R2 = HydChecked(1.0 - HydDivide(sst - ssr, sst));
    // Back to the stations as entered.
    fit.A2 = b2;
    // Expands b0 + b1 (x - xr) + b2 (x - xr)². With xr 100, b0 5, b1 0 and b2 1 this gives A1 -200
    // and A0 10005, and x 100 again yields 5.
    fit.A1 = HydChecked(b1 - (2.0 * b2) * xr);
    fit.A0 = HydChecked((b0 - b1 * xr) + (b2 * xr) * xr);
    return fit;
}

std::array<CurveRow, 3> ProposeVerticalCurve(std::span<const double> stations,
                                             std::span<const double> elevations) {
    const int n = static_cast<int>(stations.size());
    // An empty station list raises inside FitParabola before front() and back() are read.
    const ParabolaFit fit = FitParabola(elevations, stations, n);

    // With both tangents run 1000 units, the determinant in TangentIntersection is 1e6 times the
    // grade difference, so grades closer than 1e-10 count as parallel.
    constexpr double kTangentRun = 1000.0;  // a second point on each end tangent
    auto elevation = [&fit](double s) { return HydChecked(fit.A0 + fit.A1 * s + fit.A2 * s * s); };
    auto grade = [&fit](double s) { return HydChecked(fit.A1 + 2.0 * fit.A2 * s); };
    // The first and last stations in the given order, not the smallest and largest.
    const double s1 = stations.front(), sn = stations.back();
    const double e1 = elevation(s1), en = elevation(sn);
    const double g1 = grade(s1), gn = grade(sn);
    const Point pi = TangentIntersection({s1, e1}, {s1 + kTangentRun, e1 + kTangentRun * g1}, {sn, en},
                                         {sn + kTangentRun, en + kTangentRun * gn});
    return {CurveRow{s1, e1, 0.0}, CurveRow{pi.X, pi.Y, sn - s1}, CurveRow{sn, en, 0.0}};
}

std::array<std::array<std::string, 3>, 3> CurveProposalCells(const std::array<CurveRow, 3>& rows) {
    constexpr int kWidth = 12;
    constexpr int kDecimals = 4;
    std::array<std::array<std::string, 3>, 3> cells;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        cells[r][0] = FormatNumber(kWidth, kDecimals, rows[r].Station);
        cells[r][1] = FormatNumber(kWidth, kDecimals, rows[r].Elevation);
        cells[r][2] = r == 1 ? FormatNumber(kWidth, kDecimals, rows[r].Length) : "0";
    }
    return cells;
}

}  // namespace vorla
