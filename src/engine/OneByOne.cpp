#include "engine/OneByOne.h"

#include "model/Error.h"

namespace vorla {

void PlaceInletsOneByOne(Project&, Asker&, OneByOneSide&) {
    ReportError("One by one selection of locations is not available yet");
}

void AskInletStation(Project&, Asker&, OneByOneSide&) {
    ReportError("One by one selection of locations is not available yet");
}

void AskSumpLoop(Project&, Asker&) { ReportError("One by one selection of locations is not available yet"); }

void DesignPavementOneByOne(Project&, Asker&) {
    ReportError("One by one selection of locations is not available yet");
}

}  // namespace vorla
