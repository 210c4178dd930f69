// The project input file: a text file of one record per line, read in all
// three format versions and written in the newest.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "model/Project.h"

namespace vorla {

// Header the writer puts on line 1 (format version 3).
inline constexpr const char* kProjectHeader = "VORLA.1995.V021";
// The part of the header every version shares.
inline constexpr const char* kProjectHeaderStem = "VORLA.1995.V0";
// First word of the line after the last record that holds the clogging allowance.
inline constexpr const char* kCloggingKeyword = "CLOGGING";
inline constexpr const char* kReadErrorMessage = "Error reading input file";
inline constexpr const char* kIllegalFileSuffix = " is not a legal input file!";

// Format version of a header line that starts with the stem: longer than 14
// characters is version 3, else the digit in character 14, else 2.
int ProjectFileVersion(const std::string& header);

// Reads a project file into p. On failure p is left as it was and a
// vorla::Error carries "Error reading input file" or, for a wrong header,
// the file name followed by " is not a legal input file!".
void ReadProjectFile(const std::string& path, Project& p);

// Reads a project from a stream; fileName only names the source in the
// wrong-header message. On failure p is left as it was. Results and the
// inputs the file does not hold keep their values; derived inputs are
// recomputed.
void ReadProject(std::istream& in, Project& p, const std::string& fileName = "");

// Writes the project's inputs in the newest format, CR LF line ends; the
// clogging line only when a clogging input is not 0.
void WriteProject(std::ostream& out, const Project& p);

// Writes the project file through a temporary file in the same folder that
// replaces the target only when complete; a failure leaves the old file
// intact and raises a vorla::Error.
void WriteProjectFile(const std::string& path, const Project& p);

}  // namespace vorla
