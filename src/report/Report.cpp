/*
 * Builds the printed report as a list of text lines, written section by section in a fixed order.
 * Page position is kept in the project's ReportLineCount and ReportPageCount. Each section passes
 * its own tally to Count, and when a count passes a limit the writer adds kPageBreakLine and the
 * title block. Inlet rows follow InletRowOrder, with the sump row inserted at SumpRowPosition, and
 * the same order and columns feed the spreadsheet InletTable. Unit factors and unit names are
 * fixed once in the constructor from the output unit system.
 */
#include "report/Report.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "engine/Engine.h"
#include "engine/RunDesign.h"
#include "model/Error.h"
#include "model/Format.h"

namespace vorla {

namespace {

// A page holds about this many lines before the writer starts a new one.
constexpr int kPageLines = 80;
// Sections that start lower than these lines on a page start on a new page.
constexpr int kRainfallPageLimit = 40;
constexpr int kLegendPageLimit = 52;
// For example, the results heading begins a new page when more than 30 lines are counted on the
// current one.
constexpr int kResultsPageLimit = 30;
constexpr int kInletResultsPageLimit = 40;
constexpr int kLowEndPageLimit = 50;

// The option tables are indexed by option code. Entry 0 is empty where codes start at 1.
constexpr std::array<const char*, 4> kLocationMethodText{
    "", "Computer Selected By Spread & Interception Criteria",
    "All Inlet Location Input Initially", "One By One Selection of Inlet Location"};
constexpr std::array<const char*, 4> kRunoffMethodText{
    "", "Input Q At Each Inlet", "Input Rainfall Intensity or Time of Concentration",
    "Compute Tc Using Kinematic Wave Equation"};
constexpr std::array<const char*, 4> kProfileMethodText{
    "", "Input PI point and curve parameter K", "Input PI point and curve length",
    "Input points on curve for curve fitting"};
constexpr std::array<const char*, 2> kCrossSlopeText{"Constant cross slope",
                                                     "Varied cross slope"};
constexpr std::array<const char*, 3> kUnitOptionText{
    "Input and output English units", "Input English units and output Metric SI units",
    "Input and output Metric SI units"};
constexpr std::array<const char*, 3> kRainfallText{"", "Input Intensity",
                                                   "Input Tc and I-D-F Curve Data"};
constexpr std::array<const char*, 3> kConstantText{"", "Constant.", "Varies."};
constexpr std::array<const char*, 3> kAssumption1{
    "", "1. Spread is calculated using uniform flow Manning's Equation.",
    "1. Spread is checked with HEC-21 Flat Bridge case."};
constexpr std::array<const char*, 3> kAssumption2{
    "", "2. Spread at slope less than 0.003 is calculated using slope of 0.003",
    "2. Inlet interception for flat bridge control case is assumed to be 1.0"};
// Indexed by type ID: 1 to 9 are single kinds and 10 is the combination inlet, whose grate kind
// SumpInletData reads at ID minus 10.
constexpr std::array<const char*, 11> kKindName{"",
                                                "P-1-7/8 Parallel Bar Grate",
                                                "P-1-7/8-4 Parallel Bar Grate",
                                                "P-1-1/8 Parallel Bar Grate",
                                                "CV-3-1/4 or 4-1/4 Curved Vane Grate",
                                                "45-Degree Tilt-Bar Grate",
                                                "30-Degree Tilt-Bar Grate",
                                                "Recticuline Grate",
                                                "Curb Opening Inlet",
                                                "Slotted Drain Inlet",
                                                "Combination Inlet (Grate & Curb Opening)"};

// The entry of a text table named by an option code; an empty text for a
// code the table does not hold (validation keeps codes in range for a run).
template <std::size_t N>
const char* TextOf(const std::array<const char*, N>& table, int code) {
    // Code 4 in a four-entry table, or any negative code, gives "" instead of reading outside the
    // array.
    return code >= 0 && code < static_cast<int>(N) ? table[static_cast<std::size_t>(code)] : "";
}

// Declared noreturn, so the range checks below need no value after calling it.
[[noreturn]] void OutOfRange(const char* what) {
    ReportError(std::string("Report: ") + what + " out of range");
}

// A count of a list, checked against the list's capacity.
int Checked(int count, int capacity, const char* what) {
    // The bounds are inclusive, so a count equal to the capacity passes.
    if (count < 0 || count > capacity) OutOfRange(what);
    return count;
}

// An entry of a list, checked against the list's size.
template <typename List>
auto At(const List& list, int i, const char* what) {
    // The index is checked against the list's actual size, and auto returns the entry by value.
    if (i < 0 || i >= static_cast<int>(list.size())) OutOfRange(what);
    return list[static_cast<std::size_t>(i)];
}

// Pads columns with n spaces.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

class ReportWriter {
public:
    // clogging may be null, and then the clogging effect block is left out. The four factors
    // convert stored English values into the output system for length, intensity, area and
    // discharge.
    ReportWriter(Project& p, const std::string& timeStamp, const CloggingEffect* clogging = nullptr)
        : p_(p),
          timeStamp_(timeStamp),
          clogging_(clogging),
          system_(OutputUnitSystem(p)),
          lf_(ConversionFactor(Quantity::Length, system_)),
          if_(ConversionFactor(Quantity::Intensity, system_)),
          af_(ConversionFactor(Quantity::Area, system_)),
          qf_(ConversionFactor(Quantity::Discharge, system_)),
          lenUnit_(LengthUnit(system_)),
          intUnit_(IntensityUnit(system_)),
          qUnit_(DischargeUnit(system_)) {}

    // order_ and sumpAt_ must be set before the sections run, because CalculatedTc and
    // InletResults read them. lines_ is moved out, so a writer produces one report.
    std::vector<std::string> Write() {
        order_ = InletRowOrder(p_);
        sumpAt_ = SumpRowPosition(p_, order_);
        Heading();
        ProjectOptions();
        VerticalCurveData();
        CrossSection();
        VariedCrossSlope();
        DrainageAreas();
        RainfallAndRunoff();
        OnGradeInletData();
        SumpInletData();
        ResultsHeading();
        VerticalCurves();
        CalculatedTc();
        InletResults();
        SumpOrLowEnds();
        CloggingEffectBlock();
        return std::move(lines_);
    }

private:
    // ---- page bookkeeping ----
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    // Adds to the project's own line counter, so writing a report changes the project. The sum is
    // cast to a 16-bit count.
    void Count(int n) { p_.ReportLineCount = static_cast<std::int16_t>(p_.ReportLineCount + n); }
    // The report title, the project description and a blank line are counted as three lines.
    void AddTitleBlock() {
        Add(kReportTitle);
        Add(p_.ProjectDescription);
        Add("");
        Count(3);
    }
    // A break increments the page count, resets the line count to 0 and adds the break line, which
    // is not counted. The title block then makes each new page start at 3.
    void PageBreak() {
        p_.ReportPageCount = static_cast<std::int16_t>(p_.ReportPageCount + 1);
        p_.ReportLineCount = 0;
        Add(kPageBreakLine);
        AddTitleBlock();
    }
    // The test is strict: a page holds 80 counted lines and breaks when the 81st is counted.
    void CheckPageBreak() {
        if (p_.ReportLineCount > kPageLines) PageBreak();
    }
    // Applied before a section, so the section starts on a new page when the current page is
    // already counted past `limit`.
    void BreakAbove(int limit) {
        if (p_.ReportLineCount > limit) PageBreak();
    }

    // ---- pieces ----
    std::string Sta(double x) const { return RightJustify(FormatStation(x * lf_, p_.UnitOption), 11); }
    // The same station unpadded, for use inside running text.
    std::string PlainSta(double x) const { return FormatStation(x * lf_, p_.UnitOption); }
    bool Metric() const { return system_ != kEnglish; }
    std::string IdfLine() const {
        // K1 carries the intensity unit; K2 (minutes) and K3 have none.
        return "K1=" + FormatNumber(8, 2, p_.IdfK1 * if_) + "       K2=" + FormatNumber(8, 2, p_.IdfK2) +
               "     K3=" + FormatNumber(8, 2, p_.IdfK3);
    }
    // Checked on every call, so a count that is out of range stops the report at the first section
    // that needs it.
    int InletCount() const { return Checked(p_.InletCount, kListCapacity, "inlet count"); }
    // InletType[k] names the row of the type tables that holds the inlet's ID and sizes. A row
    // above the list capacity is rejected.
    int TypeRow(int k) const {
        const int t = At(p_.InletType, k, "inlet");
        if (t > kListCapacity) OutOfRange("inlet type row");
        return t;
    }
    // IDs outside 0 to 10 give empty text.
    static const char* KindName(int id) { return TextOf(kKindName, id); }

    // ---- sections ----
    void Heading() {
        p_.ReportLineCount = 0;
        p_.ReportPageCount = 1;
        AddTitleBlock();
        Add("            ****************************************");
        // RunCase picks the banner, and it also indexes the two assumption tables below.
        Add(p_.RunCase == kRunPavement ? "            *   Pavement or Normal Bridge Case     *"
                            : "            *          Flat Bridge Case            *");
        Add("            ****************************************");
        Add("");
        Add("Assumptions: ");
        Add(TextOf(kAssumption1, p_.RunCase));
        Add(TextOf(kAssumption2, p_.RunCase));
        Count(6);
        Add("");
        Add("Time Stamp:" + timeStamp_);
        Add("");
        Add("*************");
        Add("Input Data:");
        Add("*************");
        Add("");
        Add("Project Description:");
        Add(p_.ProjectDescription);
        Count(15);
    }

    void ProjectOptions() {
        Add("");
        Add("Project Options: ");
        Add("******************");
        Add("");
        Add(std::string("Inlet Location Design Method: ") + TextOf(kLocationMethodText, p_.LocationMethod));
        Add(std::string("Runoff Computing Method: ") + TextOf(kRunoffMethodText, p_.RunoffMethod));
        Add(std::string("Vertical Curve Input Method: ") + TextOf(kProfileMethodText, p_.ProfileMethod));
        Add(std::string("Cross Slope Option: ") + TextOf(kCrossSlopeText, p_.CrossSlopeOption));
        Add(std::string("Unit option: ") + TextOf(kUnitOptionText, p_.UnitOption));
        Count(9);
        // Only the rational method adds the rainfall option lines.
        if (p_.RunoffMethod == kRunoffRational) {
            Add(std::string("Rainfall Intensity Method: ") + TextOf(kRainfallText, p_.RainfallOption));
            // RainfallOption picks the wording, and RainfallInputOption picks "Constant." or
            // "Varies.".
            Add(std::string(p_.RainfallOption == kRainfallIntensity ? "Input Intensity As " : "Input Tc As ") +
                TextOf(kConstantText, p_.RainfallInputOption));
            Count(3);
        }
    }

    void VerticalCurveData() {
        Add("");
        Add("Vertical Curve Data: ");
        Add("********************");
        Add("");
        // Method 1 prints K-factors, method 2 prints curve lengths, and any other method prints
        // fitted points with their tangent or curve IDs.
        switch (p_.ProfileMethod) {
            case 1:
                Add("PI Station           Elevation       K-Factor");
                Add(Metric() ? "                       (m)             (m)"
                             : "                       (ft)            (ft)");
                break;
            case 2:
                Add("PI Station           Elevation      Curve Length");
                Add(Metric() ? "                        (m)             (m)"
                             : "                       (ft)            (ft)");
                break;
            default:
                Add("PI Station           Elevation    ID (1=tangent 2=curve)");
                Add(Metric() ? "                        (m)" : "                       (ft)");
                break;
        }
        Add("-------------------------------------------------------");
        Count(6);
        const int n = Checked(p_.PICount, kListCapacity, "profile point count");
        for (int i = 1; i <= n; ++i) {
            std::string line = Sta(p_.PIStation[i]) + Blanks(8) + FormatRight(10, 2, p_.PIElevation[i] * lf_);
            // Fitted points print their point ID. Otherwise only interior points print a curve
            // value, taken from CurveValue[i - 1]. With n = 4, rows 2 and 3 show CurveValue[1] and
            // CurveValue[2], and the end rows show only station and elevation.
            if (p_.ProfileMethod == kProfileFitted) {
                line += Blanks(4) + std::to_string(p_.PointID[i]);
            } else if (i > 1 && i < n) {
                line += Blanks(4) + FormatRight(10, 2, p_.CurveValue[i - 1] * lf_);
            }
            Add(std::move(line));
            Count(1);
            CheckPageBreak();
        }
    }

    void CrossSection() {
        Add("");
        Add("Pavement & Gutter Cross Section Data: ");
        Add("***************************************");
        Add("");
        Add("Normal cross slope of the pavement: " + FormatNumber(8, 4, p_.PavementCrossSlope));
        Add("Normal cross slope of the gutter:   " + FormatNumber(8, 4, p_.GutterCrossSlope));
        Add("Gutter width: " + FormatNumber(8, 3, p_.GutterWidth * lf_) + " " + lenUnit_);
        Add("Manning's roughness n: " + FormatNumber(8, 4, p_.ManningN));
        Add("Design spread: " + FormatNumber(8, 2, p_.DesignSpread * lf_) + " " + lenUnit_);
        Add("Design interception ratio: " + FormatNumber(8, 3, p_.DesignInterception));
        Count(10);
        // The clogging allowance goes before the forced break, so it stays on the first page with
        // the inputs.
        CloggingAllowance();
        // The input profile and the cross section always end the first page.
        PageBreak();
    }

    // Fractions are dimensionless: no unit option converts them.
    static std::string Percent(double fraction) { return RightJustify(FormatFixed(fraction * 100, 0), 3) + " %"; }
    // Only pads: text that is already as long as `width`, or longer, is returned whole.
    static std::string LeftJustify(std::string text, std::size_t width) {
        if (text.size() < width) text.resize(width, ' ');
        return text;
    }

    void CloggingAllowance() {
        // A project without clogging prints no allowance block and counts no lines.
        if (!HasClogging(p_)) return;
        Add("");
        Add("Inlet Clogging Allowance:");
        Add("*************************");
        Add("");
        Add(LeftJustify("Grates on grade:", 26) + Percent(p_.ClogGrateOnGrade));
        Add(LeftJustify("Curb openings on grade:", 26) + Percent(p_.ClogCurbOnGrade));
        Add(LeftJustify("Sump grate:", 26) + Percent(p_.ClogGrateSag));
        Add(LeftJustify("Sump curb opening:", 26) + Percent(p_.ClogCurbSag));
        Count(8);
        // Any nonzero flag adds the line about the blocked grate.
        if (p_.ClogComboGrateBlocked != 0) {
            Add("Combination sump inlet checked with its grate fully blocked");
            Count(1);
        }
    }

    // This design against the same project designed clean, at the very end.
    void CloggingEffectBlock() {
        // Null figures print nothing, so only compared runs end with this block.
        if (clogging_ == nullptr) return;
        const CloggingFigures& a = clogging_->clean;
        const CloggingFigures& b = clogging_->clogged;
        // Labels are padded to 38 characters, followed by the clean column and then the clogged
        // column, each 10 wide.
        constexpr std::size_t kLabel = 38;
        auto counts = [&](const char* label, int x, int y) {
            Add(LeftJustify(label, kLabel) + FormatIntRight(x, 10) + FormatIntRight(y, 10));
        };
        Add("");
        Add("Clogging Effect:");
        Add("****************");
        Add("");
        Add(Blanks(static_cast<int>(kLabel)) + "     Clean   Clogged");
        counts("Inlets on left side:", a.InletsLeft, b.InletsLeft);
        counts("Inlets on right side:", a.InletsRight, b.InletsRight);
        counts("Inlets in total:", a.InletCount, b.InletCount);
        Count(8);
        // The sump rows depend on this project's profile case, not on the figures, whose sump
        // values are 0 when there is no sump.
        if (HasSump()) {
            Add(LeftJustify("Sump inlet capacity at design spread:", kLabel) +
                FormatRight(10, 4, a.SumpCapacity * qf_) + FormatRight(10, 4, b.SumpCapacity * qf_) + " " + qUnit_);
            Add(LeftJustify("Safety factor:", kLabel) + FormatRight(10, 2, a.SumpSafetyFactor) +
                FormatRight(10, 2, b.SumpSafetyFactor));
            Count(2);
        }
    }

    void VariedCrossSlope() {
        // The transition table is printed only for varied slopes, but the blank line after it is
        // always added.
        if (p_.CrossSlopeOption != kCrossSlopeConstant) {
            Add("");
            Add("Varied Cross Slope Transition Data: ");
            Add("************************************");
            Add("");
            Add("         Station            Cross Slope");
            const int n = Checked(p_.SuperCount, kSuperCapacity, "cross slope point count");
            for (int k = 1; k <= n; ++k) {
                Add(Blanks(6) + Sta(p_.SuperStation[k]) + Blanks(9) + FormatRight(10, 4, p_.SuperSlope[k]));
            }
            // The header lines and the n rows are counted together, and no page break is checked
            // inside this table.
            Count(5 + n);
        }
        Add("");
        Count(1);
    }

    void DrainageAreas() {
        // Only the rational and kinematic wave methods have drainage area inputs.
        if (p_.RunoffMethod != kRunoffRational && p_.RunoffMethod != kRunoffKinematic) return;
        Add("Drainage Area Data: ");
        Add("********************");
        Add("");
        Add("   Station     Pavement       Adj. Area          Pt. Inflow");
        Add("             Width    C      Width     C      Area/1000   C");
        Add(Metric() ? "              (m)             (m)                (m^2)"
                     : "              (ft)            (ft)              (SF^2)");
        Add("-----------------------------------------------------------");
        Count(7);
        const int n = Checked(p_.DrainCount, kListCapacity, "drainage division count");
        for (int j = 1; j <= n; ++j) {
            Add(Sta(p_.DrainStation[j]) + FormatRight(8, 2, p_.PavementWidth[j] * lf_) +
                FormatRight(6, 2, p_.PavementC[j]) + Blanks(2) + FormatRight(8, 2, p_.AdjacentWidth[j] * lf_) +
                FormatRight(6, 2, p_.AdjacentC[j]) + Blanks(5) +
                FormatRight(8, 2, p_.InflowArea[j] * lf_ * lf_) + FormatRight(7, 2, p_.InflowC[j]));
            Count(1);
            CheckPageBreak();
        }
        // The kinematic wave method adds a second table over the same n divisions.
        if (p_.RunoffMethod != kRunoffKinematic) return;
        Add("");
        Add("   Station   Adjacent Area              Point Inflow     ");
        Add("             Slope      n             L       S        n");
        Add(Metric() ? "                                     (m)" : "                                     (ft)");
        Add("--------------------------------------------------------------------------");
        Count(5);
        for (int j = 1; j <= n; ++j) {
            Add(Sta(p_.DrainStation[j]) + Blanks(2) + FormatRight(8, 4, p_.AdjacentSlope[j]) +
                FormatRight(8, 4, p_.AdjacentN[j]) + Blanks(7) + FormatRight(8, 2, p_.InflowLength[j] * lf_) +
                FormatRight(8, 4, p_.InflowSlope[j]) + FormatRight(8, 4, p_.InflowN[j]));
            Count(1);
            CheckPageBreak();
        }
    }

    void RainfallAndRunoff() {
        BreakAbove(kRainfallPageLimit);
        Add("");
        Add("Rainfall and Runoff Data: ");
        Add("***************************");
        Add("");
        Count(4);
        // Computer-selected runs print their own inputs unpadded and skip the
        // per-inlet runoff, which only given and chosen inlets carry.
        const bool design = p_.LocationMethod == kLocationComputer;
        // The inlet count is checked here for every method, even one that prints no inlet rows.
        const int n = InletCount();
        if (p_.RunoffMethod == kRunoffInputQ) {
            // Computer-selected runs with input Q print only the section heading.
            if (design) return;
            Add(std::string("   Station       Runoff (") + qUnit_ + ")");
            Add("_____________________________");
            Count(2);
            for (int i = 1; i <= n; ++i) {
                Add(Sta(p_.InletStation[i]) + Blanks(7) + FormatRight(10, 2, p_.InletRunoff[i] * qf_));
                Count(1);
                CheckPageBreak();
            }
        } else if (p_.RunoffMethod == kRunoffRational && p_.RainfallOption == kRainfallIntensity) {
            Count(1);
            if (p_.RainfallInputOption == kRainfallConstant) {
                // A constant intensity is read from the first inlet's entry.
                const double value = p_.InletIntensity[1] * if_;
                Add(std::string("Constant rainfall intensity (") + intUnit_ +
                    "): " + (design ? FormatNumber(10, 2, value) : FormatRight(10, 2, value)));
            } else {
                Add(std::string("   Station       Rainfall Intensity (") + intUnit_ + ")");
                Add("____________________________________________");
                Count(1);
                for (int i = 1; i <= n; ++i) {
                    Add(Sta(p_.InletStation[i]) + Blanks(11) + FormatRight(10, 2, p_.InletIntensity[i] * if_));
                    Count(1);
                    CheckPageBreak();
                }
            }
        } else if (p_.RunoffMethod == kRunoffRational && p_.RainfallOption == kRainfallTc) {
            Add("I-D-F Curve parameters: ");
            Add(IdfLine());
            if (p_.RainfallInputOption == kRainfallConstant) {
                // A constant time of concentration is likewise read from InletTc[1].
                Add("Constant Time of Concentration (Min): " + FormatNumber(10, 2, p_.InletTc[1]));
                Count(3);
                CheckPageBreak();
            } else {
                Add("");
                Add("   Station       Time of Concentration (Min)");
                Add("____________________________________________");
                Count(5);
                CheckPageBreak();
                for (int i = 1; i <= n; ++i) {
                    const double tc = p_.InletTc[i];
                    Add(Sta(p_.InletStation[i]) + Blanks(11) +
                        (design ? FormatNumber(10, 2, tc) : FormatRight(10, 2, tc)));
                    Count(1);
                    CheckPageBreak();
                }
            }
        } else if (p_.RunoffMethod == kRunoffKinematic) {
            Add("I-D-F Curve parameters: ");
            Add(IdfLine());
            Count(2);
            CheckPageBreak();
        }
    }

    // Grate length and width and curb opening length and height of type row t, in four 8-wide
    // columns.
    std::string SizeColumns(int t) const {
        return FormatRight(8, 2, p_.GrateLength[t] * lf_) + FormatRight(8, 2, p_.GrateWidth[t] * lf_) +
               FormatRight(8, 2, p_.CurbLength[t] * lf_) + FormatRight(8, 2, p_.CurbHeight[t] * lf_);
    }

    void OnGradeInletData() {
        Add("");
        Add("On-Grade Inlet Data: ");
        Add("*********************");
        Add("");
        Count(4);
        CheckPageBreak();
        // Given and one-by-one runs list every inlet in row order with its own type.
        // Computer-selected runs print type row 1 as the single type used.
        if (p_.LocationMethod == kLocationGiven || p_.LocationMethod == kLocationOneByOne) {
            Add(std::string("   Station    Type          Sizes (") + lenUnit_ + ")");
            Add("                      Grate Opening   Curb Opening");
            Add("               ID       L      W       Lc       Hc");
            Add("----------------------------------------------------");
            Count(3);
            for (int k : order_) {
                const int t = TypeRow(k);
                Add(Sta(p_.InletStation[k]) + FormatIntRight(p_.TypeID[t], 5) + Blanks(4) + SizeColumns(t));
                Count(1);
                CheckPageBreak();
            }
            Add("");
            Add("Where Type ID:");
            Count(2);
        } else {
            Add(std::string("    Type          Sizes (") + lenUnit_ + ")");
            Add("            Grate Opening   Curb Opening");
            Add("     ID       L      W       Lc       Hc");
            Add("----------------------------------------------------");
            Count(3);
            const int t = TypeRow(1);
            Add(FormatIntRight(p_.TypeID[t], 7) + Blanks(2) + SizeColumns(t));
            Add("");
            Add("Where Type ID:");
            Count(3);
        }
        // The legend lists IDs 1 to 9 by name, and the line after it covers the combination IDs
        // above 10.
        for (int id = 1; id <= 9; ++id) {
            Add(Blanks(7) + std::to_string(id) + ": " + KindName(id));
            Count(1);
            CheckPageBreak();
        }
        Add("    ID>10: Combination Inlet with grate of type of (ID-10)");
        Count(1);
        CheckPageBreak();
        // After the legend, a page that is counted past 52 lines breaks before the sump data.
        BreakAbove(kLegendPageLimit);
    }

    // Only the two-crest and sag profile cases have a sump inlet.
    bool HasSump() const { return p_.ProfileCase == kTwoCrestCase || p_.ProfileCase == kSagCase; }

    void SumpInletData() {
        if (!HasSump()) return;
        Add("");
        Add("Sump Inlet Data: ");
        Add("*******************");
        Count(4);
        const int id = p_.SumpTypeID;
        const std::string typeText = "Sump inlet type: " + FormatIntRight(id, 3) + Blanks(3);
        // IDs below 10 are single kinds. Higher IDs are combinations whose grate kind is ID minus
        // 10, so ID 13 prints the combination name and then the kind at index 3.
        if (id < 10) {
            Add(typeText + KindName(id));
        } else {
            Add(typeText + KindName(10));
            Add(std::string("Grate Type is ") + KindName(id - 10));
            Count(1);
        }
        // Grate sizes are printed for IDs up to 7 and for combinations, and curb sizes for ID 8
        // and combinations. A slotted drain (9) prints the grate fields as its length and width.
        if (id <= 7 || id >= 10) {
            Add("Grate Length: " + FormatRight(8, 3, p_.SumpGrateLength * lf_) + " " + lenUnit_ +
                "  Width: " + FormatRight(8, 3, p_.SumpGrateWidth * lf_) + " " + lenUnit_);
        }
        if (id == 8 || id >= 10) {
            Add("Curb opening length: " + FormatRight(8, 3, p_.SumpCurbLength * lf_) + " " + lenUnit_ +
                "  Height: " + FormatRight(8, 3, p_.SumpCurbHeight * lf_) + " " + lenUnit_);
        }
        if (id == 9) {
            Add("Slotted drain inlet length: " + FormatRight(8, 3, p_.SumpGrateLength * lf_) + " " +
                lenUnit_ + "   Width: " + FormatRight(8, 3, p_.SumpGrateWidth * lf_) + " " + lenUnit_);
        }
        Count(1);
    }

    void ResultsHeading() {
        // Starts a new page when more than 30 lines are counted.
        BreakAbove(kResultsPageLimit);
        Add("");
        Add("********************");
        Add("Computation Results:");
        Add("********************");
    }

    void VerticalCurves() {
        // Only the profile cases with vertical curves print this table.
        if (p_.ProfileCase != kTwoCrestCase && p_.ProfileCase != kSagCase && p_.ProfileCase != kCrestCase) return;
        Add("");
        Add("Vertical Curve: ");
        Add("*****************");
        Add("No.         PVC               PVT               Crest/Sag     Curve Length");
        Add("        sta.      EL.     Sta.       EL       Sta.       EL.");
        Add(Metric() ? "                  (m)                (m)                (m)       (m)"
                     : "                  (ft)               (ft)               (ft)      (ft)");
        Add("-------------------------------------------------------------------------");
        Count(10);
        const int n = Checked(p_.CurveCount, kListCapacity, "curve count");
        for (int v = 1; v <= n; ++v) {
            // Each curve's own turning point, not the side starts of the run.
            const std::string turn = p_.CurveKind[v] != 0 ? Sta(p_.CurveTurnStation[v]) +
                                                                 FormatRight(8, 2, p_.CurveTurnElevation[v] * lf_)
                                                           : Blanks(19);
            Add(FormatIntRight(v, 3) + Sta(p_.PVCStation[v]) + FormatRight(8, 2, p_.PVCElevation[v] * lf_) +
                Sta(p_.PVTStation[v]) + FormatRight(8, 2, p_.PVTElevation[v] * lf_) + turn +
                FormatRight(10, 2, p_.CurveLength[v] * lf_));
            Count(1);
            CheckPageBreak();
        }
    }

    // The sump row's station is the sag curve's vertex station, with the sag index range-checked.
    std::string SumpStation() const { return Sta(At(p_.VertexStation, p_.SagCurve, "sag curve")); }

    void CalculatedTc() {
        if (p_.RunoffMethod != kRunoffKinematic) return;
        Add("");
        Add("Calculated Time of Concentration");
        Add("********************************");
        Add("");
        Add("   Station       Time of Concentration (Min)");
        Add("____________________________________________");
        Count(6);
        CheckPageBreak();
        const int rows = static_cast<int>(order_.size());
        // The loop runs rows + 1 times, so a sump placed after every inlet is still printed. A
        // sumpAt_ of -1 never matches. With sumpAt_ 2 and 4 rows, the order is two inlets, the
        // sump lines, then the other two inlets.
        for (int r = 0; r <= rows; ++r) {
            if (r == sumpAt_) {
                Add("Sump Inlet Left Side: " + FormatRight(10, 2, p_.SumpLeftTc));
                Add("Sump Inlet Right Side:" + FormatRight(10, 2, p_.SumpRightTc));
            }
            if (r == rows) break;
            const int k = order_[static_cast<std::size_t>(r)];
            Add(Sta(p_.InletStation[k]) + Blanks(11) + FormatRight(10, 2, p_.InletTc[k]));
            Count(1);
            CheckPageBreak();
        }
    }

    // The columns of an inlet row as printed: their concatenation is the line.
    std::vector<std::string> InletColumns(int k) const {
        // The slope is multiplied by 100 to print as a percentage.
        std::vector<std::string> c{Sta(p_.InletStation[k]), FormatRight(8, 2, p_.InletSlope[k] * 100)};
        if (p_.RunoffMethod == kRunoffInputQ) {
            // With input Q there is no area or intensity, and blanks of the same widths keep the Q
            // column aligned.
            c.push_back(Blanks(11));
            c.push_back(Blanks(10));
        } else {
            // The stored square feet are divided into acres first, and the area factor then
            // converts the acres to the output unit.
            c.push_back(" " + FormatRight(10, 4, p_.InletDeltaCA[k] / kSquareFeetPerAcre * af_));
            c.push_back(FormatRight(10, 2, p_.InletIntensity[k] * if_));
        }
        c.push_back(FormatRight(10, 4, p_.InletFlow[k] * qf_));
        c.push_back(FormatRight(8, 2, p_.InletSpread[k] * lf_));
        c.push_back(FormatRight(8, 3, p_.InletEff[k]));
        c.push_back(FormatRight(10, 4, p_.InletBypass[k] * qf_));
        // The flat mark must stay the last column, because Table drops it by pop_back.
        c.push_back(" " + FlatMark(p_.InletFlat[k]));
        return c;
    }

    std::string InletRow(int k) const {
        std::string line;
        for (const std::string& column : InletColumns(k)) line += column;
        return line;
    }

    void InletResults() {
        BreakAbove(kInletResultsPageLimit);
        Add("");
        Add("Inlet Compuation Results: ");
        Add("***************************");
        Add("");
        Count(4);
        // With no inlets a notice is printed instead of the header. The loop below still runs, so
        // a sump row can follow the notice.
        if (InletCount() > 0) {
            Add("               Slope              Rainfall  Runoff   Spread  Inlet   By-pass");
            Add("   Station       S    Delta CA       i        Q        T       E       QB");
            Add(Metric() ? "                (%)     (ha)      (mm/hr)   (cms)     (m)              (cms)"
                         : "                (%)    (Acre)     (in/hr)   (cfs)     (ft)             (cfs)");
            Add("-----------------------------------------------------------------------------");
            Count(4);
        } else {
            Add("");
            Add("No on grade inlet is required in this case!");
            Add("");
        }
        const int rows = static_cast<int>(order_.size());
        for (int r = 0; r <= rows; ++r) {
            // The sump takes a row in station order with a pointer to the sump section.
            if (r == sumpAt_) Add(SumpStation() + "    (Sump inlet details see following) ");
            if (r == rows) break;
            Add(InletRow(order_[static_cast<std::size_t>(r)]));
            Count(1);
            CheckPageBreak();
        }
    }

public:
    // The inlet table as fields, in the report's row order.
    InletTable Table() {
        // Table computes its own order, so it does not depend on Write having run.
        order_ = InletRowOrder(p_);
        sumpAt_ = SumpRowPosition(p_, order_);
        const std::string ca = Metric() ? "ha" : "Acre";
        InletTable table;
        table.header = {"Station",
                        "Slope S (%)",
                        "Delta CA (" + ca + ")",
                        std::string("Rainfall i (") + intUnit_ + ")",
                        std::string("Runoff Q (") + qUnit_ + ")",
                        std::string("Spread T (") + lenUnit_ + ")",
                        "Inlet E",
                        std::string("By-pass QB (") + qUnit_ + ")",
                        "Type ID",
                        "Note"};
        const int rows = static_cast<int>(order_.size());
        for (int r = 0; r <= rows; ++r) {
            if (r == sumpAt_) {
                // The sump row leaves every field blank except the station, the type ID before the
                // note, and the note "sump".
                std::vector<std::string> sump(table.header.size());
                sump.front() = Trimmed(SumpStation());
                sump[sump.size() - 2] = std::to_string(p_.SumpTypeID);
                sump.back() = "sump";
                table.rows.push_back(std::move(sump));
            }
            if (r == rows) break;
            const int k = order_[static_cast<std::size_t>(r)];
            std::vector<std::string> fields;
            std::vector<std::string> columns = InletColumns(k);
            // The 9 printed columns become 8 fields, and the type ID and the note bring the row to
            // the header's 10 fields.
            columns.pop_back();  // the flat mark becomes the note
            for (const std::string& column : columns) fields.push_back(Trimmed(column));
            fields.push_back(std::to_string(p_.TypeID[static_cast<std::size_t>(TypeRow(k))]));
            fields.push_back(p_.InletFlat[k] != 0 ? "Flat" : "");
            table.rows.push_back(std::move(fields));
        }
        return table;
    }

private:
    // Strips spaces only. An all-blank column, such as an input-Q row's area, becomes empty.
    static std::string Trimmed(const std::string& text) {
        const auto first = text.find_first_not_of(' ');
        if (first == std::string::npos) return {};
        return text.substr(first, text.find_last_not_of(' ') - first + 1);
    }

    // Two crests and one sag: only the stretch between the crests is designed;
    // the grades outside them are named so that no one reads them as checked.
    void NotDesignedReach() {
        // The ends are the first and last PI stations. With no points, max reads index 1 for both.
        const int n = Checked(p_.PICount, kListCapacity, "profile point count");
        const double first = p_.PIStation[1];
        const double last = p_.PIStation[static_cast<std::size_t>(std::max(n, 1))];
        const double crest1 = At(p_.VertexStation, p_.FirstCrest, "first crest");
        const double crest2 = At(p_.VertexStation, p_.SecondCrest, "second crest");
        Add("");
        auto sta = [&](double x) { return Trimmed(PlainSta(x)); };
        Add("Not designed (outside the two crests): " + sta(first) + " to " + sta(crest1) + " and " +
            sta(crest2) + " to " + sta(last));
        Count(2);
    }

    void SumpOrLowEnds() {
        // A page counted past 50 lines breaks before the last section.
        BreakAbove(kLowEndPageLimit);
        Add("");
        if (HasSump()) {
            Add("Sump Inlet Safety Factor: ");
            Add("***************************");
            Add("");
            Count(4);
            // The side-by-side runoff table exists only for the methods that compute runoff from
            // areas.
            if (p_.RunoffMethod == kRunoffRational || p_.RunoffMethod == kRunoffKinematic) {
                Add("                            Rainfall        Runoff");
                Add("             Delta CA           i              Q");
                Add(Metric() ? "               (ha)           (mm/hr)         (cms)"
                             : "              (acre)          (in/hr)         (cfs)");
                Add("-----------------------------------------------------");
                Add("Left side: " + FormatRight(10, 4, p_.SumpLeftCA / kSquareFeetPerAcre * af_) +
                    FormatRight(15, 2, p_.SumpLeftIntensity * if_) + FormatRight(14, 4, p_.LeftEndQ * qf_));
                Add("Right side:" + FormatRight(10, 4, p_.SumpRightCA / kSquareFeetPerAcre * af_) +
                    FormatRight(15, 2, p_.SumpRightIntensity * if_) + FormatRight(14, 4, p_.RightEndQ * qf_));
                Add("");
                Count(7);
                CheckPageBreak();
            }
            Add("Total Runoff at Sump: " + FormatRight(10, 4, p_.SumpQ * qf_) + " " + qUnit_);
            Add("Sump inlet capacity at design spread: " + FormatRight(10, 4, p_.SumpCapacity * qf_) + " " +
                qUnit_);
            Add("Safety factor: " + FormatRight(8, 2, p_.SumpSafetyFactor));
            Add("Spread at sump inlet  T=" + FormatRight(10, 4, p_.SumpSpread * lf_) + " " + lenUnit_);
            // Only the two-crest case appends the stretches outside the crests, after the sump
            // figures.
            if (p_.ProfileCase == kTwoCrestCase) NotDesignedReach();
            return;
        }
        Add("Flow Condition At Bridge Low End(s): ");
        Add("**************************************");
        Add("");
        Count(4);
        const int n = Checked(p_.PICount, kListCapacity, "profile point count");
        const double first = p_.PIStation[1];
        const double last = p_.PIStation[static_cast<std::size_t>(std::max(n, 1))];
        auto q = [&](double v) { return FormatNumber(10, 4, v * qf_) + " " + qUnit_; };
        auto t = [&](double v) { return FormatNumber(10, 4, v * lf_) + " " + lenUnit_; };
        // Cases 1 and 5 report the last PI with the left-end figures, and cases 2 and 6 the first
        // PI with the right-end figures. Case 4 reports both ends, and any other case prints only
        // the heading.
        switch (p_.ProfileCase) {
            case 1:
            case 5:
                Add("Bridge lowest end station: " + PlainSta(last));
                Add("Discharge at lowest point: " + q(p_.LeftEndQ));
                Add("Spread at lowest point: " + t(p_.LeftLowSpread));
                break;
            case 2:
            case 6:
                Add("Bridge lowest end station: " + PlainSta(first));
                Add("Discharge at lowest point: " + q(p_.RightEndQ));
                Add("Spread at lowest point: " + t(p_.RightLowSpread));
                break;
            case 4:
                Add("Left slope lowest end station: " + PlainSta(first));
                Add("Discharge at left lowest point: " + q(p_.LeftEndQ));
                Add("Spread at left lowest point: " + t(p_.LeftLowSpread));
                Add("Right slope lowest end station: " + PlainSta(last));
                Add("Discharge at right lowest point: " + q(p_.RightEndQ));
                Add("Spread at right lowest point: " + t(p_.RightLowSpread));
                break;
            default:
                break;
        }
    }

    // A non-const reference, because the writer updates the project's page and line counters.
    Project& p_;
    std::string timeStamp_;
    const CloggingEffect* clogging_;
    int system_;
    double lf_, if_, af_, qf_;
    const char* lenUnit_;
    const char* intUnit_;
    const char* qUnit_;
    std::vector<std::string> lines_;
    std::vector<int> order_;
    // -1 means no sump row; otherwise it is the number of inlet rows printed before the sump row.
    int sumpAt_ = -1;
};

}  // namespace

// Four spaces keep a non-flat row as wide as one marked "Flat".
std::string FlatMark(int flag) { return flag != 0 ? "Flat" : "    "; }

// Given inlets keep input order. Cases 2 and 6 reverse all inlets. Cases 0 and 3 list the first
// LeftCount - 1 inlets in order and then the rest reversed: n = 5 and LeftCount = 3 give 1, 2, 5,
// 4, 3.
std::vector<int> InletRowOrder(const Project& p) {
    const int n = Checked(p.InletCount, kListCapacity, "inlet count");
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(n));
    auto up = [&](int from, int to) {
        for (int i = from; i <= to; ++i) order.push_back(i);
    };
    auto down = [&](int from, int to) {
        for (int i = from; i >= to; --i) order.push_back(i);
    };
    if (p.LocationMethod == kLocationGiven) {
        up(1, n);
        return order;
    }
    // Placed inlets: each side is stored in the order placed, from its start
    // toward its low end; the first side's inlets come first.
    switch (p.ProfileCase) {
        case 2:
        case 6:
            down(n, 1);
            break;
        case 0:
        case 3: {
            const int nL = std::clamp(p.LeftCount - 1, 0, n);
            up(1, nL);
            down(n, nL + 1);
            break;
        }
        case 4: {
            // With n = 5 and RightCount = 3, nR is 2 and the order is 2, 1, 3, 4, 5.
            const int nR = std::clamp(p.RightCount - 1, 0, n);
            down(nR, 1);
            up(nR + 1, n);
            break;
        }
        default:
            up(1, n);
            break;
    }
    return order;
}

int SumpRowPosition(const Project& p, const std::vector<int>& order) {
    if (p.ProfileCase != kTwoCrestCase && p.ProfileCase != kSagCase) return -1;
    const int rows = static_cast<int>(order.size());
    // For placed inlets the sump follows the left side's LeftCount - 1 rows, clamped to the rows
    // that exist.
    if (p.LocationMethod != kLocationGiven) return std::clamp(p.LeftCount - 1, 0, rows);
    // Given inlets: after every inlet the left side evaluated and every
    // entered inlet below the sag, so that the rows stay in station order
    // also when inlets lie beyond the profile part the sides drain. On a
    // pavement an inlet within the tolerance of the sag is the left side's;
    // flat decks and two crests keep strict intervals, where an inlet at the
    // sag is no side's.
    const double sag = At(p.VertexStation, p.SagCurve, "sag curve");
    const bool pavementSag = p.ProfileCase == kSagCase && p.RunCase != kRunFlatBridge;
    int position = 0;
    for (int r = 0; r < rows; ++r) {
        const double x = p.InletStation[static_cast<std::size_t>(order[static_cast<std::size_t>(r)])];
        // Position becomes one past the last qualifying row, not a count of them. With stations
        // 100, 200 and 300 and a sag at 250 on a flat deck, it is 2.
        if (pavementSag ? x <= sag + kGivenSideTolerance : x < sag) position = r + 1;
    }
    return position;
}

// A temporary writer builds the lines and also leaves updated page and line counts on `p`.
std::vector<std::string> WriteReport(Project& p, const std::string& timeStamp, const CloggingEffect* clogging) {
    return ReportWriter(p, timeStamp, clogging).Write();
}

// The timestamp is empty because the table never prints it.
InletTable InletTableOf(Project& p) { return ReportWriter(p, "").Table(); }

// Local time in the form year-month-day hours:minutes:seconds, 19 characters, which fit the
// 32-byte buffer.
std::string CurrentTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace vorla
