// The unit text shown beside an edit or in a grid heading, for the project's
// unit option. Captions keep their own texts; the unit is added to them.
// No Qt here.
#pragma once

#include <string>
#include <string_view>

#include "ui/FormFields.h"

namespace vorla {

struct Project;

// What a value measures, as far as its unit goes.
enum class UnitKind {
    None,         // counts, codes, runoff coefficients, Manning's n, ratios
    Length,       // stations, elevations, widths, lengths, curve K: ft / m
    Intensity,    // rainfall intensity, I-D-F K1: in/hr / mm/hr
    Discharge,    // cfs / cms
    Time,         // time of concentration, I-D-F K2: min
    Slope,        // cross slopes and ground slopes: ft/ft / m/m
    Area,         // acre / ha
    SurfaceArea,  // ft^2 / m^2
    InflowArea,   // a point inflow's area in thousands: 1000 ft^2 / 1000 m^2
    Fraction,     // a clogging allowance: "fraction, 0 to 0.9" in every unit system
};

// The unit system of the values typed on the project tabs: metric (2) for
// "Metric (SI) I/O" (UnitOption 2), else English (1). "English input,
// Metric output" takes English input; only its report is metric.
int InputUnitSystem(int unitOption);

// "ft", "m", "in/hr", ...; empty for UnitKind::None. system: 1 English,
// 2 metric (any other value is taken as English).
std::string UnitText(UnitKind kind, int system);
// caption + " (" + unit + ")", or the caption unchanged when the kind has
// no unit: WithUnit("Station", Length, 2) == "Station (m)".
std::string WithUnit(std::string_view caption, UnitKind kind, int system);

// The unit kind of an edit of the main window, by object name
// ("gutterWidthEdit", "rainEdit", ...). "rainEdit" holds an intensity or, with `RainfallOption` 2,
// a time of concentration. Unknown names give None.
UnitKind UnitOfControl(std::string_view objectName, const Project& project);
// The unit kind of a grid column (grids numbered as in HelpTopics.h). The
// profile grid's column 3 follows `ProfileMethod`, the inlet info grid's
// columns `LocationMethod`, `RunoffMethod` and `RainfallOption`.
UnitKind GridColumnUnit(int grid, int col, const Project& project);

// The unit kind of a value of the form: an edit (column 0) or a grid column.
UnitKind UnitOfInput(FormControl control, int column, const Project& project);

// ---- converting the typed values when the unit option changes ----

// The metric value of one English unit of a kind, by which the form's values
// are multiplied (English to metric) or divided (metric to English): length
// 0.3048, intensity 25.4, discharge 0.0283168 (cfs to m^3/s), the point
// inflow's thousands of square feet 0.3048^2. 1 for the kinds that are never
// converted: slopes, minutes, values without a unit.
double InputMetricFactor(UnitKind kind);
// The unit by which a value of the form converts: its label's, except the
// sump discharge, which is typed only with discharges given at each inlet
// (a run writes it otherwise).
UnitKind ConvertedUnitOfInput(FormControl control, int column, const Project& project);

// Convenience: the unit text of an edit or grid column for the project's
// unit option.
std::string ControlUnitText(std::string_view objectName, const Project& project);
std::string GridColumnUnitText(int grid, int col, const Project& project);

}  // namespace vorla
