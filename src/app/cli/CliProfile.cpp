// vorla-cli profile: the profile grade calculator on a project file.
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/CliCommands.h"
#include "calc/Calculators.h"
#include "model/Error.h"
#include "model/Project.h"
#include "model/ProjectFile.h"

namespace vorla::cli {

namespace {

// The header line, then one line per station in the order given, as the
// calculator's grid shows them.
std::string ProfileGradeText(Project& p, const std::vector<std::string>& stations) {
    std::vector<double> values;
    for (const std::string& text : stations) values.push_back(StationValue(text));
    const std::vector<ProfileGradeRow> rows = CalcProfileGrade(p, values);
    std::ostringstream out;
    out << kProfileGradeHeadings[0] << '\t' << kProfileGradeHeadings[1] << '\t' << kProfileGradeHeadings[2]
        << '\t' << kProfileGradeHeadings[3] << '\n';
    for (std::size_t k = 0; k < rows.size(); ++k)
        out << stations[k] << '\t' << rows[k].elevation.text << '\t' << rows[k].slope.text << '\t'
            << rows[k].crossSlope.text << '\n';
    return out.str();
}

}  // namespace

void RegisterProfileCommands(CLI::App& app, int& status) {
    struct Options {
        std::string file;
        std::vector<std::string> stations;
    };
    auto opt = std::make_shared<Options>();
    CLI::App* cmd = app.add_subcommand("profile", "Profile grade calculator: elevation, slope and cross slope");
    cmd->add_option("FILE", opt->file, "Project file (.dat)")->required();
    cmd->add_option("STATION", opt->stations, "Stations in the project's input units (1250.25 or 12+50.25)")
        ->required()
        ->check(StationArgument());
    cmd->callback([opt, &status] {
        // The record is large: keep it off the stack.
        auto project = std::make_unique<Project>();
        ReadProjectFile(opt->file, *project);
        ConvertForRun(*project);
        const std::string text = ProfileGradeText(*project, opt->stations);
        std::cout << text;
        status = kExitOk;
    });
}

}  // namespace vorla::cli
