// The verification rule and report, without the command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calc/Verification.h"

namespace vorla {
namespace {

// Each row's allowance is the larger of tolerance times the published value and the print band.
// For example, 1.8025 against 1.7 with 0.07 allows 0.119, so its difference of 0.1025 is within,
// while 1.82 differs by 0.12 and is not. A published zero leaves only the band. The 9.05 row must
// count as within even though 9.05 - 9.0 in binary floating point need not come out as exactly
// 0.05.
TEST(Verification, WithinWhenTheDifferenceIsAtMostTheLargerAllowance) {
    struct Case {
        double computed, published, tolerance, band;
        bool within;
    };
    const std::vector<Case> cases = {
        {9.045, 9.0, 0.005, 0.05, true},     // the print band is the larger
        {9.0501, 9.0, 0.005, 0.05, false},
        {8.955, 9.0, 0.005, 0.05, true},     // below as above
        {1.8025, 1.7, 0.07, 0.05, true},     // the tolerance is the larger (0.119)
        {1.82, 1.7, 0.07, 0.05, false},
        {0.4215, 0.422961, 0.02, 0.000755, true},
        {24.5605, 24.7, 0.02, 0.05, true},
        {0.05, 0.0, 0.5, 0.05, true},        // a published zero: only the band
        {0.0501, 0.0, 0.5, 0.05, false},
        {9.05, 9.0, 0.0, 0.05, true},        // exactly the band, in decimal digits
    };
    // Each failing row is reported with its computed and published values, so the bad case can be
    // found.
    for (const Case& c : cases)
        EXPECT_EQ(WithinTolerance(c.computed, c.published, c.tolerance, c.band), c.within)
            << c.computed << " against " << c.published;
}

TEST(Verification, ProgramCasesComputeAndReportEveryCase) {
    // The cases come from the data folder of the source tree, so this test passes only while every
    // case in that file computes and lands within tolerance.
    const VerificationCases cases =
        ReadVerificationCases(std::string(VORLA_SOURCE_DIR) + "/data/" + kVerificationCasesFile);
    const VerificationResult r = RunVerification(cases);
    ASSERT_EQ(r.outcomes.size(), cases.cases.size());
    EXPECT_TRUE(r.AllWithin());
    for (const VerificationOutcome& o : r.outcomes) {
        EXPECT_TRUE(o.computed) << o.input.id << ": " << o.error;
        EXPECT_FALSE(o.text.empty());
    }
    // The report starts with the title line and ends with a count line. With every case within,
    // both counts equal the number of outcomes, and so does the JSON's "within" value.
    const std::vector<std::string> lines = VerificationReportLines(r, "stamp");
    EXPECT_EQ(lines.front(), kVerificationTitle);
    EXPECT_EQ(lines.back(), std::to_string(r.outcomes.size()) + " of " + std::to_string(r.outcomes.size()) +
                                " within tolerance");
    EXPECT_EQ(VerificationReportJson(r, "stamp")["within"], r.outcomes.size());
}

TEST(Verification, TheProgramsFileIsLookedForBesideItThenInShare) {
    // The program's own folder comes first, then share/vorla under that folder's parent; at least
    // these two are expected, in this order.
    const auto c = VerificationCasesCandidates("/opt/vorla/bin");
    ASSERT_GE(c.size(), 2u);
    EXPECT_EQ(c[0], std::filesystem::path("/opt/vorla/bin") / kVerificationCasesFile);
    EXPECT_EQ(c[1], std::filesystem::path("/opt/vorla/share/vorla") / kVerificationCasesFile);
    // Never relative to the working folder.
    for (const auto& p : VerificationCasesCandidates("bin")) EXPECT_TRUE(p.is_absolute()) << p;
}

}  // namespace
}  // namespace vorla
