/*
 * Analyses a road's vertical profile from its PI points, then answers questions about it at any
 * station. The profile is either straight grades joined by symmetric parabolic curves, sized from
 * K values or given lengths, or parabolas fitted by least squares to runs of curve points.
 * AnalyzeProfile fills each curve's grades, PVC and PVT, turning point and whether that point lies
 * on the curve, then SelectSagAndCrests picks the sag and the crests. ElevationAt, SlopeAt and
 * FindFlatZone read those results, so AnalyzeProfile must run first. CrossSlopeAt interpolates the
 * superelevation table, and StationSide finds which side and which placed inlet a station falls
 * under.
 */
#include "engine/Profile.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "hydraulics/CurveFit.h"
#include "hydraulics/GutterFlow.h"
#include "model/Error.h"

namespace vorla {

namespace {

constexpr double kNoSag = 1e15;           // start of the lowest-vertex search
constexpr double kNoCrest = -1e15;        // start of the highest-vertex search
constexpr double kFlatGrade = 0.003;      // the sag's flat zone begins at a 0.3 % grade
constexpr double kFlatTolerance = 0.0001; // how close the bisection must come to it
constexpr int kFlatBisections = 100;
constexpr double kPointTolerance = 0.0001;  // a station this close to a point belongs to its pair
constexpr std::uint8_t kCurvePoint = 2;     // method 3 point ID; every other ID is a tangent point


// ElevationAt and SlopeAt call this for the check alone.
int PointCount(const Project& p) {
    const int n = p.PICount;
    if (n < 2) ReportError("Input at least 2 PI points");
    if (n > kListCapacity) ReportError("Number of PI points exceeds " + std::to_string(kListCapacity));
    return n;
}

// Only the upper bound is checked; zero curves is valid.
int CurveCountOf(const Project& p) {
    const int n = p.CurveCount;
    if (n > kListCapacity) ReportError("Number of vertical curves exceeds " + std::to_string(kListCapacity));
    return n;
}

// The grade of the pair of points i, i+1; the stations are compared exactly.
double PairGrade(const Project& p, int i) {
    // Example: (102 - 100) / (150 - 100) gives 0.04.
    if (p.PIStation[i + 1] == p.PIStation[i])
        ReportError("PI points " + std::to_string(i) + " and " + std::to_string(i + 1) +
                    " are at the same station");
    return HydChecked((p.PIElevation[i + 1] - p.PIElevation[i]) / (p.PIStation[i + 1] - p.PIStation[i]));
}

// Elevation on a symmetric parabolic curve at distance t from its PVC.
double CurveElevation(double pvcElevation, double g1, double g2, double length, double t) {
    // Example: g1 = -0.02, g2 = 0.03, length 150, t = 60 give 100 - 1.2 + 0.6 = 99.4.
    return HydChecked(pvcElevation + g1 * t + HydDivide(g2 - g1, 2.0 * length) * t * t);
}

// Only curves whose turning point lies on the curve are candidates; the first
// of equal extremes wins.
void SelectSagAndCrests(Project& p) {
    // Both searches start from an out-of-range extreme, so any real elevation wins. The first
    // crest is sought only up to the sag, and the second from the sag (or curve 1) on. The sag
    // curve is a candidate in both searches.
    const int count = CurveCountOf(p);
    p.SagCurve = 0;
    p.FirstCrest = 0;
    p.SecondCrest = 0;
    double lowest = kNoSag;
    for (int v = 1; v <= count; ++v) {
        if (p.CurveKind[v] == 1 && p.VertexElevation[v] < lowest) {
            lowest = p.VertexElevation[v];
            p.SagCurve = static_cast<std::uint8_t>(v);
        }
    }
    if (p.SagCurve != 0) {
        double highest = kNoCrest;
        for (int v = 1; v <= p.SagCurve; ++v) {
            if (p.CurveKind[v] == 1 && p.VertexElevation[v] > highest) {
                highest = p.VertexElevation[v];
                p.FirstCrest = static_cast<std::uint8_t>(v);
            }
        }
    }
    double highest = kNoCrest;
    for (int v = std::max<int>(p.SagCurve, 1); v <= count; ++v) {
        if (p.CurveKind[v] == 1 && p.VertexElevation[v] > highest) {
            highest = p.VertexElevation[v];
            p.SecondCrest = static_cast<std::uint8_t>(v);
        }
    }
}

void CloseFittedCurve(Project& p, int v, const std::vector<double>& stations,
                      const std::vector<double>& elevations) {
    const int m = static_cast<int>(stations.size());
    if (m < 3) ReportError("Curve No. " + std::to_string(v) + " needs at least 3 points");
    const ParabolaFit fit = FitParabola(elevations, stations, m);
    p.CurveFitA0[v] = fit.A0;
    p.CurveFitA1[v] = fit.A1;
    p.CurveFitA2[v] = fit.A2;
    p.CurveFitR2[v] = fit.R2;
    // The fit is elevation = A0 + A1 x + A2 x² in absolute stations, so its turning point is where
    // 2 A2 x + A1 = 0. A1 = -0.2 and A2 = 0.001 put it at 100.
    const double vertex = HydDivide(-fit.A1 / 2.0, fit.A2);
    p.VertexStation[v] = vertex;
    p.VertexElevation[v] = HydChecked(fit.A0 + fit.A1 * vertex + fit.A2 * vertex * vertex);
    p.CurveKind[v] = (stations.front() <= vertex && vertex <= stations.back()) ? 1 : 0;
}

int CheckedCurveIndex(int v) {
    if (v > kListCapacity) ReportError("Vertical curve " + std::to_string(v) + " does not exist");
    return v;
}

// Bisection toward the station of the sag curve where the grade is 0.3 %:
// `steep` is the end where the slope exceeds it, `flat` the other end.
template <class Slope>
double BisectFlatGrade(double steep, double flat, Slope slope, const char* failure) {
    // This needs |slope| to fall steadily from steep to flat, as on one parabola. Example: slope
    // 0.02 at 0 falling linearly to 0 at 100 tries 50, 75, 87.5, 81.25, 84.375 and 85.9375. It
    // returns 85.156, where the slope 0.00297 is within 0.0001 of 0.003.
    for (int n = 1;; ++n) {
        if (n > kFlatBisections) ReportError(failure);
        const double mid = (steep + flat) / 2.0;
        const double s = slope(mid);
        if (std::fabs(s - kFlatGrade) < kFlatTolerance) return mid;
        if (s > kFlatGrade)
            steep = mid;
        else
            flat = mid;
    }
}

constexpr const char* kLeftFlatFailure = "ERROR in finding left 0.3% slope ";
constexpr const char* kRightFlatFailure = "ERROR in finding right 0.3% slope ";

// Which of the fitted curves holds x (0 when none).
int FittedCurveAt(const Project& p, double x) {
    const int count = CurveCountOf(p);
    // Ends are inclusive, and the first matching curve wins.
    for (int v = 1; v <= count; ++v)
        if (p.PVCStation[v] <= x && x <= p.PVTStation[v]) return v;
    return 0;
}

struct PointValue {
    double Elevation = 0, Slope = 0;
};

PointValue FittedValueAt(const Project& p, double x) {
    const int n = PointCount(p);
    for (int i = 1; i < n; ++i) {
        // The tolerance widens each pair, so a station at a shared point matches the earlier pair.
        // A pair with any tangent point is a straight grade. Otherwise the fitted parabola and its
        // derivative are used, or zeros when no curve holds x.
        if (p.PIStation[i] - kPointTolerance <= x && x <= p.PIStation[i + 1] + kPointTolerance) {
            if (p.PointID[i] != kCurvePoint || p.PointID[i + 1] != kCurvePoint) {
                const double g = PairGrade(p, i);
                return {HydChecked(p.PIElevation[i] + g * (x - p.PIStation[i])), g};
            }
            const int v = FittedCurveAt(p, x);
            if (v == 0) return {};
            return {HydChecked(p.CurveFitA0[v] + p.CurveFitA1[v] * x + p.CurveFitA2[v] * x * x),
                    HydChecked(2.0 * p.CurveFitA2[v] * x + p.CurveFitA1[v])};
        }
    }
    // Beyond the profile, the first or last pair's grade is extended.
    if (x <= p.PIStation[1]) {
        const double g = PairGrade(p, 1);
        return {HydChecked(p.PIElevation[1] + g * (x - p.PIStation[1])), g};
    }
    if (x >= p.PIStation[n]) {
        const double g = PairGrade(p, n - 1);
        return {HydChecked(p.PIElevation[n] + g * (x - p.PIStation[n])), g};
    }
    return {};
}

}  // namespace

void AnalyzeProfile(Project& p) {
    if (p.ProfileMethod == kProfileFitted) {
        AnalyzeFittedProfile(p);
        return;
    }
    const int n = PointCount(p);
    p.SagCurve = 0;
    p.FirstCrest = 0;
    p.SecondCrest = 0;
    // Each interior PI v + 1 carries curve v, so n points give n - 2 curves.
    p.CurveCount = static_cast<std::uint8_t>(n - 2);
    if (p.CurveCount == 0) {
        // Two points make no curve; ElevationAt and SlopeAt use GradeIn[1] when CurveCount is 0.
        p.GradeIn[1] = PairGrade(p, 1);
        p.GradeOut[1] = 0;
        return;
    }
    for (int v = 1; v <= p.CurveCount; ++v) {
        const double g1 = PairGrade(p, v);
        const double g2 = PairGrade(p, v + 1);
        p.GradeIn[v] = g1;
        p.GradeOut[v] = g2;
        // K is the curve length per percent of grade change.
        const double length = p.ProfileMethod == kProfileKValue
                                  ? HydChecked(100.0 * std::fabs((g2 - g1) * p.CurveValue[v]))
                                  : p.CurveValue[v];
        // K = 30 with g1 = -0.02 and g2 = 0.03 gives 100 × 0.05 × 30 = 150. The PVC and PVT lie
        // half of that on each side of the PI.
        p.CurveLength[v] = length;
        const double pi = p.PIStation[v + 1];
        const double piElevation = p.PIElevation[v + 1];
        p.PVCStation[v] = pi - length / 2.0;
        p.PVCElevation[v] = HydChecked(piElevation - length * g1 / 2.0);
        p.PVTStation[v] = pi + length / 2.0;
        p.PVTElevation[v] = HydChecked(piElevation + length * g2 / 2.0);
        // Checked before t0 divides by g1 - g2.
        if (g1 == g2)
            ReportError("***ERROR***Slope at left side and right side of the curve No." +
                        std::to_string(v) + " are the same");
        // t0 is where the slope g1 + (g2 - g1) t / length is zero. In the example above, t0 = -3 /
        // -0.05 = 60, inside the curve, so CurveKind is 1.
        const double t0 = HydChecked(g1 * length / (g1 - g2));
        p.VertexElevation[v] = CurveElevation(p.PVCElevation[v], g1, g2, length, t0);
        p.VertexStation[v] = HydChecked(t0 + p.PVCStation[v]);
        p.CurveKind[v] = (0.0 <= t0 && t0 <= length) ? 1 : 0;
    }
    SelectSagAndCrests(p);
}

void AnalyzeFittedProfile(Project& p) {
    const int n = PointCount(p);
    p.SagCurve = 0;
    p.FirstCrest = 0;
    p.SecondCrest = 0;
    int count = 0;
    bool inside = false;
    std::vector<double> stations, elevations;
    // Each run of consecutive curve points becomes one curve whose first point is its PVC. A
    // following tangent point closes it at the point before; a curve point that is the profile's
    // last point closes it at itself.
    for (int i = 1; i <= n; ++i) {
        const bool curvePoint = p.PointID[i] == kCurvePoint;
        if (!inside) {
            if (curvePoint) {
                ++count;
                inside = true;
                p.PVCStation[count] = p.PIStation[i];
                p.PVCElevation[count] = p.PIElevation[i];
                stations.assign(1, p.PIStation[i]);
                elevations.assign(1, p.PIElevation[i]);
            }
            continue;
        }
        if (curvePoint && i < n) {
            stations.push_back(p.PIStation[i]);
            elevations.push_back(p.PIElevation[i]);
            continue;
        }
        // A tangent point, or the last point, closes the curve.
        const int end = curvePoint ? i : i - 1;
        if (curvePoint) {
            stations.push_back(p.PIStation[i]);
            elevations.push_back(p.PIElevation[i]);
        }
        p.PVTStation[count] = p.PIStation[end];
        p.PVTElevation[count] = p.PIElevation[end];
        CloseFittedCurve(p, count, stations, elevations);
        inside = false;
    }
    // This is reached only when the last point opens a run alone. That run then has too few points
    // for CloseFittedCurve.
    if (inside) CloseFittedCurve(p, count, stations, elevations);
    p.CurveCount = static_cast<std::uint8_t>(count);
    for (int v = 1; v <= count; ++v) p.CurveLength[v] = p.PVTStation[v] - p.PVCStation[v];
    SelectSagAndCrests(p);
}

double ElevationAt(const Project& p, double x) {
    if (p.ProfileMethod == kProfileFitted) return FittedElevationAt(p, x);
    PointCount(p);
    const int count = CurveCountOf(p);
    if (count == 0) return HydChecked(p.PIElevation[1] + p.GradeIn[1] * (x - p.PIStation[1]));
    // Curves are taken in station order. A station before a curve's PVC follows that curve's
    // incoming grade back from the PVC, which also covers the tangents between curves. Past the
    // last PVT, the outgoing grade is extended.
    for (int v = 1; v <= count; ++v) {
        if (p.PVCStation[v] <= x && x <= p.PVTStation[v])
            return CurveElevation(p.PVCElevation[v], p.GradeIn[v], p.GradeOut[v], p.CurveLength[v],
                                  x - p.PVCStation[v]);
        if (x < p.PVCStation[v])
            return HydChecked(p.PVCElevation[v] - (p.PVCStation[v] - x) * p.GradeIn[v]);
    }
    return HydChecked(p.PVTElevation[count] + (x - p.PVTStation[count]) * p.GradeOut[count]);
}

double SlopeAt(const Project& p, double x) {
    if (p.ProfileMethod == kProfileFitted) return FittedSlopeAt(p, x);
    PointCount(p);
    const int count = CurveCountOf(p);
    // Slopes are magnitudes, so a falling and a rising grade of equal size give the same value.
    if (count == 0) return std::fabs(p.GradeIn[1]);
    for (int v = 1; v <= count; ++v) {
        if (p.PVCStation[v] <= x && x <= p.PVTStation[v])
            return std::fabs(HydChecked(p.GradeIn[v] + (x - p.PVCStation[v]) *
                                                           HydDivide(p.GradeOut[v] - p.GradeIn[v],
                                                                     p.CurveLength[v])));
        if (x < p.PVCStation[v]) return std::fabs(p.GradeIn[v]);
    }
    return std::fabs(p.GradeOut[count]);
}

double FittedElevationAt(const Project& p, double x) { return FittedValueAt(p, x).Elevation; }

double FittedSlopeAt(const Project& p, double x) { return std::fabs(FittedValueAt(p, x).Slope); }

void FindFlatZone(Project& p) {
    if (p.ProfileMethod == kProfileFitted) {
        FindFittedFlatZone(p);
        return;
    }
    const int s = CheckedCurveIndex(p.SagCurve);
    auto slope = [&p](double x) { return SlopeAt(p, x); };
    // When the approach grade is already under 0.3 %, the flat zone starts at the curve end.
    // Otherwise it bisects from that end toward the turning point.
    p.LeftFlatSta = std::fabs(p.GradeIn[s]) < kFlatGrade
                        ? p.PVCStation[s]
                        : BisectFlatGrade(p.PVCStation[s], p.VertexStation[s], slope, kLeftFlatFailure);
    p.RightFlatSta = std::fabs(p.GradeOut[s]) < kFlatGrade
                         ? p.PVTStation[s]
                         : BisectFlatGrade(p.PVTStation[s], p.VertexStation[s], slope, kRightFlatFailure);
}

void FindFittedFlatZone(Project& p) {
    const int s = CheckedCurveIndex(p.SagCurve);
    auto slope = [&p](double x) { return FittedSlopeAt(p, x); };
    const double a1 = p.CurveFitA1[s];
    const double a2 = p.CurveFitA2[s];
    // The fitted curve's own derivative is tested at each end instead of a tangent grade.
    p.LeftFlatSta = std::fabs(2.0 * a2 * p.PVCStation[s] + a1) < kFlatGrade
                        ? p.PVCStation[s]
                        : BisectFlatGrade(p.PVCStation[s], p.VertexStation[s], slope, kLeftFlatFailure);
    p.RightFlatSta = std::fabs(2.0 * a2 * p.PVTStation[s] + a1) < kFlatGrade
                         ? p.PVTStation[s]
                         : BisectFlatGrade(p.PVTStation[s], p.VertexStation[s], slope, kRightFlatFailure);
}

double CrossSlopeAt(const Project& p, double x) {
    const int count = p.SuperCount;
    // A constant option, an empty table or a station outside the table gives PavementCrossSlope.
    // Example: 0.02 at 100 and 0.06 at 200 give 0.04 at 150.
    if (p.CrossSlopeOption == kCrossSlopeConstant || count == 0) return p.PavementCrossSlope;
    if (count > kSuperCapacity)
        ReportError("Number of cross slope stations exceeds " + std::to_string(kSuperCapacity));
    if (x < p.SuperStation[1] || x > p.SuperStation[count]) return p.PavementCrossSlope;
    for (int k = 1; k < count; ++k) {
        const double s1 = p.SuperStation[k];
        const double s2 = p.SuperStation[k + 1];
        if (s1 <= x && x <= s2)
            return HydChecked(p.SuperSlope[k] +
                              HydDivide(p.SuperSlope[k + 1] - p.SuperSlope[k], s2 - s1) * (x - s1));
    }
    return p.PavementCrossSlope;
}

StationSideResult StationSide(const Project& p, double x) {
    return StationSide(p, p.LeftCount, p.RightCount, x);
}

StationSideResult StationSide(const Project& p, int leftCount, int rightCount, double x) {
    static constexpr int kLastIndex = kListCapacity + 1;  // the marker beyond the last inlet
    const bool caseFour = p.ProfileCase == kCrestCase;
    int lc = leftCount;
    int rc = rightCount;
    // The side counters of these runs still count the side's end marker.
    if (p.ProfileCase != kTwoCrestCase && (p.LocationMethod != kLocationOneByOne || caseFour)) {
        --lc;
        --rc;
    }
    const int n = p.InletCount;
    if (n < 0 || n > kListCapacity)
        ReportError("Number of inlets exceeds " + std::to_string(kListCapacity));
    const double vertex = p.VertexStation[CheckedCurveIndex(p.SagCurve)];
    const auto& s = p.InletStation;
    auto clamp = [](int k) { return std::clamp(k, 0, kLastIndex); };

    // With no inlets, only the side is decided: past the vertex it is the right side, or before it
    // in the crest case.
    if (n == 0) {
        const bool right = (caseFour && x < vertex) || (!caseFour && x > vertex);
        return {right ? -1 : 1, 0};
    }
    // Right side: the given method scans forward from the first right inlet, the others back from
    // the last. The first inlet beyond x is returned, or 0.
    if (!caseFour && x > vertex) {
        if (p.LocationMethod == kLocationGiven) {
            for (int k = clamp(lc + 1); k <= n; ++k)
                if (x < s[k]) return {-1, k};
        } else {
            for (int k = n; k >= clamp(n - rc + 1); --k)
                if (x < s[k]) return {-1, k};
        }
        return {-1, 0};
    }
    if (!caseFour) {
        // Left side: the index is the inlet just upstream of x, capped at lc. With inlets at 100
        // and 200 and lc = 2, x = 150 gives 1 and x = 250 gives 2.
        int k = 1;
        while (!(x < s[k]) && k < lc && k < n) ++k;
        return {1, x < s[k] ? k - 1 : lc};
    }
    if (x < vertex) {
        const int last = std::min(rc, n);
        if (p.LocationMethod == kLocationGiven) {
            for (int k = 1; k <= last; ++k)
                if (x < s[k]) return {-1, k};
        } else {
            for (int k = last; k >= 1; --k)
                if (x < s[k]) return {-1, k};
        }
        return {-1, 0};
    }
    // Left side of a crest: 0 when x is before its first inlet, else the inlet upstream of x, or n
    // when past them all.
    for (int k = clamp(rc + 1); k <= n; ++k)
        if (x < s[k]) return {1, k == rc + 1 ? 0 : k - 1};
    return {1, n};
}

}  // namespace vorla
