/*
 * Replays a prepared JSON list of answers to the questions a design run asks. Next hands out the
 * answers strictly in order and checks that each is an object whose "q" matches the question being
 * asked. YesNo and AskStation then read their fields, and the helpers below turn numbers, whole
 * numbers and the texts shown in a question's edits into values. Any bad value is reported with
 * the answer named by its position from 1. Error and warning boxes are collected in order and
 * echoed to an optional stream.
 */
#include "engine/ScriptedAsker.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <ostream>
#include <sstream>
#include <utility>

#include "model/Error.h"
#include "model/Format.h"

namespace vorla {

namespace {

using nlohmann::json;

// Answers are counted from 1 in messages, so index 0 reads as answer 1.
std::string AnswerName(std::size_t index) { return "Answers file: answer " + std::to_string(index + 1); }

// A number of an answer; the message names the key.
double NumberOf(const json& a, const char* key, std::size_t index) {
    // The callers test contains before calling, so at finds the key here.
    const json& v = a.at(key);
    if (!v.is_number())
        ReportError(AnswerName(index) + ": \"" + key + "\" must be a number");
    const double x = v.get<double>();
    // A non-number and a non-finite value get the same message.
    if (!std::isfinite(x))
        ReportError(AnswerName(index) + ": \"" + key + "\" must be a number");
    return x;
}

int WholeNumberOf(const json& a, const char* key, std::size_t index) {
    const json& v = a.at(key);
    // Integers are checked against the int range in the branch matching how the parser stored
    // them. A float counts only if it is finite and integral, so 4.0 gives 4 while 4.5 or 1e12 is
    // refused.
    if (v.is_number_integer()) {
        // Inlet type codes are small; anything beyond int is refused rather than wrapped.
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return static_cast<int>(u);
        } else {
            const auto s = v.get<std::int64_t>();
            if (s >= std::numeric_limits<int>::min() && s <= std::numeric_limits<int>::max())
                return static_cast<int>(s);
        }
    } else if (v.is_number_float()) {
        const double x = v.get<double>();
        if (std::isfinite(x) && x == std::trunc(x) && std::fabs(x) <= std::numeric_limits<int>::max())
            return static_cast<int>(x);
    }
    // Every accepted case has returned above, so reaching here means the value is not a whole
    // number in int range.
    ReportError(AnswerName(index) + ": \"" + key + "\" must be a whole number");
}

// The value of a prefilled edit; the question showed it, so it reads as the
// dialog would read it.
double Prefilled(const std::string& text, const char* key, std::size_t index) {
    double x = 0;
    // Blanks are removed before parsing, so an edit showing " 2.5 " gives 2.5. An edit that shows
    // no number cannot stand in for the missing key.
    if (!ParseReal(RemoveBlanks(text), x))
        ReportError(AnswerName(index) + ": \"" + key + "\" is missing and the question shows no number for it");
    return x;
}

int PrefilledWhole(const std::string& text, const char* key, std::size_t index) {
    // The text is parsed as a long first, so a value beyond int is refused instead of truncated.
    long n = 0;
    if (!ParseInt(RemoveBlanks(text), n) || n < std::numeric_limits<int>::min() ||
        n > std::numeric_limits<int>::max())
        ReportError(AnswerName(index) + ": \"" + key + "\" is missing and the question shows no number for it");
    return static_cast<int>(n);
}

}  // namespace

ScriptedAsker::ScriptedAsker(nlohmann::json answers, std::ostream* messages)
    : answers_(std::move(answers)), out_(messages) {
    if (!answers_.is_array()) ReportError("Answers file: a list of answers was expected");
}

ScriptedAsker ScriptedAsker::FromText(const std::string& text, std::ostream* messages) {
    // With exceptions off, invalid JSON yields a discarded value rather than throwing, and that
    // value is reported here.
    json parsed = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) ReportError("Answers file: not valid JSON");
    return ScriptedAsker(std::move(parsed), messages);
}

ScriptedAsker ScriptedAsker::FromFile(const std::string& path, std::ostream* messages) {
    std::ifstream in(path, std::ios::binary);
    if (!in) ReportError("Cannot read answers file " + path);
    std::ostringstream text;
    text << in.rdbuf();
    // bad() after the copy catches a read that failed partway through the file.
    if (in.bad()) ReportError("Cannot read answers file " + path);
    return FromText(text.str(), messages);
}

const nlohmann::json& ScriptedAsker::Next(const char* kind) {
    if (next_ >= answers_.size())
        ReportError(std::string("Answers file: no answer left for the ") + kind + " question");
    // next_ advances before the checks, so an answer that fails them still counts as used.
    const std::size_t index = next_++;
    const json& a = answers_[index];
    if (!a.is_object() || !a.contains("q") || !a["q"].is_string())
        ReportError(AnswerName(index) + ": an object with a \"q\" text was expected");
    const std::string q = a["q"].get<std::string>();
    if (q != kind)
        ReportError(AnswerName(index) + " answers a \"" + q + "\" question, but the run asks the " + kind +
                    " question");
    return a;
}

bool ScriptedAsker::YesNo(const char* kind) {
    // The index is taken before Next advances next_, so the message names the answer just read.
    const std::size_t index = next_;
    const json& a = Next(kind);
    if (!a.contains("yes") || !a["yes"].is_boolean())
        ReportError(AnswerName(index) + ": \"yes\" must be true or false");
    return a["yes"].get<bool>();
}

StationAnswer ScriptedAsker::AskStation(const StationQuestion& q) {
    const std::size_t index = next_;
    // An on-grade question takes a "station" answer and a sump question takes a "sump" answer.
    const json& a = Next(q.onGrade ? "station" : "sump");
    StationAnswer answer;
    if (!a.contains("button") || !a["button"].is_string())
        ReportError(AnswerName(index) + ": \"button\" must be \"ok\", \"skip\" or \"abort\"");
    const std::string button = a["button"].get<std::string>();
    // Skip and Abort return at once, and the other fields keep their defaults.
    if (button == "skip") {
        answer.button = StationButton::Skip;
        return answer;
    }
    if (button == "abort") {
        answer.button = StationButton::Abort;
        return answer;
    }
    if (button != "ok") ReportError(AnswerName(index) + ": \"button\" must be \"ok\", \"skip\" or \"abort\"");
    answer.button = StationButton::Ok;
    // A key left out keeps what the question showed in its edit.
    const auto real = [&](const char* key, const std::string& shown) {
        return a.contains(key) ? NumberOf(a, key, index) : Prefilled(shown, key, index);
    };
    // The sump question hides its station edit: a station there is not read.
    if (q.onGrade) answer.station = real("station", q.station);
    // The type must be a whole number, taken from the answer or from the type edit the question
    // showed.
    answer.type = a.contains("type") ? WholeNumberOf(a, "type", index) : PrefilledWhole(q.type, "type", index);
    answer.grateLength = real("L", q.grateLength);
    answer.grateWidth = real("W", q.grateWidth);
    answer.curbLength = real("Lc", q.curbLength);
    answer.curbHeight = real("Hc", q.curbHeight);
    return answer;
}

bool ScriptedAsker::AskSatisfied(const SatisfiedQuestion&) { return YesNo("satisfied"); }

bool ScriptedAsker::AskFinish(const FinishQuestion&) { return YesNo("finish"); }

bool ScriptedAsker::AskSumpResults(const SumpResultsQuestion&) { return YesNo("sump_results"); }

void ScriptedAsker::ShowError(const std::string& message) {
    messages_.push_back(message);
    if (out_ != nullptr) *out_ << message << '\n';
}

// A warning goes into both lists, so Messages keeps errors and warnings interleaved in the order
// they were shown.
void ScriptedAsker::ShowWarning(const std::string& message) {
    messages_.push_back(message);
    warnings_.push_back(message);
    if (out_ != nullptr) *out_ << message << '\n';
}

}  // namespace vorla
