// Capacity of the sump inlet at the low point of a sag, as a weir at shallow
// depth and an orifice when submerged, and the spread at which it takes a
// given flow.
#pragma once

#include "hydraulics/HydraulicValues.h"

namespace vorla {

// Grate weir and orifice coefficients (HEC-22 sag grate, US units), 2g.
inline constexpr double kGrateWeirCoefficient = 3.0;
inline constexpr double kGrateOrificeCoefficient = 0.67;
inline constexpr double kTwoG = 64.4;

// Capacity (cfs) of the sump inlet `inlet` at spread T in the gutter section g
// (Sx at the sag; n plays no part), with the inlet's clogging: clogGrate on a
// grate (from the curb), clogCurb on a curb opening or slot, and grateBlocked.
double SumpInletCapacity(const InletGeometry& inlet, const GutterSection& g, double T);

// Spread at which the sump inlet takes exactly Q. Raises
// "iterration not converge in FindSumpSpread" when the bisection fails.
double FindSumpSpread(const InletGeometry& inlet, const GutterSection& g, double Q);

// The grate of a grate or combination inlet: the smaller of weir and orifice.
double GrateCapacitySag(const InletGeometry& inlet, const GutterSection& g, double T);
// The sump functions below take the clogging as fractions of the opening
// blocked, 0 by default (clean): a grate clogged from the curb (cg), a curb
// opening or slot clogged over its length (cc).
// Grate weir of coefficient Cw, W wide and L long.
double GrateWeirCapacitySag(double Cw, double L, double W, const GutterSection& g, double T,
                            double cg = 0);
// Weir flow across one transverse edge of width X whose depth rises from de
// at slope s (Simpson's rule, 10 intervals).
double EndWeirFlow(double X, double s, double de, double Cw);
// Grate orifice of coefficient Co for grate type 1..7, W wide and L long.
double GrateOrificeCapacitySag(int grateType, double Co, double L, double W,
                               const GutterSection& g, double T, double cg = 0);
// Curb opening of length Lc and height h.
double CurbOpeningCapacitySag(double Lc, double h, const GutterSection& g, double T,
                              double cc = 0);
// Slotted drain of slot length L and width W.
double SlottedDrainCapacitySag(double L, double W, const GutterSection& g, double T,
                               double cc = 0);
// Combination inlet: grate and curb opening together (with grateBlocked its
// curb opening alone).
double CombinationCapacitySag(const InletGeometry& inlet, const GutterSection& g, double T);

}  // namespace vorla
