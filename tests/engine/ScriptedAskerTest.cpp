/*
 * Tests ScriptedAsker, which answers a design run's questions from a JSON list of answer objects,
 * taken in order. Each answer's "q" must match the question being asked, and keys missing from an
 * answer keep the values the question showed. A mismatch, a bad value or an empty list ends the
 * run with an Error whose message gives the answer's position, counted from 1. Shown messages are
 * recorded, warnings also separately, and echoed to an optional stream. ErrorOf turns one scripted
 * question into its error text, so that the failure cases compare exact messages.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/ScriptedAsker.h"
#include "model/Error.h"

namespace vorla {
namespace {

// Builds a question as the run would show it, with its fields already filled as text. An on-grade
// question shows station "1620", and a sump question (onGrade false) shows no station. When an
// answer omits a key, the value is read back from this text, so "2.0000" becomes grateLength 2.
StationQuestion Prefilled(bool onGrade = true) {
    StationQuestion q;
    q.onGrade = onGrade;
    q.station = onGrade ? "1620" : "";
    q.type = "2";
    q.grateLength = "2.0000";
    q.grateWidth = "1.5000";
    q.curbLength = "0.0000";
    q.curbHeight = "0.0000";
    return q;
}

// FromText is inside the try, so errors raised while reading the list count as well as errors
// raised while asking. An empty string means no Error was raised.
std::string ErrorOf(const std::string& answers, void (*ask)(ScriptedAsker&)) {
    try {
        ScriptedAsker asker = ScriptedAsker::FromText(answers);
        ask(asker);
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

TEST(ScriptedAsker, AnswersEachQuestionInTurn) {
    std::ostringstream shown;
    ScriptedAsker asker = ScriptedAsker::FromText(R"([
        {"q": "station", "button": "ok", "station": 1234.5, "type": 12, "L": 2, "W": 2, "Lc": 3, "Hc": 0.5},
        {"q": "satisfied", "yes": false},
        {"q": "finish", "yes": true},
        {"q": "station", "button": "skip"},
        {"q": "sump", "button": "ok", "type": 8, "L": 0, "W": 0, "Lc": 5, "Hc": 0.5},
        {"q": "sump_results", "yes": true},
        {"q": "station", "button": "abort"}
    ])",
                                                  &shown);
    // The first answer sets every key, so the question's texts are overridden: station 1234.5
    // instead of 1620, and type 12 instead of 2.
    StationAnswer a = asker.AskStation(Prefilled());
    EXPECT_EQ(a.button, StationButton::Ok);
    EXPECT_EQ(a.station, 1234.5);
    EXPECT_EQ(a.type, 12);
    EXPECT_EQ(a.grateLength, 2);
    EXPECT_EQ(a.curbLength, 3);
    EXPECT_EQ(a.curbHeight, 0.5);
    // The question structs are empty here: the yes/no results come only from the list.
    EXPECT_FALSE(asker.AskSatisfied({}));
    EXPECT_TRUE(asker.AskFinish({}));
    EXPECT_EQ(asker.AskStation(Prefilled()).button, StationButton::Skip);
    // A sump question (onGrade false) takes the answer whose "q" is "sump".
    StationAnswer sump = asker.AskStation(Prefilled(false));
    EXPECT_EQ(sump.button, StationButton::Ok);
    EXPECT_EQ(sump.type, 8);
    EXPECT_EQ(sump.curbLength, 5);
    EXPECT_TRUE(asker.AskSumpResults({}));
    EXPECT_EQ(asker.AskStation(Prefilled()).button, StationButton::Abort);
    // Seven answers were listed and seven questions asked, so none are left.
    EXPECT_EQ(asker.Remaining(), 0u);

    // Both messages are written to the shown stream in order, each followed by a newline. Messages
    // keeps both of them, while Warnings keeps only the warning.
    asker.ShowError("Inlet station out of range! Please input again.");
    asker.ShowWarning("WARNING: spread differs");
    ASSERT_EQ(asker.Messages().size(), 2u);
    EXPECT_EQ(asker.Warnings(), std::vector<std::string>{"WARNING: spread differs"});
    EXPECT_EQ(shown.str(), "Inlet station out of range! Please input again.\nWARNING: spread differs\n");
}

TEST(ScriptedAsker, MissingKeysKeepWhatTheQuestionShowed) {
    ScriptedAsker asker = ScriptedAsker::FromText(R"([
        {"q": "station", "button": "ok"},
        {"q": "station", "button": "ok", "station": 1700, "W": 2.5},
        {"q": "sump", "button": "ok", "station": 99}
    ])");
    StationAnswer a = asker.AskStation(Prefilled());
    // This answer has only a button, so every value comes from the question's text: "1620" gives
    // 1620, and "0.0000" gives 0.
    EXPECT_EQ(a.station, 1620);
    EXPECT_EQ(a.type, 2);
    EXPECT_EQ(a.grateLength, 2);
    EXPECT_EQ(a.grateWidth, 1.5);
    EXPECT_EQ(a.curbLength, 0);
    // Keys that are given override the question and the others still fall back to it: station 1700
    // and W 2.5 come from the answer, type 2 from the question.
    StationAnswer b = asker.AskStation(Prefilled());
    EXPECT_EQ(b.station, 1700);
    EXPECT_EQ(b.grateWidth, 2.5);
    EXPECT_EQ(b.type, 2);
    // The sump question has no station edit: an answer's station is not read.
    StationAnswer s = asker.AskStation(Prefilled(false));
    // The 99 in the answer is ignored, and the question's empty station text yields 0.
    EXPECT_EQ(s.station, 0);
    EXPECT_EQ(s.grateWidth, 1.5);
}

TEST(ScriptedAsker, EndsTheRunWithAClearMessage) {
    // Each case pairs an answers text with the one question to ask and the exact message expected.
    struct Case {
        const char* answers;
        void (*ask)(ScriptedAsker&);
        const char* message;
    };
    const auto station = [](ScriptedAsker& a) { a.AskStation(Prefilled()); };
    // Clears the prefilled station, so an answer without "station" has nothing to fall back on.
    const auto emptyStation = [](ScriptedAsker& a) {
        StationQuestion q = Prefilled();
        q.station = "";
        a.AskStation(q);
    };
    const auto sump = [](ScriptedAsker& a) { a.AskStation(Prefilled(false)); };
    const auto satisfied = [](ScriptedAsker& a) { a.AskSatisfied({}); };
    const auto results = [](ScriptedAsker& a) { a.AskSumpResults({}); };
    // Both 2.5 and the oversized 99999999999 are refused for "type" with the same whole-number
    // message.
    const Case cases[] = {
        {"[]", station, "Answers file: no answer left for the station question"},
        {"[]", results, "Answers file: no answer left for the sump_results question"},
        {R"([{"q": "satisfied", "yes": true}])", station,
         "Answers file: answer 1 answers a \"satisfied\" question, but the run asks the station question"},
        {R"([{"q": "station", "button": "ok"}])", sump,
         "Answers file: answer 1 answers a \"station\" question, but the run asks the sump question"},
        {R"([{"q": "satisfied", "yes": "yes"}])", satisfied, "Answers file: answer 1: \"yes\" must be true or false"},
        {R"([{"q": "satisfied"}])", satisfied, "Answers file: answer 1: \"yes\" must be true or false"},
        {R"([{"q": "station", "button": "cancel"}])", station,
         "Answers file: answer 1: \"button\" must be \"ok\", \"skip\" or \"abort\""},
        {R"([{"q": "station"}])", station, "Answers file: answer 1: \"button\" must be \"ok\", \"skip\" or \"abort\""},
        {R"([{"q": "station", "button": "ok", "station": "12+00"}])", station,
         "Answers file: answer 1: \"station\" must be a number"},
        {R"([{"q": "station", "button": "ok", "type": 2.5}])", station,
         "Answers file: answer 1: \"type\" must be a whole number"},
        {R"([{"q": "station", "button": "ok", "type": 99999999999}])", station,
         "Answers file: answer 1: \"type\" must be a whole number"},
        {R"([{"q": "station", "button": "ok"}])", emptyStation,
         "Answers file: answer 1: \"station\" is missing and the question shows no number for it"},
        {R"([7])", station, "Answers file: answer 1: an object with a \"q\" text was expected"},
        {R"({"q": "station"})", station, "Answers file: a list of answers was expected"},
        {R"([{"q": "station", )", station, "Answers file: not valid JSON"},
    };
    // The answers text is printed beside a failed comparison to show which case it was.
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.answers, c.ask), c.message) << c.answers;
}

TEST(ScriptedAsker, RefusesAFileItCannotRead) {
    try {
        // An unreadable path raises an Error that names the path. Reaching the next line means
        // nothing was raised.
        ScriptedAsker::FromFile("no/such/answers.json");
        FAIL() << "no error raised";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Cannot read answers file no/such/answers.json");
    }
}

}  // namespace
}  // namespace vorla
