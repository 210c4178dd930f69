// Two crests and one sag: only the stretch between the crests is designed, a
// left side from the first crest and a right side from the second crest, both
// down to the sag, then the sump.
#include <string>

#include "engine/Engine.h"
#include "engine/GivenInlets.h"
#include "engine/OneByOne.h"
#include "engine/Profile.h"
#include "engine/Runoff.h"
#include "model/Error.h"

namespace vorla {

namespace {

void DesignTwoCrestsOnGrade(Project& p, Asker& asker) {
    OnGradeOptions opt;
    opt.twoCrest = true;
    opt.asker = &asker;
    const double sag = p.VertexStation[p.SagCurve];
    p.RunError = 0;
    p.JumpCount = 0;
    StartInletSequence(p, p.VertexStation[p.FirstCrest]);
    p.LeftCount = 1;
    PlaceInletsOnGrade(p, kLeftSide, p.VertexStation[p.FirstCrest], sag, opt);
    if (p.RunError) return;
    SagEndResults(p, kLeftSide);
    p.RightCount = 1;
    PlaceInletsOnGrade(p, kRightSide, p.VertexStation[p.SecondCrest], sag, opt);
    if (p.RunError) return;
    SagEndResults(p, kRightSide);
    CompleteSump(p);
}

}  // namespace

void DesignTwoCrests(Project& p, Asker& asker) {
    p.RightCount = 0;
    p.LeftCount = 0;
    FindFlatZone(p);
    AccumulateDrainage(p);
    AccumulateSurfaceDrainage(p);
    switch (p.LocationMethod) {
        case 1: DesignTwoCrestsOnGrade(p, asker); break;
        case 2: DesignTwoCrestGiven(p, asker); break;
        case 3: DesignTwoCrestOneByOne(p, asker); break;
        default:
            ReportError("Unknown inlet location method " + std::to_string(p.LocationMethod));
    }
}

}  // namespace vorla
