/*
 * Maps object names, grid columns and keywords to help page names, lists the help topics and finds
 * the folder that holds the help pages. A control is looked up first in the InputControls table,
 * then among the option groups and their buttons, then among the views that take no input. A grid
 * column's hint and page come from its grid row's columnHelp function, with the grid's own page as
 * the fallback. The folder search tries its candidates in order and takes the first one holding
 * the contents page.
 */
#include "ui/HelpTopics.h"

#include <array>
#include <system_error>

#include "model/Project.h"

namespace vorla {

namespace {

// Views that take no input: the contents page.
constexpr std::array<std::string_view, 2> kViews = {"outputView", "projectEditor"};

// Each entry pairs a page with its title; AllHelpTopics returns them in this order.
const std::vector<HelpTopic> kTopics = {
    {kHelpContentsPage, "Contents"},
    {kHelpHowToPage, "How to use help"},
    {"LandXmlImport.html", "Import profile from LandXML"},
    {"Undo.html", "Undo and redo"},
    {"MH2900.html", "Project description"},
    {"MH2901.html", "Inlet location method"},
    {"MH2910.html", "Method of computing runoff Q"},
    {"MH2915.html", "Method of input profile grade"},
    {"MH3090.html", "Cross slope option"},
    {"MH2940.html", "Unit option"},
    {"MH2940_1.html", "English input, metric output"},
    {"MH2920.html", "Rainfall option"},
    {"MH2930.html", "Intensity/Tc input option"},
    {"MH3006.html", "Rainfall intensity or time of concentration"},
    {"MH3008.html", "Rainfall I-D-F curve parameters K1, K2, K3"},
    {"MH3009.html", "No. of PIs or elevation points"},
    {"MH3010.html", "No. of drainage area divisions"},
    {"MH3011.html", "No. of on-grade inlets"},
    {"MH3016.html", "No. of inlet types"},
    {"MH3012.html", "Pavement cross slope"},
    {"MH3015.html", "Manning's n value"},
    {"MH3013.html", "Gutter cross slope"},
    {"MH3014.html", "Gutter width"},
    {"MH3041.html", "Design spread"},
    {"MH3050.html", "Interception ratio"},
    {"MH3017.html", "Profile: PI station"},
    {"MH3018.html", "Profile: PI elevation"},
    {"MH3019.html", "Profile: curve K-value"},
    {"MH3052.html", "Profile: curve length"},
    {"MH3053.html", "Profile: point ID"},
    {"MH3100.html", "Varied cross slope: station"},
    {"MH3101.html", "Varied cross slope: cross slope"},
    {"MH3020.html", "Drainage area: ending station"},
    {"MH3021.html", "Drainage area: pavement width"},
    {"MH3022.html", "Drainage area: pavement runoff C"},
    {"MH3023.html", "Drainage area: adjacent area width"},
    {"MH3024.html", "Drainage area: adjacent area runoff C"},
    {"MH3027.html", "Drainage area: point inflow area"},
    {"MH3028.html", "Drainage area: point inflow runoff C"},
    {"MH3025.html", "Tc: slope of the adjacent area"},
    {"MH3026.html", "Tc: Manning's n of the adjacent area"},
    {"MH3029.html", "Tc: point inflow flow length"},
    {"MH3030.html", "Tc: point inflow slope"},
    {"MH3031.html", "Tc: Manning's n of the point inflow"},
    {"MH3032.html", "Inlet type: type ID"},
    {"MH3033.html", "Inlet type: grate length"},
    {"MH3034.html", "Inlet type: grate width"},
    {"MH3035.html", "Inlet type: curb opening length"},
    {"MH3036.html", "Inlet type: curb opening height"},
    {"MH3037.html", "Inlet info: inlet station"},
    {"MH3038.html", "Inlet info: inlet type number"},
    {"MH3039.html", "Inlet info: discharge, intensity or Tc"},
    {"MH3043.html", "Sump inlet type No."},
    {"MH3044.html", "Sump inlet discharge"},
    {"Clogging.html", "Inlet clogging allowance"},
    {"PlotWindow.html", "The plot window: views, scale, rotation, printing, export"},
    {"Printing.html", "Printing and the print preview"},
    {"Utilities.html", "Utility calculators"},
    {"CalcSpread.html", "Spread calculator"},
    {"CalcInlet.html", "Inlet capacity calculator"},
    {"CalcFlatBridge.html", "Flat bridge calculator"},
    {"CalcProfileGrade.html", "Profile grade calculator"},
    {"CalcDrainage.html", "Drainage area calculator"},
    {"CalcCurveFit.html", "Curve fitting calculator"},
    {"Verification.html", "Verification report"},
};

bool HoldsContents(const std::filesystem::path& folder) {
    std::error_code ec;
    // The error_code overload gives false for a missing or unreadable folder instead of throwing.
    return std::filesystem::is_regular_file(folder / kHelpContentsPage, ec);
}

}  // namespace

std::string HelpPageOfKeyword(std::string_view keyword) {
    // The prefix is removed once if present, so HelpPageOfKeyword(HelpKeyword("MH3012.html"))
    // gives back "MH3012.html"; a keyword without it comes back unchanged, and substr clamps for
    // keywords shorter than the prefix.
    if (keyword.substr(0, kHelpKeywordPrefix.size()) == kHelpKeywordPrefix) keyword.remove_prefix(kHelpKeywordPrefix.size());
    return std::string(keyword);
}

std::string HelpKeyword(std::string_view page) { return std::string(kHelpKeywordPrefix) + std::string(page); }

std::string HelpPageOfControl(std::string_view objectName) {
    // The input controls are checked first; names are compared by content through string_view.
    if (const InputControl* c = InputControlNamed(objectName)) return c->help;
    for (const OptionGroup& g : OptionGroups()) {
        // A group matches by its option code's name; a button uses its own page when it has one,
        // else its group's.
        if (g.option == objectName) return g.help;
        for (int b = 0; b < g.buttonCount; ++b) {
            const OptionButton& button = g.buttons[static_cast<std::size_t>(b)];
            if (button.name == objectName) return button.help ? button.help : g.help;
        }
    }
    for (std::string_view view : kViews)
        if (view == objectName) return kHelpContentsPage;
    // An unknown name gives an empty page.
    return {};
}

GridColumnHelp GridColumnHelpOf(FormControl grid, int col, const Project& project) {
    const InputControl* c = IsGrid(grid) ? InputControlOf(grid) : nullptr;
    // A control that is not a grid or has no row gives an empty result.
    if (!c) return {};
    const ColumnHelp help = c->columnHelp ? c->columnHelp(project, col) : ColumnHelp{};
    // A column without a hint gets the grid's page, and a page it may name is dropped; a hint
    // without a page also gets the grid's page.
    if (!help.hint) return {nullptr, c->help};
    return {help.hint, help.page ? help.page : c->help};
}

GridColumnHelp GridColumnHelpOf(int grid, int col, const Project& project) {
    // A number that GridOfNumber does not know gives None, which the IsGrid test rejects, so the
    // result is empty.
    return GridColumnHelpOf(GridOfNumber(grid), col, project);
}

std::string GridDefaultHelpPage(int grid) {
    const InputControl* c = InputControlOf(GridOfNumber(grid));
    // An unknown grid number gives an empty page.
    return c ? c->help : std::string();
}

const std::vector<HelpTopic>& AllHelpTopics() { return kTopics; }

std::vector<std::filesystem::path> HelpFolderCandidates(const std::filesystem::path& programFolder) {
    std::vector<std::filesystem::path> out;
    // A relative folder would resolve against the working folder: not used.
    if (programFolder.is_absolute()) {
        // For a program in /x/bin the candidates are /x/bin/help, then /x/share/vorla/help, with
        // the ".." folded away by lexically_normal.
        out.push_back(programFolder / "help");
        out.push_back((programFolder / ".." / "share" / "vorla" / "help").lexically_normal());
    }
#ifdef VORLA_INSTALLED_HELP_DIR
    const std::filesystem::path installed(VORLA_INSTALLED_HELP_DIR);
    // A configured install folder comes last and only if absolute.
    if (installed.is_absolute()) out.push_back(installed);
#endif
    return out;
}

std::filesystem::path FindHelpFolder(const std::filesystem::path& programFolder) {
    for (const std::filesystem::path& folder : HelpFolderCandidates(programFolder))
        if (HoldsContents(folder)) return folder;
    // An empty path means no candidate holds the contents page.
    return {};
}

}  // namespace vorla
