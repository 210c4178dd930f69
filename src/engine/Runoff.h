// Gutter discharge by the rational method Q = CiA: the runoff-weighted area CA
// accumulated along the road, the rainfall intensity (input, per inlet, or from
// the I-D-F curve) and the time of concentration by the kinematic wave.
#pragma once

#include <array>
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

// Where the flow at a station of a side comes from: the designer's progress
// along the side as the discharge functions read it. The engine takes it from
// its counters (FlowOriginOf); the spread plot and the drainage calculator
// build their own.
struct FlowOrigin {
    int lastInlet = 0;         // the inlet passed last (LastInlet; 0: the side's start)
    double lastStation = 0;    // its station
    double lastBypass = 0;     // the flow it lets by (cfs)
    int leftCount = 0;         // the sides' counters (LeftCount, RightCount)
    int rightCount = 0;
    double firstCrest = 0;     // station where the left side starts (VertexStation[FirstCrest])
    double secondCrest = 0;    // station where the right side starts (VertexStation[SecondCrest])
    double areaStart = 0;      // where the first division's area starts (a crest: LowEndStation1)
    double slope = 0;          // longitudinal slope at the station (CurrentSlope)
};

// The origin as the project's counters hold it.
FlowOrigin FlowOriginOf(const Project& p);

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
Discharge DischargeAtStation(const Project& p, const FlowOrigin& o, double x, int side);
// The same from the project's counters (FlowOriginOf).
Discharge DischargeAtStation(const Project& p, double x, int side);

// What the discharges at the many stations of one placement search share: the
// drainage division around a station, found by bisection; the overland time
// factor of each division; the powers of Manning's n and of the cross slope in
// the gutter factor; and the first Tc trial, which is the same for every flow
// path. The caller keeps one for as long as it evaluates stations of the same
// project, typically a side's search. Each remembered value keeps the data it
// came from and is used only while they are unchanged (bit for bit), so the
// results and errors are always those of DischargeAtStation(p, x, side).
class RunoffContext {
public:
    Discharge DischargeAt(const Project& p, const FlowOrigin& o, double x, int side);
    Discharge DischargeAt(const Project& p, double x, int side);
    // KinematicWaveTc at longitudinal slope `slope` with what the context remembers.
    double PathTc(const Project& p, double slope, int j, double qb, double length, double a1,
                  double a2);

private:
    struct Station;  // what the flow paths to one station share
    struct Trial;    // what the trials of one flow path share
    struct Path {
        double tc = 0;             // minutes
        double intensity = 0;      // I-D-F intensity of the trial that gave tc
        bool knowsIntensity = false;
    };

    // DrainCount (raising beyond the lists), the lookup brought up to date.
    int Refresh(const Project& p);
    int PairOf(double x) const;
    Discharge Kinematic(const Project& p, const FlowOrigin& o, double x, int side);
    Discharge Rational(const Project& p, const FlowOrigin& o, double x, int side);
    double DrainedCA(const Project& p, double start, double a, double b);
    Path TcOfPath(const Project& p, double slope, int j, double qb, double length, double a1,
                  double a2, Station& at);
    double OverlandFactor(const Project& p, int row);
    double GutterFactor(const Project& p, double s);
    double FirstIntensity(const Project& p);
    double FirstIntensityPower(double i);
    static bool PlainTrial(const Trial& d, double tt, double& i, double& tc);
    void GuardedTrial(const Project& p, const Trial& d, double tt, bool first, Station& at,
                      double& i, double& tc);
    double IntensityAtTc(const Project& p, double tc, const Path& at);

    // The division lookup: DrainStation[1..count_] as it was measured, and the
    // length of its ascending run from the first station.
    int count_ = -1;
    RealList stations_{};
    int ascending_ = 0;

    struct Overland {
        std::array<double, 7> from{};  // the division data it came from
        double tov = 0;
        bool known = false;
    };
    std::array<Overland, kListCapacity + 1> overland_{};

    struct GutterPowers {
        double n = 0, sx = 0;            // ManningN and PavementCrossSlope
        double nPower = 0, sxPower = 0;  // n^0.75 and Sx^0.5025
        bool known = false;
    };
    GutterPowers gutter_;

    struct FirstTrial {
        double k1 = 0, k2 = 0, k3 = 0;  // the I-D-F parameters
        double i = 0, iPower = 0;       // intensity and its power 0.4
        bool known = false, knowsPower = false;
    };
    FirstTrial first_;
};

}  // namespace vorla
