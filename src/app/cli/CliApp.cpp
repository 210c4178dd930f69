/*
 * Builds the vorla-cli command line and has each family of commands register its subcommands
 * against one shared exit status. Parsing argv also runs the chosen subcommand's callback. Help
 * and version requests exit through CLI11's own handler, and parse errors give the usage status.
 * Thrown errors give the error status; otherwise the status the callback left is returned.
 */
#include <iostream>
#include <string>

#include "app/cli/CliCommands.h"
#include "model/Error.h"

namespace vorla::cli {

int RunCli(int argc, const char* const* argv) {
    CLI::App app{"VORLA: drainage design of highway pavements and bridge decks"};
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("vorla-cli ") + VORLA_VERSION, "Print the version and exit");
    int status = kExitOk;
    RegisterModelCommands(app, status);
    RegisterCalcCommands(app, status);
    RegisterProfileCommands(app, status);
    RegisterRunCommands(app, status);
    RegisterPlotCommands(app, status);
    RegisterPdfCommands(app, status);
    RegisterLandXmlCommands(app, status);
    RegisterVerifyCommands(app, status);
    try {
        // CLI11 runs the selected subcommand's callback inside parse, so errors thrown by a
        // command are caught by the handlers below as well as bad arguments.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << e.what() << "\n";
        std::cerr << "Run with --help for more information.\n";
        return kExitUsage;
    } catch (const vorla::Error& e) {
        // Standard output is flushed first so any result text already written appears before the
        // error message on standard error.
        std::cout.flush();
        std::cerr << e.what() << "\n";
        return kExitError;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return kExitError;
    }
    return status;
}

}  // namespace vorla::cli
