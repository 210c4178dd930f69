// Shared internals of the design families: sides, evaluations at a station,
// the per-inlet tables, computer-selected placement, low ends and the sump.
//
// A side is one gutter run from its upstream start to its low end: side +1
// (left) drains toward increasing stations, side -1 (right) toward decreasing
// stations. Every function works on the Project passed in; nothing is global.
//
// Curves as analysed: RunDesign copies each curve's turning point into
// Project::CurveTurnStation / CurveTurnElevation right after the profile
// analysis, before the classification reuses VertexStation entries as side
// starts. The report and the results JSON ("curves") read those copies;
// VertexStation stays the engine's side starts.
#pragma once

#include "engine/Asker.h"
#include "engine/HydraulicEntries.h"
#include "hydraulics/GutterFlow.h"
#include "model/Project.h"

namespace vorla {

class RunoffContext;

inline constexpr int kLeftSide = +1;
inline constexpr int kRightSide = -1;

// The per-inlet tables hold 100 inlets (entry 0 is the start marker).
inline constexpr int kMaxInlets = kListCapacity;
// Low point of a one-way grade: it lies beyond the profile's low end.
inline constexpr double kBeyondProfile = 1e15;
// Entered inlets (pavement family): a side owns an inlet this close outside
// its interval; one at a sag is the first side's.
inline constexpr double kGivenSideTolerance = 0.001;  // ft
// Pavement spreads use this minimum longitudinal slope.
inline constexpr double kSpreadMinSlope = kMinimumSlope;
// Safety factor of a sump that receives practically no flow.
inline constexpr double kNoFlowSafetyFactor = 9999.0;       // methods 1 and 3
inline constexpr double kNoFlowSafetyFactorGiven = 999.0;   // method 2
inline constexpr double kNoFlowSumpQ = 0.00001;              // cfs

// ---------------------------------------------------------------- profile

// Sets ProfileCase (1..6), FirstCrest, SecondCrest, may move SagCurve, and
// writes the side start stations into VertexStation.
void ClassifyProfile(Project& p);
// One-way grades (cases 1, 2, 5, 6) record their low point beyond the
// profile's low end in VertexStation[SagCurve]; the report and plots rely on it.
void MarkOneWayLowPoint(Project& p);

// Copies VertexStation/VertexElevation of every curve into
// CurveTurnStation/CurveTurnElevation (the turning points as analysed).
void KeepTurningPoints(Project& p);

// The real sag curve as the profile analysis chose it (lowest analysed
// turning point on a curve), also after ClassifyProfile moved SagCurve.
int AnalysedSagCurve(const Project& p);

// FindFlatZone on the real sag curve and its analysed turning point
// (LeftFlatSta, RightFlatSta); use it after ClassifyProfile.
void FindSagFlatZone(Project& p);

// ---------------------------------------------------------------- sides

// The counter of the side: LeftCount for +1, RightCount for -1.
std::int32_t& SideCounter(Project& p, int side);

// Slope, cross slope and discharge at a station of a side.
struct StationFlow {
    double slope = 0;       // absolute grade, also left in CurrentSlope
    double crossSlope = 0;  // pavement cross slope Sx
    double q = 0;           // gutter flow (bypass included), also in CurrentQ
    double ca = 0;          // CA increment drained (sq ft)
    double intensity = 0;   // rainfall intensity (in/hr)
};

// CurrentSlope := slope at x, Sx, then the side's discharge at x from the
// current inlet sequence (CurrentQ := Q). Runoff method 1 has no discharge
// computation: Q, CA and i are 0 then.
StationFlow FlowAt(Project& p, int side, double x);
// The same, sharing what the stations of one search have in common.
StationFlow FlowAt(Project& p, int side, double x, RunoffContext& runoff);

// Gutter spread of the pavement with the minimum slope 0.003.
double PavementSpread(const Project& p, const StationFlow& f);

// Interception efficiency of the current inlet (CurrentInletType) for spread
// t; reads CurrentQ and CurrentSlope.
double CurrentEfficiency(Project& p, double t, double sx);

// Time of concentration from an intensity by the I-D-F curve (runoff method 3):
// (K1 / i)^(1/K3) - K2.
double TcFromIntensity(const Project& p, double i);

// ---------------------------------------------------------------- inlet tables

// Raises "Number of inlet required exceed 100 program will be terminated
// please contact programmer for future revision".
[[noreturn]] void ReportTooManyInlets();

// Adds one inlet to the side: the side's counter and InletCount grow by 1,
// LastInlet := InletCount. Raises ReportTooManyInlets before a 101st inlet
// (nothing is changed then). Returns the new inlet's index n.
int AppendInlet(Project& p, int side);

// Records inlet n's results (station, flow, bypass (1-E)Q, efficiency, CA,
// spread, intensity, Tc with runoff method 3, slope). eff must already be
// limited to 1. Does not touch InletType or InletFlat. n must be 0..101.
void RecordInlet(Project& p, int n, double station, const StationFlow& f, double spread,
                 double eff);

// ---------------------------------------------------------------- spread rules

// How a side finds the spread at a station. The pavement rule is the gutter
// spread with minimum slope 0.003 everywhere; the flat bridge family supplies
// its own rule (flat deck spread, flat controlled stations).
class SpreadRule {
public:
    virtual ~SpreadRule() = default;
    // Called by PlaceInletsOnGrade after SelectInlet(1), before anything else
    // (the flat bridge takes the perimeter of the side's inlet here).
    virtual void BeginSide(Project& p, int side, double startSta, double endSta);
    // Spread at trial station x (spread search, interception search, the
    // chosen station). flatControlled := true when the efficiency there is
    // taken as 1.0.
    virtual double TrialSpread(const Project& p, int side, double startSta, double x,
                               const StationFlow& f, bool& flatControlled) const;
    // Tend at the side's low end while placing inlets.
    virtual double EndSpread(const Project& p, int side, double startSta, double endSta,
                             const StationFlow& f) const;
    // The low-end result spread (LeftLowSpread / RightLowSpread) of a
    // one-way or crest low end.
    virtual double LowEndSpread(const Project& p, int side, double endSta,
                                const StationFlow& f) const;
};

// The pavement rule (the defaults above).
const SpreadRule& PavementSpreadRule();

// ---------------------------------------------------------------- placement

struct OnGradeOptions {
    // Two-crest variant: RunError not cleared on entry, the first no-inlet
    // test also checks the efficiency, the spread-jump handling with its
    // warning, 0.01 for both end criteria.
    bool twoCrest = false;
    SpreadRule* rule = nullptr;  // nullptr: the pavement rule
    Asker* asker = nullptr;            // receives the two-crest warning
};

// Computer-selected placement of one side, from startSta (upstream) to endSta
// (its low end). On entry the caller has set the side's counter to 1 and the
// inlet sequence; on return the counter is 0 (no inlet needed) or 1 + the
// inlets placed, and InletCount/LastInlet designate the last inlet placed.
void PlaceInletsOnGrade(Project& p, int side, double startSta, double endSta,
                        const OnGradeOptions& opt = {});

// ---------------------------------------------------------------- low ends

// The side's discharge at the sag VertexStation[SagCurve]: LeftEndQ,
// SumpLeftCA, SumpLeftIntensity (SumpLeftTc with runoff method 3) for side
// +1, the Right values for side -1.
void SagEndResults(Project& p, int side);

// Flow and spread at a one-way or crest low end endSta for the side's flow;
// written to LeftEndQ/LeftLowSpread (intoLeft) or RightEndQ/RightLowSpread.
void LowEndResults(Project& p, int side, double endSta, bool intoLeft,
                   const SpreadRule& rule = PavementSpreadRule());
// Writes a low end's flow and spread to LeftEndQ/LeftLowSpread (intoLeft) or
// RightEndQ/RightLowSpread.
void StoreLowEnd(Project& p, bool intoLeft, double q, double spread);

// Start of a run's first side: InletCount := 0, LastInlet := 0,
// InletStation[0] := startSta, InletBypass[0] := 0.
void StartInletSequence(Project& p, double startSta);

// The method-1 side layout of profile cases 1 to 6 (sides, counters, low-end
// results, the sump in case 3 and the one-way markers in VertexStation[0]).
// ClassifyProfile and the drainage accumulation must have run.
void DesignSidesOnGrade(Project& p, const OnGradeOptions& opt = {});

// ---------------------------------------------------------------- sump

// SumpQ := LeftEndQ + enteredSumpQ + RightEndQ; SumpCapacity at the design
// spread; SumpSafetyFactor (noFlowFactor below 0.00001 cfs); SumpSpread.
// enteredSumpQ is 0 except in method 2 with runoff method 1.
void CompleteSump(Project& p, double enteredSumpQ = 0.0,
                  double noFlowFactor = kNoFlowSafetyFactor);

// ---------------------------------------------------------------- families

// Cases 1..6 of the pavement family; method 1 here, methods 2 and 3 in
// GivenInlets / OneByOne.
void DesignPavement(Project& p, Asker& asker);
// Two crests and one sag (profile case 0), every method.
void DesignTwoCrests(Project& p, Asker& asker);

// Stops with "Division by zero", "Floating point overflow" or "Invalid
// floating point operation" when a result of the run is not a finite number.
void CheckFiniteResults(const Project& p);

}  // namespace vorla
