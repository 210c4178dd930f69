// The design run: from a project read and converted for a run to its results.
#pragma once

#include "engine/Asker.h"
#include "model/Project.h"

namespace vorla {

// Sets RunCase, clears RunError, validates, analyses the profile, chooses the
// design family and designs. Errors are raised as vorla::Error; a user abort
// returns with RunError = 1 and the caller writes no report. The project must
// already be converted for a run (ConvertForRun).
void RunDesign(Project& p, int runCase, Asker& asker);

}  // namespace vorla
