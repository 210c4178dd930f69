#include "ui/HelpTopics.h"

#include <array>
#include <system_error>

#include "model/Project.h"

namespace vorla {

namespace {

struct NamedPage {
    std::string_view name;
    const char* page;
};

// Edits, radio buttons, option groups and the picker.
constexpr std::array<NamedPage, 51> kControlPages = {{
    {"projectEdit", "MH2900.html"},
    {"rainEdit", "MH3006.html"},
    {"piCountEdit", "MH3009.html"},
    {"drainCountEdit", "MH3010.html"},
    {"inletCountEdit", "MH3011.html"},
    {"typeCountEdit", "MH3016.html"},
    {"crossSlopeEdit", "MH3012.html"},
    {"manningEdit", "MH3015.html"},
    {"gutterSlopeEdit", "MH3013.html"},
    {"gutterWidthEdit", "MH3014.html"},
    {"spreadEdit", "MH3041.html"},
    {"interceptEdit", "MH3050.html"},
    {"idfK1Edit", "MH3008.html"},
    {"idfK2Edit", "MH3008.html"},
    {"idfK3Edit", "MH3008.html"},
    {"sumpTypeEdit", "MH3043.html"},
    {"sumpDischargeEdit", "MH3044.html"},
    {"cloggingGroup", "Clogging.html"},
    {"clogGrateOnGradeEdit", "Clogging.html"},
    {"clogCurbOnGradeEdit", "Clogging.html"},
    {"clogGrateSagEdit", "Clogging.html"},
    {"clogCurbSagEdit", "Clogging.html"},
    {"clogComboGrateBlockedCheck", "Clogging.html"},
    {"inletPicker", "MH3032.html"},
    {"LocationMethod", "MH2901.html"},
    {"RunoffMethod", "MH2910.html"},
    {"ProfileMethod", "MH2915.html"},
    {"CrossSlopeOption", "MH3090.html"},
    {"UnitOption", "MH2940.html"},
    {"RainfallOption", "MH2920.html"},
    {"RainfallInputOption", "MH2930.html"},
    {"computerLocationsButton", "MH2901.html"},
    {"givenLocationsButton", "MH2901.html"},
    {"oneByOneLocationsButton", "MH2901.html"},
    {"givenDischargeButton", "MH2910.html"},
    {"rainfallButton", "MH2910.html"},
    {"kinematicWaveButton", "MH2910.html"},
    {"curveKButton", "MH2915.html"},
    {"curveLengthButton", "MH2915.html"},
    {"curveFittingButton", "MH2915.html"},
    {"constantCrossSlopeButton", "MH3090.html"},
    {"variedCrossSlopeButton", "MH3090.html"},
    {"englishUnitsButton", "MH2940.html"},
    {"metricOutputButton", "MH2940_1.html"},
    {"metricUnitsButton", "MH2940.html"},
    {"intensityButton", "MH2920.html"},
    {"idfCurveButton", "MH2920.html"},
    {"constantRainfallButton", "MH2930.html"},
    {"variedRainfallButton", "MH2930.html"},
    {"outputView", kHelpContentsPage},
    {"projectEditor", kHelpContentsPage},
}};

// The grids by number: their object names.
constexpr std::array<std::string_view, 6> kGridNames = {"profileGrid", "superGrid", "drainageGrid",
                                                        "inletTypeGrid", "inletGrid", "tcGrid"};

// The grids' own pages, by grid number 1..6.
constexpr std::array<const char*, 6> kGridPages = {
    "MH3017.html", "MH3100.html", "MH3020.html", "MH3032.html", "MH3037.html", "MH3025.html"};

struct Column {
    const char* hint;
    const char* page;
};

constexpr std::array<Column, 3> kProfileColumn3 = {{
    {"Vertical curve rate of curvature in ft (m), first one and last one 0.0)", "MH3019.html"},
    {"Enter curve length in ft (m), first one and last one 0.0", "MH3052.html"},
    {"Enter 1 if the point is in tangent, enter 2 if point is in curve", "MH3053.html"},
}};

constexpr std::array<Column, 7> kDrainageColumns = {{
    {"Drainage subdivision ENDING station in ft (m), <F1> for more details", "MH3020.html"},
    {"Width of pavement that drain to the gutter in ft (m)", "MH3021.html"},
    {"Pavement runoff coefficient", "MH3022.html"},
    {"Width of the area outside of the pavement that drain to the gutter in ft (m)", "MH3023.html"},
    {"Runoff coefficient of the area outside of the pavement", "MH3024.html"},
    {"Drainage area of the point inflow in ft^2/1000 (m^2/1000)", "MH3027.html"},
    {"Runoff coefficient of the point inflow drainage area", "MH3028.html"},
}};

constexpr std::array<Column, 5> kInletTypeColumns = {{
    {"Inlet type ID, use pick list to select", "MH3032.html"},
    {"Length of the grate in the flow direction in ft (m)", "MH3033.html"},
    {"Width of the grate perpendicular to flow direction in ft (m)", "MH3034.html"},
    {"Curb opening length in ft (m). Enter 0 if not applicable", "MH3035.html"},
    {"Curb opening height in ft (m). Enter 0 if not applicable", "MH3036.html"},
}};

// The slope of the adjacent area is explained on the grid's own page (the
// curb opening length page would be no help there).
constexpr std::array<Column, 5> kTcColumns = {{
    {"Slope of the area outside the pavement that drain to the gutter", "MH3025.html"},
    {"Manning's roughness of the area outside the pavement", "MH3026.html"},
    {"Flow path length in feet (m) of the point inflow area", "MH3029.html"},
    {"Ground slope of the point inflow area", "MH3030.html"},
    {"Manning's roughness of the point inflow area", "MH3031.html"},
}};

constexpr Column kInletStation{"Inlet station starting from lower station, in ft (m)", "MH3037.html"};
constexpr Column kInletTypeNo{"Inlet type number", "MH3038.html"};
constexpr Column kInletValue{"Inlet discharge/Tc", "MH3039.html"};

template <std::size_t N>
Column Pick(const std::array<Column, N>& cols, int col) {
    if (col < 1 || col > static_cast<int>(N)) return {nullptr, nullptr};
    return cols[static_cast<std::size_t>(col - 1)];
}

Column ColumnOf(int grid, int col, const Project& p) {
    const bool given = p.LocationMethod == kLocationGiven;
    switch (grid) {
        case 1:
            if (col == 1) return {"Station of the PI point in ft (m), Sta. 14+00 enter as 1400", "MH3017.html"};
            if (col == 2) return {"Elevation of PI point in ft (m)", "MH3018.html"};
            if (col == 3 && p.ProfileMethod >= 1 && p.ProfileMethod <= 3)
                return kProfileColumn3[static_cast<std::size_t>(p.ProfileMethod - 1)];
            break;
        case 2:
            if (col == 1) return {"Station where the cross slope begin to change linearly, ft (m)", "MH3100.html"};
            if (col == 2) return {"Cross slope at the station", "MH3101.html"};
            break;
        case 3: return Pick(kDrainageColumns, col);
        case 4: return Pick(kInletTypeColumns, col);
        case 5:
            if (col == 1) return given ? kInletStation : kInletTypeNo;
            if (col == 2) return given ? kInletTypeNo : kInletValue;
            if (col == 3) return kInletValue;
            break;
        case 6: return Pick(kTcColumns, col);
        default: break;
    }
    return {nullptr, nullptr};
}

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
    return std::filesystem::is_regular_file(folder / kHelpContentsPage, ec);
}

}  // namespace

std::string HelpPageOfKeyword(std::string_view keyword) {
    if (keyword.substr(0, kHelpKeywordPrefix.size()) == kHelpKeywordPrefix) keyword.remove_prefix(kHelpKeywordPrefix.size());
    return std::string(keyword);
}

std::string HelpKeyword(std::string_view page) { return std::string(kHelpKeywordPrefix) + std::string(page); }

std::string HelpPageOfControl(std::string_view objectName) {
    for (const NamedPage& e : kControlPages)
        if (e.name == objectName) return e.page;
    return GridDefaultHelpPage(GridNumberOfControl(objectName));
}

int GridNumberOfControl(std::string_view objectName) {
    for (std::size_t k = 0; k < kGridNames.size(); ++k)
        if (kGridNames[k] == objectName) return static_cast<int>(k) + 1;
    return 0;
}

std::string GridDefaultHelpPage(int grid) {
    if (grid < 1 || grid > static_cast<int>(kGridPages.size())) return {};
    return kGridPages[static_cast<std::size_t>(grid - 1)];
}

GridColumnHelp GridColumnHelpOf(int grid, int col, const Project& project) {
    const Column c = ColumnOf(grid, col, project);
    if (!c.hint) return {nullptr, GridDefaultHelpPage(grid)};
    return {c.hint, c.page};
}

const std::vector<HelpTopic>& AllHelpTopics() { return kTopics; }

std::vector<std::filesystem::path> HelpFolderCandidates(const std::filesystem::path& programFolder) {
    std::vector<std::filesystem::path> out;
    // A relative folder would resolve against the working folder: not used.
    if (programFolder.is_absolute()) {
        out.push_back(programFolder / "help");
        out.push_back((programFolder / ".." / "share" / "vorla" / "help").lexically_normal());
    }
#ifdef VORLA_INSTALLED_HELP_DIR
    const std::filesystem::path installed(VORLA_INSTALLED_HELP_DIR);
    if (installed.is_absolute()) out.push_back(installed);
#endif
    return out;
}

std::filesystem::path FindHelpFolder(const std::filesystem::path& programFolder) {
    for (const std::filesystem::path& folder : HelpFolderCandidates(programFolder))
        if (HoldsContents(folder)) return folder;
    return {};
}

}  // namespace vorla
