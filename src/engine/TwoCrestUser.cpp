// Two crests and one sag with the inlets chosen one by one: a left side from
// the first crest and a right side from the second crest, both down to the
// sag, then the sump question loop. (The given-inlet driver of this family
// lives with the other given-inlet drivers in GivenInlets.cpp.)
#include "engine/Engine.h"
#include "engine/OneByOne.h"

namespace vorla {

void DesignTwoCrestOneByOne(Project& p, Asker& asker) {
    const double sag = p.VertexStation[p.SagCurve];
    const double firstCrest = p.VertexStation[p.FirstCrest];
    const double secondCrest = p.VertexStation[p.SecondCrest];

    StartInletSequence(p, firstCrest);
    p.LeftCount = 1;
    OneByOneSide left;
    left.side = kLeftSide;
    left.startSta = firstCrest;
    left.prevSta = firstCrest;
    left.endSta = sag;
    left.twoCrest = true;
    PlaceInletsOneByOne(p, asker, left);
    if (p.RunError) return;
    SagEndResults(p, kLeftSide);

    p.RightCount = 1;
    OneByOneSide right = left;
    right.side = kRightSide;
    right.startSta = secondCrest;
    right.prevSta = secondCrest;
    right.retry = false;
    right.skipSide = false;
    PlaceInletsOneByOne(p, asker, right);
    if (p.RunError) return;
    SagEndResults(p, kRightSide);
    AskSumpLoop(p, asker);
}

}  // namespace vorla
