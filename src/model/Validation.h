// Checks of a project taken for a run (English units), in a fixed order: the
// first failed check raises its message and the rest are not evaluated.
#pragma once

#include "model/Project.h"

namespace vorla {

// Runs the six check groups in order; returns only when every check passed.
void ValidateProject(const Project& p);

void CheckRunoffInputs(const Project& p);
void CheckCrossSection(const Project& p);
void CheckProfile(const Project& p);
void CheckDrainageAreas(const Project& p);
void CheckInletTypes(const Project& p);
void CheckInlets(const Project& p);

// Raises a vorla::Error when a count exceeds its list's capacity (or the
// inlet count is negative): nothing may index past a list.
void CheckListCapacities(const Project& p);

}  // namespace vorla
