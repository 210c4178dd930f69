// "All locations input initially": the entered on-grade inlets are evaluated
// where they stand, side by side; no spread or interception criterion applies.
#pragma once

#include "engine/Asker.h"
#include "model/Project.h"

namespace vorla {

// One side of the pavement family: the entered inlets lying between startSta
// and endSta (0.001 ft tolerance), in flow order.
struct GivenSideResult {
    int evaluated = 0;  // inlets this side evaluated
    int first = 0;      // index of the first and the last one evaluated (0: none)
    int last = 0;
};
GivenSideResult EvaluateGivenInlets(Project& p, int side, double startSta, double endSta);

// The method driver of the pavement family (profile cases 1 to 6), called after
// the profile is classified and the drainage accumulated.
void DesignPavementGiven(Project& p, Asker& asker);

// The method driver of the two-crest family (profile case 0).
void DesignTwoCrestGiven(Project& p, Asker& asker);

}  // namespace vorla
