// The road's profile grade: vertical curves from PI points (K value or curve
// length) or fitted through surveyed points, the sag and crests that govern the
// drainage, and the elevation, slope and cross slope at a station.
#pragma once

#include "model/Project.h"

namespace vorla {

// Fills the curve results (GradeIn .. CurveKind, CurveCount) and picks
// SagCurve, FirstCrest, SecondCrest. ProfileMethod 3 goes to AnalyzeFittedProfile.
// Errors: "Input at least 2 PI points", "PI points i and i+1 are at the same
// station", "***ERROR***Slope at left side and right side of the curve No.v are the same".
void AnalyzeProfile(Project& p);
// The same for points marked tangent (1) or curve (2): each run of curve points
// is fitted by a parabola (CurveFitA0..A2, CurveFitR2).
void AnalyzeFittedProfile(Project& p);

// Elevation of the profile at station x (method 3: FittedElevationAt).
double ElevationAt(const Project& p, double x);
// Absolute longitudinal grade at x (method 3: FittedSlopeAt).
double SlopeAt(const Project& p, double x);
double FittedElevationAt(const Project& p, double x);
double FittedSlopeAt(const Project& p, double x);

// The stations on the sag curve where the grade flattens to 0.3 %:
// LeftFlatSta and RightFlatSta (method 3: FindFittedFlatZone).
void FindFlatZone(Project& p);
void FindFittedFlatZone(Project& p);

// Pavement cross slope at x: constant, or interpolated in the varied table.
double CrossSlopeAt(const Project& p, double x);

// Which side of the sag a station drains to (+1 left, -1 right) and the index
// of the on-grade inlet that precedes it (0 when none).
struct StationSideResult {
    int Side = 1;
    int Index = 0;
};
StationSideResult StationSide(const Project& p, double x);
// The same with the sides' counters given (LeftCount, RightCount of a run).
StationSideResult StationSide(const Project& p, int leftCount, int rightCount, double x);

}  // namespace vorla
