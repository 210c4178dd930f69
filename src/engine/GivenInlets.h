// "All locations input initially": the entered on-grade inlets are evaluated
// where they stand, side by side; no spread or interception criterion applies.
#pragma once

#include "engine/Asker.h"
#include "model/Project.h"

namespace vorla {

// The design families differ in which inlets a side owns, the flow below
// which an inlet sees no flow, and how the spread is found.
enum class GivenFamily { Pavement, FlatBridge, TwoCrest };

// What a side evaluated.
struct GivenSideResult {
    int evaluated = 0;  // inlets this side evaluated
    int last = 0;       // the last one evaluated in flow order (0: none)
};

struct GivenSideOptions {
    GivenFamily family = GivenFamily::Pavement;
    // Pavement family only: inlets within this interval (ends included)
    // belong to the other side; used when skipLow <= skipHigh.
    double skipLow = 1.0, skipHigh = 0.0;
};

// One side: the entered inlets lying between startSta and endSta, in flow
// order (increasing stations for side +1, decreasing for side -1). The
// pavement family takes a tolerance of 0.001 ft at both ends; the other
// families take only inlets strictly between the two stations. Sets the
// counters and LastInlet per inlet for the discharge computation and records
// each inlet's results at its own index.
GivenSideResult EvaluateGivenInlets(Project& p, int side, double startSta, double endSta,
                                    const GivenSideOptions& opt = {});

// The method driver of profile cases 1 to 6 (pavement or flat bridge family),
// called after the profile is classified and the drainage accumulated.
void DesignGivenSides(Project& p, GivenFamily family);
void DesignPavementGiven(Project& p, Asker& asker);

// The method driver of the two-crest family (profile case 0).
void DesignTwoCrestGiven(Project& p, Asker& asker);

}  // namespace vorla
