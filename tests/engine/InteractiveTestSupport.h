// Shared by the tests of the given, one-by-one and flat bridge methods: running
// a project file with scripted answers and comparing its results with a
// reference results file.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/RunDesign.h"
#include "engine/ScriptedAsker.h"
#include "model/Project.h"
#include "model/ProjectFile.h"
#include "report/ResultsJson.h"

namespace vorla::test {

inline std::string InteractiveData(const std::string& name) {
    return std::string(VORLA_TEST_DATA) + "/interactive/" + name;
}

// Reads a project of tests/data/interactive, converted for a run.
inline std::unique_ptr<Project> LoadInteractive(const std::string& name) {
    auto p = std::make_unique<Project>();
    ReadProjectFile(InteractiveData(name), *p);
    ConvertForRun(*p);
    return p;
}

inline nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// Every value of `expected` must be found in `actual` (numbers within 1e-9
// relative); `where` names the path in the failure message.
inline void ExpectJsonMatches(const nlohmann::json& expected, const nlohmann::json& actual,
                              const std::string& where = "") {
    if (expected.is_object()) {
        ASSERT_TRUE(actual.is_object()) << where;
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            ASSERT_TRUE(actual.contains(it.key())) << where << "/" << it.key();
            ExpectJsonMatches(it.value(), actual[it.key()], where + "/" + it.key());
        }
    } else if (expected.is_array()) {
        ASSERT_TRUE(actual.is_array()) << where;
        ASSERT_EQ(expected.size(), actual.size()) << where;
        for (std::size_t i = 0; i < expected.size(); ++i)
            ExpectJsonMatches(expected[i], actual[i], where + "/" + std::to_string(i));
    } else if (expected.is_number()) {
        ASSERT_TRUE(actual.is_number()) << where;
        const double e = expected.get<double>();
        const double a = actual.get<double>();
        EXPECT_LE(std::fabs(a - e), 1e-9 * std::fmax(1.0, std::fabs(e))) << where << ": " << a << " vs " << e;
    } else {
        EXPECT_EQ(expected, actual) << where;
    }
}

// Runs NAME.dat (with NAME.answers.json when `answers`) and compares the
// results with NAME.results.json.
inline void ExpectReferenceResults(const std::string& name, int runCase, bool answers) {
    auto p = LoadInteractive(name + ".dat");
    ScriptedAsker asker = answers ? ScriptedAsker::FromFile(InteractiveData(name + ".answers.json"))
                                  : ScriptedAsker(nlohmann::json::array());
    RunDesign(*p, runCase, asker);
    ASSERT_EQ(p->RunError, 0);
    EXPECT_EQ(asker.Remaining(), 0u) << "answers left unused";
    const nlohmann::json expected = ReadJson(InteractiveData(name + ".results.json"));
    const nlohmann::json actual = nlohmann::json::parse(ResultsToJson(*p, asker.Warnings()).dump());
    ExpectJsonMatches(expected, actual, name);
}

}  // namespace vorla::test
