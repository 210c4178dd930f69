// The sump inlet at a sag: the flow of both sides, its capacity at the design
// spread, the safety factor and the spread the flow produces there.
#include "engine/Engine.h"
#include "engine/Profile.h"
#include "engine/HydraulicEntries.h"

namespace vorla {

void CompleteSump(Project& p, double enteredSumpQ, double noFlowFactor) {
    p.SumpQ = p.LeftEndQ + enteredSumpQ + p.RightEndQ;
    const double sx = CrossSlopeAt(p, p.VertexStation[p.SagCurve]);
    p.SumpCapacity = SumpInletCapacity(p, p.SumpTypeID, sx, p.DesignSpread);
    // A factor below 1 is a result, not an error: the report shows it.
    p.SumpSafetyFactor = p.SumpQ >= kNoFlowSumpQ ? p.SumpCapacity / p.SumpQ : noFlowFactor;
    p.SumpSpread = FindSumpSpread(p, p.SumpTypeID, sx, p.SumpQ);
}

}  // namespace vorla
