#include "engine/GivenInlets.h"

#include "model/Error.h"

namespace vorla {

GivenSideResult EvaluateGivenInlets(Project&, int, double, double) {
    ReportError("Given inlet locations are not available yet");
}

void DesignPavementGiven(Project&, Asker&) { ReportError("Given inlet locations are not available yet"); }

}  // namespace vorla
