// Small, stateless geometry and text helpers of the drawings.
// Angles are in degrees unless stated. Numeric helpers shared with the
// hydraulics (Power, IntPower, Sign, ArcSin, RadToDeg, SinDeg, CosDeg) live
// in model/MathUtil.h.
#pragma once

#include <string>

namespace vorla {

struct GPoint {
    double X = 0;
    double Y = 0;
};

struct GSegment {
    GPoint P, Q;
};

// World rectangle, XMin <= XMax and YMin <= YMax.
struct GRect {
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
};

// Sentinel of LineIntersection for parallel or degenerate lines (not an error).
inline constexpr double kNoIntersection = -1e20;
// Sentinel of GetCircle3P for collinear points.
inline constexpr double kNoCircle = 1e20;

// Both coordinates differ by less than 0.000001.
bool SamePoint(GPoint a, GPoint b);
double Distance(GPoint a, GPoint b);
// Direction of p seen from o, clockwise from +Y, in [0, 360).
double Azimuth(GPoint p, GPoint o);
// Counterclockwise rotation of p about the origin by a degrees.
GPoint RotatePoint(GPoint p, double a);
// Azimuth(q from o) - Azimuth(p from o) in (-180, 180]; 0 when two points coincide.
double Deflection(GPoint p, GPoint o, GPoint q);
// The point at distance s from p2 towards p1.
GPoint PointAlong(GPoint p1, GPoint p2, double s);
// (c.X + r cos a, c.Y + r sin a).
GPoint PolarPoint(double r, double a, GPoint c);
// Intersection of the infinite lines AB and CD; kNoIntersection in both
// coordinates when they are parallel or a line is degenerate.
GPoint LineIntersection(GPoint a, GPoint b, GPoint c, GPoint d);
// The point lies within the segment's box (with tolerance) or on its second end.
bool OnSegment(GPoint p, GPoint s1, GPoint s2);
// Intersection of segments AB and CD; false when they do not cross.
bool SegmentIntersection(GPoint a, GPoint b, GPoint c, GPoint d, GPoint& at);
// The part of segment PQ inside the rectangle. Callers pass only segments
// whose box overlaps the rectangle.
GSegment ClipLineRectangle(const GRect& r, GPoint p, GPoint q);
// ClipLineRectangle against a view window, or against +-1e20 when there is none.
GSegment ClipLineBoundary(const GRect* view, GPoint p, GPoint q);

struct GCircle {
    GPoint Center;
    double Radius = 0;
};
// The circle through three points; kNoCircle in every field when collinear.
GCircle GetCircle3P(GPoint p1, GPoint p2, GPoint p3);

struct StationOffsetResult {
    double Station = 0;
    double Offset = 0;
};
// Station along AB of the foot of the perpendicular from p, and the offset
// (negative to the left of A->B, station negative behind A).
StationOffsetResult Stationoffset(GPoint p, GPoint a, GPoint b);

// Station notation of an axis label: the station number at a full station
// (12 at 1200), the plus part between (+50, +05.5).
std::string StationText(double x);
// Every occurrence of `from` in `text` replaced by `to`, left to right.
void ReplaceAll(const std::string& from, const std::string& to, std::string& text);

}  // namespace vorla
