#include "model/Project.h"

namespace vorla {

double ConversionFactor(Quantity kind, int system) {
    if (system != kMetric) return 1.0;
    switch (kind) {
        case Quantity::Length: return kLengthFactor;
        case Quantity::Intensity: return kIntensityFactor;
        case Quantity::Area: return kAreaFactor;
        case Quantity::Discharge: return kDischargeFactor;
    }
    return 1.0;
}

int OutputUnitSystem(const Project& p) { return p.UnitOption == kUnitsEnglish ? kEnglish : kMetric; }

const char* LengthUnit(int system) { return system == kMetric ? "m" : "ft"; }
const char* IntensityUnit(int system) { return system == kMetric ? "mm/hr" : "in/hr"; }
const char* DischargeUnit(int system) { return system == kMetric ? "cms" : "cfs"; }

void DeriveInputs(Project& p) {
    p.CurveCount = p.PICount < 2 ? 0 : static_cast<std::uint8_t>(p.PICount - 2);
    // An 8-bit code may name a row past the catalogue's 100 entries: such a
    // sump has no dimensions (validation rejects it before a run).
    if (p.SumpType > kListCapacity) {
        p.SumpTypeID = 0;
        p.SumpGrateLength = p.SumpGrateWidth = p.SumpCurbLength = p.SumpCurbHeight = 0;
        return;
    }
    const int row = p.SumpType;
    p.SumpTypeID = p.TypeID[row];
    p.SumpGrateLength = p.GrateLength[row];
    p.SumpGrateWidth = p.GrateWidth[row];
    p.SumpCurbLength = p.CurbLength[row];
    p.SumpCurbHeight = p.CurbHeight[row];
}

void ConvertForRun(Project& p) {
    if (p.UnitOption == kUnitsMetric) {
        const double len = kLengthFactor;
        const bool rm2 = p.RunoffMethod == kRunoffRational;
        if (rm2 && p.RainfallInputOption == kRainfallConstant && p.RainfallOption == kRainfallIntensity)
            p.InletIntensity[1] /= kIntensityFactor;
        if (p.RunoffMethod == kRunoffKinematic || (rm2 && p.RainfallOption == kRainfallTc)) p.IdfK1 /= kIntensityFactor;
        p.GutterWidth /= len;
        p.DesignSpread /= len;
        for (int i = 1; i <= p.PICount && i <= kListCapacity; ++i) {
            p.PIStation[i] /= len;
            p.PIElevation[i] /= len;
            if (p.ProfileMethod != kProfileFitted && i > 1 && i < p.PICount) p.CurveValue[i - 1] /= len;
        }
        if (p.CrossSlopeOption == kCrossSlopeVaried)
            for (int k = 1; k <= p.SuperCount && k <= kSuperCapacity; ++k) p.SuperStation[k] /= len;
        if (p.RunoffMethod == kRunoffRational || p.RunoffMethod == kRunoffKinematic) {
            for (int j = 1; j <= p.DrainCount && j <= kListCapacity; ++j) {
                p.DrainStation[j] /= len;
                p.PavementWidth[j] /= len;
                p.AdjacentWidth[j] /= len;
                p.InflowArea[j] = p.InflowArea[j] / len / len;
                if (p.RunoffMethod == kRunoffKinematic) p.InflowLength[j] /= len;
            }
        }
        for (int t = 1; t <= p.TypeCount && t <= kListCapacity; ++t) {
            p.GrateLength[t] /= len;
            p.GrateWidth[t] /= len;
            p.CurbLength[t] /= len;
            p.CurbHeight[t] /= len;
        }
        if (p.LocationMethod == kLocationGiven) {
            for (int i = 1; i <= p.InletCount && i <= kListCapacity; ++i) {
                p.InletStation[i] /= len;
                if (p.RunoffMethod == kRunoffInputQ) p.InletRunoff[i] /= kDischargeFactor;
                if (rm2 && p.RainfallOption == kRainfallIntensity && p.RainfallInputOption == kRainfallPerInlet)
                    p.InletIntensity[i] /= kIntensityFactor;
            }
        }
        if (p.RunoffMethod == kRunoffInputQ) p.SumpQ /= kDischargeFactor;
    }
    DeriveInputs(p);
}

}  // namespace vorla
