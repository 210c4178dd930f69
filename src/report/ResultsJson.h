// The results of a run as a JSON object whose keys are the model's field
// names; values in English units as computed, at full double precision.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/Project.h"
#include "report/CloggingEffect.h"

namespace vorla {

// The results object. `warnings` are the texts of the warning boxes the run
// showed, kept under "warnings". A project with clogging adds "clogging":
// its five inputs and, given `clogging` (a computer-selected run), the
// "clean" and "clogged" figures.
nlohmann::ordered_json ResultsToJson(const Project& p,
                                     const std::vector<std::string>& warnings = {},
                                     const CloggingEffect* clogging = nullptr);

// Writes ResultsToJson, indented, followed by a line end.
void WriteResultsJson(std::ostream& out, const Project& p,
                      const std::vector<std::string>& warnings = {},
                      const CloggingEffect* clogging = nullptr);

}  // namespace vorla
