// Two crests and one sag with inlet locations given or chosen one by one.
#include "engine/GivenInlets.h"
#include "engine/OneByOne.h"
#include "model/Error.h"

namespace vorla {

void DesignTwoCrestGiven(Project&, Asker&) {
    ReportError("Given inlet locations are not available yet for two crests");
}

void DesignTwoCrestOneByOne(Project&, Asker&) {
    ReportError("One by one selection of locations is not available yet for two crests");
}

}  // namespace vorla
