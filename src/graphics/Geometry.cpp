/*
 * Plane geometry helpers that work in degrees. Azimuths are bearings measured clockwise from +Y,
 * and rotation, deflection and station/offset are built on them. Segment intersection and the
 * rectangle clipping helpers both rely on LineIntersection and OnSegment. Near tests use a
 * tolerance of 0.0001, while SamePoint and Azimuth use 0.000001. Degenerate input returns the
 * kNoIntersection or kNoCircle sentinels, and a non-finite result is passed to ReportError.
 */
#include "graphics/Geometry.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "model/Error.h"
#include "model/Format.h"
#include "model/MathUtil.h"

namespace vorla {

namespace {

constexpr double kTolerance = 0.0001;        // plane geometry
constexpr double kAngleTolerance = 0.000001;  // Azimuth, SamePoint
constexpr double kCollinear = 1e-20;          // GetCircle3P determinant
constexpr double kNoBoundary = 1e20;          // the "window" of a target without a view

double DegreesOf(double radians) { return radians / std::numbers::pi * 180.0; }

bool Near(GPoint a, GPoint b) {
    return std::fabs(a.X - b.X) < kTolerance && std::fabs(a.Y - b.Y) < kTolerance;
}

bool StrictlyInside(const GRect& r, GPoint p) {
    return p.X > r.XMin && p.X < r.XMax && p.Y > r.YMin && p.Y < r.YMax;
}

// Collects where the segment crosses the four edges, dropping a crossing that lies near one
// already found. Two crossings become the clipped segment, in the order of the edges and not of p
// and q. With one crossing the result keeps q if q is strictly inside, and p otherwise. With no
// crossing the segment is returned unchanged, whether it lies inside or outside.
GSegment ClipAgainst(const GRect& r, GPoint p, GPoint q, const char* tooMany) {
    const GPoint edges[4][2] = {
        {{r.XMin, r.YMax}, {r.XMax, r.YMax}},  // top
        {{r.XMax, r.YMin}, {r.XMax, r.YMax}},  // right
        {{r.XMin, r.YMin}, {r.XMax, r.YMin}},  // bottom
        {{r.XMin, r.YMax}, {r.XMin, r.YMin}},  // left
    };
    std::vector<GPoint> crossings;
    for (const auto& e : edges) {
        GPoint at;
        if (!SegmentIntersection(p, q, e[0], e[1], at)) continue;
        // A segment through a corner meets both of its edges at one point:
        // that is one crossing, not two.
        bool seen = false;
        for (const GPoint& c : crossings) seen = seen || Near(c, at);
        if (!seen) crossings.push_back(at);
    }
    if (crossings.size() > 2) ReportError(tooMany);
    if (crossings.size() == 2) return {crossings[0], crossings[1]};
    if (crossings.size() == 1) {
        if (StrictlyInside(r, q)) return {crossings[0], q};
        return {crossings[0], p};
    }
    return {p, q};
}

}  // namespace

bool SamePoint(GPoint a, GPoint b) {
    return std::fabs(a.X - b.X) < kAngleTolerance && std::fabs(a.Y - b.Y) < kAngleTolerance;
}

double Distance(GPoint a, GPoint b) { return std::hypot(b.X - a.X, b.Y - a.Y); }

// Example with o at the origin: (1, 1) gives atan(1) = 45; (1, -1) gives -45 + 180 = 135; (-1, -1)
// gives 45 + 180 = 225; and (-1, 1) gives -45 + 360 = 315.
double Azimuth(GPoint p, GPoint o) {
    const double dx = p.X - o.X;
    const double dy = p.Y - o.Y;
    if (std::fabs(dx) < kAngleTolerance && std::fabs(dy) < kAngleTolerance) return 0;
    if (std::fabs(dy) < kAngleTolerance) return dx >= 0 ? 90 : 270;
    const double a = DegreesOf(std::atan(dx / dy));
    if (dy <= 0) return a + 180;
    if (dx >= 0) return a;
    return a + 360;
}

// Example: p = (0, 2) with a = 90 gives theta = 90 and r = 2, so the result is (-2, 0), a
// counterclockwise turn about the origin.
GPoint RotatePoint(GPoint p, double a) {
    // Azimuth with X and Y exchanged measures from +X counterclockwise.
    const double theta = Azimuth({p.Y, p.X}, {0, 0});
    const double r = std::hypot(p.X, p.Y);
    return {r * CosDeg(theta + a), r * SinDeg(theta + a)};
}

// Positive when q lies clockwise of p as seen from o; the result is normalised into (-180, 180],
// and it is 0 when any two of the points nearly coincide.
double Deflection(GPoint p, GPoint o, GPoint q) {
    if (Near(p, o) || Near(o, q) || Near(p, q)) return 0;
    double d = Azimuth(q, o) - Azimuth(p, o);
    while (d > 180) d -= 360;
    while (d <= -180) d += 360;
    return d;
}

// Goes from p2 toward p1 by s, so p1 = (0, 0), p2 = (10, 0) and s = 3 give (7, 0); a negative s
// lands beyond p2.
GPoint PointAlong(GPoint p1, GPoint p2, double s) {
    if (Near(p1, p2)) return p2;
    const double len = Distance(p1, p2);
    return {p2.X + (p1.X - p2.X) * s / len, p2.Y + (p1.Y - p2.Y) * s / len};
}

GPoint PolarPoint(double r, double a, GPoint c) {
    return {c.X + r * CosDeg(a), c.Y + r * SinDeg(a)};
}

// Intersects the infinite lines, not the segments. A degenerate cd returns d, and parallel lines
// or a degenerate ab return the kNoIntersection pair. The parallel test uses an absolute
// determinant tolerance.
GPoint LineIntersection(GPoint a, GPoint b, GPoint c, GPoint d) {
    if (Near(c, d)) return d;
    const double d1x = b.X - a.X, d1y = b.Y - a.Y;
    const double d2x = d.X - c.X, d2y = d.Y - c.Y;
    const double det = d1x * d2y - d1y * d2x;
    if (std::fabs(det) < kTolerance || Near(a, b)) return {kNoIntersection, kNoIntersection};
    const double t = ((c.X - a.X) * d2y - (c.Y - a.Y) * d2x) / det;
    const GPoint at{a.X + t * d1x, a.Y + t * d1y};
    if (!std::isfinite(at.X) || !std::isfinite(at.Y)) ReportError("Error in intersection");
    return at;
}

// Only checks that p lies between s1 and s2 in X and in Y separately, so p is expected to be on
// the line already.
bool OnSegment(GPoint p, GPoint s1, GPoint s2) {
    if (Near(p, s2)) return true;
    return (p.X - s1.X) * (p.X - s2.X) < kTolerance && (p.Y - s1.Y) * (p.Y - s2.Y) < kTolerance;
}

bool SegmentIntersection(GPoint a, GPoint b, GPoint c, GPoint d, GPoint& at) {
    at = LineIntersection(a, b, c, d);
    if (at.X == kNoIntersection && at.Y == kNoIntersection) return false;
    return OnSegment(at, a, b) && OnSegment(at, c, d);
}

GSegment ClipLineRectangle(const GRect& r, GPoint p, GPoint q) {
    return ClipAgainst(r, p, q, "Error in ClipLineRectangle, intersection points exceed 2");
}

// With no view, the limits of ±1e20 mean ordinary coordinates cross no edge, so the segment comes
// back unchanged.
GSegment ClipLineBoundary(const GRect* view, GPoint p, GPoint q) {
    const GRect none{-kNoBoundary, -kNoBoundary, kNoBoundary, kNoBoundary};
    return ClipAgainst(view ? *view : none, p, q,
                       "Error in ClipLineBoundary, intersection points exceed 2");
}

// Example: (0, 0), (2, 0), (0, 2) give det = 8, s1 = 4 and s2 = 0, so the centre is (1, 1) and the
// radius is the square root of 2; collinear points give the kNoCircle sentinel.
GCircle GetCircle3P(GPoint p1, GPoint p2, GPoint p3) {
    const double det = 2 * ((p3.Y - p2.Y) * (p3.X - p1.X) - (p3.Y - p1.Y) * (p3.X - p2.X));
    if (std::fabs(det) < kCollinear) return {{kNoCircle, kNoCircle}, kNoCircle};
    // Centre from the two perpendicular bisectors (p1p3 and p2p3).
    const double s1 = p3.X * p3.X + p3.Y * p3.Y - p1.X * p1.X - p1.Y * p1.Y;
    const double s2 = p3.X * p3.X + p3.Y * p3.Y - p2.X * p2.X - p2.Y * p2.Y;
    const double cx = (s1 * (p3.Y - p2.Y) - s2 * (p3.Y - p1.Y)) / det;
    const double cy = (s2 * (p3.X - p1.X) - s1 * (p3.X - p2.X)) / det;
    const GCircle c{{cx, cy}, Distance({cx, cy}, p1)};
    if (!std::isfinite(c.Center.X) || !std::isfinite(c.Center.Y) || !std::isfinite(c.Radius))
        ReportError("Error in GetCircle3P");
    return c;
}

// Projects p onto line ab. The station is the distance from a to the foot, negative when the foot
// falls before a. The offset is positive to the right of a-to-b: with a = (0, 0) and b = (0, 10),
// p = (5, 5) gives station 5 and offset 5, and p = (-5, 5) gives offset -5.
StationOffsetResult Stationoffset(GPoint p, GPoint a, GPoint b) {
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double len2 = dx * dx + dy * dy;
    if (!(len2 > 0) || !std::isfinite(len2)) ReportError("error in Stationoffset function");
    const double t = ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / len2;
    const GPoint foot{a.X + t * dx, a.Y + t * dy};
    StationOffsetResult r;
    r.Offset = Distance(p, foot);
    // Deflection is 0 for a point on the line, which sends it down the negating branch; since the
    // offset there is 0, the sign does not matter.
    if (Deflection(p, a, b) >= 0) r.Offset = -r.Offset;
    r.Station = Distance(a, foot);
    if (t < 0) r.Station = -r.Station;  // the angle at A exceeds 90 degrees
    return r;
}

// Within 1 of a whole hundred it returns the hundreds only, so 1200 gives "12". Otherwise it
// returns only the signed remainder past the hundred, with a 0 added below 9.9: 1234.5 gives "+"
// followed by 34.5 through FormatTrimmed, and 1205 gives "+0" followed by 5.
std::string StationText(double x) {
    constexpr double kNudge = 0.001;  // 1199.9999 is still station 12
    const double s = Sign(x);
    const double h = std::trunc((x + s * kNudge) / 100);
    const double r = x - h * 100;
    if (std::fabs(r) < 1) {
        return std::to_string(static_cast<long long>(std::nearbyint((x + kNudge) / 100)));
    }
    std::string prefix;
    if (std::fabs(r) < 9.9) prefix = r >= 0 ? "+0" : "-0";
    else prefix = r >= 0 ? "+" : "-";
    return prefix + FormatTrimmed(10, 2, std::fabs(r));
}

void ReplaceAll(const std::string& from, const std::string& to, std::string& text) {
    if (from.empty()) return;  // nothing to find; would never advance
    std::string::size_type pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // The search restarts after the inserted text, so a replacement that contains `from` is
        // not scanned again: "a" replaced by "aa" in "a" gives "aa".
        pos += to.size();
    }
}

}  // namespace vorla
