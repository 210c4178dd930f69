// The pavement family: profile classification, sides, low ends and the
// computer-selected side layout of profile cases 1 to 6.
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/GivenInlets.h"
#include "engine/OneByOne.h"
#include "hydraulics/GutterFlow.h"
#include "engine/HydraulicEntries.h"
#include "engine/Profile.h"
#include "engine/Runoff.h"
#include "model/Error.h"

namespace vorla {

namespace {

// The profile points the classification may index: 2..100.
void CheckPointCount(const Project& p) {
    if (p.PICount < 2) ReportError("Input at least 2 PI points");
    if (p.PICount > kListCapacity)
        ReportError("Too many PI points: at most " + std::to_string(kListCapacity));
}

}  // namespace

// One-way grades record their low point beyond the profile's low end in
// VertexStation[SagCurve] (entry 0, since SagCurve is 0 there); the report
// and the plots rely on it.
void MarkOneWayLowPoint(Project& p) {
    // Cases 1 and 5 fall from the first PI, so their low point goes to +kBeyondProfile past the
    // last station. Cases 2 and 6 rise, so it goes to -kBeyondProfile and LeftCount becomes 1.
    // Other cases are left untouched.
    switch (p.ProfileCase) {
        case 1:
        case 5: p.VertexStation[p.SagCurve] = kBeyondProfile; break;
        case 2:
        case 6:
            p.VertexStation[p.SagCurve] = -kBeyondProfile;
            p.LeftCount = 1;
            break;
        default: break;
    }
}

// Two points give a single grade: case 1 when it falls, case 2 when it rises. An analysed sag
// gives case 3 or 4. Otherwise the first pair's direction gives case 5 or 6. VertexStation at
// FirstCrest and SecondCrest is set to the profile's end stations, where the sides start. Example:
// elevations 105 then 100 give case 1.
void ClassifyProfile(Project& p) {
    CheckPointCount(p);
    const int n = p.PICount;
    if (n == 2) {
        p.FirstCrest = 1;
        p.SecondCrest = 2;
        p.VertexStation[1] = p.PIStation[1];
        p.VertexStation[2] = p.PIStation[2];
        p.ProfileCase = p.PIElevation[1] > p.PIElevation[2] ? 1 : 2;
        return;
    }
    if (p.SagCurve > 0) {
        // A turning point at or below its PVC elevation is a low point that both sides drain into
        // (case 3). One above the PVC is a crest whose sides drain outward (case 4).
        p.ProfileCase = p.PVCElevation[p.SagCurve] >= p.VertexElevation[p.SagCurve] ? 3 : 4;
        p.FirstCrest = 1;
        p.SecondCrest = static_cast<std::uint8_t>(n);
        // Entry 1 becomes the first side's start, so a turning point on
        // curve 1 moves to entry 2.
        if (p.SagCurve == 1) {
            p.SagCurve = 2;
            p.VertexStation[2] = p.VertexStation[1];
        }
        p.VertexStation[1] = p.PIStation[1];
        p.VertexStation[n] = p.PIStation[n];
        return;
    }
    p.FirstCrest = 1;
    p.SecondCrest = static_cast<std::uint8_t>(n);
    p.VertexStation[1] = p.PIStation[1];
    p.VertexStation[n] = p.PIStation[n];
    p.ProfileCase = p.PIElevation[1] > p.PIElevation[2] ? 5 : 6;
}

// The zero fill leaves every entry beyond CurveCount at 0. The copies survive the later writes to
// VertexStation entries 1, 2 and n made by ClassifyProfile and DesignSidesOnGrade.
void KeepTurningPoints(Project& p) {
    p.CurveTurnStation.fill(0.0);
    p.CurveTurnElevation.fill(0.0);
    const int count = p.CurveCount < kListCapacity ? p.CurveCount : kListCapacity;
    for (int v = 1; v <= count; ++v) {
        p.CurveTurnStation[v] = p.VertexStation[v];
        p.CurveTurnElevation[v] = p.VertexElevation[v];
    }
}

int AnalysedSagCurve(const Project& p) {
    // The profile analysis's own rule: the lowest turning point on a curve,
    // the first of equal minima.
    int sag = 0;
    // Starting at kBeyondProfile, only a lower turning point counts; with no CurveKind 1 curve the
    // result is 0. It reads the copies, so KeepTurningPoints must have run.
    double lowest = kBeyondProfile;
    const int count = p.CurveCount < kListCapacity ? p.CurveCount : kListCapacity;
    for (int v = 1; v <= count; ++v) {
        if (p.CurveKind[v] == 1 && p.CurveTurnElevation[v] < lowest) {
            lowest = p.CurveTurnElevation[v];
            sag = v;
        }
    }
    return sag;
}

void FindSagFlatZone(Project& p) {
    const int sag = AnalysedSagCurve(p);
    if (sag == 0) ReportError("The profile has no sag curve");
    // FindFlatZone works on SagCurve and VertexStation; give it the real sag
    // curve and its turning point for the search, then restore the sides.
    const std::uint8_t keptSag = p.SagCurve;
    const double keptVertex = p.VertexStation[sag];
    p.SagCurve = static_cast<std::uint8_t>(sag);
    p.VertexStation[sag] = p.CurveTurnStation[sag];
    // Any exception from the search restores SagCurve and the vertex entry before rethrowing, so
    // the side layout values survive a failure too.
    try {
        FindFlatZone(p);
    } catch (...) {
        p.SagCurve = keptSag;
        p.VertexStation[sag] = keptVertex;
        throw;
    }
    p.SagCurve = keptSag;
    p.VertexStation[sag] = keptVertex;
}

std::int32_t& SideCounter(Project& p, int side) {
    return side > 0 ? p.LeftCount : p.RightCount;
}

StationFlow FlowAt(Project& p, int side, double x) {
    RunoffContext runoff;
    return FlowAt(p, side, x, runoff);
}

// Also leaves the grade and discharge at x in CurrentSlope and CurrentQ.
StationFlow FlowAt(Project& p, int side, double x, RunoffContext& runoff) {
    StationFlow f;
    f.slope = SlopeAt(p, x);
    p.CurrentSlope = f.slope;
    f.crossSlope = CrossSlopeAt(p, x);
    const Discharge d = runoff.DischargeAt(p, x, side);
    f.q = d.Q;
    f.ca = d.CA;
    f.intensity = d.Intensity;
    p.CurrentQ = f.q;
    return f;
}

double PavementSpread(const Project& p, const StationFlow& f) {
    return GutterSpread(p, f.q, f.slope, f.crossSlope, kSpreadMinSlope);
}

double CurrentEfficiency(Project& p, double t, double sx) {
    return CurrentInletEfficiency(p, p.CurrentInletType, t, sx);
}

// Inverts i = K1 / (tc + K2)^K3. Example: K1 = 100, K3 = 1, K2 = 10 and i = 2 give 100 / 2 - 10 =
// 40.
double TcFromIntensity(const Project& p, double i) {
    return HydPower(HydDivide(p.IdfK1, i), HydDivide(1.0, p.IdfK3)) - p.IdfK2;
}

void ReportTooManyInlets() {
    ReportError("Number of inlet required exceed " + std::to_string(kMaxInlets) +
                " program will be terminated" + " please contact programmer" +
                " for future revision");
}

// The check runs before counting, so at kMaxInlets the run reports too many inlets. Otherwise the
// new index, which also becomes LastInlet, is returned: InletCount 3 gives 4.
int AppendInlet(Project& p, int side) {
    if (p.InletCount >= kMaxInlets || p.InletCount < 0) ReportTooManyInlets();
    ++SideCounter(p, side);
    ++p.InletCount;
    p.LastInlet = p.InletCount;
    return p.InletCount;
}

void RecordInlet(Project& p, int n, double station, const StationFlow& f, double spread,
                 double eff) {
    // The bypass is the flow the inlet misses: q = 2.0 with eff = 0.75 leaves 0.5.
    if (n < 0 || n > kMaxInlets + 1) ReportError("Inlet index out of range");
    p.InletStation[n] = station;
    p.InletBypass[n] = (1.0 - eff) * f.q;
    p.InletFlow[n] = f.q;
    p.InletEff[n] = eff;
    p.InletDeltaCA[n] = f.ca;
    p.InletSpread[n] = spread;
    p.InletIntensity[n] = f.intensity;
    if (p.RunoffMethod == kRunoffKinematic) p.InletTc[n] = TcFromIntensity(p, f.intensity);
    p.InletSlope[n] = f.slope;
}

void SpreadRule::BeginSide(Project&, int, double, double) {}

double SpreadRule::TrialSpread(const Project& p, int, double, double, const StationFlow& f,
                               bool& flatControlled) const {
    // The pavement rule never reports flat deck control. Its three spreads ignore side and
    // stations.
    flatControlled = false;
    return PavementSpread(p, f);
}

double SpreadRule::EndSpread(const Project& p, int, double, double,
                             const StationFlow& f) const {
    return PavementSpread(p, f);
}

double SpreadRule::LowEndSpread(const Project& p, int, double, const StationFlow& f) const {
    return PavementSpread(p, f);
}

const SpreadRule& PavementSpreadRule() {
    static const SpreadRule rule;
    return rule;
}

// Stores the flow at the sag turning point into the left or right sump fields by side. Tc is
// written only for kinematic runoff.
void SagEndResults(Project& p, int side) {
    const StationFlow f = FlowAt(p, side, p.VertexStation[p.SagCurve]);
    const double tc = p.RunoffMethod == kRunoffKinematic ? TcFromIntensity(p, f.intensity) : 0.0;
    if (side > 0) {
        p.LeftEndQ = f.q;
        p.SumpLeftCA = f.ca;
        p.SumpLeftIntensity = f.intensity;
        if (p.RunoffMethod == kRunoffKinematic) p.SumpLeftTc = tc;
    } else {
        p.RightEndQ = f.q;
        p.SumpRightCA = f.ca;
        p.SumpRightIntensity = f.intensity;
        if (p.RunoffMethod == kRunoffKinematic) p.SumpRightTc = tc;
    }
}

void LowEndResults(Project& p, int side, double endSta, bool intoLeft, const SpreadRule& rule) {
    const StationFlow f = FlowAt(p, side, endSta);
    // intoLeft, not side, picks the fields: case 4 stores its right side's end in LeftEndQ and
    // LeftLowSpread.
    StoreLowEnd(p, intoLeft, f.q, rule.LowEndSpread(p, side, endSta, f));
}

void StoreLowEnd(Project& p, bool intoLeft, double q, double spread) {
    if (intoLeft) {
        p.LeftEndQ = q;
        p.LeftLowSpread = spread;
    } else {
        p.RightEndQ = q;
        p.RightLowSpread = spread;
    }
}

// Entry 0 holds the sequence's start station and a zero bypass.
void StartInletSequence(Project& p, double startSta) {
    p.InletCount = 0;
    p.LastInlet = 0;
    p.InletStation[0] = startSta;
    p.InletBypass[0] = 0.0;
}

void DesignSidesOnGrade(Project& p, const OnGradeOptions& opt) {
    const SpreadRule& rule = opt.rule ? *opt.rule : PavementSpreadRule();  // low ends
    const int n = p.PICount;
    const double first = p.PIStation[1];
    const double last = p.PIStation[n];
    switch (p.ProfileCase) {
        case 1:
        case 5:
            StartInletSequence(p, p.VertexStation[p.FirstCrest]);
            // Counters start at 1 because StationSide subtracts the side's end marker for these
            // runs.
            p.LeftCount = 1;
            PlaceInletsOnGrade(p, kLeftSide, first, last, opt);
            // Each side returns at once on RunError, so later sides and end results are skipped.
            if (p.RunError) return;
            LowEndResults(p, kLeftSide, last, true, rule);
            MarkOneWayLowPoint(p);
            return;
        case 2:
        case 6:
            StartInletSequence(p, p.VertexStation[p.SecondCrest]);
            p.LeftCount = 0;
            p.RightCount = 1;
            PlaceInletsOnGrade(p, kRightSide, last, first, opt);
            if (p.RunError) return;
            LowEndResults(p, kRightSide, first, false, rule);
            MarkOneWayLowPoint(p);
            return;
        case 3: {
            // Both sides end at the sag turning point, the right side running back from the last
            // station. CompleteSump runs only after both succeed.
            const double sag = p.VertexStation[p.SagCurve];
            StartInletSequence(p, p.VertexStation[p.FirstCrest]);
            p.LeftCount = 1;
            PlaceInletsOnGrade(p, kLeftSide, first, sag, opt);
            if (p.RunError) return;
            SagEndResults(p, kLeftSide);
            p.RightCount = 1;
            PlaceInletsOnGrade(p, kRightSide, last, sag, opt);
            if (p.RunError) return;
            SagEndResults(p, kRightSide);
            CompleteSump(p);
            return;
        }
        case 4: {
            const double crest = p.VertexStation[p.SagCurve];
            StartInletSequence(p, crest);
            // The runoff reads the low ends while the sides are designed.
            p.LowEndStation1 = first;
            p.LowEndStation2 = last;
            // Both sides start at the crest.
            p.LeftCount = 0;
            // Both sides start at the crest: the right side is laid first, then the left.
            // InletCount is not reset between them, so left inlets follow the right ones.
            p.VertexStation[p.SecondCrest] = crest;
            p.RightCount = 1;
            PlaceInletsOnGrade(p, kRightSide, crest, first, opt);
            if (p.RunError) return;
            LowEndResults(p, kRightSide, first, true, rule);
            p.VertexStation[p.FirstCrest] = crest;
            p.LastInlet = 0;
            p.LeftCount = 1;
            PlaceInletsOnGrade(p, kLeftSide, crest, last, opt);
            if (p.RunError) return;
            LowEndResults(p, kLeftSide, last, false, rule);
            return;
        }
        default: ReportError("Unknown profile case " + std::to_string(p.ProfileCase));
    }
}

// Counters and InletFlat are cleared and the drainage is accumulated before the location method
// runs. The one-by-one path marks the one-way low point afterwards; DesignSidesOnGrade marks it
// itself.
void DesignPavement(Project& p, Asker& asker) {
    p.LeftCount = 0;
    p.RightCount = 0;
    ClassifyProfile(p);
    AccumulateDrainage(p);
    AccumulateSurfaceDrainage(p);
    p.InletFlat.fill(0);
    switch (p.LocationMethod) {
        case 1: DesignSidesOnGrade(p); break;
        case 2: DesignPavementGiven(p, asker); break;
        case 3:
            DesignPavementOneByOne(p, asker);
            MarkOneWayLowPoint(p);
            break;
        default:
            ReportError("Unknown inlet location method " + std::to_string(p.LocationMethod));
    }
}

}  // namespace vorla
