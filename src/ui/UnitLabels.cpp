/*
 * Gives each value of the form a unit kind, then turns that kind into a unit text or a metric
 * factor. The kind comes from the InputControl row found by control, object name or grid number;
 * that row's optional unit callback may depend on the project's options and on the column. The
 * text then depends on the unit system derived from the project's UnitOption. Controls with no
 * row, or a row without a callback, have no unit.
 */
#include "ui/UnitLabels.h"

#include <array>

#include "model/Project.h"

namespace vorla {

namespace {

UnitKind InputUnitOf(const InputControl& c, int column, const Project& p) {
    // A row without a unit callback stands for a value with no unit.
    return c.unit ? c.unit(p, column) : UnitKind::None;
}

}  // namespace

// Only option 2 is metric. Options 0 and 1 both type their values in English units.
int InputUnitSystem(int unitOption) { return unitOption == 2 ? kMetric : kEnglish; }

std::string UnitText(UnitKind kind, int system) {
    const bool metric = system == kMetric;
    switch (kind) {
        // An empty text is how WithUnit knows to leave the caption without brackets.
        case UnitKind::None: return {};
        case UnitKind::Length: return metric ? "m" : "ft";
        case UnitKind::Intensity: return metric ? "mm/hr" : "in/hr";
        case UnitKind::Discharge: return metric ? "cms" : "cfs";
        // Minutes and fractions read the same in both systems.
        case UnitKind::Time: return "min";
        case UnitKind::Slope: return metric ? "m/m" : "ft/ft";
        case UnitKind::Area: return metric ? "ha" : "acre";
        case UnitKind::SurfaceArea: return metric ? "m^2" : "ft^2";
        case UnitKind::InflowArea: return metric ? "1000 m^2" : "1000 ft^2";
        case UnitKind::Fraction: return "fraction, 0 to 0.9";
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

std::string WithUnit(std::string_view caption, UnitKind kind, int system) {
    const std::string unit = UnitText(kind, system);
    std::string out(caption);
    // For example, WithUnit("Gutter Width", Length, 1) gives "Gutter Width (ft)", while a None
    // kind returns "Gutter Width" unchanged.
    if (!unit.empty()) out += " (" + unit + ")";
    return out;
}

UnitKind UnitOfInput(FormControl control, int column, const Project& p) {
    const InputControl* c = InputControlOf(control);
    return c ? InputUnitOf(*c, column, p) : UnitKind::None;
}

UnitKind UnitOfControl(std::string_view objectName, const Project& p) {
    const InputControl* c = InputControlNamed(objectName);
    // An edit has a single value, so it is asked for with column 0.
    return c ? InputUnitOf(*c, 0, p) : UnitKind::None;
}

UnitKind GridColumnUnit(int grid, int col, const Project& p) { return UnitOfInput(GridOfNumber(grid), col, p); }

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
        // These kinds are stored the same way in both systems, so multiplying or dividing by 1
        // leaves them unchanged.
        case UnitKind::Slope: return 1.0;
    }
    return 1.0;
}

UnitKind ConvertedUnitOfInput(FormControl control, int column, const Project& p) {
    // Under any other runoff method, the sump discharge is not converted, whatever unit its label
    // shows.
    if (control == FormControl::SumpDischargeEdit && p.RunoffMethod != kRunoffInputQ) return UnitKind::None;
    return UnitOfInput(control, column, p);
}

std::string InputUnitText(const InputControl& control, int column, const Project& project) {
    return UnitText(InputUnitOf(control, column, project), InputUnitSystem(project.UnitOption));
}

std::string ControlUnitText(std::string_view objectName, const Project& project) {
    return UnitText(UnitOfControl(objectName, project), InputUnitSystem(project.UnitOption));
}

std::string GridColumnUnitText(int grid, int col, const Project& project) {
    return UnitText(GridColumnUnit(grid, col, project), InputUnitSystem(project.UnitOption));
}

}  // namespace vorla
