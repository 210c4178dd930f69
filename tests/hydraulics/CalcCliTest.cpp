// vorla-cli calc: exact output of the reference cases and the published
// worked examples, run through the built program.
#include <gtest/gtest.h>

#include "../TestSupport.h"
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace vorla {
namespace {

namespace fs = std::filesystem;

using test::CliResult;
using test::RunCli;

nlohmann::json LoadJson(const char* name) {
    std::ifstream in(fs::path(VORLA_TEST_DATA) / "hydraulics" / name);
    return nlohmann::json::parse(in);
}

std::string Joined(const std::vector<std::string>& args) {
    std::string s;
    for (const auto& a : args) s += a + " ";
    return s;
}

TEST(CalcCli, ReferenceCases) {
    const nlohmann::json cases = LoadJson("calc-cases.json");
    ASSERT_FALSE(cases.empty());
    for (const auto& c : cases) {
        const auto args = c.at("args").get<std::vector<std::string>>();
        const CliResult r = RunCli(args);
        SCOPED_TRACE(Joined(args));
        EXPECT_EQ(r.status, c.at("exit").get<int>());
        EXPECT_EQ(r.out, c.at("stdout").get<std::string>());
        if (c.value("stderr_any", false))
            EXPECT_FALSE(r.err.empty());
        else
            EXPECT_EQ(r.err, c.at("stderr").get<std::string>());
    }
}

// The value of the output line "Caption: value" that the command prints last.
double LastValue(const std::string& out) {
    const auto colon = out.rfind(": ");
    return std::stod(out.substr(colon + 2));
}

// The value of the output line `caption`: value.
double LineValue(const std::string& out, const std::string& caption) {
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(caption + ": ", 0) == 0) return std::stod(line.substr(caption.size() + 2));
    ADD_FAILURE() << "no line " << caption << " in " << out;
    return NAN;
}

TEST(CalcCli, PublishedWorkedExamples) {
    const nlohmann::json examples = LoadJson("hec-examples.json");
    for (const auto& e : examples.at("mapped")) {
        const auto args = e.at("args").get<std::vector<std::string>>();
        SCOPED_TRACE(e.at("id").get<std::string>());
        const CliResult r = RunCli(args);
        ASSERT_EQ(r.status, 0) << r.err;
        // spread: the spread line; inlet: the ratio; sump: its one line.
        const std::string command = args.at(1);
        const double ours = command == "spread"  ? LineValue(r.out, "Spread")
                            : command == "inlet" ? LineValue(r.out, "Interception Ratio")
                                                 : LastValue(r.out);
        const double expected = e.at("expected_value").get<double>();
        const double published = e.at("published").get<double>();
        // Our method's value as printed (four decimals).
        EXPECT_NEAR(ours, expected, 0.5e-4);
        if (e.at("within_tolerance").get<bool>()) {
            const double band = std::max(e.at("tolerance").get<double>() * std::fabs(published),
                                         e.at("print_band").get<double>());
            EXPECT_LE(std::fabs(ours - published), band);
        }
    }
}

TEST(CalcCli, MessagesAndUsage) {
    const std::vector<std::string> inlet = {"calc", "inlet", "--S", "0.01", "--Sx", "0.02",
                                            "--Wg", "2", "--Sw", "0.08", "--n", "0.016"};
    auto with = [](std::vector<std::string> base, std::initializer_list<std::string> more) {
        base.insert(base.end(), more);
        return base;
    };
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out, err;
    };
    const std::string sumpBase = "calc sump --L 3 --W 2 --Lc 0 --Hc 0 --Sx 0.02 --Wg 2 --Sw 0.08";
    auto sump = [&](const std::string& rest) {
        std::vector<std::string> v;
        std::istringstream s(sumpBase + " " + rest);
        for (std::string w; s >> w;) v.push_back(w);
        return v;
    };
    const std::vector<Case> cases = {
        // A type outside the catalogue is refused even with no flow.
        {with(inlet, {"--Q", "0", "--type", "10", "--L", "2", "--W", "2", "--Lc", "0", "--Hc", "0"}),
         1, "", "Input data error\n"},
        {with(inlet, {"--Q", "1", "--type", "18", "--L", "2", "--W", "2", "--Lc", "0", "--Hc", "0"}),
         1, "", "Input data error\n"},
        // No flow, a catalogue type: everything intercepted.
        {with(inlet, {"--Q", "0", "--type", "8", "--L", "0", "--W", "0", "--Lc", "2", "--Hc", "0.25"}),
         0, "Spread: 0\nInterception Ratio: 1\n", ""},
        // Combination 11 with any curb opening is its grate 1.
        {with(inlet, {"--Q", "3", "--type", "11", "--L", "2", "--W", "2", "--Lc", "9", "--Hc", "3"}),
         0, RunCli(with(inlet, {"--Q", "3", "--type", "1", "--L", "2", "--W", "2", "--Lc", "0",
                                "--Hc", "0"})).out, ""},
        {with(inlet, {"--Q", "1", "--type", "7.5", "--L", "2", "--W", "2", "--Lc", "0", "--Hc", "0"}),
         2, "", ""},
        {with(inlet, {"--Q", "1", "--type", "7", "--L", "2", "--W", "2", "--Lc", "0"}), 2, "", ""},
        {{"calc", "spread", "--S", "0.01", "--Sx", "0.02", "--Wg", "0", "--Sw", "0.02", "--n",
          "0.016", "--Q", "1,5"}, 2, "", ""},
        // Metric discharge of 0.02832 cms is 1 cfs: 7.2083 ft of spread.
        {{"calc", "spread", "--S", "0.01", "--Sx", "0.02", "--Wg", "0", "--Sw", "0.02", "--n",
          "0.016", "--Q", "0.02832", "--metric"},
         0, "Spread: 2.1971\nFlow depth at curb: 0.0439\n", ""},
        {sump("--type 10 --T 5"), 1, "", "Illegal inlet type ID: use 1 to 9 or 11 to 17\n"},
        {sump("--type 1 --T 5 --Q 1"), 2, "", ""},
        {sump("--type 1"), 2, "", ""},
        {{"calc"}, 2, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, c.out);
        if (c.status == 2)
            EXPECT_FALSE(r.err.empty());
        else
            EXPECT_EQ(r.err, c.err);
    }
}

TEST(CalcCli, SumpSpreadAndCapacityAgree) {
    // The spread found for a flow gives that flow back as capacity (metric too).
    for (const std::string metric : {"", "--metric"}) {
        std::vector<std::string> base = {"calc", "sump", "--type", "12", "--L", "2", "--W", "2",
                                         "--Lc", "3", "--Hc", "0.5", "--Sx", "0.02", "--Wg", "2",
                                         "--Sw", "0.08"};
        if (!metric.empty()) base.push_back(metric);
        auto spreadArgs = base;
        spreadArgs.insert(spreadArgs.end(), {"--Q", "2.5"});
        const CliResult spread = RunCli(spreadArgs);
        ASSERT_EQ(spread.status, 0) << spread.err;
        ASSERT_EQ(spread.out.rfind("Spread at sump inlet: ", 0), 0u) << spread.out;
        auto capacityArgs = base;
        capacityArgs.insert(capacityArgs.end(), {"--T", std::to_string(LastValue(spread.out))});
        const CliResult capacity = RunCli(capacityArgs);
        ASSERT_EQ(capacity.status, 0) << capacity.err;
        EXPECT_NEAR(LastValue(capacity.out), 2.5, 0.01) << metric;
    }
}

}  // namespace
}  // namespace vorla
