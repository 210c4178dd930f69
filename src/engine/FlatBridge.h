// The flat bridge family: the pavement family's sides, starts and ends, with
// the spread the smaller of the on-grade spread and the flat deck spread.
// Where the flat deck spread governs, the inlet is a flat bridge control inlet
// whose interception is taken as 1.0.
#pragma once

#include "engine/Asker.h"
#include "model/Project.h"

namespace vorla {

// Perimeter of the weir at a low end, where no inlet stands.
inline constexpr double kLowEndPerimeter = 1000.0;  // ft

// The spread at a station for the current flow, and whether the flat deck
// spread governed there.
struct FlatSpreadResult {
    double spread = 0;
    bool flat = false;
};

// The flat bridge spread for flow q at station x: inside the flat zone of a
// sag (profile case 3, when `zoneTest`) the on-grade spread with minimum slope
// 0.003, never flat controlled; elsewhere the smaller of the on-grade spread
// (minimum slope 0.0001) and the flat deck spread over drained length ld with
// weir perimeter `perimeter`.
FlatSpreadResult FlatBridgeSpread(const Project& p, double x, double q, double slope, double sx,
                                  double ld, double perimeter, bool zoneTest = true);

// The spread at a low end of a one-way deck or a crest: the smaller of the
// on-grade spread and the flat deck spread with the perimeter of 1000 ft.
double FlatLowEndSpread(const Project& p, double q, double slope, double sx, double ld);

// Drained length at x while a side is designed: from the last inlet placed
// when the side has one (its counter is above 1), else from the side's start;
// at a crest (profile case 4), while the side has none, twice the distance
// from the crest (the side's start).
double DrainedLength(const Project& p, int side, double sideStart, double x);

// Drained length at a low end endSta: from the side's last inlet `lastInlet`
// when it has one, else from its start (twice from a crest).
double LowEndDrainedLength(const Project& p, double endSta, double sideStart, bool hasInlet,
                           int lastInlet);

// The family driver: classification, flat zone, drainage, then the inlet
// location method's routine.
void DesignFlatBridge(Project& p, Asker& asker);

}  // namespace vorla
