// Gutter discharge by the rational method Q = CiA: the runoff-weighted area CA
// accumulated along the road, the rainfall intensity (input, per inlet, or from
// the I-D-F curve) and the time of concentration by the kinematic wave.
#pragma once

#include <cstdint>

#include "model/Project.h"

namespace vorla {

// CumulativeCA[k]: CA from the first crest to DrainStation[k], point inflows of
// earlier divisions included; CumulativeSurfaceCA the same without inflows.
void AccumulateDrainage(Project& p);
void AccumulateSurfaceDrainage(Project& p);

// CA from the start to station x, with and without point inflows.
double CumulativeCAAt(const Project& p, double x);
double CumulativeSurfaceCAAt(const Project& p, double x);
// CA drained between stations a and b (absolute difference).
double DrainedCA(const Project& p, double a, double b);
double DrainedSurfaceCA(const Project& p, double a, double b);

// The division whose data govern station x (1..DrainCount).
std::int16_t DivisionIndexOf(const Project& p, double x);

// The rational-method divisor: 43560 for English output (UnitOption 0), else
// 43200 (in/hr times ft^2 to cfs exactly).
double RationalDivisor(const Project& p);

// Rainfall intensity (in/hr) at x on a side (+1 left, -1 right) with
// RunoffMethod 2: the input intensity or the I-D-F curve at the input Tc.
// Outside the span of the inlet stations the nearest end inlet's value.
// Other runoff methods give 0.
double RainfallIntensityAt(const Project& p, int side, double x);

// Time of concentration (min) of a flow path of length L ending in division j,
// with the bypass QB arriving from upstream, A1 the surface CA of the path and
// A2 the surface CA from the side's start. Reads CurrentSlope.
// Errors: "Rainfall I-D-F Parameters (K1,K2,K3) create Floating Point Overflow error",
// "****ERROR Tc not converge after 100 cycles".
double KinematicWaveTc(const Project& p, int j, double qb, double length, double a1, double a2);

// Discharge at a station for a side (RunoffMethod 2 or 3).
struct Discharge {
    double Q = 0;          // cfs, bypass of the last inlet included where it applies
    double CA = 0;         // ft^2 drained since the side's start or the last inlet
    double Intensity = 0;  // in/hr
};
// With RunError set the run is being abandoned: nothing is computed and the
// result is all zeros; the caller tests RunError.
Discharge DischargeAtStation(const Project& p, double x, int side);

}  // namespace vorla
