/*
 * Counts a designed project's inlets on each side of its sag vertex station and copies its sump
 * figures when the profile has a sump.
 */
#include "report/CloggingEffect.h"

#include <algorithm>

namespace vorla {

bool ComparesClogging(const Project& inputs) {
    return HasClogging(inputs) && inputs.LocationMethod == kLocationComputer;
}

CloggingFigures CloggingFiguresOf(const Project& p) {
    CloggingFigures f;
    // A negative count yields no inlets, and a count above the list capacity is cut to the
    // capacity.
    const int n = std::clamp<int>(p.InletCount, 0, kListCapacity);
    const std::size_t sag = p.SagCurve;
    // A sag index outside VertexStation makes the divide 0, so only inlets at station 0 or below
    // count as left.
    const double divide = sag < p.VertexStation.size() ? p.VertexStation[sag] : 0.0;
    for (int k = 1; k <= n; ++k) {
        if (p.InletStation[static_cast<std::size_t>(k)] <= divide)
            ++f.InletsLeft;
        else
            ++f.InletsRight;
    }
    f.InletCount = n;
    if (p.ProfileCase == kTwoCrestCase || p.ProfileCase == kSagCase) {
        f.SumpCapacity = p.SumpCapacity;
        f.SumpSafetyFactor = p.SumpSafetyFactor;
    }
    return f;
}

}  // namespace vorla
