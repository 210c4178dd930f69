// vorla-cli run, drainage and save-results: the design run and the drainage
// area calculator on a project file.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/CliCommands.h"
#include "calc/Calculators.h"
#include "engine/Asker.h"
#include "engine/Engine.h"
#include "engine/RunDesign.h"
#include "engine/ScriptedAsker.h"
#include "model/AtomicFile.h"
#include "model/Error.h"
#include "model/Format.h"
#include "model/ProjectFile.h"
#include "report/InletCsv.h"
#include "report/Report.h"
#include "report/ResultsJson.h"
#include "report/SaveResults.h"

namespace vorla::cli {

namespace {

constexpr const char* kNeedsAnswers =
    "This run asks questions: give their answers with --answers ANSWERS.json";

// The Asker of a run without an answers file: it answers no question, and
// shows warnings on standard error as they come.
class NoQuestionsAsker : public Asker {
public:
    StationAnswer AskStation(const StationQuestion&) override { ReportError(kNeedsAnswers); }
    bool AskSatisfied(const SatisfiedQuestion&) override { ReportError(kNeedsAnswers); }
    bool AskFinish(const FinishQuestion&) override { ReportError(kNeedsAnswers); }
    bool AskSumpResults(const SumpResultsQuestion&) override { ReportError(kNeedsAnswers); }
    void ShowError(const std::string& message) override { std::cerr << message << "\n"; }
    void ShowWarning(const std::string& message) override { std::cerr << message << "\n"; }
};

// Passes every question on and keeps the texts of the warning boxes, which
// the results JSON lists.
class WarningKeeper : public Asker {
public:
    explicit WarningKeeper(Asker& inner) : inner_(inner) {}
    StationAnswer AskStation(const StationQuestion& q) override { return inner_.AskStation(q); }
    bool AskSatisfied(const SatisfiedQuestion& q) override { return inner_.AskSatisfied(q); }
    bool AskFinish(const FinishQuestion& q) override { return inner_.AskFinish(q); }
    bool AskSumpResults(const SumpResultsQuestion& q) override { return inner_.AskSumpResults(q); }
    void ShowError(const std::string& message) override { inner_.ShowError(message); }
    void ShowWarning(const std::string& message) override {
        warnings.push_back(message);
        inner_.ShowWarning(message);
    }
    std::vector<std::string> warnings;

private:
    Asker& inner_;
};

// The run of a project file: read, converted for a run, designed.
struct FileRun {
    Project project;
    std::vector<std::string> warnings;  // texts of the warning boxes shown
    bool aborted = false;
};

std::unique_ptr<FileRun> DesignFile(const std::string& file, int runCase,
                                    const std::string& answers) {
    auto run = std::make_unique<FileRun>();
    ReadProjectFile(file, run->project);
    ConvertForRun(run->project);
    std::unique_ptr<Asker> inner;
    if (answers.empty())
        inner = std::make_unique<NoQuestionsAsker>();
    else
        inner = std::make_unique<ScriptedAsker>(ScriptedAsker::FromFile(answers, &std::cerr));
    WarningKeeper asker(*inner);
    RunDesign(run->project, runCase, asker);
    run->warnings = asker.warnings;
    run->aborted = run->project.RunError != 0;
    if (run->aborted) std::cerr << "Run aborted\n";
    return run;
}

// The results JSON; a computer-selected two-crest run also lists the spread
// jumps its searches met.
std::string ResultsJsonText(const Project& p, const std::vector<std::string>& warnings) {
    nlohmann::ordered_json json = ResultsToJson(p, warnings);
    if (p.ProfileCase == kTwoCrestCase && p.LocationMethod == kLocationComputer) {
        nlohmann::ordered_json jumps = nlohmann::ordered_json::array();
        const int count = std::min<int>(p.JumpCount, kMaxInlets + 1);
        for (int j = 1; j <= count; ++j)
            jumps.push_back({{"side", static_cast<int>(p.JumpSide[j])},
                             {"branch", p.JumpBeyond[j] ? "down" : "up"},
                             {"station", p.JumpStation[j]}});
        json["twocrest_jumps"] = jumps;
    }
    return json.dump(1) + "\n";
}

void RegisterRun(CLI::App& app, int& status) {
    auto* cmd = app.add_subcommand("run", "Design a project and print its report");
    struct Options {
        std::string file, answers, json, csv, timeStamp;
        bool flatBridge = false;
        bool hasTimeStamp = false;
    };
    auto opt = std::make_shared<Options>();
    cmd->add_option("FILE", opt->file, "Project file (.dat)")->required();
    cmd->add_flag("--flat-bridge", opt->flatBridge, "Run the flat bridge case");
    cmd->add_option("--answers", opt->answers, "Answers of the run's questions (JSON)");
    cmd->add_option("--json", opt->json, "Write the results as JSON to this file");
    cmd->add_option("--csv", opt->csv, "Write the report's inlet table as CSV to this file");
    auto* ts = cmd->add_option("--time-stamp", opt->timeStamp, "Text after \"Time Stamp:\"");
    cmd->callback([opt, ts, &status] {
        const auto run = DesignFile(opt->file, opt->flatBridge ? kRunFlatBridge : kRunPavement,
                                    opt->answers);
        if (run->aborted) {
            status = kExitAborted;
            return;
        }
        const std::string stamp = ts->count() > 0 ? opt->timeStamp : CurrentTimeStamp();
        std::ostringstream report;
        for (const std::string& line : WriteReport(run->project, stamp)) report << line << '\n';
        if (!opt->json.empty()) {
            WriteFileAtomically(opt->json, ResultsJsonText(run->project, run->warnings));
        }
        if (!opt->csv.empty()) WriteFileAtomically(opt->csv, InletTableCsv(InletTableOf(run->project)));
        std::cout << report.str();
        std::cout.flush();
        status = kExitOk;
    });
}

void RegisterSaveResults(CLI::App& app, int& status) {
    auto* cmd = app.add_subcommand("save-results",
                                   "Design a project and save its inlets as a new input file");
    struct Options {
        std::string file, out, answers;
    };
    auto opt = std::make_shared<Options>();
    cmd->add_option("FILE", opt->file, "Project file (.dat)")->required();
    cmd->add_option("OUT", opt->out, "File to write (.dat)")->required();
    cmd->add_option("--answers", opt->answers, "Answers of the run's questions (JSON)");
    cmd->callback([opt, &status] {
        const auto run = DesignFile(opt->file, kRunPavement, opt->answers);
        if (run->aborted) {
            status = kExitAborted;
            return;
        }
        SaveResultsAsInput(run->project, opt->out);
        status = kExitOk;
    });
}

// The drainage area calculator: the window's headings, then one line per
// station in the order given.
std::vector<std::string> DrainageLines(Project& p, const std::vector<std::string>& stations) {
    std::vector<double> values;
    for (const std::string& text : stations) values.push_back(StationValue(text));
    const std::vector<DrainageRow> rows = CalcDrainage(p, values);
    std::vector<std::string> lines;
    std::string heading;
    for (const char* h : DrainageHeadings(p.UnitOption)) heading += (heading.empty() ? "" : "\t") + std::string(h);
    lines.push_back(heading);
    for (std::size_t k = 0; k < rows.size(); ++k)
        lines.push_back(stations[k] + '\t' + rows[k].area.text + '\t' + rows[k].intensity.text + '\t' +
                        rows[k].discharge.text + '\t' + rows[k].spread.text);
    return lines;
}

void RegisterDrainage(CLI::App& app, int& status) {
    auto* cmd = app.add_subcommand("drainage", "Drainage area calculator at the given stations");
    struct Options {
        std::string file;
        std::vector<std::string> stations;
    };
    auto opt = std::make_shared<Options>();
    cmd->add_option("FILE", opt->file, "Project file (.dat)")->required();
    cmd->add_option("STATION", opt->stations, "Stations in the project's input units (1250.25 or 12+50.25)")
        ->required()
        ->check(StationArgument());
    cmd->callback([opt, &status] {
        auto p = std::make_unique<Project>();
        ReadProjectFile(opt->file, *p);
        ConvertForRun(*p);
        std::ostringstream out;
        for (const std::string& line : DrainageLines(*p, opt->stations)) out << line << '\n';
        std::cout << out.str();
        status = kExitOk;
    });
}

}  // namespace

void RegisterRunCommands(CLI::App& app, int& status) {
    RegisterRun(app, status);
    RegisterDrainage(app, status);
    RegisterSaveResults(app, status);
}

}  // namespace vorla::cli
