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

int OutputUnitSystem(const Project& p) { return p.UnitOption == 0 ? kEnglish : kMetric; }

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
    if (p.UnitOption == 2) {
        const double len = kLengthFactor;
        const bool rm2 = p.RunoffMethod == 2;
        if (rm2 && p.RainfallInputOption == 1 && p.RainfallOption == 1)
            p.InletIntensity[1] /= kIntensityFactor;
        if (p.RunoffMethod == 3 || (rm2 && p.RainfallOption == 2)) p.IdfK1 /= kIntensityFactor;
        p.GutterWidth /= len;
        p.DesignSpread /= len;
        for (int i = 1; i <= p.PICount && i <= kListCapacity; ++i) {
            p.PIStation[i] /= len;
            p.PIElevation[i] /= len;
            if (p.ProfileMethod != 3 && i > 1 && i < p.PICount) p.CurveValue[i - 1] /= len;
        }
        if (p.CrossSlopeOption == 1)
            for (int k = 1; k <= p.SuperCount && k <= kSuperCapacity; ++k) p.SuperStation[k] /= len;
        if (p.RunoffMethod == 2 || p.RunoffMethod == 3) {
            for (int j = 1; j <= p.DrainCount && j <= kListCapacity; ++j) {
                p.DrainStation[j] /= len;
                p.PavementWidth[j] /= len;
                p.AdjacentWidth[j] /= len;
                p.InflowArea[j] = p.InflowArea[j] / len / len;
                if (p.RunoffMethod == 3) p.InflowLength[j] /= len;
            }
        }
        for (int t = 1; t <= p.TypeCount && t <= kListCapacity; ++t) {
            p.GrateLength[t] /= len;
            p.GrateWidth[t] /= len;
            p.CurbLength[t] /= len;
            p.CurbHeight[t] /= len;
        }
        if (p.LocationMethod == 2) {
            for (int i = 1; i <= p.InletCount && i <= kListCapacity; ++i) {
                p.InletStation[i] /= len;
                if (p.RunoffMethod == 1) p.InletRunoff[i] /= kDischargeFactor;
                if (rm2 && p.RainfallOption == 1 && p.RainfallInputOption == 2)
                    p.InletIntensity[i] /= kIntensityFactor;
            }
        }
        if (p.RunoffMethod == 1) p.SumpQ /= kDischargeFactor;
    }
    DeriveInputs(p);
}

}  // namespace vorla
