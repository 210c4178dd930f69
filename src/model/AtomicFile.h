// Every file the program writes (projects, results, drawings, reports) goes
// through a temporary file in the target's folder that replaces the target
// only when complete: a failure never leaves a half-written file behind.
#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace vorla {

// Writes `bytes` to `path` atomically. The target keeps its permissions; a
// symbolic link is followed and the file it names replaced. A failure leaves
// the old file intact and raises "Error writing file PATH: reason".
void WriteFileAtomically(const std::string& path, const std::string& bytes);

// The same for a writer to a stream; the whole text is built first, so a
// writer that throws leaves nothing behind.
void WriteFileAtomically(const std::string& path, const std::function<void(std::ostream&)>& write);

}  // namespace vorla
