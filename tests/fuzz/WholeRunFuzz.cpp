// A whole design run from any input. The input is a project file, optionally
// followed by a NUL byte and the answers of a one-by-one run: a JSON list as in
// an answers file, or else bytes from which each answer is made when its
// question comes (so that mutations reach deep into the questions). The
// project is read, taken for a run and validated, then designed as a pavement
// and as a flat bridge. Each run must end in a report or a vorla::Error; a
// report never shows an infinity or a NaN.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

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

using nlohmann::json;

// Makes each answer from the next bytes when its question is asked, and hands
// it to a ScriptedAsker, so that it is read as an answers file is read. With
// no bytes left the list is empty and the run stops as it would then.
class ByteAsker : public vorla::Asker {
public:
    explicit ByteAsker(std::string_view bytes) : bytes_(bytes) {}

    vorla::StationAnswer AskStation(const vorla::StationQuestion& q) override {
        json a = {{"q", q.onGrade ? "station" : "sump"}};
        if (!Station(a, q)) return Scripted(json::array()).AskStation(q);
        return Scripted(json::array({a})).AskStation(q);
    }
    bool AskSatisfied(const vorla::SatisfiedQuestion& q) override { return Scripted(YesNo("satisfied")).AskSatisfied(q); }
    bool AskFinish(const vorla::FinishQuestion& q) override { return Scripted(YesNo("finish")).AskFinish(q); }
    bool AskSumpResults(const vorla::SumpResultsQuestion& q) override {
        return Scripted(YesNo("sump_results")).AskSumpResults(q);
    }
    void ShowError(const std::string&) override {}
    void ShowWarning(const std::string&) override {}

private:
    static vorla::ScriptedAsker Scripted(json list) { return vorla::ScriptedAsker(std::move(list)); }

    bool Byte(unsigned& b) {
        if (next_ >= bytes_.size()) return false;
        b = static_cast<unsigned char>(bytes_[next_++]);
        return true;
    }

    json YesNo(const char* kind) {
        unsigned b = 0;
        if (!Byte(b)) return json::array();
        return json::array({{{"q", kind}, {"yes", (b & 3) != 0}}});
    }

    // The range text reads "... between A and B": the station is a point of
    // that range chosen by a byte, sometimes a little outside it.
    static double InRange(const std::string& range, unsigned b) {
        const std::size_t from = range.find("between ");
        const std::size_t to = range.find(" and ");
        if (from == std::string::npos || to == std::string::npos) return b;
        const double a = std::strtod(range.c_str() + from + 8, nullptr);
        const double z = std::strtod(range.c_str() + to + 5, nullptr);
        return a + (z - a) * ((static_cast<double>(b) - 8.0) / 239.0);
    }

    bool Station(json& a, const vorla::StationQuestion& q) {
        unsigned button = 0, where = 0, type = 0, size = 0;
        if (!Byte(button) || !Byte(where) || !Byte(type) || !Byte(size)) return false;
        a["button"] = button % 32 == 0 ? "skip" : button % 32 == 1 ? "abort" : "ok";
        if (q.onGrade) a["station"] = InRange(q.rangeText, where);
        if (type >= 128) a["type"] = static_cast<int>(type % 20);  // 0, 10, 18, 19 are no kind
        if (size >= 128) {
            a["L"] = (size & 7) * 0.5;
            a["W"] = ((size >> 3) & 3) * 0.5;
            a["Lc"] = ((size >> 5) & 3) * 1.5;
            a["Hc"] = (size & 1) * 0.25;
        }
        return true;
    }

    std::string_view bytes_;
    std::size_t next_ = 0;
};

void DesignAndReport(const vorla::Project& read, int runCase, std::string_view answers) {
    auto p = std::make_unique<vorla::Project>(read);
    try {
        json list = json::parse(answers.begin(), answers.end(), nullptr, /*allow_exceptions=*/false);
        std::unique_ptr<vorla::Asker> asker;
        if (list.is_array())
            asker = std::make_unique<vorla::ScriptedAsker>(std::move(list));
        else
            asker = std::make_unique<ByteAsker>(answers);
        vorla::RunDesign(*p, runCase, *asker);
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
    const std::string_view answers =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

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
