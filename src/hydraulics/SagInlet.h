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
// (Sx at the sag; n plays no part).
double SumpInletCapacity(const InletGeometry& inlet, const GutterSection& g, double T);

// Spread at which the sump inlet takes exactly Q. Raises
// "iterration not converge in FindSumpSpread" when the bisection fails.
double FindSumpSpread(const InletGeometry& inlet, const GutterSection& g, double Q);

// The grate of a grate or combination inlet: the smaller of weir and orifice.
double GrateCapacitySag(const InletGeometry& inlet, const GutterSection& g, double T);
// Grate weir of coefficient Cw, W wide and L long.
double GrateWeirCapacitySag(double Cw, double L, double W, const GutterSection& g, double T);
// Weir flow across one transverse edge of width X whose depth rises from de
// at slope s (Simpson's rule, 10 intervals).
double EndWeirFlow(double X, double s, double de, double Cw);
// Grate orifice of coefficient Co for grate type 1..7, W wide and L long.
double GrateOrificeCapacitySag(int grateType, double Co, double L, double W,
                               const GutterSection& g, double T);
// Curb opening of length Lc and height h.
double CurbOpeningCapacitySag(double Lc, double h, const GutterSection& g, double T);
// Slotted drain of slot length L and width W.
double SlottedDrainCapacitySag(double L, double W, const GutterSection& g, double T);
// Combination inlet: grate and curb opening together.
double CombinationCapacitySag(const InletGeometry& inlet, const GutterSection& g, double T);

}  // namespace vorla
