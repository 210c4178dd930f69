// Answers the questions of a run from a list read beforehand (the answers file
// of vorla-cli and the tests): one JSON object per question, in the order asked.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Asker.h"

namespace vorla {

class ScriptedAsker : public Asker {
public:
    // `answers` must be a JSON array of objects; anything else is refused with a
    // vorla::Error. Error and warning boxes are kept (Messages()) and, when
    // `messages` is given, written to it one per line as they are shown.
    explicit ScriptedAsker(nlohmann::json answers, std::ostream* messages = nullptr);

    // Reads an answers file; a file that cannot be read or is not JSON is an error.
    static ScriptedAsker FromFile(const std::string& path, std::ostream* messages = nullptr);
    static ScriptedAsker FromText(const std::string& text, std::ostream* messages = nullptr);

    StationAnswer AskStation(const StationQuestion& q) override;
    bool AskSatisfied(const SatisfiedQuestion& q) override;
    bool AskFinish(const FinishQuestion& q) override;
    bool AskSumpResults(const SumpResultsQuestion& q) override;
    void ShowError(const std::string& message) override;
    void ShowWarning(const std::string& message) override;

    // The texts of the error and warning boxes shown so far, in order.
    const std::vector<std::string>& Messages() const { return messages_; }
    // The texts of the warning boxes alone.
    const std::vector<std::string>& Warnings() const { return warnings_; }
    // Answers not used yet.
    std::size_t Remaining() const { return answers_.size() - next_; }

private:
    // The next answer, which must be an object whose "q" is `kind`.
    const nlohmann::json& Next(const char* kind);
    bool YesNo(const char* kind);

    nlohmann::json answers_;
    std::size_t next_ = 0;
    std::ostream* out_ = nullptr;
    std::vector<std::string> messages_;
    std::vector<std::string> warnings_;
};

}  // namespace vorla
