// The design service: a project as read in, its designed copy, report lines,
// warnings and error out; two designs at once on two threads.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../TestSupport.h"
#include "design/DesignService.h"
#include "engine/ScriptedAsker.h"
#include "model/ProjectFile.h"
#include "report/ResultsJson.h"

namespace vorla {
namespace {

namespace fs = std::filesystem;

// Each random-run case keeps its project, stored report, stored stderr and optional answers file
// under one base name in this folder.
const fs::path kRandom = fs::path(VORLA_TEST_DATA) / "random";
const std::string kStamp = "2000-01-01 00:00:00";

// Returns a pointer so that two threads can share one record, or each use their own.
std::unique_ptr<Project> Read(const std::string& name) {
    auto p = std::make_unique<Project>();
    ReadProjectFile((kRandom / (name + ".dat")).string(), *p);
    return p;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

// Gives the warning texts only, one per line, in the shape of the stored stderr files.
std::string WarningLines(const DesignResult& r) {
    std::string text;
    for (const DesignWarning& w : r.warnings) text += w.text + '\n';
    return text;
}

// Everything a design gives, as one text to compare.
std::string Outcome(const DesignResult& r) {
    // The abort flag, the error (or "-"), the report, each warning with its station (or "-") and
    // each error box are folded into one string. A successful run adds its results JSON. Two runs
    // then compare with a single equality.
    std::ostringstream out;
    out << "aborted " << r.aborted << "\nerror " << r.error.value_or("-") << "\n" << Joined(r.reportLines);
    for (const DesignWarning& w : r.warnings)
        out << w.text << " @ " << (w.station ? std::to_string(*w.station) : "-") << '\n';
    for (const std::string& text : r.errorBoxes) out << "error box " << text << '\n';
    // Only a run that returned a project and succeeded has JSON to dump; failed or aborted runs
    // compare on the other parts.
    if (r.project && r.Succeeded()) {
        std::vector<std::string> texts;
        for (const DesignWarning& w : r.warnings) texts.push_back(w.text);
        out << ResultsToJson(*r.project, texts).dump(1);
    }
    return out.str();
}

// A run of one reference project, with its answers file when it has one.
struct Case {
    const char* name;
    int runCase;
    // Set when the case replays `<name>.answers.json` through a scripted asker.
    bool answered;
};

DesignResult Design(const Case& c, const Project& inputs) {
    // A fresh asker for each call means each repeated or concurrent design replays the answers
    // from the start. It outlives DesignProject, since the request only holds its raw pointer;
    // without answers the pointer stays null.
    std::unique_ptr<ScriptedAsker> asker;
    if (c.answered)
        asker = std::make_unique<ScriptedAsker>(
            ScriptedAsker::FromFile((kRandom / (std::string(c.name) + ".answers.json")).string()));
    DesignRequest request;
    request.inputs = &inputs;
    request.runCase = c.runCase;
    request.asker = asker.get();
    request.timeStamp = kStamp;
    return DesignProject(request);
}

TEST(DesignService, ReportAndWarningsOfReferenceRuns) {
    // Runs without questions: the report is the reference report, and the
    // warnings are what the reference run wrote on standard error.
    for (const Case c : {Case{"rp-s7001-0020-twocrest", kRunPavement, false},
                         Case{"rp-s7001-0001-oneway", kRunPavement, false},
                         Case{"rpflat-s7002-0001-oneway", kRunFlatBridge, false}}) {
        SCOPED_TRACE(c.name);
        const auto inputs = Read(c.name);
        // A run without questions must reproduce the stored report exactly, and its warnings must
        // be the stored stderr text line for line.
        const DesignResult r = Design(c, *inputs);
        ASSERT_TRUE(r.Succeeded()) << r.error.value_or("aborted");
        EXPECT_EQ(Joined(r.reportLines), test::Slurp(kRandom / (std::string(c.name) + ".report.txt")));
        EXPECT_EQ(WarningLines(r), test::Slurp(kRandom / (std::string(c.name) + ".stderr.txt")));
        ASSERT_TRUE(r.project);
        // The designed copy records the run case it was designed with.
        EXPECT_EQ(r.project->RunCase, c.runCase);
    }
}

TEST(DesignService, SpreadJumpWarningsCarryTheirStation) {
    const auto inputs = Read("rp-s7001-0020-twocrest");
    // This run gives exactly four warnings. Each names station 20+43.35 in its text and carries
    // 2043.35 feet as a number, to within half a hundredth.
    const DesignResult r = Design({"rp-s7001-0020-twocrest", kRunPavement, false}, *inputs);
    ASSERT_EQ(r.warnings.size(), 4u);
    for (const DesignWarning& w : r.warnings) {
        EXPECT_NE(w.text.find("at station 20+43.35"), std::string::npos) << w.text;
        ASSERT_TRUE(w.station.has_value());
        EXPECT_NEAR(*w.station, 2043.35, 0.005);  // feet, as the report's station
    }
}

TEST(DesignService, ErrorsAbortsAndUnansweredQuestions) {
    {
        // The run's own error: returned, not raised, and no report.
        const auto inputs = Read("rp-s7001-0055-sag");
        const DesignResult r = Design({"rp-s7001-0055-sag", kRunPavement, false}, *inputs);
        // The expected message is kept exactly as the run produces it.
        EXPECT_EQ(r.error, std::optional<std::string>("iterration not converge in FindSumpSpread"));
        EXPECT_FALSE(r.aborted);
        EXPECT_TRUE(r.reportLines.empty());
    }
    {
        // The answers end the run: aborted, no error, no report.
        const auto inputs = Read("rp-s7001-0008-sag-m3");
        // The scripted answers stop this run, so it comes back aborted, with neither an error nor
        // a report.
        const DesignResult r = Design({"rp-s7001-0008-sag-m3", kRunPavement, true}, *inputs);
        EXPECT_TRUE(r.aborted);
        EXPECT_FALSE(r.error.has_value());
        EXPECT_TRUE(r.reportLines.empty());
    }
    {
        // A run that asks, with no one to answer: the caller's message is the error.
        const auto inputs = Read("rp-s7001-0020-twocrest-m3");
        // This request has no asker and leaves the run case at its default. The run asks a
        // question, and the request's unansweredMessage becomes the returned error.
        DesignRequest request;
        request.inputs = inputs.get();
        request.unansweredMessage = "give answers";
        const DesignResult r = DesignProject(request);
        EXPECT_EQ(r.error, std::optional<std::string>("give answers"));
        EXPECT_TRUE(r.reportLines.empty());
    }
    {
        // The inputs are copied, never changed.
        const auto inputs = Read("rp-s7001-0020-twocrest");
        // The JSON dump and two fields match before and after the design, which shows the design
        // worked on a copy of the inputs.
        const Project before = *inputs;
        (void)Design({"rp-s7001-0020-twocrest", kRunPavement, false}, *inputs);
        EXPECT_EQ(ResultsToJson(*inputs).dump(), ResultsToJson(before).dump());
        EXPECT_EQ(inputs->InletCount, before.InletCount);
        EXPECT_EQ(inputs->RunCase, before.RunCase);
    }
    // A request with no inputs still returns an error rather than throwing.
    const DesignResult none = DesignProject(DesignRequest{});
    EXPECT_TRUE(none.error.has_value());
}

TEST(DesignService, AnAskerGetsEveryBoxAndTheServiceKeepsTheWarnings) {
    const Case c{"rp-s7001-0020-twocrest-m3", kRunPavement, true};
    const auto inputs = Read(c.name);
    // The test keeps the asker itself so that it can read what was shown afterwards.
    ScriptedAsker asker = ScriptedAsker::FromFile((kRandom / (std::string(c.name) + ".answers.json")).string());
    DesignRequest request;
    request.inputs = inputs.get();
    request.asker = &asker;
    request.timeStamp = kStamp;
    const DesignResult r = DesignProject(request);
    ASSERT_TRUE(r.Succeeded()) << r.error.value_or("aborted");
    EXPECT_EQ(Joined(r.reportLines), test::Slurp(kRandom / (std::string(c.name) + ".report.txt")));
    std::string shown;
    for (const std::string& text : asker.Warnings()) shown += text + '\n';
    // The result's warnings must be, in order, the texts handed to the asker as warnings, and
    // every scripted answer must be used up.
    EXPECT_EQ(WarningLines(r), shown);
    EXPECT_EQ(asker.Remaining(), 0u);
}

TEST(DesignService, TwoDesignsOnTwoThreadsAtOnceGiveTheSameResults) {
    // Pairs that differ in run kind, asker and warnings.
    const Case pairs[][2] = {
        {{"rp-s7001-0020-twocrest", kRunPavement, false}, {"rpflat-s7002-0001-oneway", kRunFlatBridge, false}},
        {{"rp-s7001-0020-twocrest-m3", kRunPavement, true}, {"rpflat-s7002-0001-oneway-m3", kRunFlatBridge, true}},
        {{"rp-s7001-0001-oneway-m3", kRunPavement, true}, {"rp-s7001-0055-sag", kRunPavement, false}},
        {{"rp-s7001-0020-twocrest", kRunPavement, false}, {"rp-s7001-0020-twocrest", kRunPavement, false}},
    };
    constexpr int kRounds = 10;
    for (const auto& pair : pairs) {
        SCOPED_TRACE(std::string(pair[0].name) + " with " + pair[1].name);
        const auto first = Read(pair[0].name);
        // The same project twice: both threads design from one inputs record.
        const auto own = std::string(pair[0].name) == pair[1].name ? nullptr : Read(pair[1].name);
        const Project* second = own ? own.get() : first.get();
        const std::string alone[2] = {Outcome(Design(pair[0], *first)), Outcome(Design(pair[1], *second))};
        // Each thread pushes only to its own vector, and the vectors are read only after both
        // joins.
        std::vector<std::string> together[2];
        // Each thread with its own asker.
        std::thread a([&] {
            for (int k = 0; k < kRounds; ++k) together[0].push_back(Outcome(Design(pair[0], *first)));
        });
        std::thread b([&] {
            for (int k = 0; k < kRounds; ++k) together[1].push_back(Outcome(Design(pair[1], *second)));
        });
        a.join();
        b.join();
        for (int t = 0; t < 2; ++t)
            for (const std::string& outcome : together[t]) EXPECT_EQ(outcome, alone[t]);
    }
}

}  // namespace
}  // namespace vorla
