// The engine's entries to the gutter and inlet functions: each reads the
// project's values (gutter section, the current or the sump inlet, the flow
// of the station being evaluated), builds the small values the hydraulics
// take and calls them. Nothing below src/hydraulics sees the project.
#pragma once

#include "hydraulics/HydraulicValues.h"
#include "model/Project.h"

namespace vorla {

// The project's gutter section at pavement cross slope Sx: its gutter cross
// slope (as entered), gutter width and Manning's n.
GutterSection GutterSectionOf(const Project& p, double Sx);

// SpreadFromDischarge with the project's gutter cross slope, gutter width and n.
double GutterSpread(const Project& p, double Q, double S, double Sx, double Smin);

// On-grade inlet i as its inlet-type row gives it: a grate or slotted drain
// without curb opening, a curb opening without grate. Raises for an index or
// a row outside the tables.
InletGeometry OnGradeInlet(const Project& p, int i);

// Loads the current-inlet state (CurrentInletType and the current sizes) with
// OnGradeInlet(p, i).
void SelectInlet(Project& p, int i);

// The current inlet (CurrentInletType and the current sizes).
InletGeometry CurrentInlet(const Project& p);

// Efficiency of the current inlet with type code `code` at spread T and
// pavement cross slope Sx: flow CurrentQ, slope CurrentSlope, the project's
// gutter with its slope raised to Sx, the project's clogging on grade
// (ClogGrateOnGrade, ClogCurbOnGrade). 1 when CurrentQ <= 0 or T <= 0.
double CurrentInletEfficiency(const Project& p, int code, double T, double Sx);

// Weir perimeter of the current inlet, ft.
double InletPerimeter(const Project& p);

// The project's sump inlet (SumpGrateLength, SumpGrateWidth, SumpCurbLength,
// SumpCurbHeight) with type code `code` and the sump's clogging (ClogGrateSag,
// ClogCurbSag, ClogComboGrateBlocked); the weir perimeter of the flat deck
// is never clogged.
InletGeometry SumpInlet(const Project& p, int code);

// Capacity (cfs) of the project's sump inlet of type `code` at spread T.
double SumpInletCapacity(const Project& p, int code, double Sx, double T);

// Spread at which the project's sump inlet takes exactly Q. Raises
// "iterration not converge in FindSumpSpread" when the bisection fails.
double FindSumpSpread(const Project& p, int code, double Sx, double Q);

}  // namespace vorla
