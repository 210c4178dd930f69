// A self-contained vertical-curve profile for the curve-fitting window: PI
// points with a curve length per point, drawn without touching the project.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace vorla {

class TVCurve {
public:
    static constexpr int kMaxPoints = 50;
    using PointList = std::array<double, kMaxPoints + 1>;  // used from index 1
    using FlagList = std::array<std::uint8_t, kMaxPoints + 1>;

    // Points i = 1..pointCount are station[i-1], elevation[i-1], length[i-1];
    // the curve at point v+1 has the length entered for that point. Equal
    // grades on both sides of a PI are no error: that curve has no turning point.
    // Errors: fewer than 2 or more than 50 points, arrays shorter than the count,
    // "PI points i and i+1 are at the same station".
    TVCurve(int pointCount, std::span<const double> station, std::span<const double> elevation,
            std::span<const double> length);

    // Elevation at x: the straight line for two points, else the curves and
    // their tangents (the first incoming and the last outgoing tangent extended).
    double ElevationAt(double x) const;

    std::int32_t CurveCount = 0;  // PointCount - 2
    std::int32_t PointCount = 0;
    PointList Station{}, Elevation{}, Length{};
    // per curve v = 1..CurveCount (the curve at point v+1)
    PointList GradeIn{}, GradeOut{}, PVCStation{}, PVCElevation{}, PVTStation{}, PVTElevation{},
        VertexStation{}, VertexElevation{};
    FlagList OnCurve{};  // 1 when the turning point lies on the curve
};

}  // namespace vorla
