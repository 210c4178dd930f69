// Checks of a project taken for a run (English units), in a fixed order: the
// first failed check raises its message and the rest are not evaluated.
#pragma once

#include <string>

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

// The clogging fractions, in the order they are checked.
enum class ClogInput { GrateOnGrade, CurbOnGrade, GrateSag, CurbSag };
inline constexpr double kMaxClogging = 0.9;
// The message for a clogging fraction outside 0 to 0.9 (a NaN included),
// e.g. "Input clogging for the sump grate of 1.5 is out of range 0 to 0.9";
// empty when the value is in range.
std::string CloggingRangeError(ClogInput which, double value);

// Raises a vorla::Error when a count exceeds its list's capacity (or the
// inlet count is negative): nothing may index past a list.
void CheckListCapacities(const Project& p);

}  // namespace vorla
