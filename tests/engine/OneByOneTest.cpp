/*
 * Exercises the design run when the user places inlets one at a time: a scripted asker supplies
 * the answers to the station, satisfied, finish and sump questions. The tests check the text built
 * for each prompt, the error boxes raised by rejected answers, the inlets and counters left in the
 * project, and that Abort or running out of answers ends the run. RecordingAsker wraps
 * ScriptedAsker and keeps each question in order of asking. OneByOneProject loads a project and
 * forces LocationMethod to 3 before RunDesign is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/OneByOne.h"
#include "engine/RunDesign.h"
#include "engine/ScriptedAsker.h"
#include "InteractiveTestSupport.h"
#include "model/Error.h"

namespace vorla {
namespace {

using test::LoadInteractive;

// Answers from a list and keeps every question it was asked.
class RecordingAsker : public ScriptedAsker {
public:
    // The answers arrive as JSON text and are parsed here, so a malformed script fails at
    // construction rather than during the run.
    explicit RecordingAsker(const std::string& answers)
        : ScriptedAsker(nlohmann::json::parse(answers)) {}
    // Each override records the question before delegating, so a question is kept even when the
    // base asker then finds no answer left.
    StationAnswer AskStation(const StationQuestion& q) override {
        stations.push_back(q);
        return ScriptedAsker::AskStation(q);
    }
    bool AskSatisfied(const SatisfiedQuestion& q) override {
        satisfied.push_back(q);
        return ScriptedAsker::AskSatisfied(q);
    }
    bool AskFinish(const FinishQuestion& q) override {
        finish.push_back(q);
        return ScriptedAsker::AskFinish(q);
    }
    bool AskSumpResults(const SumpResultsQuestion& q) override {
        sump.push_back(q);
        return ScriptedAsker::AskSumpResults(q);
    }
    // One list per question kind, in order of asking; the sump inlet's dialog is a station
    // question too, so it lands in `stations`.
    std::vector<StationQuestion> stations;
    std::vector<SatisfiedQuestion> satisfied;
    std::vector<FinishQuestion> finish;
    std::vector<SumpResultsQuestion> sump;
};

// Set after LoadInteractive, which has already run ConvertForRun, so this value overrides whatever
// the file gave.
std::unique_ptr<Project> OneByOneProject(const std::string& file) {
    auto p = LoadInteractive(file);
    p->LocationMethod = 3;
    return p;
}

TEST(OneByOne, SagAnsweredFromAFileMatchesTheReference) {
    test::ExpectReferenceResults("P25_sag_m3_answers", kRunPavement, true);
}

TEST(OneByOne, BuildsEveryQuestionText) {
    auto p = LoadInteractive("P25_sag_m3_answers.dat");
    // The answers file is read and dumped back to text only because RecordingAsker takes a JSON
    // string.
    RecordingAsker asker(test::ReadJson(test::InteractiveData("P25_sag_m3_answers.answers.json")).dump());
    RunDesign(*p, kRunPavement, asker);
    ASSERT_EQ(p->RunError, 0);

    // Eleven station questions, counting the questions shown again after a "No" and the two sump
    // inlet questions.
    ASSERT_EQ(asker.stations.size(), 11u);
    const StationQuestion& first = asker.stations[0];
    EXPECT_TRUE(first.onGrade);
    EXPECT_EQ(first.label, "Left Inlet No. 1 Station: ");
    // The range runs from the left end of the sag side to its low point at 2500.
    EXPECT_EQ(first.rangeText, "Input station between 1000 and 2500");
    EXPECT_EQ(first.spreadText.rfind("Current spread at lowest point is ", 0), 0u);
    EXPECT_EQ(first.spreadText.substr(first.spreadText.size() - 3), " ft");
    EXPECT_EQ(first.station, "");
    EXPECT_EQ(first.type, "2");  // the first on-grade inlet's row
    EXPECT_EQ(first.grateLength, "2");
    // Shown again after "No": the rejected station and the type last entered.
    const StationQuestion& retry = asker.stations[2];
    EXPECT_EQ(retry.station, "1600");
    EXPECT_EQ(retry.type, "2");
    // The second left inlet, after the first was accepted at 1620.
    EXPECT_EQ(asker.stations[3].label, "Left Inlet No. 2 Station: ");
    EXPECT_EQ(asker.stations[3].rangeText, "Input station between 1620 and 2500");
    // The right side starts with the type of the first placed inlet.
    const StationQuestion& right = asker.stations[6];
    EXPECT_EQ(right.label, "Right Inlet No. 1 Station: ");
    // On the right side the range is given from the far end down to the low point, so the first
    // number is the larger one.
    EXPECT_EQ(right.rangeText, "Input station between 4000 and 2500");
    EXPECT_EQ(right.type, "2");
    // The sump question: no station, no label, the sump inlet's fields.
    const StationQuestion& sump = asker.stations[9];
    EXPECT_FALSE(sump.onGrade);
    EXPECT_EQ(sump.rangeText, "Sump inlet at station 2500");
    EXPECT_EQ(sump.spreadText, "");
    // Shown again after "No" with the sump inlet last entered.
    EXPECT_EQ(asker.stations[10].type, "8");
    EXPECT_EQ(asker.stations[10].curbLength, "5");

    // One satisfied question follows each accepted station, including the ones answered "No".
    ASSERT_EQ(asker.satisfied.size(), 6u);
    EXPECT_EQ(asker.satisfied[0].station, "Station: 1600.0000");
    EXPECT_EQ(asker.satisfied[0].slope, "Slope: 0.0200 ft/ft");
    EXPECT_EQ(asker.satisfied[1].discharge, "Discharge: 1.8219 cfs");
    EXPECT_EQ(asker.satisfied[1].spread, "Spread: 6.4680 ft");
    EXPECT_EQ(asker.satisfied[1].interception, "Interception: 0.7978");
    ASSERT_EQ(asker.finish.size(), 1u);
    EXPECT_EQ(asker.finish[0].station, "Low point station: 2500.0000");
    EXPECT_EQ(asker.finish[0].note, "Spread at sag point already meet the design criteria");
    ASSERT_EQ(asker.sump.size(), 2u);
    EXPECT_EQ(asker.sump[1].station, "Sump at station: 2500.0000");
    EXPECT_EQ(asker.sump[1].runoff, "Runoff reach sump: 1.9586 cfs");
    EXPECT_EQ(asker.sump[1].capacity, "Sump inlet capacity: 1.4690 cfs");
    EXPECT_EQ(asker.sump[1].spread, "Spread at sump: 9.8267");
    EXPECT_EQ(asker.sump[1].safety, "Safety factor: 0.7501");

    // Messages returns the error boxes in the order they were shown.
    const std::vector<std::string> errors = {
        "Inlet station out of range! Please input again.",
        "Curb opening length much longer than grate. Please input again, or add curb opening upstream"};
    EXPECT_EQ(asker.Messages(), errors);
    // One catalogue row per placed inlet, then the sump inlet's.
    for (int n = 1; n <= p->InletCount; ++n) EXPECT_EQ(p->InletType[n], n);
    EXPECT_EQ(p->TypeID[3], 8);
    EXPECT_EQ(p->CurbLength[3], 6.0);
    EXPECT_EQ(p->SumpType, 6);
    EXPECT_EQ(p->TypeID[6], 13);
    EXPECT_EQ(p->CurbHeight[6], 0.5);
}

TEST(OneByOne, StationRangeTypeAndCurbChecks) {
    // Left side of the sag: from 1000 to 2500, an interval of 1500 ft, so the
    // station may pass the low end by less than 0.001 / 1500 ft.
    auto p = LoadInteractive("P25_sag_m3_answers.dat");
    // Tracing the tolerance of 0.001 / 1500, about 6.7e-7 ft: 2500.000001 passes the low end by
    // 1e-6 and is refused. 2500.0000005 passes it by 5e-7 and is accepted. Type 10 draws the type
    // error. Type 12 with Lc 2.2 and L 2 sits exactly at the 1.1 ratio and is allowed.
    RecordingAsker asker(R"([
        {"q": "station", "button": "ok", "station": 2500.000001},
        {"q": "station", "button": "ok", "station": 1600, "type": 10},
        {"q": "station", "button": "ok", "type": 12, "L": 2, "W": 2, "Lc": 2.2, "Hc": 0.5},
        {"q": "satisfied", "yes": true},
        {"q": "station", "button": "ok", "station": 2500.0000005},
        {"q": "satisfied", "yes": true},
        {"q": "station", "button": "skip"},
        {"q": "station", "button": "skip"},
        {"q": "sump", "button": "skip"},
        {"q": "sump_results", "yes": true}
    ])");
    RunDesign(*p, kRunPavement, asker);
    ASSERT_EQ(p->RunError, 0);
    EXPECT_EQ(asker.Remaining(), 0u);
    const std::vector<std::string> errors = {"Inlet station out of range! Please input again.",
                                             "Illegal inlet type ID: use 1 to 9 or 11 to 17"};
    EXPECT_EQ(asker.Messages(), errors);
    // After an error box the dialog keeps what was typed.
    EXPECT_EQ(asker.stations[2].station, "1600");
    EXPECT_EQ(asker.stations[2].type, "10");
    // Two inlets on the left, and LeftCount is one higher because the side also counts its end.
    EXPECT_EQ(p->InletCount, 2);
    EXPECT_EQ(p->InletStation[1], 1600.0);
    EXPECT_EQ(p->TypeID[1], 12);  // curb opening exactly 1.1 times the grate
    EXPECT_EQ(p->InletStation[2], 2500.0000005);
    EXPECT_EQ(p->LeftCount, 3);
    // Skip on the right side's first question: no inlet, the counter stays 1.
    EXPECT_EQ(p->RightCount, 1);
    // The sump inlet kept with Skip still gets its catalogue row.
    EXPECT_EQ(p->SumpType, 3);
    EXPECT_EQ(p->TypeID[3], p->SumpTypeID);
}

// Each case aborts at a different question. The run ends with RunError 1 and no error thrown, and
// every scripted answer, the Abort included, is consumed.
TEST(OneByOne, AbortEndsTheRunInEveryFamily) {
    struct Case {
        const char* file;
        int runCase;
        const char* answers;
    };
    const Case cases[] = {
        {"P25_sag_m3_answers.dat", kRunPavement, R"([{"q": "station", "button": "abort"}])"},
        {"P25_sag_m3_answers.dat", kRunPavement,
         R"([{"q": "station", "button": "skip"}, {"q": "station", "button": "skip"},
             {"q": "sump", "button": "abort"}])"},
        {"P25_sag_m3_answers.dat", kRunFlatBridge, R"([{"q": "station", "button": "abort"}])"},
        {"crest_given.dat", kRunPavement,
         R"([{"q": "station", "button": "skip"}, {"q": "station", "button": "abort"}])"},
        {"twocrest_given.dat", kRunPavement,
         R"([{"q": "station", "button": "skip"}, {"q": "station", "button": "abort"}])"},
    };
    // OneByOneProject is used here, so each file runs with LocationMethod 3 whatever it stores.
    for (const Case& c : cases) {
        auto p = OneByOneProject(c.file);
        ScriptedAsker asker = ScriptedAsker::FromText(c.answers);
        RunDesign(*p, c.runCase, asker);
        EXPECT_EQ(p->RunError, 1) << c.file << " " << c.answers;
        EXPECT_EQ(asker.Remaining(), 0u) << c.file << " " << c.answers;
    }
}

// Station 3000 lies outside 1000 to 2500, so the station question is asked again. The script is
// then empty, and the asker throws instead of returning.
TEST(OneByOne, AnswersThatRunOutEndTheRun) {
    auto p = OneByOneProject("P25_sag_m3_answers.dat");
    ScriptedAsker asker = ScriptedAsker::FromText(R"([{"q": "station", "button": "ok", "station": 3000}])");
    try {
        RunDesign(*p, kRunPavement, asker);
        FAIL() << "no error raised";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Answers file: no answer left for the station question");
    }
}

// Both prompts of a crest list the crest at 2000 first, then the low end of that side.
TEST(OneByOne, CrestSidesAreNamedAsSeenFromTheRoad) {
    auto p = OneByOneProject("crest_given.dat");
    RecordingAsker asker(R"([{"q": "station", "button": "skip"}, {"q": "station", "button": "skip"}])");
    RunDesign(*p, kRunPavement, asker);
    ASSERT_EQ(p->RunError, 0);
    ASSERT_EQ(asker.stations.size(), 2u);
    // The side before the crest drains toward decreasing stations.
    EXPECT_EQ(asker.stations[0].label, "Left Inlet No. 1 Station: ");
    EXPECT_EQ(asker.stations[0].rangeText, "Input station between 2000 and 1000");
    EXPECT_EQ(asker.stations[1].label, "Right Side Inlet No. 1 Station: ");
    EXPECT_EQ(asker.stations[1].rangeText, "Input station between 2000 and 3000");
    // Neither side got an inlet: each low end drains from the crest.
    const double wholeSide = 5.0 * (24 * 0.9 + 10 * 0.4) * 1000 / 43560;
    EXPECT_NEAR(p->LeftEndQ, wholeSide, 1e-9);
    EXPECT_NEAR(p->RightEndQ, wholeSide, 1e-9);
    EXPECT_EQ(p->InletCount, 0);
}

TEST(OneByOne, ALowEndThatMeetsTheSpreadMayEndTheSide) {
    // Little rain: every low end already meets the design spread.
    struct Case {
        const char* file;
        const char* answers;
        int leftCount, rightCount;
    };
    // The expected counters differ by profile. The one-way grade leaves LeftCount at -1 after the
    // finish answer, while the two-crest profile leaves both counters at 0.
    const Case cases[] = {
        // A one-way grade: the finish question, then the driver's decrement.
        {"oneway_given.dat", R"([{"q": "finish", "yes": true}])", -1, 0},
        // Between two crests no question is asked before an inlet is placed.
        {"twocrest_given.dat", R"([{"q": "sump", "button": "skip"}, {"q": "sump_results", "yes": true}])", 0,
         0},
    };
    for (const Case& c : cases) {
        auto p = OneByOneProject(c.file);
        // Lowering the intensity of the first row after loading is what keeps every low end within
        // the design spread.
        p->InletIntensity[1] = 0.1;
        RecordingAsker asker(c.answers);
        RunDesign(*p, kRunPavement, asker);
        ASSERT_EQ(p->RunError, 0) << c.file;
        EXPECT_EQ(asker.Remaining(), 0u) << c.file;
        EXPECT_EQ(p->InletCount, 0) << c.file;
        EXPECT_EQ(p->LeftCount, c.leftCount) << c.file;
        EXPECT_EQ(p->RightCount, c.rightCount) << c.file;
    }
}

// The first left question is skipped, one right inlet is placed at 3500, and the sump is accepted
// with OK.
TEST(OneByOne, TwoCrestSpreadTextNamesTheSag) {
    auto p = OneByOneProject("twocrest_given.dat");
    RecordingAsker asker(R"([
        {"q": "station", "button": "skip"},
        {"q": "station", "button": "ok", "station": 3500},
        {"q": "satisfied", "yes": true},
        {"q": "station", "button": "skip"},
        {"q": "sump", "button": "ok"},
        {"q": "sump_results", "yes": true}
    ])");
    RunDesign(*p, kRunPavement, asker);
    ASSERT_EQ(p->RunError, 0);
    EXPECT_EQ(asker.Remaining(), 0u);
    // Between two crests the spread text names the sag instead of the lowest point.
    EXPECT_EQ(asker.stations[0].spreadText.rfind("Current spread at sag is ", 0), 0u);
    EXPECT_EQ(asker.stations[1].label, "Right Inlet No. 1 Station: ");
    EXPECT_EQ(p->InletCount, 1);
    // LeftCount stays 1 after the skip, and RightCount 2 counts one inlet plus the side's end.
    EXPECT_EQ(p->LeftCount, 1);
    EXPECT_EQ(p->RightCount, 2);
    // Exact equality is expected because the safety factor is stored as this very quotient.
    EXPECT_EQ(p->SumpSafetyFactor, p->SumpCapacity / p->SumpQ);
}

}  // namespace
}  // namespace vorla
