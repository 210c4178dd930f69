// Any input either loads or raises vorla::Error. A project that loads is
// written, read back and written again: the second text must equal the first.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "model/Error.h"
#include "model/Project.h"
#include "model/ProjectFile.h"
#include "model/Validation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto project = std::make_unique<vorla::Project>();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        vorla::ReadProject(in, *project, "fuzz.dat");
    } catch (const vorla::Error&) {
        return 0;
    }

    std::ostringstream first;
    vorla::WriteProject(first, *project);
    auto again = std::make_unique<vorla::Project>();
    std::istringstream back(first.str());
    vorla::ReadProject(back, *again, "fuzz.dat");
    std::ostringstream second;
    vorla::WriteProject(second, *again);
    if (first.str() != second.str()) std::abort();

    try {
        vorla::ConvertForRun(*project);
        vorla::ValidateProject(*project);
    } catch (const vorla::Error&) {
    }
    return 0;
}
