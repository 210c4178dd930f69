// Interception efficiency of inlets on a continuous grade (frontal and side
// flow for grates, length for total interception for curb openings and
// slotted drains, the grate alone for combination inlets).
#pragma once

#include "model/Project.h"

namespace vorla {

// Loads the current-inlet state from the inlet-type row used by on-grade inlet i.
void SelectInlet(Project& p, int i);

// Engine entry: efficiency of the current inlet with type code `code` at spread T
// and pavement cross slope Sx; flow CurrentQ, slope CurrentSlope, gutter from the
// project (its slope raised to Sx). 1 when CurrentQ <= 0 or T <= 0. The
// project's clogging on grade applies: ClogGrateOnGrade to grates and
// combinations, ClogCurbOnGrade to curb openings and slotted drains.
double CurrentInletEfficiency(const Project& p, int code, double T, double Sx);

// Calculator entry: stores S in CurrentSlope and dispatches with the given
// values (Sw unchanged; a slotted drain uses Se = Sx). 1 when Q <= 0 or T <= 0.
// `clog` is the fraction of the inlet's own opening blocked: of the grate
// length for grates and combinations, of Lc for a curb opening, of the slot
// length for a slotted drain.
double InletEfficiency(Project& p, int code, double L, double W, double Lc, double Hc,
                       double T, double Q, double S, double Sx, double Sw, double Wg,
                       double n, double clog = 0);

// Grate of type 1..7, W wide and L long, on grade (n is accepted and not used);
// with the fraction `clog` of its length blocked it works as a grate of
// length (1 - clog) L.
double GrateEfficiencyOnGrade(int grateType, double T, double Q, double W, double L,
                              double Sx, double n, double Wg, double Sw, double clog = 0);

// Curb opening of length Lc on grade; the longitudinal slope is p.CurrentSlope
// (Hc is accepted and not used). With the fraction `clog` blocked its
// effective length is (1 - clog) Lc; the length for total interception is
// unchanged.
double CurbOpeningEfficiencyOnGrade(const Project& p, double Q, double Lc, double Hc,
                                    double T, double Sx, double n, double Wg, double Sw,
                                    double clog = 0);

// Weir perimeter of the current inlet, ft.
double InletPerimeter(const Project& p);

}  // namespace vorla
