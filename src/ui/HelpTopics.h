// Which help page explains which control, and where the help pages live.
// No Qt here: the tables are plain data that the main window (F1, the column
// hints of the grids) and the tests share.
//
// A help keyword is "HTML/" followed by a page file name ("HTML/MH3017.html");
// the page is the keyword without that prefix. Functions here answer with
// page names; HelpKeyword() gives the keyword of a page.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ui/FormFields.h"

namespace vorla {

struct Project;

inline constexpr std::string_view kHelpKeywordPrefix = "HTML/";
inline constexpr const char* kHelpContentsPage = "Vorla2.html";  // Help > Contents
inline constexpr const char* kHelpHowToPage = "gethelp.html";    // Help > How to use help
inline constexpr const char* kHelpPrintingPage = "Printing.html";  // the preview and the plot info dialog

// "HTML/MH3017.html" -> "MH3017.html"; a name without the prefix is returned
// unchanged.
std::string HelpPageOfKeyword(std::string_view keyword);
// "MH3017.html" -> "HTML/MH3017.html".
std::string HelpKeyword(std::string_view page);

// The page of a control of the main window by its object name: an input
// control (its row of InputControls: the edits, "projectEdit", the grids with
// the grid's own page, "inletPicker"), an option button (its own page, else
// its group's) or an option group by the option it sets ("LocationMethod",
// ..., "RainfallInputOption"), and the contents page for "outputView" and
// "projectEditor". Empty for any other name.
std::string HelpPageOfControl(std::string_view objectName);

struct GridColumnHelp {
    const char* hint = nullptr;  // the status-bar text; null: the column has none
    std::string page;            // help page: the column's, else the grid's own
};

// The status-bar hint and page of a grid column, from the grid's row of
// InputControls. The profile grid's column 3 depends on `ProfileMethod` and
// the inlet info grid's columns on `LocationMethod` of the project. Column
// 0, columns without a hint and a control that is no grid give no hint and
// the grid's own page (empty for no grid).
GridColumnHelp GridColumnHelpOf(FormControl grid, int col, const Project& project);

// The same for grids by their number (GridOfNumber: 1 profile, 2 varied
// cross slope, 3 drainage area, 4 inlet type, 5 inlet info, 6 time of
// concentration), and a grid's own page; empty for a number outside 1..6.
GridColumnHelp GridColumnHelpOf(int grid, int col, const Project& project);
std::string GridDefaultHelpPage(int grid);

// Every page the program can open (keywords, grid columns, the contents and
// the how-to page), each once, in the order of the contents page.
struct HelpTopic {
    const char* page;
    const char* title;  // as the contents page lists it
};
const std::vector<HelpTopic>& AllHelpTopics();

// ---- where the pages live ----

// The folders searched for the pages, in order: "help" beside the program
// (the build folder, or a program unpacked with its pages), then the
// installed data folder "../share/vorla/help" relative to the program's
// folder, then the data folder the build was configured to install into.
// Never the working folder.
std::vector<std::filesystem::path> HelpFolderCandidates(const std::filesystem::path& programFolder);
// The first candidate holding the contents page; empty when none does.
std::filesystem::path FindHelpFolder(const std::filesystem::path& programFolder);

}  // namespace vorla
