// The unit text shown beside an edit or in a grid heading, for the project's
// unit option. Captions keep their own texts; the unit is added to them.
// No Qt here.
#pragma once

#include <string>
#include <string_view>

#include "ui/FormFields.h"

namespace vorla {

struct Project;

// The kinds of unit (UnitKind) are listed with the table of inputs.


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

// The unit kind of a value of the form: an edit (column 0) or a grid column,
// as its row of InputControls gives it. "rainEdit" holds an intensity or,
// with `RainfallOption` 2, a time of concentration; the profile grid's
// column 3 follows `ProfileMethod`, the inlet info grid's columns
// `LocationMethod`, `RunoffMethod` and `RainfallOption`.
UnitKind UnitOfInput(FormControl control, int column, const Project& project);
// The same for an edit by object name ("gutterWidthEdit", "rainEdit", ...);
// unknown names give None.
UnitKind UnitOfControl(std::string_view objectName, const Project& project);
// The same for a grid by its number (GridOfNumber).
UnitKind GridColumnUnit(int grid, int col, const Project& project);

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
std::string InputUnitText(const InputControl& control, int column, const Project& project);
std::string ControlUnitText(std::string_view objectName, const Project& project);
std::string GridColumnUnitText(int grid, int col, const Project& project);

}  // namespace vorla
