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

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> v;
    std::istringstream s(text);
    for (std::string w; s >> w;) v.push_back(w);
    return v;
}

TEST(CalcCli, CloggingOptions) {
    const std::string gutter = "calc inlet --S 0.01 --Sx 0.02 --Wg 2 --Sw 0.08 --n 0.016 --Q 3 ";
    const std::string sump = "calc sump --Sx 0.02 --Wg 2 --Sw 0.08 ";
    const struct {
        std::string clogged, clean;
    } same[] = {
        // The inlet's own opening: grate length, Lc, slot length.
        {gutter + "--type 4 --L 3 --W 2 --Lc 0 --Hc 0 --clog 0.5", gutter + "--type 4 --L 1.5 --W 2 --Lc 0 --Hc 0"},
        {gutter + "--type 14 --L 3 --W 2 --Lc 3 --Hc 0.5 --clog 0.5", gutter + "--type 14 --L 1.5 --W 2 --Lc 3 --Hc 0.5"},
        {gutter + "--type 8 --L 0 --W 0 --Lc 10 --Hc 0.5 --clog 0.3", gutter + "--type 8 --L 0 --W 0 --Lc 7 --Hc 0.5"},
        {gutter + "--type 9 --L 20 --W 0.15 --Lc 0 --Hc 0 --clog 0.25", gutter + "--type 9 --L 15 --W 0.15 --Lc 0 --Hc 0"},
        {gutter + "--type 4 --L 3 --W 2 --Lc 0 --Hc 0 --clog 0", gutter + "--type 4 --L 3 --W 2 --Lc 0 --Hc 0"},
        // A curb opening or slot in the sump over its length.
        {sump + "--type 8 --L 0 --W 0 --Lc 10 --Hc 0.5 --T 8 --clog-curb 0.3", sump + "--type 8 --L 0 --W 0 --Lc 7 --Hc 0.5 --T 8"},
        {sump + "--type 9 --L 20 --W 0.15 --Lc 0 --Hc 0 --Q 2 --clog-curb 0.5 --clog-grate 0.9",
         sump + "--type 9 --L 10 --W 0.15 --Lc 0 --Hc 0 --Q 2"},
        // A curb opening takes no grate fraction, a grate no curb fraction.
        {sump + "--type 8 --L 0 --W 0 --Lc 10 --Hc 0.5 --T 8 --clog-grate 0.5", sump + "--type 8 --L 0 --W 0 --Lc 10 --Hc 0.5 --T 8"},
        {sump + "--type 3 --L 3 --W 2 --Lc 0 --Hc 0 --T 8 --clog-curb 0.5", sump + "--type 3 --L 3 --W 2 --Lc 0 --Hc 0 --T 8"},
    };
    for (const auto& c : same) {
        SCOPED_TRACE(c.clogged);
        const CliResult a = RunCli(Words(c.clogged));
        const CliResult b = RunCli(Words(c.clean));
        ASSERT_EQ(a.status, 0) << a.err;
        EXPECT_EQ(a.out, b.out);
    }
    // A sump grate clogged from the curb takes less, as does a metric one.
    for (const std::string metric : {"", " --metric"}) {
        const std::string grate = sump + "--type 3 --L 3 --W 2 --Lc 0 --Hc 0 --T 2" + metric;
        EXPECT_LT(LastValue(RunCli(Words(grate + " --clog-grate 0.5")).out), LastValue(RunCli(Words(grate)).out));
    }

    const struct {
        std::string args;
        int status;
        std::string err;
    } refused[] = {
        {gutter + "--type 4 --L 3 --W 2 --Lc 0 --Hc 0 --clog 0.95", 1, "Input data error\n"},
        {gutter + "--type 8 --L 0 --W 0 --Lc 10 --Hc 0.5 --clog -0.1", 1, "Input data error\n"},
        {gutter + "--type 8 --L 0 --W 0 --Lc 10 --Hc 0.5 --clog 0.9", 0, ""},
        {gutter + "--type 8 --L 0 --W 0 --Lc 10 --Hc 0.5 --clog half", 2, ""},
        {sump + "--type 3 --L 3 --W 2 --Lc 0 --Hc 0 --T 8 --clog-grate 1.5", 1,
         "Input clogging for the sump grate of 1.5 is out of range 0 to 0.9\n"},
        {sump + "--type 8 --L 0 --W 0 --Lc 10 --Hc 0.5 --T 8 --clog-curb 1.5", 1,
         "Input clogging for the sump curb opening of 1.5 is out of range 0 to 0.9\n"},
        {sump + "--type 8 --L 0 --W 0 --Lc 10 --Hc 0.5 --T 8 --clog-curb 0.9 --clog-grate 0", 0, ""},
        {sump + "--type 8 --L 0 --W 0 --Lc 10 --Hc 0.5 --T 8 --clog-curb", 2, ""},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.args);
        const CliResult r = RunCli(Words(c.args));
        EXPECT_EQ(r.status, c.status);
        if (c.status == 2)
            EXPECT_FALSE(r.err.empty());
        else
            EXPECT_EQ(r.err, c.err);
    }
}

// HEC-22 4th ed. (2024) Example 7.5: a P-1-7/8-4 grate 2 ft wide and 6 ft long
// in a sag, Sx = Sw = 0.05, Q = 6.71 cfs, 50 percent clogged from the curb.
// The manual finds a mean depth over the grate of 0.43 ft, a depth at the
// curb of 0.43 + 0.05 x 1 = 0.48 ft and so a spread of about 9.60 ft. Our
// method gives 10.42 ft: its grate weir takes the outer edge at the depth
// of the water there, where the manual takes the mean depth over the grate
// for the whole perimeter. The difference is the method's, not the
// clogging's: clean, our 8.96 ft stands against the manual's 8.37 ft.
TEST(CalcCli, HecExample75GrateHalfCloggedInASag) {
    const std::string args = "calc sump --type 2 --L 6 --W 2 --Lc 0 --Hc 0 --Sx 0.05 --Wg 0 --Sw 0.05 --Q 6.71";
    const CliResult clogged = RunCli(Words(args + " --clog-grate 0.5"));
    const CliResult clean = RunCli(Words(args));
    ASSERT_EQ(clogged.status, 0) << clogged.err;
    const double T = LineValue(clogged.out, "Spread at sump inlet");
    const double T0 = LineValue(clean.out, "Spread at sump inlet");
    EXPECT_NEAR(T, 10.42, 0.005);
    EXPECT_NEAR(T0, 8.96, 0.005);
    const double published = (0.43 + 0.05 * 1) / 0.05;  // 9.60 ft
    EXPECT_NEAR(T - published, 0.82, 0.01);
    EXPECT_NEAR(T0 - 8.37, 0.59, 0.01);
}

}  // namespace
}  // namespace vorla
