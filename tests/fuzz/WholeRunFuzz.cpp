// A whole design run from any input. The input is a project file, optionally
// followed by a NUL byte and the answers of a one-by-one run (a JSON list as in
// an answers file). The project is read, taken for a run and validated, then
// designed as a pavement and as a flat bridge. Each run must end in a report
// or a vorla::Error; a report never shows an infinity or a NaN.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/RunDesign.h"
#include "engine/ScriptedAsker.h"
#include "model/Error.h"
#include "model/Project.h"
#include "model/ProjectFile.h"
#include "model/Validation.h"
#include "report/Report.h"

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// "inf" or "nan" standing as a word of its own, as a number formatter writes
// them; "Rainfall" and "Inflow" hold the letters inside a word.
bool ShowsNonFinite(const std::string& line) {
    for (std::size_t i = 0; i + 3 <= line.size(); ++i) {
        const std::string word{Lower(line[i]), Lower(line[i + 1]), Lower(line[i + 2])};
        if (word != "inf" && word != "nan") continue;
        const bool before = i > 0 && IsLetter(line[i - 1]);
        const bool after = i + 3 < line.size() && IsLetter(line[i + 3]);
        if (!before && !after) return true;
    }
    return false;
}

void DesignAndReport(const vorla::Project& read, int runCase, const std::string& answers) {
    auto p = std::make_unique<vorla::Project>(read);
    try {
        vorla::ScriptedAsker asker = vorla::ScriptedAsker::FromText(answers);
        vorla::RunDesign(*p, runCase, asker);
        if (p->RunError) return;  // aborted by an answer: no report
        const std::vector<std::string> report = vorla::WriteReport(*p, "fuzz");
        for (const std::string& line : report) {
            if (ShowsNonFinite(line)) {
                std::fprintf(stderr, "report line shows a non-finite number:\n%s\n", line.c_str());
                std::abort();
            }
        }
    } catch (const vorla::Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string projectText(input.substr(0, split));
    const std::string answers =
        split == std::string_view::npos ? std::string("[]") : std::string(input.substr(split + 1));

    auto project = std::make_unique<vorla::Project>();
    std::istringstream in(projectText);
    try {
        vorla::ReadProject(in, *project, "fuzz.dat");
        // The description is echoed as typed; it may spell "inf" in words.
        project->ProjectDescription = "fuzz";
        vorla::ConvertForRun(*project);
        vorla::ValidateProject(*project);
    } catch (const vorla::Error&) {
        return 0;
    }
    DesignAndReport(*project, vorla::kRunPavement, answers);
    DesignAndReport(*project, vorla::kRunFlatBridge, answers);
    return 0;
}
