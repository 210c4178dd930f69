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
#include "engine/Engine.h"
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

// The results JSON; a computer-selected two-crest run also lists the spread
// jumps its searches met.
std::string ResultsJsonText(const Project& p, const std::vector<std::string>& warnings,
                            const CloggingEffect* clogging) {
    // The ordered_json type keeps keys in insertion order, so the jump list is appended after
    // every key that ResultsToJson wrote.
    nlohmann::ordered_json json = ResultsToJson(p, warnings, clogging);
    if (p.ProfileCase == kTwoCrestCase && p.LocationMethod == kLocationComputer) {
        nlohmann::ordered_json jumps = nlohmann::ordered_json::array();
        // Jump entries are 1-based and index 0 is not read. JumpCount is capped at kMaxInlets + 1
        // entries; for example, JumpCount 3 gives indices 1, 2 and 3.
        const int count = std::min<int>(p.JumpCount, kMaxInlets + 1);
        for (int j = 1; j <= count; ++j)
            jumps.push_back({{"side", static_cast<int>(p.JumpSide[j])},
                             {"branch", p.JumpBeyond[j] ? "down" : "up"},
                             {"station", p.JumpStation[j]}});
        json["twocrest_jumps"] = jumps;
    }
    // The dump uses an indent of one space per level and ends the file with a newline.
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
        // An absent --time-stamp becomes nullopt rather than an empty string, so an explicit
        // --time-stamp "" still counts as given.
        const std::optional<std::string> stamp =
            ts->count() > 0 ? std::optional<std::string>(opt->timeStamp) : std::nullopt;
        const auto run = DesignFile(opt->file, opt->flatBridge ? kRunFlatBridge : kRunPavement,
                                    opt->answers, stamp);
        // The abort message was already printed by DesignInputs, so nothing is written and no file
        // is created.
        if (!run) {
            status = kExitAborted;
            return;
        }
        const Project& designed = *run->project;
        // The report text is assembled before the files are written and printed after them, so a
        // write that throws leaves stdout empty.
        std::ostringstream report;
        for (const std::string& line : run->reportLines) report << line << '\n';
        if (!opt->json.empty()) {
            // The clogging result is optional: the JSON builder gets a pointer to its value, or
            // nullptr when the run has none.
            WriteFileAtomically(opt->json, ResultsJsonText(designed, WarningTexts(*run),
                                                                run->clogging ? &*run->clogging : nullptr));
        }
        // The CSV is taken from the inlet table of the designed project, not of the input file.
        if (!opt->csv.empty()) WriteFileAtomically(opt->csv, InletTableCsv(InletTableOf(*run->project)));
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
        // Save-results always runs the pavement case, with no flat-bridge flag and no time stamp.
        const auto run = DesignFile(opt->file, kRunPavement, opt->answers);
        if (!run) {
            status = kExitAborted;
            return;
        }
        SaveResultsAsInput(*run->project, opt->out);
        status = kExitOk;
    });
}

// The drainage area calculator: the window's headings, then one line per
// station in the order given.
std::vector<std::string> DrainageLines(Project& p, const std::vector<std::string>& stations) {
    // The stations were already checked at parse time; they are converted in the order given, so
    // rows[k] belongs to stations[k].
    std::vector<double> values;
    for (const std::string& text : stations) values.push_back(StationValue(text));
    const std::vector<DrainageRow> rows = CalcDrainage(p, values);
    std::vector<std::string> lines;
    std::string heading;
    // The first heading is added without a separator, so the headings are joined by tabs with no
    // leading tab.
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
        // Conversion for a run comes before the calculator, as in check and profile, so the
        // calculator sees the run's form of the project.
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
