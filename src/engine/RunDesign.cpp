// The run dispatcher: validation, profile analysis, the choice of the design
// family, and the guard that no result of a run is an infinity or a NaN.
#include "engine/RunDesign.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/FlatBridge.h"
#include "engine/Profile.h"
#include "model/Error.h"
#include "model/Validation.h"

namespace vorla {

namespace {

// A profile of one crest and one sag, or of two crests without a sag between.
bool LacksTwoCrestsAndSag(const Project& p) {
    return p.SagCurve == 1 || p.SagCurve == p.CurveCount || p.SecondCrest == p.SagCurve ||
           p.FirstCrest == p.SagCurve;
}

// Picks the message from the value and the floating-point flags raised since the run cleared them:
// an infinity with a division-by-zero flag reads as division by zero, any other infinity as
// overflow, and a NaN as division by zero when that flag is set, otherwise as an invalid
// operation.
[[noreturn]] void ReportNonFinite(double value) {
    const int raised = std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW);
    if (std::isinf(value) && (raised & FE_DIVBYZERO)) ReportError("Division by zero");
    if (std::isinf(value)) ReportError("Floating point overflow");
    if (raised & FE_DIVBYZERO) ReportError("Division by zero");
    ReportError("Invalid floating point operation");
}

void CheckValue(double v) {
    if (!std::isfinite(v)) ReportNonFinite(v);
}

template <typename List>
void CheckList(const List& list, int last) {
    // Stops at `last` or at the list's final element, whichever comes first, so a count larger
    // than the list reads nothing past its end; a negative `last` checks nothing.
    for (int i = 0; i <= last && i < static_cast<int>(list.size()); ++i) CheckValue(list[i]);
}

}  // namespace

void CheckFiniteResults(const Project& p) {
    for (double v : {p.LeftEndQ, p.RightEndQ, p.LeftLowSpread, p.RightLowSpread, p.SumpQ,
                     p.SumpCapacity, p.SumpSpread, p.SumpSafetyFactor, p.SumpLeftCA,
                     p.SumpRightCA, p.SumpLeftIntensity, p.SumpRightIntensity, p.SumpLeftTc,
                     p.SumpRightTc, p.LeftFlatSta, p.RightFlatSta, p.LowEndStation1,
                     p.LowEndStation2})
        CheckValue(v);
    // A negative inlet count still checks element 0 of each inlet list.
    const int inlets = p.InletCount < 0 ? 0 : p.InletCount;
    for (const auto* list : {&p.InletStation, &p.InletFlow, &p.InletBypass, &p.InletEff,
                             &p.InletSpread, &p.InletSlope, &p.InletDeltaCA, &p.InletIntensity,
                             &p.InletTc})
        CheckList(*list, inlets);
    const int curves = p.CurveCount;
    for (const auto* list : {&p.PVCStation, &p.PVCElevation, &p.PVTStation, &p.PVTElevation,
                             &p.GradeIn, &p.GradeOut, &p.CurveLength, &p.CurveTurnStation,
                             &p.CurveTurnElevation})
        CheckList(*list, curves);

    // The report shows slopes in percent and, with metric output, intensities
    // in mm/hr: what it prints must be a number too.
    const auto shown = [](double v, double factor) {
        if (std::isinf(v * factor)) ReportError("Floating point overflow");
    };
    const bool metric = OutputUnitSystem(p) == kMetric;
    // At least rows 0 and 1 are checked even with no inlets, capped at InletSlope's last index;
    // e.g. InletCount 0 with 10 slopes gives rows = 1.
    const int rows = std::min(std::max(inlets, 1), static_cast<int>(p.InletSlope.size()) - 1);
    for (int i = 0; i <= rows; ++i) {
        shown(p.InletSlope[i], 100.0);
        if (metric) shown(p.InletIntensity[i], kIntensityFactor);
    }
    if (metric) {
        shown(p.SumpLeftIntensity, kIntensityFactor);
        shown(p.SumpRightIntensity, kIntensityFactor);
    }
}

void RunDesign(Project& p, int runCase, Asker& asker) {
    if (runCase != kRunPavement && runCase != kRunFlatBridge)
        ReportError("Unknown run case " + std::to_string(runCase));
    // Cleared so that ReportNonFinite sees only flags raised by this run.
    std::feclearexcept(FE_ALL_EXCEPT);
    p.RunCase = static_cast<std::uint8_t>(runCase);
    p.RunError = 0;
    p.JumpCount = 0;
    ValidateProject(p);
    AnalyzeProfile(p);
    // A run stopped during profile analysis leaves without choosing a design family.
    if (p.RunError) return;
    KeepTurningPoints(p);
    p.ProfileCase = 0;
    // No first crest, or both crests on the same curve, sends the run to the pavement or
    // flat-bridge design chosen by runCase; otherwise two distinct crests must have the sag
    // between them.
    if (p.FirstCrest == 0 || p.FirstCrest == p.SecondCrest) {
        if (runCase == kRunPavement)
            DesignPavement(p, asker);
        else
            DesignFlatBridge(p, asker);
    } else if (LacksTwoCrestsAndSag(p)) {
        ReportError("Pavement drainage needs two crests and one sag, only one crest is specified");
    } else {
        DesignTwoCrests(p, asker);
    }
    // An aborted design is not checked for non-finite results.
    if (p.RunError) return;
    CheckFiniteResults(p);
}

}  // namespace vorla
