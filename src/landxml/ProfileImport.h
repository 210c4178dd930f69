// One ProfAlign of a LandXML file as the project's profile: PI points with
// curve lengths, in the project's input units, over a window of stations.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "landxml/LandXml.h"
#include "model/Project.h"

namespace vorla {

struct ProfileImportRequest {
    std::size_t alignment = 0;  // index into LandXmlFile::alignments
    std::size_t profile = 0;    // index into that alignment's profiles
    // The window, in the project's input units; empty: the profile's end.
    std::optional<double> from, to;
    int unitOption = 0;  // the project's: feet for 0 and 1, metres for 2
};

struct ImportedProfile {
    // PI points in the project's input units; curveLength is 0 at both ends.
    std::vector<double> station, elevation, curveLength;
    // What was imported and every change made on the way, one line each.
    std::vector<std::string> summary;
};

// Builds the profile. Raises vorla::Error, naming the file's line where there
// is one, when the profile cannot be taken: no Units, an unknown unit, a fault
// in the profile, stations that do not increase, overlapping curves, an
// unsymmetrical curve inside the window, an empty window or more PIs than a
// project holds.
ImportedProfile ImportProfile(const LandXmlFile& file, const ProfileImportRequest& request);

// Puts the imported profile into the project: the PI points and curve lengths,
// and the profile method "PI points and curve length".
void ApplyImportedProfile(Project& p, const ImportedProfile& profile);

// The first alignment of that name, and the first ProfAlign of that name in
// it; a name not found raises vorla::Error.
std::size_t FindAlignment(const LandXmlFile& file, const std::string& name);
std::size_t FindProfile(const LandXmlFile& file, std::size_t alignment, const std::string& name);

// A curve this long stands for a grade break (a PVI without a curve): 1 ft,
// or 0.3 m in a metric project.
double GradeBreakCurveLength(int unitOption);

}  // namespace vorla
