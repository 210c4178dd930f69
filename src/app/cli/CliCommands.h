// vorla-cli: each family of commands registers its subcommands here.
#pragma once

#include <CLI/CLI.hpp>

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

// Runs vorla-cli on argv; returns the exit status. Errors of the system go to
// `err` alone; reports and results to `out`.
int RunCli(int argc, const char* const* argv);

}  // namespace vorla::cli
