// Capacity of the sump inlet at the low point of a sag, as a weir at shallow
// depth and an orifice when submerged, and the spread at which it takes a
// given flow. The sump inlet's sizes and the gutter come from the project.
#pragma once

#include "model/Project.h"

namespace vorla {

// Grate weir and orifice coefficients, 2g.
inline constexpr double kGrateWeirCoefficient = 3.0;
inline constexpr double kGrateOrificeCoefficient = 0.67;
inline constexpr double kTwoG = 64.4;

// Capacity (cfs) of the project's sump inlet (SumpGrateLength, SumpGrateWidth,
// SumpCurbLength, SumpCurbHeight) of type `code` at spread T, with the
// project's sump clogging: ClogGrateSag (cg) on a grate, ClogCurbSag (cc) on a
// curb opening or slotted drain, and ClogComboGrateBlocked.
double SumpInletCapacity(const Project& p, int code, double Sx, double T);

// Spread at which the sump inlet takes exactly Q. Raises
// "iterration not converge in FindSumpSpread" when the bisection fails.
double FindSumpSpread(const Project& p, int code, double Sx, double Q);

// The sump functions below take the clogging as fractions of the opening
// blocked, 0 by default (clean): a grate clogged from the curb (cg), a curb
// opening or slot clogged over its length (cc).
double GrateCapacitySag(const Project& p, int grateType, double L, double W, double Sx,
                        double T, double cg = 0);
double GrateWeirCapacitySag(const Project& p, double Cw, double W, double L, double Sx,
                            double T, double cg = 0);
// Weir flow across one transverse edge of width X whose depth rises from de
// at slope s (Simpson's rule, 10 intervals).
double EndWeirFlow(double X, double s, double de, double Cw);
double GrateOrificeCapacitySag(const Project& p, int grateType, double Co, double W,
                               double L, double Sx, double T, double cg = 0);
double CurbOpeningCapacitySag(const Project& p, double Lc, double h, double Sx, double T,
                              double cc = 0);
double SlottedDrainCapacitySag(const Project& p, double L, double W, double Sx, double T,
                               double cc = 0);
// With grateBlocked the combination counts as its curb opening alone (cg not used).
double CombinationCapacitySag(const Project& p, int grateType, double L, double W,
                              double Lc, double h, double Sx, double T, double cg = 0,
                              double cc = 0, bool grateBlocked = false);

}  // namespace vorla
