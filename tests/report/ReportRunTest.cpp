// The report and the saved input after a real design run of each reference
// project (library calls; vorla-cli is tested on its own), and the saved
// input designed again: the given inlets are the designed ones.
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "../TestSupport.h"
#include "ReportFixtures.h"
#include "engine/RunDesign.h"
#include "engine/ScriptedAsker.h"
#include "model/ProjectFile.h"
#include "report/Report.h"
#include "report/SaveResults.h"

namespace vorla {
namespace {

struct RunCase {
    const char* name;
    int runCase;
    bool answers;
};

// Reads, converts and designs a reference project.
Project Design(const RunCase& c) {
    Project p;
    ReadProjectFile(test::ReportData(std::string(c.name) + ".dat"), p);
    ConvertForRun(p);
    ScriptedAsker asker(c.answers ? test::ReadJson(test::ReportData(std::string(c.name) + ".answers.json"))
                                  : nlohmann::json::array());
    RunDesign(p, c.runCase, asker);
    EXPECT_EQ(p.RunError, 0);
    return p;
}

class DesignedReport : public ::testing::TestWithParam<RunCase> {};

TEST_P(DesignedReport, MatchesTheReferenceReport) {
    const RunCase c = GetParam();
    Project p = Design(c);
    EXPECT_EQ(test::JoinLines(WriteReport(p, "2000-01-01 00:00:00")),
              test::ReadText(test::ReportData(std::string(c.name) + ".report.txt")));
}

TEST_P(DesignedReport, SavedInputDesignsTheSameInlets) {
    const RunCase c = GetParam();
    Project p = Design(c);
    const std::string path =
        (std::filesystem::temp_directory_path() / (std::string("vorla_rerun_") + std::to_string(::getpid()) + "_" + c.name + ".dat")).string();
    if (p.LocationMethod == 2) {
        // Given inlets are already the input: there is nothing to save.
        test::ExpectError([&] { SaveResultsAsInput(p, path); },
                          "This file is not for design or there is no active design file");
        EXPECT_FALSE(std::filesystem::exists(path));
        return;
    }
    std::vector<double> designed(p.InletStation.begin() + 1, p.InletStation.begin() + 1 + p.InletCount);
    std::sort(designed.begin(), designed.end());

    SaveResultsAsInput(p, path);
    const std::string saved = test::ReadText(path);
    const std::string expected = test::ReportData(std::string(c.name) + ".saved.expected");
    if (std::filesystem::exists(expected)) {
        EXPECT_EQ(saved, test::ReadText(expected));
    }

    Project again;
    ReadProjectFile(path, again);
    std::filesystem::remove(path);
    ConvertForRun(again);
    ScriptedAsker none(nlohmann::json::array());
    RunDesign(again, c.runCase, none);
    ASSERT_EQ(again.InletCount, static_cast<int>(designed.size()));
    // Stations are saved with 2 decimals in the project's own units.
    const double tolerance = 0.005 / (again.UnitOption == 2 ? kLengthFactor : 1.0) + 1e-9;
    for (int i = 1; i <= again.InletCount; ++i) {
        EXPECT_NEAR(again.InletStation[i], designed[static_cast<std::size_t>(i - 1)], tolerance) << i;
        // Each inlet keeps the type it was designed with.
        EXPECT_EQ(again.TypeID[again.InletType[i]], p.TypeID[p.InletType[i]]) << i;
    }
    // (Flows need not repeat: an inlet designed a hair past a point inflow is
    // saved at its rounded station, which may lie before the inflow.)
    EXPECT_EQ(again.SumpTypeID, p.SumpTypeID);
}

INSTANTIATE_TEST_SUITE_P(Reference, DesignedReport,
                         ::testing::Values(RunCase{"P03_case1_m1_grate3", 1, false},
                                           RunCase{"P05_crest_m1_grate5", 1, false},
                                           RunCase{"P06_case5_m1_grate6_tcconst", 1, false},
                                           RunCase{"P08_twocrest_m1_slot9", 1, false},
                                           RunCase{"P10_sag_m2_rm1_comb12_13", 1, false},
                                           RunCase{"P13_sag_m1_kw_comb17", 1, false},
                                           RunCase{"P15_sag_m1_metric_uo2", 1, false},
                                           RunCase{"P17_sag_pm3_fitted_m1", 1, false},
                                           RunCase{"P19_flat_sag_m1_scupper7", 2, false},
                                           RunCase{"P25_sag_m3_answers", 1, true}),
                         [](const auto& tp) { return std::string(tp.param.name).substr(0, 3); });

}  // namespace
}  // namespace vorla
