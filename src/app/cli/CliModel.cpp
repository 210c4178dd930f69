// check and rewrite: the project file and its validation in command form.
#include <iostream>
#include <memory>
#include <string>

#include "app/cli/CliCommands.h"
#include "model/Project.h"
#include "model/ProjectFile.h"
#include "model/Validation.h"

namespace vorla::cli {

namespace {

struct ModelOptions {
    std::string input;
    std::string output;
};

}  // namespace

void RegisterModelCommands(CLI::App& app, int& status) {
    // One options record serves both subcommands: only the subcommand that runs fills it, and each
    // callback holds the record through its own shared_ptr copy.
    auto options = std::make_shared<ModelOptions>();

    CLI::App* check = app.add_subcommand("check", "Read a project, take it for a run and validate it; prints OK");
    check->add_option("FILE", options->input, "Project file (.dat)")->required();
    check->callback([options, &status] {
        // The record is large: keep it off the stack.
        auto project = std::make_unique<Project>();
        ReadProjectFile(options->input, *project);
        // The project is converted for a run before validation, so the check applies to the
        // project as a run would see it.
        ConvertForRun(*project);
        ValidateProject(*project);
        std::cout << "OK\n";
        status = kExitOk;
    });

    CLI::App* rewrite = app.add_subcommand("rewrite", "Read a project of any format version and write it in the newest");
    rewrite->add_option("IN", options->input, "Project file to read")->required();
    rewrite->add_option("OUT", options->output, "Project file to write")->required();
    rewrite->callback([options, &status] {
        // Rewrite does no run conversion and no validation: the project goes back out exactly as
        // it was read.
        auto project = std::make_unique<Project>();
        ReadProjectFile(options->input, *project);
        WriteProjectFile(options->output, *project);
        status = kExitOk;
    });
}

}  // namespace vorla::cli
