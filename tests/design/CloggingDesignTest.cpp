// A computer-selected design with clogging beside the same project designed
// clean: the report's blocks and the figures the service returns.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "design/DesignService.h"
#include "model/Format.h"
#include "model/ProjectFile.h"
#include "report/Report.h"
#include "report/ResultsJson.h"

namespace vorla {
namespace {

namespace fs = std::filesystem;

// Fixture projects are read from the reference folder of the test data, each named without its
// ".dat".
const fs::path kReference = fs::path(VORLA_TEST_DATA) / "reference";

Project Read(const std::string& name) {
    Project p;
    ReadProjectFile((kReference / (name + ".dat")).string(), p);
    return p;
}

// A fixed time stamp keeps the report lines the same from run to run; the pavement run is the
// default case.
DesignResult Design(const Project& inputs, int runCase = kRunPavement) {
    DesignRequest request;
    request.inputs = &inputs;
    request.runCase = runCase;
    request.timeStamp = "2000-01-01 00:00:00";
    return DesignProject(request);
}

// The lines from the one equal to `first` to the end.
std::vector<std::string> From(const std::vector<std::string>& lines, const std::string& first) {
    // A match gives that line and everything after it; no exact match gives an empty list, which
    // the tests read as "this block is absent".
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == first) return {lines.begin() + static_cast<long>(i), lines.end()};
    return {};
}

// The five figures are compared exactly, so the clean figures must come out the same as a separate
// design of the project without clogging.
void ExpectSameFigures(const CloggingFigures& a, const CloggingFigures& b) {
    EXPECT_EQ(a.InletsLeft, b.InletsLeft);
    EXPECT_EQ(a.InletsRight, b.InletsRight);
    EXPECT_EQ(a.InletCount, b.InletCount);
    EXPECT_EQ(a.SumpCapacity, b.SumpCapacity);
    EXPECT_EQ(a.SumpSafetyFactor, b.SumpSafetyFactor);
}

TEST(CloggingDesign, TheCleanFiguresAreThoseOfTheProjectWithoutClogging) {
    // The clogged design must carry a comparison whose clean side equals a second design of a copy
    // with clogging cleared, and whose clogged side equals the designed project itself.
    const Project clogged = Read("P55_sag_m1_grate_clog");
    const DesignResult r = Design(clogged);
    ASSERT_TRUE(r.Succeeded()) << r.error.value_or("");
    ASSERT_TRUE(r.clogging.has_value());

    // The copy keeps every other input, so any difference between the two designs comes from the
    // clogging fractions alone.
    Project plain = clogged;
    ClearClogging(plain);
    const DesignResult clean = Design(plain);
    ASSERT_TRUE(clean.Succeeded());
    EXPECT_FALSE(clean.clogging.has_value());
    ExpectSameFigures(r.clogging->clean, CloggingFiguresOf(*clean.project));
    ExpectSameFigures(r.clogging->clogged, CloggingFiguresOf(*r.project));
    // The sag splits the inlets; P55's report gives 3 + 3 clean and 4 + 3 clogged.
    EXPECT_EQ(r.clogging->clean.InletsLeft, 3);
    EXPECT_EQ(r.clogging->clogged.InletsLeft, 4);
    // The clogged side holds the project's own figures, so its count and sump capacity match the
    // designed project.
    EXPECT_EQ(r.clogging->clogged.InletCount, r.project->InletCount);
    EXPECT_EQ(r.clogging->clogged.SumpCapacity, r.project->SumpCapacity);

    // A project without clogging: no block, no figures, no JSON key.
    EXPECT_TRUE(From(clean.reportLines, "Inlet Clogging Allowance:").empty());
    EXPECT_TRUE(From(clean.reportLines, "Clogging Effect:").empty());
    // A project without clogging has no "clogging" key at all in its results JSON.
    EXPECT_FALSE(ResultsToJson(*clean.project).contains("clogging"));
}

TEST(CloggingDesign, TheJsonObjectHoldsTheInputsAndTheFiguresTheReportPrints) {
    const DesignResult r = Design(Read("P55_sag_m1_grate_clog"));
    ASSERT_TRUE(r.Succeeded());
    // The third argument passes the comparison, so the JSON carries "clean" and "clogged" objects
    // next to the five input settings. With nullptr, as further down, only the inputs appear.
    const auto json = ResultsToJson(*r.project, {}, &*r.clogging);
    ASSERT_TRUE(json.contains("clogging"));
    const auto& c = json["clogging"];
    EXPECT_EQ(c["ClogGrateOnGrade"], 0.5);
    EXPECT_EQ(c["ClogCurbOnGrade"], 0.0);
    EXPECT_EQ(c["ClogGrateSag"], 0.5);
    EXPECT_EQ(c["ClogCurbSag"], 0.0);
    EXPECT_EQ(c["ClogComboGrateBlocked"], 0);
    // The effect block has nine lines, and its figure columns start at character 38, each ten
    // characters wide. Each row is rebuilt from the JSON with the report's own formatters, so the
    // JSON and the printed block must agree digit for digit.
    const std::vector<std::string> block = From(r.reportLines, "Clogging Effect:");
    ASSERT_EQ(block.size(), 9u);
    EXPECT_EQ(block[7].substr(38), FormatRight(10, 4, c["clean"]["SumpCapacity"].get<double>()) +
                                       FormatRight(10, 4, c["clogged"]["SumpCapacity"].get<double>()) + " cfs");
    // A negative decimals value picks the integer formatter for the inlet counts; the safety
    // factor takes two decimals and the capacity four.
    auto row = [](const nlohmann::ordered_json& f, const char* key, int decimals) {
        return decimals < 0 ? FormatIntRight(f[key].get<int>(), 10) : FormatRight(10, decimals, f[key].get<double>());
    };
    const auto& a = c["clean"];
    const auto& b = c["clogged"];
    EXPECT_EQ(block[4].substr(38), row(a, "InletsLeft", -1) + row(b, "InletsLeft", -1));
    EXPECT_EQ(block[5].substr(38), row(a, "InletsRight", -1) + row(b, "InletsRight", -1));
    EXPECT_EQ(block[6].substr(38), row(a, "InletCount", -1) + row(b, "InletCount", -1));
    EXPECT_EQ(block[8].substr(38), row(a, "SumpSafetyFactor", 2) + row(b, "SumpSafetyFactor", 2));
    // The top-level SumpCapacity is the designed project's, so it matches the clogged figure.
    EXPECT_NEAR(b["SumpCapacity"].get<double>(), json["SumpCapacity"].get<double>(), 1e-9);
    // A given-inlet run lists the inputs only.
    const DesignResult given = Design(Read("P59_sag_m2_comb_switch"));
    ASSERT_TRUE(given.Succeeded());
    EXPECT_FALSE(given.clogging.has_value());
    const auto inputsOnly = ResultsToJson(*given.project, {}, nullptr)["clogging"];
    EXPECT_EQ(inputsOnly["ClogComboGrateBlocked"], 1);
    EXPECT_FALSE(inputsOnly.contains("clean"));
    EXPECT_TRUE(From(given.reportLines, "Clogging Effect:").empty());
}

// In every profile case the effect block ends the report. It is nine lines where sump lines are
// printed and seven where there is no sump.
TEST(CloggingDesign, TheEffectEndsTheReportInEveryProfileCase) {
    // Two crests: after the line that names the grades not designed.
    Project twoCrests = Read("P08_twocrest_m1_slot9");
    // Clogging is switched on here by setting fractions on a project read in without it.
    twoCrests.ClogCurbOnGrade = 0.3;
    twoCrests.ClogCurbSag = 0.3;
    const DesignResult a = Design(twoCrests);
    ASSERT_TRUE(a.Succeeded()) << a.error.value_or("");
    const std::vector<std::string> tail = From(a.reportLines, "Clogging Effect:");
    ASSERT_EQ(tail.size(), 9u);
    // `at` indexes the block's heading, so the two lines above it are a blank line and the line
    // naming the grades outside the two crests.
    const std::size_t at = a.reportLines.size() - tail.size();
    EXPECT_EQ(a.reportLines[at - 1], "");
    EXPECT_EQ(a.reportLines[at - 2].rfind("Not designed (outside the two crests): ", 0), 0u);
    EXPECT_EQ(tail[8].rfind("Safety factor:", 0), 0u);
    // The column headings "Clean" and "Clogged" are each right-aligned in ten characters after the
    // 38-character label space.
    EXPECT_EQ(tail[3], std::string(38, ' ') + "     Clean   Clogged");

    // A crest: after the low ends, without the sump lines.
    Project crest = Read("P05_crest_m1_grate5");
    crest.ClogGrateOnGrade = 0.5;
    const DesignResult b = Design(crest);
    ASSERT_TRUE(b.Succeeded());
    const std::vector<std::string> block = From(b.reportLines, "Clogging Effect:");
    ASSERT_EQ(block.size(), 7u);
    EXPECT_EQ(block[6].rfind("Inlets in total:", 0), 0u);
    // With a seven-line block, the line nine from the end sits two above the heading, where the
    // right low end's spread is printed.
    EXPECT_EQ(b.reportLines[b.reportLines.size() - 9].rfind("Spread at right lowest point:", 0), 0u);
    // The clogged crest design needs more inlets than the clean one, has zero sump capacity, and
    // splits all its inlets between the left and right counts.
    EXPECT_GT(b.clogging->clogged.InletCount, b.clogging->clean.InletCount);
    EXPECT_EQ(b.clogging->clogged.SumpCapacity, 0.0);
    EXPECT_EQ(b.clogging->clogged.InletsLeft + b.clogging->clogged.InletsRight, b.clogging->clogged.InletCount);

    // A falling grade: every inlet is on the left.
    Project falling = Read("P03_case1_m1_grate3");
    falling.ClogGrateOnGrade = 0.25;
    const DesignResult c = Design(falling);
    ASSERT_TRUE(c.Succeeded());
    // On a falling grade no inlet lands on the right, either clean or clogged.
    EXPECT_EQ(c.clogging->clean.InletsRight, 0);
    EXPECT_EQ(c.clogging->clogged.InletsRight, 0);
    EXPECT_EQ(c.clogging->clogged.InletsLeft, c.project->InletCount);
}

TEST(CloggingDesign, MetricOutputShowsTheCapacityInCms) {
    Project p = Read("P55_sag_m1_grate_clog");
    const DesignResult english = Design(p);
    // The metric design differs from the English one only in UnitOption.
    p.UnitOption = kUnitsMetricOutput;
    const DesignResult metric = Design(p);
    ASSERT_TRUE(english.Succeeded() && metric.Succeeded());
    const std::vector<std::string> block = From(metric.reportLines, "Clogging Effect:");
    ASSERT_EQ(block.size(), 9u);
    // The capacity line must equal the English capacities times kDischargeFactor, printed with
    // "cms" after one space following the label.
    EXPECT_EQ(block[7], "Sump inlet capacity at design spread:" + std::string(1, ' ') +
                            FormatRight(10, 4, english.clogging->clean.SumpCapacity * kDischargeFactor) +
                            FormatRight(10, 4, english.clogging->clogged.SumpCapacity * kDischargeFactor) + " cms");
    // Fractions have no unit: the allowance reads the same.
    EXPECT_EQ(From(metric.reportLines, "Inlet Clogging Allowance:")[3], "Grates on grade:           50 %");
}

TEST(CloggingDesign, TheAllowanceBlockRoundsAsPrintfAndShowsTheSwitch) {
    Project p = Read("P55_sag_m1_grate_clog");
    // 0.125 prints as 12 %, the way printf rounds the tie at 12.5, where rounding half up would
    // give 13; 0.135 prints as 14 %.
    p.ClogGrateOnGrade = 0.125;
    p.ClogCurbOnGrade = 0.135;
    p.ClogGrateSag = 0.9;
    p.ClogCurbSag = 0;
    p.ClogComboGrateBlocked = 1;
    const DesignResult r = Design(p);
    ASSERT_TRUE(r.Succeeded()) << r.error.value_or("");
    const std::vector<std::string> block = From(r.reportLines, "Inlet Clogging Allowance:");
    ASSERT_GE(block.size(), 9u);
    EXPECT_EQ(block[1], "*************************");
    EXPECT_EQ(block[2], "");
    EXPECT_EQ(block[3], "Grates on grade:           12 %");
    EXPECT_EQ(block[4], "Curb openings on grade:    14 %");
    EXPECT_EQ(block[5], "Sump grate:                90 %");
    EXPECT_EQ(block[6], "Sump curb opening:          0 %");
    EXPECT_EQ(block[7], "Combination sump inlet checked with its grate fully blocked");
    EXPECT_EQ(block[8], kPageBreakLine);  // the page break ends page 1
}

TEST(CloggingDesign, AFlatBridgeComparesToo) {
    // A flat bridge run on a sump project also makes the comparison, and its clean figures match a
    // flat bridge design of the cleared copy.
    Project p = Read("P19_flat_sag_m1_scupper7");
    p.ClogGrateOnGrade = 0.5;
    const DesignResult r = Design(p, kRunFlatBridge);
    ASSERT_TRUE(r.Succeeded()) << r.error.value_or("");
    ASSERT_TRUE(r.clogging.has_value());
    Project plain = p;
    ClearClogging(plain);
    const DesignResult clean = Design(plain, kRunFlatBridge);
    ExpectSameFigures(r.clogging->clean, CloggingFiguresOf(*clean.project));
}

}  // namespace
}  // namespace vorla
