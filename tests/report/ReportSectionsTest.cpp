// Sections of the report on small hand-made results: the row order of the
// inlet tables and the place of the sump row, page breaks, unit conversion of
// echoed inputs, cut columns and the guards on counts and rows.
#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

#include "model/Error.h"
#include "report/Report.h"

namespace vorla {
namespace {

// Every report gets the same stamp, so printed lines can be matched exactly.
constexpr const char* kStamp = "2000-01-01 00:00:00";

// A sag from 0 to 600 ft with its low point at 300 ft (the classification
// moved the sag of curve 1 to entry 2), kinematic wave runoff.
Project SagProject() {
    Project p;
    p.ProjectDescription = "Small sag";
    p.LocationMethod = 1;
    p.RunoffMethod = 3;
    p.ProfileMethod = 2;
    p.UnitOption = 0;
    p.RunCase = 1;
    p.IdfK1 = 120;
    p.IdfK2 = 15;
    p.IdfK3 = 0.8;
    p.PICount = 3;
    // Profile arrays are 1-based: entry 0 is unused, and points 1 to 3 lie at 0, 300 and 600 ft
    // with elevations 10, 5 and 10.
    p.PIStation = {0, 0, 300, 600};
    p.PIElevation = {0, 10, 5, 10};
    p.CurveValue[1] = 200;
    p.DrainCount = 1;
    p.DrainStation[1] = 600;
    p.TypeCount = 1;
    // One inlet type row, type 3 with a 2 by 2 grate, whose ID is also given as the sump's type.
    p.TypeID[1] = 3;
    p.GrateLength[1] = 2;
    p.GrateWidth[1] = 2;
    p.InletType[1] = 1;
    p.SumpType = 1;
    p.SumpTypeID = 3;
    // A single curve with a turning point, at 300 ft and elevation 6.
    p.CurveCount = 1;
    p.CurveKind[1] = 1;
    p.CurveTurnStation[1] = 300;
    p.CurveTurnElevation[1] = 6;
    p.ProfileCase = 3;
    p.FirstCrest = 1;
    p.SagCurve = 2;
    p.SecondCrest = 3;
    p.VertexStation[1] = 0;
    // Side starts at 0 and 600 and the sag at 300, matching FirstCrest, SagCurve and SecondCrest
    // above.
    p.VertexStation[2] = 300;
    p.VertexStation[3] = 600;
    return p;
}

// Fills inlets 1 to n in the given order, each with type row 1 and a time of concentration of 5.
void SetInlets(Project& p, const std::vector<double>& stations) {
    p.InletCount = static_cast<int>(stations.size());
    for (std::size_t i = 0; i < stations.size(); ++i) {
        p.InletStation[i + 1] = stations[i];
        p.InletType[i + 1] = 1;
        p.InletTc[i + 1] = 5;
    }
}

// Strips spaces only at the two ends; an empty or all-space string gives an empty result.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    const auto e = s.find_last_not_of(' ');
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// Returns the index of the first line equal to text, at or after from, or lines.size() when there
// is none, so callers compare against the size to test presence.
std::size_t Find(const std::vector<std::string>& lines, const std::string& text, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i] == text) return i;
    return lines.size();
}

// The rows of the table that follows `heading` (after its rule line, up to the
// next blank line), each as its station text, the sump row as "S".
std::string TableRows(const std::vector<std::string>& lines, const std::string& heading, char rule) {
    std::size_t i = Find(lines, heading);
    // A marker that no expected row text can equal, so a missing heading fails the comparison.
    if (i == lines.size()) return "<no table>";
    // Skips to the table's rule line, the first non-empty line starting with rule; the empty check
    // keeps lines[i][0] in range.
    while (i < lines.size() && (lines[i].empty() || lines[i][0] != rule)) {
        // A table with no on-grade rows prints this message instead of a rule. Stopping on the
        // blank line after it lets the loop below start with the sump row, if there is one.
        if (lines[i] == "No on grade inlet is required in this case!") {
            ++i;  // the blank line after it; the sump row may follow
            break;
        }
        ++i;
    }
    std::string rows;
    // Rows run from the line after the rule up to a blank line, a page break or the end of the
    // report.
    for (++i; i < lines.size() && !lines[i].empty() && lines[i] != kPageBreakLine; ++i) {
        const std::string& line = lines[i];
        std::string cell;
        // The sump counts once: the results table's sump row and the time table's left-side line
        // both become S, while the right-side line is skipped.
        if (line.find("(Sump inlet details see following)") != std::string::npos ||
            line.rfind("Sump Inlet Left Side:", 0) == 0) {
            cell = "S";
        } else if (line.rfind("Sump Inlet Right Side:", 0) == 0) {
            continue;
        } else {
            // The first 11 columns hold the station, so "    1+50.00    1.25 ..." gives 1+50.00.
            cell = Trim(line.substr(0, 11));
        }
        rows += (rows.empty() ? "" : " ") + cell;
    }
    return rows;
}

// Drops every S cell for tables without a sump row; "1+00.00 S 4+00.00" becomes "1+00.00 4+00.00".
std::string WithoutSump(const std::string& rows) {
    std::istringstream in(rows);
    std::string cell, out;
    while (in >> cell)
        if (cell != "S") out += (out.empty() ? "" : " ") + cell;
    return out;
}

struct RowCase {
    const char* name;
    int profileCase;
    int method;
    int leftCount, rightCount;
    std::vector<double> stored;  // stations in stored order
    const char* expected;        // printed order, S the sump row
    int runCase = 1;             // 2: flat bridge, whose sides keep strict intervals
};

class InletRowOrderTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(InletRowOrderTest, EveryInletOnceInStationOrderWithTheSumpRowInPlace) {
    const RowCase& c = GetParam();
    Project p = SagProject();
    // Each case overrides the profile case, location method, side counts and run case; everything
    // else is the small sag.
    p.ProfileCase = static_cast<std::uint8_t>(c.profileCase);
    p.LocationMethod = static_cast<std::uint8_t>(c.method);
    p.LeftCount = c.leftCount;
    p.RightCount = c.rightCount;
    p.RunCase = static_cast<std::uint8_t>(c.runCase);
    // Two-crest cases move the first crest from 0 to 100 ft, so a given inlet at 50 ft lies before
    // it.
    if (c.profileCase == 0) p.VertexStation[1] = 100;  // the first crest
    SetInlets(p, c.stored);
    const auto lines = WriteReport(p, kStamp);

    // The same order, sump row included, must appear in both the results table and the
    // time-of-concentration table.
    EXPECT_EQ(TableRows(lines, "Inlet Compuation Results: ", '-'), c.expected);
    EXPECT_EQ(TableRows(lines, "Calculated Time of Concentration", '_'), c.expected);
    // The on-grade inlet data table is checked only for methods other than 1, and against the
    // order without its S cell.
    if (c.method != 1) {
        EXPECT_EQ(TableRows(lines, "On-Grade Inlet Data: ", '-'), WithoutSump(c.expected));
    }
}

// Worked cases: SagBothSides stores left inlets upward and right inlets downward (100, 200, 500,
// 400) and prints 100, 200, S, 400, 500. Given inlets within 0.001 ft of the 300 ft sag print left
// of the sump, while 300.0011 prints right of it. Flat-bridge run case 2 puts even 300.0005 on the
// right. GivenStoredAsEntered shows given inlets on a crest printing in stored order.
INSTANTIATE_TEST_SUITE_P(
    Cases, InletRowOrderTest,
    ::testing::Values(
        RowCase{"SagBothSides", 3, 1, 3, 3, {100, 200, 500, 400}, "1+00.00 2+00.00 S 4+00.00 5+00.00"},
        RowCase{"SagNoLeftInlet", 3, 1, 0, 3, {500, 400}, "S 4+00.00 5+00.00"},
        RowCase{"SagNoRightInlet", 3, 1, 3, 0, {100, 200}, "1+00.00 2+00.00 S"},
        RowCase{"SagNoInlet", 3, 1, 0, 0, {}, "S"},
        RowCase{"OneByOneLeftSkipped", 3, 3, 1, 3, {500, 400}, "S 4+00.00 5+00.00"},
        RowCase{"OneByOneRightFinishedAtOnce", 3, 3, 3, 0, {100, 200}, "1+00.00 2+00.00 S"},
        RowCase{"TwoCrests", 0, 1, 2, 2, {200, 400}, "2+00.00 S 4+00.00"},
        RowCase{"Crest", 4, 1, 3, 3, {200, 100, 400, 500}, "1+00.00 2+00.00 4+00.00 5+00.00"},
        RowCase{"CrestNoRightSideInlet", 4, 1, 3, 0, {400, 500}, "4+00.00 5+00.00"},
        RowCase{"CrestNoLeftSideInlet", 4, 3, 0, 3, {200, 100}, "1+00.00 2+00.00"},
        RowCase{"RisingGrade", 2, 1, 1, 4, {500, 400, 200}, "2+00.00 4+00.00 5+00.00"},
        RowCase{"FallingGrade", 1, 3, 3, 0, {100, 200}, "1+00.00 2+00.00"},
        RowCase{"GivenInletJustBeforeTheSag", 3, 2, 2, 3, {100, 299.9995, 400}, "1+00.00 3+00.00 S 4+00.00"},
        // within 0.001 ft of the sag: the left side's
        RowCase{"GivenInletJustPastTheSag", 3, 2, 2, 3, {100, 300.0005, 400}, "1+00.00 3+00.00 S 4+00.00"},
        RowCase{"GivenInletPastTheSagTolerance", 3, 2, 2, 3, {100, 300.0011, 400}, "1+00.00 S 3+00.00 4+00.00"},
        RowCase{"GivenFlatBridgeInletJustPastTheSag", 3, 2, 2, 3, {100, 300.0005, 400}, "1+00.00 S 3+00.00 4+00.00", 2},
        RowCase{"GivenNothingBeforeTheSag", 3, 2, 1, 3, {400, 500}, "S 4+00.00 5+00.00"},
        // 7+00.00 lies beyond the last profile point: no side evaluated it
        RowCase{"GivenInletBeyondTheProfile", 3, 2, 2, 1, {100, 700}, "1+00.00 S 7+00.00"},
        // inlets beyond the second crest at 6+00.00, the right side evaluated none
        RowCase{"GivenTwoCrestsInletsBeyondTheSecondCrest", 0, 2, 1, 0, {200, 650, 700},
                "2+00.00 S 6+50.00 7+00.00"},
        RowCase{"GivenTwoCrestsBothSidesAndBeyond", 0, 2, 1, 2, {200, 400, 650}, "2+00.00 S 4+00.00 6+50.00"},
        RowCase{"GivenInletBeforeTheFirstCrest", 0, 2, 0, 2, {50, 400}, "50.00 S 4+00.00"},
        RowCase{"GivenTwoCrestsInletAtTheSag", 0, 2, 2, 2, {200, 300, 400}, "2+00.00 S 3+00.00 4+00.00"},
        RowCase{"GivenStoredAsEntered", 4, 2, 2, 2, {300, 100, 500}, "3+00.00 1+00.00 5+00.00"}),
    [](const auto& tp) { return std::string(tp.param.name); });

// With no inlets the time table still holds both sump lines, each time in two decimals. The
// results table prints the no-inlet message, then the sump row at the sag station 3+00.00.
TEST(Report, SagWithoutOnGradeInletsStillPrintsTheSumpRowAndItsTimes) {
    Project p = SagProject();
    p.SumpLeftTc = 7.25;
    p.SumpRightTc = 8.5;
    const auto lines = WriteReport(p, kStamp);

    const std::size_t tc = Find(lines, "Calculated Time of Concentration");
    // tc + 4 is the rule under the column heading; the two sump lines follow directly and a blank
    // line ends the table.
    ASSERT_LT(tc + 7, lines.size());
    EXPECT_EQ(lines[tc + 4], "____________________________________________");
    EXPECT_EQ(lines[tc + 5], "Sump Inlet Left Side:       7.25");
    EXPECT_EQ(lines[tc + 6], "Sump Inlet Right Side:      8.50");
    EXPECT_EQ(lines[tc + 7], "");

    const std::size_t results = Find(lines, "Inlet Compuation Results: ");
    ASSERT_LT(results + 6, lines.size());
    const std::vector<std::string> expected{"***************************",
                                            "",
                                            "",
                                            "No on grade inlet is required in this case!",
                                            "",
                                            "    3+00.00    (Sump inlet details see following) "};
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(results) + 1,
                                       lines.begin() + static_cast<long>(results) + 7),
              expected);
}

TEST(Report, PageBreaksComeAfterEightyLinesAndRepeatTheTitleBlock) {
    // 100 profile points: the echo of the profile overflows the first page.
    Project p = SagProject();
    // Runoff method 1 with 100 points spaced 100 ft apart and alternating elevations; 100 points
    // stays within the limit that 101 exceeds in the guard test below.
    p.RunoffMethod = 1;
    p.PICount = 100;
    for (int i = 1; i <= 100; ++i) {
        p.PIStation[i] = 100.0 * i;
        p.PIElevation[i] = 100 + (i % 2);
        p.CurveValue[i] = 50;
    }
    const auto lines = WriteReport(p, kStamp);

    // Title 3, heading 6, input 15, options 9, profile heading 6 = 39 lines
    // counted; the 42nd profile row brings the page to 81 and breaks it.
    const std::size_t first = Find(lines, "-------------------------------------------------------");
    ASSERT_LT(first + 43, lines.size());
    // Worked: 39 counted lines plus 42 rows makes 81, over eighty, so the break follows row 42.
    // The break and the three-line title block fill first+43 to first+46, and row 43 resumes at
    // first+47 with no repeated column heading.
    EXPECT_EQ(Trim(lines[first + 42]).substr(0, 8), "42+00.00");
    EXPECT_EQ(lines[first + 43], kPageBreakLine);
    EXPECT_EQ(Trim(lines[first + 47]).substr(0, 8), "43+00.00");

    // Every break is followed by the title, the project description and a blank line. At least two
    // breaks are expected: the profile overflow and the one after the cross section.
    int breaks = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != kPageBreakLine) continue;
        ++breaks;
        ASSERT_LT(i + 3, lines.size());
        EXPECT_EQ(lines[i + 1], kReportTitle);
        EXPECT_EQ(lines[i + 2], "Small sag");
        EXPECT_EQ(lines[i + 3], "");
    }
    EXPECT_GE(breaks, 2);
    // The cross section always ends its page.
    const std::size_t ratio = Find(lines, "Design interception ratio: 0.000");
    ASSERT_LT(ratio + 1, lines.size());
    EXPECT_EQ(lines[ratio + 1], kPageBreakLine);
}

TEST(Report, MetricOutputConvertsEchoedInputsAndK1) {
    struct Case {
        int unitOption;
        double k1;        // as held for the run
        const char* idf;  // the I-D-F line
        const char* width;
    };
    const Case cases[] = {
        {0, 120, "K1=120.00       K2=15.00     K3=0.80", "Gutter width: 2.000 ft"},
        // English input, metric output: K1 is converted like every other input.
        {1, 120, "K1=3048.00       K2=15.00     K3=0.80", "Gutter width: 0.610 m"},
        // Metric input held in English units for the run prints as entered.
        {2, 120 / 25.4, "K1=120.00       K2=15.00     K3=0.80", "Gutter width: 0.610 m"},
    };
    for (const Case& c : cases) {
        Project p = SagProject();
        p.UnitOption = static_cast<std::uint8_t>(c.unitOption);
        // k1 is the value as held during the run; case 2 holds 120 / 25.4, which the report prints
        // back as 120.
        p.IdfK1 = c.k1;
        p.GutterWidth = 2;
        // A 2 ft gutter prints as 2.000 ft or, in metric output, 2 * 0.3048 = 0.6096, shown as
        // 0.610 m. K1 in case 1 prints as 120 * 25.4 = 3048.
        const auto lines = WriteReport(p, kStamp);
        EXPECT_LT(Find(lines, c.idf), lines.size()) << "unit option " << c.unitOption;
        EXPECT_LT(Find(lines, c.width), lines.size()) << "unit option " << c.unitOption;
        // Unit options 1 and 2 both print metric column units.
        const bool metric = c.unitOption != 0;
        EXPECT_LT(Find(lines, metric ? "                  (m)                (m)                (m)       (m)"
                                     : "                  (ft)               (ft)               (ft)      (ft)"),
                  lines.size());
        EXPECT_LT(Find(lines, metric ? "               (ha)           (mm/hr)         (cms)"
                                     : "              (acre)          (in/hr)         (cfs)"),
                  lines.size());
    }
}

TEST(Report, TwoCrestRunNamesTheGradesOutsideTheCrestsAsNotDesigned) {
    // Profile points from 500 to 6000 ft, the crests' high points at 1000 and
    // 4000 ft, the sag between them at 2500 ft (metres: 0.3048 ft each).
    const struct {
        int unitOption;
        const char* line;
    } cases[] = {
        {kUnitsEnglish, "Not designed (outside the two crests): 5+00.00 to 10+00.00 and 40+00.00 to 60+00.00"},
        {kUnitsMetricOutput, "Not designed (outside the two crests): 152.40 to 304.80 and 1+219.20 to 1+828.80"},
    };
    // Worked, metric: 500 ft is 152.40 m and 4000 ft is 1219.20 m, printed 1+219.20. Metric
    // stations group by thousands, while English ones group by hundreds, so 4000 ft prints as
    // 40+00.00.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unitOption);
        Project p = SagProject();
        p.UnitOption = static_cast<std::uint8_t>(c.unitOption);
        p.ProfileCase = kTwoCrestCase;
        p.PICount = 5;
        p.PIStation = {0, 500, 1500, 2500, 3500, 6000};
        p.PIElevation = {0, 100, 110, 90, 110, 100};
        p.VertexStation[1] = 1000;
        p.VertexStation[2] = 2500;
        p.VertexStation[3] = 4000;
        const auto lines = WriteReport(p, kStamp);
        ASSERT_GE(lines.size(), 3u);
        // The not-designed line is the report's last, after a blank line that follows the sump
        // spread line.
        EXPECT_EQ(lines.back(), c.line);
        EXPECT_EQ(lines[lines.size() - 2], "");
        EXPECT_EQ(lines[lines.size() - 3].rfind("Spread at sump inlet  T=", 0), 0u);
    }
    // A sag designs its whole profile: no such line.
    Project sag = SagProject();
    // For the plain sag the spread line is itself the last line of the report.
    EXPECT_EQ(WriteReport(sag, kStamp).back().rfind("Spread at sump inlet  T=", 0), 0u);
}

TEST(Report, WideValuesAreCutToTheirColumns) {
    Project p = SagProject();
    p.PVCStation[1] = 200;
    p.PVCElevation[1] = 123456.78;  // nine characters in an F(8,2) column
    p.CurveLength[1] = 200;
    const auto lines = WriteReport(p, kStamp);
    const std::size_t rule = Find(lines, "-------------------------------------------------------------------------");
    ASSERT_LT(rule + 1, lines.size());
    // The nine-character value is cut to its first eight, 123456.7, and runs straight on from the
    // 11-wide station column before it.
    EXPECT_EQ(lines[rule + 1].substr(0, 22), "  1    2+00.00123456.7");
    // Total width is 3 + 11 + 8 + 11 + 8 + 11 + 8 + 10 = 70 characters, so no column grows.
    EXPECT_EQ(lines[rule + 1].size(), 3u + 11 + 8 + 11 + 8 + 11 + 8 + 10);
}

TEST(Report, InletRowCarriesEveryResultAndTheFlatMark) {
    Project p = SagProject();
    p.RunoffMethod = 2;
    p.RainfallOption = 1;
    p.RainfallInputOption = 1;
    p.InletIntensity[1] = 5;
    p.LeftCount = 2;
    p.RightCount = 0;
    SetInlets(p, {150});
    p.InletSlope[1] = 0.0125;
    // 43560 square feet is one acre, so times 0.25 it prints as 0.2500; the slope 0.0125 prints as
    // the percentage 1.25.
    p.InletDeltaCA[1] = 43560 * 0.25;
    p.InletIntensity[1] = 5;
    p.InletFlow[1] = 1.23456;
    p.InletSpread[1] = 7.891;
    p.InletEff[1] = 0.7654;
    p.InletBypass[1] = 0.28901;
    p.InletFlat[1] = 1;
    const auto lines = WriteReport(p, kStamp);
    // Flow and bypass print four decimals, spread two and efficiency three: 1.23456 as 1.2346,
    // 7.891 as 7.89 and 0.7654 as 0.765. InletFlat 1 adds the Flat mark.
    EXPECT_LT(Find(lines, "    1+50.00    1.25     0.2500      5.00    1.2346    7.89   0.765    0.2890 Flat"),
              lines.size());

    p.RunoffMethod = 1;  // no drained area or intensity with given discharges
    p.InletFlat[1] = 0;
    const auto given = WriteReport(p, kStamp);
    // With given discharges, the area and intensity columns become 25 blanks, and a non-flat inlet
    // ends in five blanks instead of the mark.
    EXPECT_LT(Find(given, "    1+50.00    1.25" + std::string(25, ' ') + "1.2346    7.89   0.765    0.2890     "),
              given.size());
}

TEST(Report, LowEndsOfOneWayGradesAndCrests) {
    struct Case {
        int profileCase;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {1,
         {"Bridge lowest end station:     6+00.00", "Discharge at lowest point: 1.5000 cfs",
          "Spread at lowest point: 6.2500 ft"}},
        {6,
         {"Bridge lowest end station:       0.00", "Discharge at lowest point: 2.5000 cfs",
          "Spread at lowest point: 7.1250 ft"}},
        {4,
         {"Left slope lowest end station:       0.00", "Discharge at left lowest point: 1.5000 cfs",
          "Spread at left lowest point: 6.2500 ft", "Right slope lowest end station:     6+00.00",
          "Discharge at right lowest point: 2.5000 cfs", "Spread at right lowest point: 7.1250 ft"}},
    };
    for (const Case& c : cases) {
        Project p = SagProject();
        p.ProfileCase = static_cast<std::uint8_t>(c.profileCase);
        p.LeftEndQ = 1.5;
        p.LeftLowSpread = 6.25;
        p.RightEndQ = 2.5;
        p.RightLowSpread = 7.125;
        const auto lines = WriteReport(p, kStamp);
        const std::size_t heading = Find(lines, "Flow Condition At Bridge Low End(s): ");
        ASSERT_LT(heading + 2 + c.expected.size(), lines.size()) << "case " << c.profileCase;
        // The expected lines start three below the heading and must be the last lines of the
        // report.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(heading) + 3, lines.end()),
                  c.expected)
            << "case " << c.profileCase;
        // These grade cases print no sump section.
        EXPECT_EQ(Find(lines, "Sump Inlet Data: "), lines.size());
    }
}

TEST(Report, CountsAndRowsBeyondTheListsAreRefused) {
    // Each fault breaks one bound of the project's lists: 101 inlets or profile points, a negative
    // inlet count, 17 cross slope points once they are used, type row 101 for a given inlet, or
    // curve 200 as the sag.
    const std::vector<std::pair<const char*, void (*)(Project&)>> faults{
        {"inlet count", [](Project& p) { p.InletCount = 101; }},
        {"negative inlet count", [](Project& p) { p.InletCount = -1; }},
        {"profile points", [](Project& p) { p.PICount = 101; }},
        {"cross slope points", [](Project& p) {
             p.CrossSlopeOption = 1;
             p.SuperCount = 17;
         }},
        {"inlet type row", [](Project& p) {
             p.LocationMethod = 2;
             SetInlets(p, {100});
             p.InletType[1] = 101;
         }},
        {"sag curve", [](Project& p) { p.SagCurve = 200; }},
    };
    for (const auto& [name, fault] : faults) {
        Project p = SagProject();
        fault(p);
        // Each fault on its own must make WriteReport throw Error; the name labels the failing
        // case.
        EXPECT_THROW(WriteReport(p, kStamp), Error) << name;
    }
}

TEST(Report, RowOrderOfOneWayGradeWithAHundredInlets) {
    Project p = SagProject();
    p.ProfileCase = 2;
    std::vector<double> stations;
    // Stations from 500 down to 5, stored in descending order.
    for (int i = 100; i >= 1; --i) stations.push_back(5.0 * i);
    SetInlets(p, stations);
    const std::vector<int> order = InletRowOrder(p);
    ASSERT_EQ(order.size(), 100u);
    // The order lists inlet indices; read through their stations, all hundred rows must be in
    // ascending order.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end(),
                               [&](int a, int b) { return p.InletStation[a] < p.InletStation[b]; }));
    // A one-way grade has no sump, so the sump row position is -1.
    EXPECT_EQ(SumpRowPosition(p, order), -1);
}

}  // namespace
}  // namespace vorla
