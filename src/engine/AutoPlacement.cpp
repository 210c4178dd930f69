// Computer-selected placement of the on-grade inlets of one side: each next
// inlet goes where the spread reaches the design spread, or further upstream
// where an inlet would intercept less than the design ratio.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Engine.h"
#include "engine/HydraulicEntries.h"
#include "engine/Runoff.h"
#include "model/Error.h"
#include "model/Format.h"

namespace vorla {

namespace {

constexpr double kSpreadTolerance = 0.01;      // ft, spread and station interval
constexpr double kEfficiencyTolerance = 0.005;  // interception search and end test
constexpr double kTwoCrestEndTolerance = 0.01;  // both end criteria of two-crest sides
constexpr int kSearchLimit = 100;               // a search stops after its 101st round
constexpr double kJumpInterval = 1.0;           // ft: a narrower interval is a spread jump
constexpr double kSpreadStepFlow = 0.01;        // cfs: the spread's own step, no jump

// One evaluation at a station: flow, spread, and whether the flat deck spread
// governed (the efficiency there is then taken as 1).
struct Trial {
    StationFlow flow;
    double spread = 0;
    bool flat = false;
};

// The spread comes from a bisection on the flow that stops within 0.01 cfs,
// so it rises in steps of up to about a tenth of a foot while the flow
// hardly changes. A search that ends on such a step, with practically the
// same flow on both sides of the design spread, met no jump of the flow.
bool IsSpreadStep(const Trial& atDown, const Trial& atUp, double designT) {
    return std::fabs(atDown.flow.q - atUp.flow.q) < kSpreadStepFlow && atUp.spread <= designT &&
           designT < atDown.spread;
}

class Side {
public:
    Side(Project& p, int side, double startSta, double endSta, const OnGradeOptions& opt)
        : p_(p),
          side_(side),
          start_(startSta),
          end_(endSta),
          opt_(opt),
          rule_(opt.rule ? *opt.rule : pavement_) {}

    void Run();

private:
    // Evaluates at x; false when the run was aborted meanwhile.
    bool Evaluate(double x, Trial& t) {
        lastX_ = x;
        t.flow = FlowAt(p_, side_, x, runoff_);
        if (p_.RunError) return false;
        t.spread = rule_.TrialSpread(p_, side_, start_, x, t.flow, t.flat);
        p_.CurrentSpread = t.spread;
        return true;
    }
    double Efficiency(const Trial& t) {
        return t.flat ? 1.0 : CurrentEfficiency(p_, t.spread, t.flow.crossSlope);
    }
    // Tend and Eend at the low end for the current inlet sequence.
    void EvaluateEnd(double& tEnd, double& eEnd) {
        const StationFlow f = FlowAt(p_, side_, end_, runoff_);
        tEnd = rule_.EndSpread(p_, side_, start_, end_, f);
        eEnd = CurrentEfficiency(p_, tEnd, f.crossSlope);
    }
    std::string JumpWarning(double station) const;
    void RecordJump(double station, bool beyond) {
        // At most one jump per inlet, and the 101st inlet stops the run.
        if (p_.JumpCount < 0 || p_.JumpCount > kMaxInlets) return;
        const int j = ++p_.JumpCount;
        p_.JumpSide[j] = side_;
        p_.JumpStation[j] = station;
        p_.JumpBeyond[j] = beyond ? 1 : 0;
    }

    Project& p_;
    const int side_;
    const double start_, end_;
    const OnGradeOptions& opt_;
    SpreadRule pavement_;
    SpreadRule& rule_;
    RunoffContext runoff_;  // shared by the stations of this side's search
    bool jumpMet_ = false;  // the previous spread search of this side met a jump
    // Station of the last evaluation since the last inlet was placed (NaN: none).
    double lastX_ = std::numeric_limits<double>::quiet_NaN();
};

std::string Side::JumpWarning(double station) const {
    const double lf = ConversionFactor(Quantity::Length, OutputUnitSystem(p_));
    std::string sta = FormatStation(station * lf, p_.UnitOption);
    sta.erase(0, std::min(sta.size(), sta.find_first_not_of(' ')));
    std::string text = "WARNING: due to large point inflow";
    if (p_.RunoffMethod == kRunoffKinematic) text += " or drainage area discontinuity";
    return text + " spread differs from design spread" + " at station " + sta;
}

void Side::Run() {
    if (!opt_.twoCrest) p_.RunError = 0;
    SelectInlet(p_, 1);
    rule_.BeginSide(p_, side_, start_, end_);
    const double designT = p_.DesignSpread;
    const double designE = p_.DesignInterception;

    const StationFlow f0 = FlowAt(p_, side_, end_, runoff_);
    if (p_.RunError) return;
    double tEnd = rule_.EndSpread(p_, side_, start_, end_, f0);
    double eEnd = 0;
    bool needed = tEnd > designT;
    if (opt_.twoCrest) {
        // The sag also needs an inlet that intercepts enough.
        eEnd = CurrentEfficiency(p_, tEnd, f0.crossSlope);
        needed = needed || eEnd < designE;
    }
    if (!needed) {
        --SideCounter(p_, side_);
        return;
    }

    const double endTolE = opt_.twoCrest ? kTwoCrestEndTolerance : kEfficiencyTolerance;
    double up = start_;
    double down = end_;
    do {
        // Spread search: up keeps a spread within the design spread, down not.
        Trial t;
        double x = up;
        int k = 0;
        do {
            ++k;
            x = (up + down) / 2.0;
            if (!Evaluate(x, t)) return;
            if (t.spread > designT)
                down = x;
            else
                up = x;
        } while (!(std::fabs(t.spread - designT) < kSpreadTolerance || k > kSearchLimit ||
                   std::fabs(down - up) < kSpreadTolerance));
        double xT = x;
        if (!opt_.twoCrest) {
            if (k > kSearchLimit) ReportError("***ERROR iteration not converge!");
        } else if (k > kSearchLimit || std::fabs(t.spread - designT) > kSpreadTolerance) {
            // The spread jumps across the design spread (a large point inflow
            // or a break in the drainage data), or the search landed on a
            // step of the spread itself.
            if (std::fabs(down - up) >= kJumpInterval) ReportError("***ERROR iteration not converge!");
            bool ownStep = false;
            if (k <= kSearchLimit) {
                Trial atDown;
                if (!Evaluate(down, atDown)) return;
                if (!Evaluate(up, t)) return;
                ownStep = IsSpreadStep(atDown, t, designT);
            }
            if (ownStep) {
                // The spread's own step: the inlet goes where it still keeps
                // within the design spread; no jump is remembered.
                xT = up;
                jumpMet_ = false;
            } else {
                const bool beyond = jumpMet_;
                if (!jumpMet_) {
                    xT = up;
                    jumpMet_ = true;
                } else {
                    if (opt_.asker) opt_.asker->ShowStationWarning(JumpWarning(down), down);
                    xT = down;
                }
                RecordJump(xT, beyond);
                if (!Evaluate(xT, t)) return;
            }
        } else {
            jumpMet_ = false;
        }

        // Interception search, when an inlet at xT would intercept too little.
        double xE = side_ > 0 ? kBeyondProfile : -kBeyondProfile;
        p_.CurrentEff = Efficiency(t);
        if (p_.CurrentEff < designE - kEfficiencyTolerance) {
            down = xT;
            up = SideCounter(p_, side_) == 1 ? start_ : p_.InletStation[p_.LastInlet];
            int m = 0;
            do {
                ++m;
                x = (up + down) / 2.0;
                if (!Evaluate(x, t)) return;
                p_.CurrentEff = Efficiency(t);
                if (p_.CurrentEff >= designE)
                    up = x;
                else
                    down = x;
            } while (!(std::fabs(p_.CurrentEff - designE) < kEfficiencyTolerance ||
                       m > kSearchLimit || std::fabs(down - up) < kSpreadTolerance));
            xE = x;
        }

        // The more upstream of the two stations.
        const double station = side_ > 0 ? std::min(xT, xE) : std::max(xT, xE);
        // The last trial usually stood at this very station with the same
        // inlet sequence: its evaluation is the one asked for.
        if (station != lastX_ && !Evaluate(station, t)) return;
        const int n = AppendInlet(p_, side_);
        lastX_ = std::numeric_limits<double>::quiet_NaN();
        p_.CurrentEff = std::min(Efficiency(t), 1.0);
        RecordInlet(p_, n, station, t.flow, t.spread, p_.CurrentEff);
        p_.InletType[n] = p_.InletType[1];
        p_.InletFlat[n] = t.flat ? 1 : 0;

        EvaluateEnd(tEnd, eEnd);
        up = station;
        down = end_;
    } while (tEnd > designT + kSpreadTolerance || eEnd < designE - endTolE);
}

}  // namespace

void PlaceInletsOnGrade(Project& p, int side, double startSta, double endSta,
                        const OnGradeOptions& opt) {
    Side(p, side, startSta, endSta, opt).Run();
}

}  // namespace vorla
