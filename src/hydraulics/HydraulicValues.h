// The small values the gutter and inlet functions take: the gutter section, an
// inlet's geometry and the flow at a station. Plain values, US customary units
// (ft, cfs, ft/ft); the design engine builds them from the project, the
// calculators from the fields typed.
#pragma once

namespace vorla {

// The road's gutter section: pavement cross slope Sx, gutter cross slope Sw
// (as entered: each function says where it raises Sw to Sx), gutter width Wg
// (0: a uniform section) and Manning's n.
struct GutterSection {
    double Sx = 0;
    double Sw = 0;
    double Wg = 0;
    double n = 0;
};

// One inlet: its type code of the catalogue (1..9, 11..17), grate length L and
// width W (a slotted drain's slot length and width), curb opening length Lc and
// height h, all in ft. A dimension the inlet does not have is 0.
// Its clogging allowance: the fraction of the grate blocked (clogGrate; in a
// sag from the curb) and of the curb opening or slot (clogCurb), 0 clean; with
// grateBlocked a combination in a sag counts as its curb opening alone.
struct InletGeometry {
    int type = 0;
    double L = 0;
    double W = 0;
    double Lc = 0;
    double h = 0;
    double clogGrate = 0;
    double clogCurb = 0;
    bool grateBlocked = false;
};

// The flow at a station: gutter discharge Q (cfs), longitudinal slope S
// (ft/ft, absolute) and spread T (ft).
struct FlowState {
    double Q = 0;
    double S = 0;
    double T = 0;
};

}  // namespace vorla
