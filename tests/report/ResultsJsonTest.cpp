// The results JSON: the layout of the reference results (keys, order, types)
// at full double precision, and the curves' own turning points.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ReportFixtures.h"
#include "model/Error.h"
#include "report/ResultsJson.h"

namespace vorla {
namespace {

// Collects an object's keys as they are stored; `ordered_json` keeps insertion order, so comparing
// two such lists checks the order of the keys as well as which keys there are.
std::vector<std::string> Keys(const nlohmann::ordered_json& j) {
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    return keys;
}

// Numbers agree to 1e-9 relative; everything else exactly.
void ExpectJsonNear(const nlohmann::ordered_json& expected, const nlohmann::ordered_json& actual,
                    const std::string& path) {
    // Both integers and floating values count as numbers here, so 3 and 3.0 match. The 1e-300 term
    // lets two zeros pass, since 0 ≤ 1e-300. Example: e = 100 and a = 100.00000005 differ by 5e-8,
    // which is under 1e-9 × 100.00000005 ≈ 1e-7, so they pass.
    if (expected.is_number() && actual.is_number()) {
        const double e = expected.get<double>(), a = actual.get<double>();
        EXPECT_LE(std::fabs(e - a), 1e-9 * std::max(std::fabs(e), std::fabs(a)) + 1e-300)
            << path << ": " << e << " vs " << a;
    } else if (expected.is_object() && actual.is_object()) {
        // Only the expected keys are walked here; extra or reordered keys in the written object
        // are caught by the separate `Keys` comparisons in the test.
        for (auto it = expected.begin(); it != expected.end(); ++it)
            ExpectJsonNear(it.value(), actual[it.key()], path + "/" + it.key());
    } else if (expected.is_array() && actual.is_array() && expected.size() == actual.size()) {
        for (std::size_t i = 0; i < expected.size(); ++i)
            ExpectJsonNear(expected[i], actual[i], path + "[" + std::to_string(i) + "]");
    } else {
        EXPECT_EQ(expected, actual) << path;
    }
}

// The parameter is a reference case name; it chooses both the design run and the expected
// `.results.json` file.
class ReferenceJson : public ::testing::TestWithParam<const char*> {};

// The results of a real design run, written and read back: the reference
// layout (keys in order) and the independently computed values.
TEST_P(ReferenceJson, WritesTheReferenceLayoutAndValues) {
    const std::string name = GetParam();
    // `rfind(prefix, 0) == 0` is a prefix test, so only cases whose names begin with "P19" are
    // designed with 2 as the second argument; all others use 1.
    const Project p = test::DesignReferenceCase(name, name.rfind("P19", 0) == 0 ? 2 : 1);
    std::ostringstream out;
    WriteResultsJson(out, p);
    const auto written = nlohmann::ordered_json::parse(out.str());
    auto expected = nlohmann::ordered_json::parse(test::ReadText(test::ReportData(name + ".results.json")));
    // Erasing a key that is absent does nothing, so this is harmless for files that lack the
    // trace.
    expected.erase("twocrest_jumps");  // a trace of the independent computation, not a result

    // Layout is checked level by level (top level, then each inlet, then each curve). The size
    // ASSERTs stop the test before a loop would index past the shorter list.
    EXPECT_EQ(Keys(written), Keys(expected));
    ASSERT_EQ(written["inlets"].size(), expected["inlets"].size());
    for (std::size_t k = 0; k < written["inlets"].size(); ++k) {
        EXPECT_EQ(Keys(written["inlets"][k]), Keys(expected["inlets"][k]));
    }
    ASSERT_EQ(written["curves"].size(), expected["curves"].size());
    for (std::size_t v = 0; v < written["curves"].size(); ++v) {
        EXPECT_EQ(Keys(written["curves"][v]), Keys(expected["curves"][v]));
    }
    // The values are compared last, over the whole tree, with the case name as the root of every
    // reported path.
    ExpectJsonNear(expected, written, name);
}

// Each instance is named by the first three characters of its case (for example "P03"), so these
// prefixes must stay unique within the list.
INSTANTIATE_TEST_SUITE_P(Reference, ReferenceJson,
                         ::testing::Values("P03_case1_m1_grate3", "P05_crest_m1_grate5",
                                           "P06_case5_m1_grate6_tcconst", "P08_twocrest_m1_slot9",
                                           "P10_sag_m2_rm1_comb12_13", "P13_sag_m1_kw_comb17",
                                           "P15_sag_m1_metric_uo2", "P17_sag_pm3_fitted_m1",
                                           "P19_flat_sag_m1_scupper7", "P25_sag_m3_answers"),
                         [](const auto& tp) { return std::string(tp.param).substr(0, 3); });

// Lists are indexed from 1. The written vertex must come from `CurveTurnStation` and
// `CurveTurnElevation`, not from `VertexStation[1]`, which is set to 1000 here so a wrong source
// would show.
TEST(ResultsJson, CurvesShowTheirTurningPointsNotTheSideStarts) {
    Project p;
    p.CurveCount = 1;
    p.CurveKind[1] = 1;
    p.CurveTurnStation[1] = 2669.5652173913045;
    p.CurveTurnElevation[1] = 121.52173913043478;
    p.VertexStation[1] = 1000;  // the side start the classification wrote
    p.InletCount = 1;
    // 0.1 + 0.2 is 0.30000000000000004 as a double; only 17 significant digits round-trip it, so
    // finding that text in the output shows that full precision is written.
    p.InletStation[1] = 0.1 + 0.2;  // needs all seventeen digits
    const auto j = ResultsToJson(p, {"WARNING: a warning"});
    EXPECT_EQ(j["curves"][0]["VertexStation"].get<double>(), 2669.5652173913045);
    EXPECT_EQ(j["curves"][0]["VertexElevation"].get<double>(), 121.52173913043478);
    // A curve of kind 1 set up this way carries no fitted-curve coefficient key.
    EXPECT_FALSE(j["curves"][0].contains("CurveFitA0"));
    EXPECT_EQ(j["warnings"], nlohmann::ordered_json::array({"WARNING: a warning"}));

    std::ostringstream out;
    WriteResultsJson(out, p);
    EXPECT_NE(out.str().find("0.30000000000000004"), std::string::npos);
}

// An inlet count of 101, a negative inlet count and a curve count of 101 must each throw `Error`.
// `InletCount` is reset to 0 before the curve check so that only the curve count is out of range.
TEST(ResultsJson, CountsBeyondTheListsAreRefused) {
    Project p;
    p.InletCount = 101;
    EXPECT_THROW(ResultsToJson(p), Error);
    p.InletCount = -1;
    EXPECT_THROW(ResultsToJson(p), Error);
    p.InletCount = 0;
    p.CurveCount = 101;
    EXPECT_THROW(ResultsToJson(p), Error);
}

}  // namespace
}  // namespace vorla
