// Interception efficiency of inlets on a continuous grade (frontal and side
// flow for grates, length for total interception for curb openings and
// slotted drains, the grate alone for combination inlets). Each function takes
// the inlet, the gutter section and the flow at the station, and returns E.
#pragma once

#include "hydraulics/HydraulicValues.h"

namespace vorla {

// Efficiency of `inlet` dispatched on its type code, the gutter section as
// given (the engine raises Sw to Sx before). 1 when Q <= 0 or T <= 0; a code
// outside the catalogue raises its message.
double InletEfficiencyOnGrade(const InletGeometry& inlet, const GutterSection& g,
                              const FlowState& f);

// Calculator entry: InletEfficiencyOnGrade with the gutter as typed, except
// that a slotted drain takes the pavement slope (Se = Sx) whatever the gutter.
double InletEfficiency(const InletGeometry& inlet, const GutterSection& g, const FlowState& f);

// The grate of a grate or combination inlet (type 1..7 or 11..17), W wide and
// L long, on grade (n plays no part); with the fraction clogGrate of its length
// blocked it works as a grate of length (1 - clogGrate) L.
double GrateEfficiencyOnGrade(const InletGeometry& inlet, const GutterSection& g,
                              const FlowState& f);

// Curb opening of length Lc on grade (its height plays no part); with the
// fraction clogCurb blocked its effective length is (1 - clogCurb) Lc, the
// length for total interception unchanged.
double CurbOpeningEfficiencyOnGrade(const InletGeometry& inlet, const GutterSection& g,
                                    const FlowState& f);

// Slotted drain of slot length L on grade, on the composite section's
// equivalent cross slope; clogged like a curb opening (clogCurb of L).
double SlottedDrainEfficiencyOnGrade(const InletGeometry& inlet, const GutterSection& g,
                                     const FlowState& f);

// Weir perimeter of the inlet, ft.
double InletPerimeter(const InletGeometry& inlet);

}  // namespace vorla
