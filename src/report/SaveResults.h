// Turning the inlets a design run placed into an input project: the inlet list
// becomes a list of given inlets (LocationMethod 2) in station order.
#pragma once

#include <iosfwd>
#include <string>

#include "model/Project.h"

namespace vorla {

inline constexpr const char* kNotDesignMessage =
    "This file is not for design or there is no active design file";

// Changes the model as the saved file needs it: inlets sorted by station,
// their type numbers following them, TypeCount of a one-by-one run,
// LocationMethod 2. A project whose LocationMethod is neither 1 nor 3 is
// refused with kNotDesignMessage (raised as vorla::Error) and left unchanged.
void MakeResultsInput(Project& p);

// The project as its file holds it: a metric project (UnitOption 2), which a
// run left in English units, converted back to metric by the factors.
Project ResultsInputForFile(const Project& p);

// MakeResultsInput, then writes the project file to `path` (atomically) in
// the project's own unit option, so that it reads back as the same project.
void SaveResultsAsInput(Project& p, const std::string& path);
// The same, written to a stream.
void WriteResultsAsInput(std::ostream& out, Project& p);

}  // namespace vorla
