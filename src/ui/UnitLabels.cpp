#include "ui/UnitLabels.h"

#include <array>

#include "model/Project.h"

namespace vorla {

namespace {

struct NamedUnit {
    std::string_view name;
    UnitKind kind;
};

// RainEd is decided by the rainfall option, below.
constexpr std::array<NamedUnit, 13> kEditUnits = {{
    {"crossSlopeEdit", UnitKind::Slope},
    {"gutterSlopeEdit", UnitKind::Slope},
    {"gutterWidthEdit", UnitKind::Length},
    {"spreadEdit", UnitKind::Length},
    {"idfK1Edit", UnitKind::Intensity},
    {"idfK2Edit", UnitKind::Time},
    {"sumpDischargeEdit", UnitKind::Discharge},
    {"manningEdit", UnitKind::None},
    {"interceptEdit", UnitKind::None},
    {"clogGrateOnGradeEdit", UnitKind::Fraction},
    {"clogCurbOnGradeEdit", UnitKind::Fraction},
    {"clogGrateSagEdit", UnitKind::Fraction},
    {"clogCurbSagEdit", UnitKind::Fraction},
}};

UnitKind InletValueUnit(const Project& p) {
    if (p.RunoffMethod == kRunoffInputQ) return UnitKind::Discharge;
    if (p.RunoffMethod == kRunoffRational) return p.RainfallOption == kRainfallTc ? UnitKind::Time : UnitKind::Intensity;
    return UnitKind::None;
}

}  // namespace

int InputUnitSystem(int unitOption) { return unitOption == 2 ? kMetric : kEnglish; }

std::string UnitText(UnitKind kind, int system) {
    const bool metric = system == kMetric;
    switch (kind) {
        case UnitKind::None: return {};
        case UnitKind::Length: return metric ? "m" : "ft";
        case UnitKind::Intensity: return metric ? "mm/hr" : "in/hr";
        case UnitKind::Discharge: return metric ? "cms" : "cfs";
        case UnitKind::Time: return "min";
        case UnitKind::Slope: return metric ? "m/m" : "ft/ft";
        case UnitKind::Area: return metric ? "ha" : "acre";
        case UnitKind::SurfaceArea: return metric ? "m^2" : "ft^2";
        case UnitKind::InflowArea: return metric ? "1000 m^2" : "1000 ft^2";
        case UnitKind::Fraction: return "fraction, 0 to 0.9";
    }
    return {};
}

std::string WithUnit(std::string_view caption, UnitKind kind, int system) {
    const std::string unit = UnitText(kind, system);
    std::string out(caption);
    if (!unit.empty()) out += " (" + unit + ")";
    return out;
}

UnitKind UnitOfControl(std::string_view objectName, const Project& project) {
    if (objectName == "rainEdit") return project.RainfallOption == kRainfallTc ? UnitKind::Time : UnitKind::Intensity;
    for (const NamedUnit& e : kEditUnits)
        if (e.name == objectName) return e.kind;
    return UnitKind::None;
}

UnitKind GridColumnUnit(int grid, int col, const Project& p) {
    using K = UnitKind;
    switch (grid) {
        case 1:
            if (col == 1 || col == 2) return K::Length;
            if (col == 3) return p.ProfileMethod == kProfileFitted ? K::None : K::Length;
            break;
        case 2:
            if (col == 1) return K::Length;
            if (col == 2) return K::Slope;
            break;
        case 3: {
            static constexpr std::array<K, 7> kCols = {K::Length, K::Length, K::None, K::Length,
                                                       K::None, K::InflowArea, K::None};
            if (col >= 1 && col <= 7) return kCols[static_cast<std::size_t>(col - 1)];
            break;
        }
        case 4:
            if (col >= 2 && col <= 5) return K::Length;
            break;
        case 5:
            if (p.LocationMethod == kLocationGiven) {
                if (col == 1) return K::Length;
                if (col == 3) return InletValueUnit(p);
            } else if (col == 2) {
                return InletValueUnit(p);
            }
            break;
        case 6: {
            static constexpr std::array<K, 5> kCols = {K::Slope, K::None, K::Length, K::Slope, K::None};
            if (col >= 1 && col <= 5) return kCols[static_cast<std::size_t>(col - 1)];
            break;
        }
        default: break;
    }
    return K::None;
}

UnitKind UnitOfInput(FormControl control, int column, const Project& p) {
    using C = FormControl;
    switch (control) {
        case C::RainEdit: return UnitOfControl("rainEdit", p);
        case C::K1Edit: return UnitOfControl("idfK1Edit", p);
        case C::K2Edit: return UnitOfControl("idfK2Edit", p);
        case C::CrossSlopeEdit: return UnitOfControl("crossSlopeEdit", p);
        case C::GutterSlopeEdit: return UnitOfControl("gutterSlopeEdit", p);
        case C::GutterWidthEdit: return UnitOfControl("gutterWidthEdit", p);
        case C::SpreadEdit: return UnitOfControl("spreadEdit", p);
        case C::SumpDischargeEdit: return UnitOfControl("sumpDischargeEdit", p);
        case C::ClogGrateOnGradeEdit:
        case C::ClogCurbOnGradeEdit:
        case C::ClogGrateSagEdit:
        case C::ClogCurbSagEdit: return UnitKind::Fraction;
        case C::ProfileGrid: return GridColumnUnit(1, column, p);
        case C::SuperGrid: return GridColumnUnit(2, column, p);
        case C::DrainageGrid: return GridColumnUnit(3, column, p);
        case C::InletTypeGrid: return GridColumnUnit(4, column, p);
        case C::InletGrid: return GridColumnUnit(5, column, p);
        case C::TcGrid: return GridColumnUnit(6, column, p);
        default: return UnitKind::None;
    }
}

double InputMetricFactor(UnitKind kind) {
    switch (kind) {
        case UnitKind::Length: return kLengthFactor;
        case UnitKind::Intensity: return kIntensityFactor;
        case UnitKind::Discharge: return 0.0283168;  // m^3/s per cfs
        case UnitKind::Area: return kAreaFactor;
        case UnitKind::SurfaceArea:
        case UnitKind::InflowArea: return 0.09290304;  // m^2 per ft^2: 0.3048 squared
        case UnitKind::None:
        case UnitKind::Fraction:
        case UnitKind::Time:
        case UnitKind::Slope: return 1.0;
    }
    return 1.0;
}

UnitKind ConvertedUnitOfInput(FormControl control, int column, const Project& p) {
    if (control == FormControl::SumpDischargeEdit && p.RunoffMethod != kRunoffInputQ) return UnitKind::None;
    return UnitOfInput(control, column, p);
}

std::string ControlUnitText(std::string_view objectName, const Project& project) {
    return UnitText(UnitOfControl(objectName, project), InputUnitSystem(project.UnitOption));
}

std::string GridColumnUnitText(int grid, int col, const Project& project) {
    return UnitText(GridColumnUnit(grid, col, project), InputUnitSystem(project.UnitOption));
}

}  // namespace vorla
