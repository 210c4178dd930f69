/*
 * Builds a vertical profile from PI points and evaluates its elevation at any station. The
 * constructor copies the points into 1-based arrays, derives the grade of each straight segment,
 * and places one parabolic curve at each interior PI. For each curve it stores the PVC, PVT and
 * turning point, and flags whether the turning point falls inside the curve. ElevationAt reads
 * those stored arrays only, so it needs a fully constructed object. With two points there is no
 * curve, just one grade.
 */
#include "hydraulics/VCurve.h"

#include <cmath>
#include <string>

#include "hydraulics/GutterFlow.h"
#include "model/Error.h"

namespace vorla {

namespace {

// Grades this close make a curve without turning point: its vertex is put at the PVC.
constexpr double kEqualGrades = 1e-20;

// Here t is the distance past the PVC. The squared term turns the slope from g1 at t = 0 into g2
// at t = length, so the parabola meets both tangents.
double CurveElevation(double pvcElevation, double g1, double g2, double length, double t) {
    return HydChecked(pvcElevation + g1 * t + HydDivide(g2 - g1, 2.0 * length) * t * t);
}

}  // namespace

TVCurve::TVCurve(int pointCount, std::span<const double> station, std::span<const double> elevation,
                 std::span<const double> length) {
    if (pointCount < 2) ReportError("Input at least 2 PI points");
    if (pointCount > kMaxPoints) ReportError("Number of PI points exceeds " + std::to_string(kMaxPoints));
    const auto count = static_cast<std::size_t>(pointCount);
    if (station.size() < count || elevation.size() < count || length.size() < count)
        ReportError("Fewer PI values than PI points");
    // Index 0 of every array stays unused, so the 51 slots hold at most 50 points.
    PointCount = pointCount;
    CurveCount = pointCount - 2;
    for (int i = 1; i <= pointCount; ++i) {
        Station[i] = station[i - 1];
        Elevation[i] = elevation[i - 1];
        Length[i] = length[i - 1];
    }
    // Gives the grade between points i and i+1. Equal stations are reported before the division
    // could run.
    auto grade = [this](int i) {
        if (Station[i + 1] == Station[i])
            ReportError("PI points " + std::to_string(i) + " and " + std::to_string(i + 1) +
                        " are at the same station");
        return HydChecked((Elevation[i + 1] - Elevation[i]) / (Station[i + 1] - Station[i]));
    };
    // With two points only GradeIn[1] is set, and ElevationAt uses just that line.
    if (CurveCount == 0) {
        GradeIn[1] = grade(1);
        GradeOut[1] = 0;
        return;
    }
    // Curve v sits at the interior PI v+1, between grade v and grade v+1, with half its length on
    // each side of the PI.
    for (int v = 1; v <= CurveCount; ++v) {
        const double g1 = grade(v);
        const double g2 = grade(v + 1);
        const double l = Length[v + 1];
        GradeIn[v] = g1;
        GradeOut[v] = g2;
        PVCStation[v] = Station[v + 1] - l / 2.0;
        PVCElevation[v] = HydChecked(Elevation[v + 1] - l * g1 / 2.0);
        PVTStation[v] = Station[v + 1] + l / 2.0;
        PVTElevation[v] = HydChecked(Elevation[v + 1] + l * g2 / 2.0);
        // This branch keeps the division by g1 - g2 below from running on equal grades.
        if (std::fabs(g1 - g2) <= kEqualGrades) {
            VertexStation[v] = PVCStation[v];
            VertexElevation[v] = PVCElevation[v];
            OnCurve[v] = 0;
            continue;
        }
        // Here t0 is where the slope g1 + (g2 - g1) t / l reaches zero. For example, g1 = 0.02, g2
        // = -0.01, l = 300 gives t0 = 200, which is on the curve.
        const double t0 = HydChecked(g1 * l / (g1 - g2));
        VertexElevation[v] = CurveElevation(PVCElevation[v], g1, g2, l, t0);
        VertexStation[v] = HydChecked(t0 + PVCStation[v]);
        // A t0 outside 0..l still yields a vertex, on the extended parabola, flagged 0.
        OnCurve[v] = (0.0 <= t0 && t0 <= l) ? 1 : 0;
    }
}

double TVCurve::ElevationAt(double x) const {
    if (CurveCount == 0) return HydChecked(Elevation[1] + GradeIn[1] * (x - Station[1]));
    // The curves are scanned in station order. An x lying before curve v's PVC, and not inside any
    // earlier curve, lies on v's incoming tangent and is measured back from that PVC.
    for (int v = 1; v <= CurveCount; ++v) {
        if (PVCStation[v] <= x && x <= PVTStation[v])
            return CurveElevation(PVCElevation[v], GradeIn[v], GradeOut[v], Length[v + 1], x - PVCStation[v]);
        if (x < PVCStation[v]) return HydChecked(PVCElevation[v] - (PVCStation[v] - x) * GradeIn[v]);
    }
    // Past the last PVT, the last outgoing tangent is extended.
    return HydChecked(PVTElevation[CurveCount] + (x - PVTStation[CurveCount]) * GradeOut[CurveCount]);
}

}  // namespace vorla
