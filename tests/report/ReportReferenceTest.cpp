// Whole reports of the reference projects, written from the reference results
// (no engine involved), compared line by line with the independent reports.
#include <gtest/gtest.h>

#include "report/Report.h"
#include "ReportFixtures.h"

namespace vorla {
namespace {

// A fixed stamp, so the generated report can equal the stored reference text line for line.
constexpr const char* kStamp = "2000-01-01 00:00:00";

// One reference project, given by its file stem, and the run case it is loaded with.
struct ReferenceCase {
    const char* name;
    // P19 uses run case 2; every other case uses run case 1.
    int runCase;
};

class ReferenceReport : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(ReferenceReport, MatchesLineByLine) {
    const ReferenceCase c = GetParam();
    Project p = test::LoadReferenceCase(c.name, c.runCase);
    const std::vector<std::string> lines = WriteReport(p, kStamp);
    std::istringstream expected(test::ReadText(test::ReportData(std::string(c.name) + ".report.txt")));
    std::string want;
    std::size_t row = 0;
    // Every reference line must exist and match. The ASSERTs stop at the first difference, so
    // later lines are not reported as follow-on failures.
    for (; std::getline(expected, want); ++row) {
        ASSERT_LT(row, lines.size()) << "report ends early, expected: " << want;
        ASSERT_EQ(lines[row], want) << "line " << row + 1;
    }
    // Catches a report that runs on past the reference's last line.
    EXPECT_EQ(row, lines.size()) << "report has extra lines";
}

// Test names are the first three characters of each stem, such as P03, so those prefixes must stay
// unique.
INSTANTIATE_TEST_SUITE_P(Reference, ReferenceReport,
                         ::testing::Values(ReferenceCase{"P03_case1_m1_grate3", 1},
                                           ReferenceCase{"P05_crest_m1_grate5", 1},
                                           ReferenceCase{"P06_case5_m1_grate6_tcconst", 1},
                                           ReferenceCase{"P08_twocrest_m1_slot9", 1},
                                           ReferenceCase{"P10_sag_m2_rm1_comb12_13", 1},
                                           ReferenceCase{"P13_sag_m1_kw_comb17", 1},
                                           ReferenceCase{"P15_sag_m1_metric_uo2", 1},
                                           ReferenceCase{"P17_sag_pm3_fitted_m1", 1},
                                           ReferenceCase{"P19_flat_sag_m1_scupper7", 2},
                                           ReferenceCase{"P25_sag_m3_answers", 1}),
                         [](const auto& tp) { return std::string(tp.param.name).substr(0, 3); });

}  // namespace
}  // namespace vorla
