// The flat bridge family in its three inlet location methods.
#include "engine/FlatBridge.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/GivenInlets.h"
#include "engine/OneByOne.h"
#include "hydraulics/GutterFlow.h"
#include "engine/HydraulicEntries.h"
#include "engine/Runoff.h"
#include "model/Error.h"

namespace vorla {

namespace {

// A gutter this narrow is no gutter: the deck's own cross slope holds.
constexpr double kNoGutterWidth = 0.0001;  // ft

// The gutter slope of the flat deck spread: the pavement's where there is no
// gutter, else the steeper of the two.
double FlatGutterSlope(const Project& p, double sx) {
    if (p.GutterWidth <= kNoGutterWidth) return sx;
    return std::max(sx, p.GutterCrossSlope);
}

// Computer-selected placement on a flat deck: every trial spread follows the
// flat bridge rule with the perimeter of the side's inlet type.
class FlatRule : public SpreadRule {
public:
    void BeginSide(Project& p, int, double startSta, double) override {
        perimeter_ = InletPerimeter(p);
        start_ = startSta;
    }
    double TrialSpread(const Project& p, int side, double startSta, double x, const StationFlow& f,
                       bool& flatControlled) const override {
        const FlatSpreadResult r = FlatBridgeSpread(p, x, f.q, f.slope, f.crossSlope,
                                                    DrainedLength(p, side, startSta, x), perimeter_);
        flatControlled = r.flat;
        return r.spread;
    }
    double EndSpread(const Project& p, int side, double startSta, double endSta,
                     const StationFlow& f) const override {
        // The sag itself lies in the flat zone: the on-grade spread.
        if (p.ProfileCase == kSagCase) return PavementSpread(p, f);
        return FlatBridgeSpread(p, endSta, f.q, f.slope, f.crossSlope,
                                DrainedLength(p, side, startSta, endSta), perimeter_, false)
            .spread;
    }
    double LowEndSpread(const Project& p, int side, double endSta,
                        const StationFlow& f) const override {
        // After the side: its counter is 0 when it needed no inlet.
        const bool hasInlet = (side > 0 ? p.LeftCount : p.RightCount) > 1;
        const double ld = LowEndDrainedLength(p, endSta, start_, hasInlet, p.LastInlet);
        return FlatLowEndSpread(p, f.q, f.slope, f.crossSlope, ld);
    }

private:
    double perimeter_ = 0;
    double start_ = 0;
};

}  // namespace

FlatSpreadResult FlatBridgeSpread(const Project& p, double x, double q, double slope, double sx,
                                  double ld, double perimeter, bool zoneTest) {
    FlatSpreadResult r;
    if (zoneTest && p.ProfileCase == kSagCase && p.LeftFlatSta < x && x < p.RightFlatSta) {
        r.spread = GutterSpread(p, q, slope, sx, kMinimumSlope);
        return r;
    }
    const double onGrade = GutterSpread(p, q, slope, sx, kFlatBridgeMinimumSlope);
    const double flatDeck =
        FlatSpread(q, sx, FlatGutterSlope(p, sx), p.GutterWidth, p.ManningN, ld, perimeter);
    if (flatDeck < onGrade) {
        r.spread = flatDeck;
        r.flat = true;
    } else {
        r.spread = onGrade;
    }
    return r;
}

double FlatLowEndSpread(const Project& p, double q, double slope, double sx, double ld) {
    const double onGrade = GutterSpread(p, q, slope, sx, kFlatBridgeMinimumSlope);
    const double flatDeck =
        FlatSpread(q, sx, FlatGutterSlope(p, sx), p.GutterWidth, p.ManningN, ld, kLowEndPerimeter);
    return std::min(onGrade, flatDeck);
}

double LowEndDrainedLength(const Project& p, double endSta, double sideStart, bool hasInlet,
                           int lastInlet) {
    if (hasInlet) return std::fabs(endSta - p.InletStation[lastInlet]);
    return std::fabs(endSta - sideStart) * (p.ProfileCase == kCrestCase ? 2.0 : 1.0);
}

double DrainedLength(const Project& p, int side, double sideStart, double x) {
    const int counter = side > 0 ? p.LeftCount : p.RightCount;
    if (counter > 1) {
        if (p.LastInlet < 0 || p.LastInlet > kMaxInlets + 1) ReportError("Inlet index out of range");
        return std::fabs(x - p.InletStation[p.LastInlet]);
    }
    const double d = std::fabs(x - sideStart);
    return p.ProfileCase == kCrestCase ? 2.0 * d : d;
}

void DesignFlatBridge(Project& p, Asker& asker) {
    p.LeftCount = 0;
    p.RightCount = 0;
    ClassifyProfile(p);
    if (p.ProfileCase == kSagCase) FindSagFlatZone(p);
    AccumulateDrainage(p);
    AccumulateSurfaceDrainage(p);
    p.InletFlat.fill(0);
    switch (p.LocationMethod) {
        case 1: {
            FlatRule rule;
            OnGradeOptions opt;
            opt.rule = &rule;
            DesignSidesOnGrade(p, opt);
            break;
        }
        case 2: DesignGivenSides(p, GivenFamily::FlatBridge); break;
        case 3:
            DesignOneByOneSides(p, asker, true);
            if (p.RunError) return;
            MarkOneWayLowPoint(p);
            break;
        default:
            ReportError("Unknown inlet location method " + std::to_string(p.LocationMethod));
    }
}

}  // namespace vorla
