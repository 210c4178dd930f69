// Least-squares parabolas through surveyed profile points, and the proposal of
// one vertical curve that matches all the profile points of a project.
#pragma once

#include <array>
#include <span>
#include <string>


namespace vorla {

// elevation = A0 + A1 * x + A2 * x^2, x the station as entered.
struct ParabolaFit {
    double A0 = 0, A1 = 0, A2 = 0;
    double R2 = 0;  // coefficient of determination
};

// Fits the first m points (y[i], x[i]), i = 0..m-1. Fewer than three distinct
// stations raise "Curve fitting needs at least 3 points at different stations".
ParabolaFit FitParabola(std::span<const double> y, std::span<const double> x, int m);

using Matrix3 = std::array<std::array<double, 3>, 3>;
using Vector3 = std::array<double, 3>;

// Solves a x = b by LU factors without row exchanges (unit lower diagonal).
// The factors overwrite a, the solution overwrites b. A zero pivot raises
// "Division by zero".
void SolveLU(Matrix3& a, Vector3& b);

// One row of the curve-fitting grid: station, elevation, curve length.
struct CurveRow {
    double Station = 0, Elevation = 0, Length = 0;
};

// The equivalent three-PI vertical curve of a parabola fitted through all the
// profile points (stations and elevations in order, whatever their IDs):
// the first point, the intersection of the end tangents with the length
// between the end points, the last point (both end rows have length 0).
// Parallel end tangents leave the PI at -1e20, -1e20.
std::array<CurveRow, 3> ProposeVerticalCurve(std::span<const double> stations,
                                             std::span<const double> elevations);

// The grid texts of a proposal: width 12 and 4 decimals, "0" as the end lengths.
std::array<std::array<std::string, 3>, 3> CurveProposalCells(const std::array<CurveRow, 3>& rows);

}  // namespace vorla
