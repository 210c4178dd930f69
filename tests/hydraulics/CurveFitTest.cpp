/*
 * Checks the curve-fitting helpers. FitParabola fits y = A0 + A1 x + A2 x^2 with its R2 over the
 * first m points, and takes elevations before stations. SolveLU solves a 3x3 system in place
 * without row exchanges. ProposeVerticalCurve turns station and elevation points into three rows:
 * the start, the intersection of the end tangents, and the end. CurveProposalCells writes those
 * rows as text. Each error is matched against its exact message through ExpectError.
 */
#include "hydraulics/CurveFit.h"

#include <gtest/gtest.h>

#include "../TestSupport.h"

#include <string>
#include <vector>

#include "model/Error.h"

namespace vorla {
namespace {

using test::ExpectError;

TEST(FitParabola, AgainstExactLeastSquares) {
    // Expected values from the normal equations solved in exact rational arithmetic.
    struct Case {
        std::vector<double> x, y;
        double a0, a1, a2, r2, tolerance;
    } cases[] = {
        {{0, 1, 2, 3, 4}, {1, 0, 2, 1, 3}, 0.8285714285714286, -0.35714285714285715, 0.21428571428571427,
         0.6043956043956044, 1e-12},
        // stations as entered, far from zero: the sums of x^4 reach 1e15
        {{5000, 5100, 5250, 5400}, {101.2, 100.9, 101.6, 102.0}, 286.17952755905515, -0.073498687664042,
         7.2965879265091864e-06, 0.8653113815318539, 1e-8},
        // three points: an exact fit
        {{0, 10, 30}, {5, 3, 11}, 5, -0.4, 0.02, 1, 1e-12},
    };
    for (const auto& c : cases) {
        const ParabolaFit f = FitParabola(c.y, c.x, static_cast<int>(c.x.size()));
        // A0 is checked against a floor of the bare tolerance through max(1, |a0|). A1 and A2 are
        // checked only relative to their own size, which for the far-off stations is about 7e-14
        // for A2.
        EXPECT_NEAR(f.A0, c.a0, c.tolerance * std::max(1.0, std::abs(c.a0))) << c.x[0];
        EXPECT_NEAR(f.A1, c.a1, c.tolerance * std::abs(c.a1)) << c.x[0];
        EXPECT_NEAR(f.A2, c.a2, c.tolerance * std::abs(c.a2)) << c.x[0];
        EXPECT_NEAR(f.R2, c.r2, 1e-6) << c.x[0];
    }
}

TEST(FitParabola, CurvesFarDownARouteFitAsWellAsNearItsStart) {
    // 11 exact points of a 400 ft sag curve from -2 % to +3 %: y = e + g1 (x - pvc)
    // + (g2 - g1) / (2 L) (x - pvc)^2, whose vertex lies 160 ft past the PVC.
    constexpr double kLength = 400, kG1 = -0.02, kG2 = 0.03;
    // The same 400 ft curve is shifted from station 2000 to 500000 and must keep its vertex. The
    // offset comes from g1 + (g2 - g1) d / L = 0, so d = 0.02 * 400 / 0.05 = 160.
    for (const double pvc : {2000.0, 150000.0, 500000.0}) {
        std::vector<double> x, y;
        for (int i = 0; i <= 10; ++i) {
            const double d = kLength * i / 10;
            x.push_back(pvc + d);
            y.push_back(100 + kG1 * d + (kG2 - kG1) / (2 * kLength) * d * d);
        }
        const ParabolaFit f = FitParabola(y, x, 11);
        // This is the vertex of the fitted parabola, where its slope A1 + 2 A2 x is zero.
        const double vertex = -f.A1 / 2 / f.A2;
        EXPECT_NEAR(vertex, pvc + 160, 1e-6) << pvc;
        EXPECT_NEAR(f.R2, 1.0, 1e-9) << pvc;
    }
}

TEST(FitParabola, UsesOnlyTheFirstMPoints) {
    const std::vector<double> x{0, 10, 30, 99}, y{5, 3, 11, -1000};
    // With m = 3 the fourth point (99, -1000) is ignored, so the fit is the exact three-point
    // parabola with A2 = 0.02. A count of m = 5 exceeds the four points given.
    const ParabolaFit f = FitParabola(y, x, 3);
    EXPECT_NEAR(f.A2, 0.02, 1e-12);
    ExpectError([&] { FitParabola(y, x, 5); }, "Curve fitting count exceeds the points given");
}

TEST(FitParabola, FewerThanThreeStationsIsAnError) {
    // There are four points but only two distinct stations, so the check fails whether m is 4 or
    // 2.
    const std::vector<double> x{100, 100, 200, 200}, y{1, 2, 3, 4};
    ExpectError([&] { FitParabola(y, x, 4); }, "Curve fitting needs at least 3 points at different stations");
    ExpectError([&] { FitParabola(y, x, 2); }, "Curve fitting needs at least 3 points at different stations");
}

TEST(SolveLU, SolvesAndKeepsTheFactors) {
    // SolveLU overwrites b with the solution and a with its packed factors: l21 = 2 / 4 = 0.5 and
    // u22 = 4 - 0.5 * 3 = 2.5. The first row of b checks out, since 4 + 6 + 6 = 16.
    Matrix3 a{{{4, 3, 2}, {2, 4, 1}, {2, 1, 3}}};
    Vector3 b{16, 13, 13};  // solution (1, 2, 3)
    SolveLU(a, b);
    EXPECT_NEAR(b[0], 1, 1e-14);
    EXPECT_NEAR(b[1], 2, 1e-14);
    EXPECT_NEAR(b[2], 3, 1e-14);
    EXPECT_DOUBLE_EQ(a[1][0], 0.5);  // the unit lower factor below the diagonal
    EXPECT_DOUBLE_EQ(a[1][1], 2.5);  // the upper factor on it
}

TEST(SolveLU, ZeroPivotWithoutRowExchange) {
    // The first pivot is zero, and SolveLU divides by it rather than swapping rows.
    Matrix3 a{{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}};  // regular, but needs a row exchange
    Vector3 b{1, 2, 3};
    ExpectError([&] { SolveLU(a, b); }, "Division by zero");
}

TEST(CurveProposal, PointsOnAParabolaGiveTheSymmetricCurve) {
    // elevation 100 + 0.0001 (x - 500)^2: grades -0.1 and +0.1 at the ends
    const double stations[] = {0, 200, 450, 700, 1000};
    double elevations[5];
    for (int i = 0; i < 5; ++i) elevations[i] = 100 + 0.0001 * (stations[i] - 500) * (stations[i] - 500);
    // The tangent at station 0 has grade -0.1, so from elevation 125 it reaches 125 - 0.1 * 500 =
    // 75 at station 500. There it meets the +0.1 tangent from (1000, 125), and the length covers
    // the 1000 ft between the end stations.
    const auto rows = ProposeVerticalCurve(stations, elevations);
    EXPECT_NEAR(rows[0].Station, 0, 1e-9);
    EXPECT_NEAR(rows[0].Elevation, 125, 1e-6);
    EXPECT_NEAR(rows[1].Station, 500, 1e-6);
    EXPECT_NEAR(rows[1].Elevation, 75, 1e-6);
    EXPECT_EQ(rows[1].Length, 1000);
    EXPECT_NEAR(rows[2].Elevation, 125, 1e-6);
    // Column 0 holds the station and column 2 the length, written with four decimals, except a
    // bare "0" on the end rows.
    const auto cells = CurveProposalCells(rows);
    EXPECT_EQ(cells[0][2], "0");
    EXPECT_EQ(cells[2][2], "0");
    EXPECT_EQ(cells[1][2], "1000.0000");
    EXPECT_EQ(cells[1][0], "500.0000");
    EXPECT_EQ(cells[2][0], "1000.0000");
}

TEST(CurveProposal, StraightPointsHaveNoIntersection) {
    double stations[4], elevations[4];
    // The elevations 49.5, 49, 48.5 and 48 lie on one line, so both end tangents share a grade and
    // never meet. The intersection row therefore carries the -1e20 sentinel in station and
    // elevation.
    for (int i = 1; i <= 4; ++i) {
        stations[i - 1] = 100.0 * i;
        elevations[i - 1] = 50 - 0.5 * i;
    }
    const auto rows = ProposeVerticalCurve(stations, elevations);
    EXPECT_EQ(rows[1].Station, -1e20);
    EXPECT_EQ(rows[1].Elevation, -1e20);
    // Two points fail the same three-station check that FitParabola applies.
    ExpectError([&] { ProposeVerticalCurve(std::span<const double>(stations, 2), std::span<const double>(elevations, 2)); },
                "Curve fitting needs at least 3 points at different stations");
}

}  // namespace
}  // namespace vorla
