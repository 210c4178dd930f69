// The flat bridge family: the pavement family's sides, starts and ends, with
// the spread the smaller of the on-grade spread and the flat deck spread.
// Where the flat deck spread governs, the inlet is a flat bridge control inlet
// whose interception is taken as 1.0.
#pragma once

#include "engine/Asker.h"
#include "model/Project.h"

namespace vorla {

// The spread at a station for the current flow, and whether the flat deck
// spread governed there.
struct FlatSpreadResult {
    double spread = 0;
    bool flat = false;
};

// The flat bridge spread for flow q at station x: inside the flat zone of a
// sag (profile case 3, when `zoneTest`) the on-grade spread with minimum slope
// 0.003; elsewhere the smaller of the on-grade spread (minimum slope 0.0001)
// and the flat deck spread over drained length ld with weir perimeter `perimeter`.
FlatSpreadResult FlatBridgeSpread(const Project& p, double x, double q, double slope, double sx,
                                  double ld, double perimeter, bool zoneTest = true);

// The family driver: classification, flat zone, drainage, then the inlet
// location method's routine.
void DesignFlatBridge(Project& p, Asker& asker);

}  // namespace vorla
