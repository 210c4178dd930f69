// All locations input initially: each entered inlet is evaluated at its own
// station, in flow order along the side it lies on.
#include "engine/GivenInlets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/FlatBridge.h"
#include "engine/HydraulicEntries.h"
#include "engine/Profile.h"
#include "model/Error.h"

namespace vorla {

namespace {

// Below these flows an inlet sees no flow: no spread, efficiency 1.
constexpr double kLeftNoFlow = 0.00001;   // cfs
constexpr double kRightNoFlow = 0.0001;   // cfs

bool Owns(const GivenSideOptions& opt, double lo, double hi, double x) {
    if (opt.family != GivenFamily::Pavement) return lo < x && x < hi;
    if (x < lo - kGivenSideTolerance || x > hi + kGivenSideTolerance) return false;
    return !(opt.skipLow <= opt.skipHigh && opt.skipLow <= x && x <= opt.skipHigh);
}

void CheckInletCount(const Project& p) {
    if (p.InletCount < 0 || p.InletCount > kMaxInlets) ReportTooManyInlets();
}

// The results of an earlier run must not show for an inlet no side evaluates.
// Intensity and Tc are inputs with runoff method 2 and stay then.
void ClearGivenResults(Project& p) {
    for (int k = 1; k <= p.InletCount; ++k) {
        p.InletFlow[k] = 0;
        p.InletBypass[k] = 0;
        p.InletEff[k] = 0;
        p.InletSpread[k] = 0;
        p.InletDeltaCA[k] = 0;
        p.InletSlope[k] = 0;
        p.InletFlat[k] = 0;
        if (p.RunoffMethod != kRunoffRational) {
            p.InletIntensity[k] = 0;
            p.InletTc[k] = 0;
        }
    }
}

// Start markers of both sides: entry 0 for the side from the first crest, the
// entry after the last inlet for the side from the second crest.
void SetMarkers(Project& p, double first, double second) {
    p.InletStation[0] = first;
    p.InletBypass[0] = 0;
    p.InletStation[p.InletCount + 1] = second;
    p.InletBypass[p.InletCount + 1] = 0;
}

// The marker a side's flow starts from when it evaluated no inlet.
int LeftMarker() { return 0; }
int RightMarker(const Project& p) { return p.InletCount + 1; }

// Flow and spread at a low end of a one-way grade or a crest; with runoff
// method 1 the flow is the bypass carried from the side's last inlet.
void GivenLowEnd(Project& p, int side, double endSta, double sideStart, const GivenSideResult& r,
                 GivenFamily family, bool intoLeft) {
    StationFlow f;
    if (p.RunoffMethod == kRunoffInputQ) {
        f.slope = SlopeAt(p, endSta);
        p.CurrentSlope = f.slope;
        f.crossSlope = CrossSlopeAt(p, endSta);
        f.q = p.InletBypass[p.LastInlet];
        p.CurrentQ = f.q;
    } else {
        f = FlowAt(p, side, endSta);
    }
    double spread = 0;
    if (family == GivenFamily::FlatBridge) {
        const double ld = LowEndDrainedLength(p, endSta, sideStart, r.evaluated > 0, r.last);
        spread = FlatLowEndSpread(p, f.q, f.slope, f.crossSlope, ld);
    } else {
        spread = PavementSpread(p, f);
    }
    StoreLowEnd(p, intoLeft, f.q, spread);
}

// The flow of a side at the sag: with runoff method 1 the bypass of its last
// inlet, else its discharge there.
void GivenSagEnd(Project& p, int side) {
    if (p.RunoffMethod == kRunoffInputQ) {
        (side > 0 ? p.LeftEndQ : p.RightEndQ) = p.InletBypass[p.LastInlet];
        return;
    }
    SagEndResults(p, side);
}

double EnteredSumpQ(const Project& p) { return p.RunoffMethod == kRunoffInputQ ? p.SumpQ : 0.0; }

}  // namespace

GivenSideResult EvaluateGivenInlets(Project& p, int side, double startSta, double endSta,
                                    const GivenSideOptions& opt) {
    CheckInletCount(p);
    const double lo = std::min(startSta, endSta);
    const double hi = std::max(startSta, endSta);
    const bool flatBridge = opt.family == GivenFamily::FlatBridge;
    const double noFlow = (side > 0 && !flatBridge) ? kLeftNoFlow : kRightNoFlow;
    const int n = p.InletCount;
    GivenSideResult r;
    for (int step = 0; step < n; ++step) {
        const int k = side > 0 ? 1 + step : n - step;
        const double x = p.InletStation[k];
        if (!Owns(opt, lo, hi, x)) continue;
        const bool first = r.evaluated == 0;
        ++r.evaluated;
        SelectInlet(p, k);
        // The first inlet of a side drains from the side's start (the crest
        // marker 0 at a crest) with no bypass; the others from the inlet
        // evaluated before them.
        if (first) {
            p.LastInlet = (p.ProfileCase == kCrestCase || side > 0) ? LeftMarker() : RightMarker(p);
            SideCounter(p, side) = 1;
        } else {
            p.LastInlet = r.last;
            SideCounter(p, side) = side > 0 ? k : n - k + 1;
        }

        StationFlow f;
        if (p.RunoffMethod == kRunoffInputQ) {
            f.slope = SlopeAt(p, x);
            p.CurrentSlope = f.slope;
            f.crossSlope = CrossSlopeAt(p, x);
            f.q = p.InletRunoff[k] + (first ? 0.0 : p.InletBypass[r.last]);
        } else {
            f = FlowAt(p, side, x);
        }
        p.CurrentQ = f.q;

        double spread = 0;
        double eff = 1.0;
        bool flat = false;
        if (f.q >= noFlow) {
            if (flatBridge) {
                p.CurrentSlope = f.slope;
                const double ld = first ? std::fabs(x - startSta) * (p.ProfileCase == kCrestCase ? 2.0 : 1.0)
                                        : std::fabs(x - p.InletStation[r.last]);
                const FlatSpreadResult fs =
                    FlatBridgeSpread(p, x, f.q, f.slope, f.crossSlope, ld, InletPerimeter(p));
                spread = fs.spread;
                flat = fs.flat;
            } else {
                spread = PavementSpread(p, f);
            }
            eff = flat ? 1.0 : CurrentEfficiency(p, spread, f.crossSlope);
        } else {
            f.q = 0;
            p.CurrentQ = 0;
        }
        eff = std::min(eff, 1.0);
        p.CurrentSpread = spread;
        p.CurrentEff = eff;
        RecordInlet(p, k, x, f, spread, eff);
        if (flatBridge) p.InletFlat[k] = flat ? 1 : 0;
        r.last = k;
    }
    return r;
}

void DesignGivenSides(Project& p, GivenFamily family) {
    CheckInletCount(p);
    ClearGivenResults(p);
    const int n = p.PICount;
    const double first = p.PIStation[1];
    const double last = p.PIStation[n];
    SetMarkers(p, p.VertexStation[p.FirstCrest], p.VertexStation[p.SecondCrest]);
    GivenSideOptions opt;
    opt.family = family;
    const bool pavement = family == GivenFamily::Pavement;

    switch (p.ProfileCase) {
        case 1:
        case 5: {
            const GivenSideResult r = EvaluateGivenInlets(p, kLeftSide, first, last, opt);
            p.LeftCount = r.evaluated + 1;
            p.LastInlet = r.evaluated > 0 ? r.last : LeftMarker();
            GivenLowEnd(p, kLeftSide, last, first, r, family, true);
            p.VertexStation[p.SagCurve] = kBeyondProfile;
            return;
        }
        case 2:
        case 6: {
            p.InletStation[0] = p.VertexStation[p.SecondCrest];
            const GivenSideResult r = EvaluateGivenInlets(p, kRightSide, last, first, opt);
            p.RightCount = r.evaluated + 1;
            p.LastInlet = r.evaluated > 0 ? r.last : RightMarker(p);
            GivenLowEnd(p, kRightSide, first, last, r, family, false);
            p.VertexStation[p.SagCurve] = -kBeyondProfile;
            p.LeftCount = 1;
            return;
        }
        case kSagCase: {
            const double sag = p.VertexStation[p.SagCurve];
            const GivenSideResult l = EvaluateGivenInlets(p, kLeftSide, first, sag, opt);
            p.LeftCount = l.evaluated + 1;
            p.LastInlet = l.evaluated > 0 ? l.last : LeftMarker();
            GivenSagEnd(p, kLeftSide);
            p.RightCount = 1;
            // An inlet at the sag drains with the first side and is evaluated once.
            GivenSideOptions rightOpt = opt;
            if (pavement) {
                rightOpt.skipLow = first - kGivenSideTolerance;
                rightOpt.skipHigh = sag + kGivenSideTolerance;
            }
            const GivenSideResult r = EvaluateGivenInlets(p, kRightSide, last, sag, rightOpt);
            p.RightCount = r.evaluated + 1;
            p.LastInlet = r.evaluated > 0 ? r.last : RightMarker(p);
            GivenSagEnd(p, kRightSide);
            CompleteSump(p, EnteredSumpQ(p), kNoFlowSafetyFactorGiven);
            return;
        }
        case kCrestCase: {
            const double crest = p.VertexStation[p.SagCurve];
            p.InletStation[0] = crest;
            p.InletBypass[0] = 0;
            p.LowEndStation1 = first;
            p.LowEndStation2 = last;
            p.VertexStation[p.SecondCrest] = crest;
            // An inlet at the crest is the other side's.
            GivenSideOptions rightOpt = opt;
            if (pavement) {
                rightOpt.skipLow = crest - kGivenSideTolerance;
                rightOpt.skipHigh = last + kGivenSideTolerance;
            }
            const GivenSideResult r = EvaluateGivenInlets(p, kRightSide, crest, first, rightOpt);
            p.RightCount = r.evaluated + 1;
            p.LastInlet = r.evaluated > 0 ? r.last : LeftMarker();
            GivenLowEnd(p, kRightSide, first, crest, r, family, true);
            p.VertexStation[p.FirstCrest] = crest;
            const GivenSideResult l = EvaluateGivenInlets(p, kLeftSide, crest, last, opt);
            p.LeftCount = l.evaluated + 1;
            p.LastInlet = l.evaluated > 0 ? l.last : LeftMarker();
            GivenLowEnd(p, kLeftSide, last, crest, l, family, false);
            return;
        }
        default: ReportError("Unknown profile case " + std::to_string(p.ProfileCase));
    }
}

void DesignPavementGiven(Project& p, Asker&) { DesignGivenSides(p, GivenFamily::Pavement); }

void DesignTwoCrestGiven(Project& p, Asker&) {
    CheckInletCount(p);
    ClearGivenResults(p);
    const double sag = p.VertexStation[p.SagCurve];
    const double firstCrest = p.VertexStation[p.FirstCrest];
    const double secondCrest = p.VertexStation[p.SecondCrest];
    SetMarkers(p, firstCrest, secondCrest);
    GivenSideOptions opt;
    opt.family = GivenFamily::TwoCrest;

    p.LastInlet = 0;
    p.LeftCount = 0;
    const GivenSideResult l = EvaluateGivenInlets(p, kLeftSide, firstCrest, sag, opt);
    // A side that evaluated inlets drains into the sag from its last one,
    // with its bypass, however many it has.
    p.LastInlet = l.evaluated > 0 ? l.last : LeftMarker();
    p.LeftCount = l.evaluated > 0 ? l.evaluated + 1 : 0;
    GivenSagEnd(p, kLeftSide);

    p.RightCount = 0;
    const GivenSideResult r = EvaluateGivenInlets(p, kRightSide, secondCrest, sag, opt);
    p.LastInlet = r.evaluated > 0 ? r.last : RightMarker(p);
    p.RightCount = r.evaluated > 0 ? r.evaluated + 1 : 0;
    GivenSagEnd(p, kRightSide);
    CompleteSump(p, EnteredSumpQ(p), kNoFlowSafetyFactorGiven);
}

}  // namespace vorla
