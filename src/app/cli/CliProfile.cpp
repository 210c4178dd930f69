// vorla-cli profile: the profile grade calculator on a project file.
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/CliCommands.h"
#include "hydraulics/Profile.h"
#include "model/Error.h"
#include "model/Format.h"
#include "model/Project.h"
#include "model/ProjectFile.h"

namespace vorla::cli {

namespace {

constexpr int kMetricInput = 2;  // only a project entered in metric units is shown in metric
constexpr int kValueWidth = 10;
constexpr int kElevationDecimals = 3;
constexpr int kSlopeDecimals = 6;

// One line per station in the order given, as the
// calculator's grid shows them: elevation in the project's input units,
// slopes as ratios.
std::string ProfileGradeText(Project& p, const std::vector<std::string>& stations) {
    const double lf = p.UnitOption == kMetricInput ? kLengthFactor : 1.0;
    std::ostringstream out;
    out << "Station\tElevation\tSlope\tCross Slope\n";
    AnalyzeProfile(p);
    for (const std::string& text : stations) {
        const double x = StationValue(text) / lf;
        out << text << '\t' << FormatTrimmed(kValueWidth, kElevationDecimals, ElevationAt(p, x) * lf) << '\t'
            << FormatTrimmed(kValueWidth, kSlopeDecimals, SlopeAt(p, x)) << '\t'
            << FormatTrimmed(kValueWidth, kSlopeDecimals, CrossSlopeAt(p, x)) << '\n';
    }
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
