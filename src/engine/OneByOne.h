// "One by one selection of locations": the user chooses each next inlet's
// station and type in answer to questions; the engine shows the result and asks
// whether the user is satisfied. Every question text is built here.
#pragma once

#include "engine/Asker.h"
#include "model/Project.h"

namespace vorla {

// The state of one side while its inlets are asked for.
struct OneByOneSide {
    int side = 1;            // +1 left, -1 right
    double startSta = 0;     // the side's upstream start
    double endSta = 0;       // the side's low end
    double prevSta = 0;      // the last accepted inlet of this side, or the start
    double chosenSta = 0;    // the station entered last
    bool retry = false;      // the last proposal was rejected
    bool skipSide = false;   // the user chose "Skip"
    bool flatBridge = false; // spreads follow the flat bridge rule
    bool twoCrest = false;   // the low end is the sag of a two-crest road
    double perimeter = 0;    // flat bridge: weir perimeter of the current inlet
    bool flatControlled = false;  // the flat deck spread governed at chosenSta
};

// One side: asks for inlets until the user finishes or skips the side, or
// aborts the run (RunError := 1).
void PlaceInletsOneByOne(Project& p, Asker& asker, OneByOneSide& s);

// The station and type question of an on-grade inlet; sets chosenSta and the
// current inlet from the answer, or RunError / skipSide.
void AskInletStation(Project& p, Asker& asker, OneByOneSide& s);

// The sump question and its results question, repeated until the user accepts
// the sump inlet; an abort sets RunError.
void AskSumpLoop(Project& p, Asker& asker);

// The method driver of profile cases 1 to 6 (pavement or flat bridge family).
void DesignOneByOneSides(Project& p, Asker& asker, bool flatBridge);
void DesignPavementOneByOne(Project& p, Asker& asker);

// The method driver of the two-crest family (profile case 0).
void DesignTwoCrestOneByOne(Project& p, Asker& asker);

}  // namespace vorla
