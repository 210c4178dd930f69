// vorla-cli: each family of commands registers its subcommands here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "design/DesignService.h"

namespace vorla::cli {

// Exit statuses of vorla-cli.
inline constexpr int kExitOk = 0;
inline constexpr int kExitError = 1;    // the message alone on standard error
inline constexpr int kExitUsage = 2;    // bad command line
inline constexpr int kExitAborted = 3;  // a run the answers aborted
inline constexpr int kExitNotWithin = 4; // verify: a case is not within its tolerance

// Each adds its subcommands to the app; a subcommand's callback sets `status`.
void RegisterModelCommands(CLI::App& app, int& status);     // check, rewrite
void RegisterCalcCommands(CLI::App& app, int& status);      // calc spread|inlet|flat-bridge|sump
void RegisterProfileCommands(CLI::App& app, int& status);   // profile
void RegisterRunCommands(CLI::App& app, int& status);       // run, drainage, save-results
void RegisterPlotCommands(CLI::App& app, int& status);      // plot
void RegisterPdfCommands(CLI::App& app, int& status);       // pdf
void RegisterLandXmlCommands(CLI::App& app, int& status);   // landxml
void RegisterVerifyCommands(CLI::App& app, int& status);    // verify

// Checks a STATION argument: a plain number or a station as the report
// writes it; anything else is a usage error naming the argument.
CLI::Validator StationArgument();
// The value of a STATION argument that StationArgument accepted.
double StationValue(const std::string& text);

// Designs a project as read from its file, the questions answered from the
// answers file `answers` (none: a question is an error asking for one). Boxes
// shown go to standard error; the run's error is raised as vorla::Error; an
// aborted run writes "Run aborted" and gives no result.
std::optional<DesignResult> DesignInputs(const Project& input, int runCase, const std::string& answers,
                                         const std::optional<std::string>& timeStamp = std::nullopt);
// Reads a project file, then as DesignInputs.
std::optional<DesignResult> DesignFile(const std::string& file, int runCase, const std::string& answers,
                                       const std::optional<std::string>& timeStamp = std::nullopt);
// The texts of the warning boxes a run showed.
std::vector<std::string> WarningTexts(const DesignResult& result);

// Runs vorla-cli on argv; returns the exit status. Errors of the system go to
// `err` alone; reports and results to `out`.
int RunCli(int argc, const char* const* argv);

}  // namespace vorla::cli
