/*
 * Unit factors and labels, the clogging switches and the preparation of a Project for a run.
 * ConvertForRun divides metric inputs in place to English units, or only checks that intensities
 * fit in metric output, and then calls DeriveInputs. DeriveInputs refreshes the curve count and
 * copies the sump's catalogue row into the sump fields. Any overflow stops the run through
 * ReportError. Because conversion works in place, each call divides the values again.
 */
#include "model/Project.h"

#include <cmath>

#include "model/Error.h"

namespace vorla {

// English output needs no factor; metric returns the metric value of one English unit.
double ConversionFactor(Quantity kind, int system) {
    if (system != kMetric) return 1.0;
    switch (kind) {
        case Quantity::Length: return kLengthFactor;
        case Quantity::Intensity: return kIntensityFactor;
        case Quantity::Area: return kAreaFactor;
        case Quantity::Discharge: return kDischargeFactor;
    }
    // Reached only by a value outside the four enumerators.
    return 1.0;
}

// UnitOption 1 and 2 both report in metric units.
int OutputUnitSystem(const Project& p) { return p.UnitOption == kUnitsEnglish ? kEnglish : kMetric; }

const char* LengthUnit(int system) { return system == kMetric ? "m" : "ft"; }
const char* IntensityUnit(int system) { return system == kMetric ? "mm/hr" : "in/hr"; }
const char* DischargeUnit(int system) { return system == kMetric ? "cms" : "cfs"; }

bool HasClogging(const Project& p) {
    return p.ClogGrateOnGrade != 0 || p.ClogCurbOnGrade != 0 || p.ClogGrateSag != 0 || p.ClogCurbSag != 0 ||
           p.ClogComboGrateBlocked != 0;
}

void ClearClogging(Project& p) {
    p.ClogGrateOnGrade = p.ClogCurbOnGrade = p.ClogGrateSag = p.ClogCurbSag = 0;
    p.ClogComboGrateBlocked = 0;
}

void DeriveInputs(Project& p) {
    // Each interior PI point carries one curve, so 5 points give 3 curves; fewer than 2 points
    // gives 0 instead of letting the 8-bit count wrap.
    p.CurveCount = p.PICount < 2 ? 0 : static_cast<std::uint8_t>(p.PICount - 2);
    // An 8-bit code may name a row past the catalogue's 100 entries: such a
    // sump has no dimensions (validation rejects it before a run).
    if (p.SumpType > kListCapacity) {
        p.SumpTypeID = 0;
        p.SumpGrateLength = p.SumpGrateWidth = p.SumpCurbLength = p.SumpCurbHeight = 0;
        return;
    }
    // SumpType 0 passes the check and reads entry 0, the unused slot of each list.
    const int row = p.SumpType;
    p.SumpTypeID = p.TypeID[row];
    p.SumpGrateLength = p.GrateLength[row];
    p.SumpGrateWidth = p.GrateWidth[row];
    p.SumpCurbLength = p.CurbLength[row];
    p.SumpCurbHeight = p.CurbHeight[row];
}

namespace {

// Metric input in English units. A value so large that it leaves the range of
// a double on the way stops the run as every other overflow does.
void ToEnglish(double& value, double factor) {
    // Dividing by metres per foot gives feet: 30.48 m / 0.3048 = 100 ft.
    value /= factor;
    if (std::isinf(value)) ReportError("Floating point overflow");
}

// English input that the report shows in metric units.
void FitsMetric(double value, double factor) {
    // The value itself stays in English units; only its metric product is tested.
    if (std::isinf(value * factor)) ReportError("Floating point overflow");
}

}  // namespace

void ConvertForRun(Project& p) {
    if (p.UnitOption == kUnitsMetric) {
        const double len = kLengthFactor;
        // rm2 marks the rational method, which decides which intensity inputs exist.
        const bool rm2 = p.RunoffMethod == kRunoffRational;
        if (rm2 && p.RainfallInputOption == kRainfallConstant && p.RainfallOption == kRainfallIntensity)
            ToEnglish(p.InletIntensity[1], kIntensityFactor);
        // Of the three I-D-F coefficients, only IdfK1 is scaled.
        if (p.RunoffMethod == kRunoffKinematic || (rm2 && p.RainfallOption == kRainfallTc)) ToEnglish(p.IdfK1, kIntensityFactor);
        ToEnglish(p.GutterWidth, len);
        ToEnglish(p.DesignSpread, len);
        // Each loop is bounded by both the count and the capacity, so a count above 100 never
        // indexes past an array.
        for (int i = 1; i <= p.PICount && i <= kListCapacity; ++i) {
            ToEnglish(p.PIStation[i], len);
            ToEnglish(p.PIElevation[i], len);
            // Interior points 2..PICount-1 hold curves 1..PICount-2; fitted profiles have no curve
            // values to convert.
            if (p.ProfileMethod != kProfileFitted && i > 1 && i < p.PICount) ToEnglish(p.CurveValue[i - 1], len);
        }
        // Only the stations are converted; the slopes stay as they are.
        if (p.CrossSlopeOption == kCrossSlopeVaried)
            for (int k = 1; k <= p.SuperCount && k <= kSuperCapacity; ++k) ToEnglish(p.SuperStation[k], len);
        if (p.RunoffMethod == kRunoffRational || p.RunoffMethod == kRunoffKinematic) {
            for (int j = 1; j <= p.DrainCount && j <= kListCapacity; ++j) {
                ToEnglish(p.DrainStation[j], len);
                ToEnglish(p.PavementWidth[j], len);
                ToEnglish(p.AdjacentWidth[j], len);
                ToEnglish(p.InflowArea[j], len);  // square metres: twice
                ToEnglish(p.InflowArea[j], len);
                // Flow lengths exist only for the kinematic wave method.
                if (p.RunoffMethod == kRunoffKinematic) ToEnglish(p.InflowLength[j], len);
            }
        }
        // The catalogue is converted before DeriveInputs copies the sump row, so the sump fields
        // receive feet.
        for (int t = 1; t <= p.TypeCount && t <= kListCapacity; ++t) {
            ToEnglish(p.GrateLength[t], len);
            ToEnglish(p.GrateWidth[t], len);
            ToEnglish(p.CurbLength[t], len);
            ToEnglish(p.CurbHeight[t], len);
        }
        // Inlet stations, and their per-inlet runoff and intensity, exist only when locations are
        // given.
        if (p.LocationMethod == kLocationGiven) {
            for (int i = 1; i <= p.InletCount && i <= kListCapacity; ++i) {
                ToEnglish(p.InletStation[i], len);
                // Discharges use their own factor, cms per cfs.
                if (p.RunoffMethod == kRunoffInputQ) ToEnglish(p.InletRunoff[i], kDischargeFactor);
                if (rm2 && p.RainfallOption == kRainfallIntensity && p.RainfallInputOption == kRainfallPerInlet)
                    ToEnglish(p.InletIntensity[i], kIntensityFactor);
            }
        }
        // SumpQ is an input only when runoff is entered directly; otherwise the run computes it.
        if (p.RunoffMethod == kRunoffInputQ) ToEnglish(p.SumpQ, kDischargeFactor);
    } else if (p.UnitOption == kUnitsMetricOutput) {
        // Only an intensity grows on its way to metric units (in/hr to mm/hr).
        const bool rm2 = p.RunoffMethod == kRunoffRational;
        // English input with metric output: nothing is changed, intensities are only checked.
        if (rm2 && p.RainfallInputOption == kRainfallConstant && p.RainfallOption == kRainfallIntensity)
            FitsMetric(p.InletIntensity[1], kIntensityFactor);
        if (p.RunoffMethod == kRunoffKinematic || (rm2 && p.RainfallOption == kRainfallTc)) FitsMetric(p.IdfK1, kIntensityFactor);
        if (p.LocationMethod == kLocationGiven && rm2 && p.RainfallOption == kRainfallIntensity && p.RainfallInputOption == kRainfallPerInlet)
            for (int i = 1; i <= p.InletCount && i <= kListCapacity; ++i)
                FitsMetric(p.InletIntensity[i], kIntensityFactor);
    }
    // Runs for every unit option, after any conversion, so the sump copies match the converted
    // catalogue.
    DeriveInputs(p);
}

}  // namespace vorla
