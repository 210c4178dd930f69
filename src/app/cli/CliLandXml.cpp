// vorla-cli landxml: the alignments and profiles of a LandXML file, and a
// project with one of those profiles imported.
#include <iostream>
#include <memory>
#include <string>

#include "app/cli/CliCommands.h"
#include "landxml/LandXml.h"
#include "landxml/ProfileImport.h"
#include "model/Project.h"
#include "model/ProjectFile.h"

namespace vorla::cli {

void RegisterLandXmlCommands(CLI::App& app, int& status) {
    struct Options {
        std::string file, alignment, profile, into, out, from, to;
    };
    // The options live in a shared_ptr because the callback runs after this function returns; the
    // lambda's copy keeps the record alive and reads what CLI11 filled in.
    auto opt = std::make_shared<Options>();
    CLI::App* cmd = app.add_subcommand(
        "landxml", "List the alignments and profiles of a LandXML file, or import one profile into a project");
    cmd->add_option("FILE", opt->file, "LandXML file (.xml)")->required();
    CLI::Option* alignment = cmd->add_option("--alignment", opt->alignment, "Alignment name (the first of that name)");
    CLI::Option* profile = cmd->add_option("--profile", opt->profile, "ProfAlign name within the alignment");
    CLI::Option* into = cmd->add_option("--into", opt->into, "Project file (.dat) that receives the profile");
    CLI::Option* out = cmd->add_option("--out", opt->out, "New project file to write (the --into project is left as it is)");
    CLI::Option* from = cmd->add_option("--from", opt->from, "First station of the window, in the project's input units")
                            ->check(StationArgument());
    CLI::Option* to = cmd->add_option("--to", opt->to, "Last station of the window, in the project's input units")
                          ->check(StationArgument());
    // Importing needs all four; the window is optional.
    for (CLI::Option* o : {alignment, profile, into, out}) {
        // Each option needs every other one in both directions, so giving, say, --alignment alone
        // is rejected at parse time before the callback runs; the o == other pair is skipped.
        for (CLI::Option* other : {alignment, profile, into, out})
            if (o != other) o->needs(other);
    }
    // A window without a project is refused because its stations are read in the units of the
    // --into project.
    from->needs(into);
    to->needs(into);
    cmd->callback([opt, into, from, to, &status] {
        const LandXmlFile file = ReadLandXmlFile(opt->file);
        // Because of the four-way needs, no --into also means no alignment, profile or out, so
        // this branch only lists the file's contents.
        if (into->count() == 0) {
            for (const std::string& line : ListLandXml(file)) std::cout << line << '\n';
            status = kExitOk;
            return;
        }
        // The record is large: keep it off the stack.
        auto project = std::make_unique<Project>();
        ReadProjectFile(opt->into, *project);
        ProfileImportRequest request;
        // The alignment is looked up first because the profile is searched within that alignment.
        request.alignment = FindAlignment(file, opt->alignment);
        request.profile = FindProfile(file, request.alignment, opt->profile);
        if (from->count() > 0) request.from = StationValue(opt->from);
        if (to->count() > 0) request.to = StationValue(opt->to);
        // The window stations are in the project's input units, so the import gets the project's
        // unit option along with them.
        request.unitOption = project->UnitOption;
        const ImportedProfile imported = ImportProfile(file, request);
        ApplyImportedProfile(*project, imported);
        // Only --out is written; the --into project is read into memory and its file is left
        // untouched.
        WriteProjectFile(opt->out, *project);
        for (const std::string& line : imported.summary) std::cout << line << '\n';
        std::cout << "Written " << opt->out << '\n';
        status = kExitOk;
    });
}

}  // namespace vorla::cli
