// The design run of the commands that design a project file (run, pdf, plot,
// save-results): the file read, then the design service with the answers
// file's asker or none.
#include <iostream>
#include <memory>

#include "app/cli/CliCommands.h"
#include "engine/ScriptedAsker.h"
#include "model/Error.h"
#include "model/ProjectFile.h"

namespace vorla::cli {

namespace {

constexpr const char* kNeedsAnswers =
    "This run asks questions: give their answers with --answers ANSWERS.json";

}  // namespace

std::optional<DesignResult> DesignInputs(const Project& input, int runCase, const std::string& answers,
                                         const std::optional<std::string>& timeStamp) {
    std::unique_ptr<ScriptedAsker> asker;
    if (!answers.empty())
        asker = std::make_unique<ScriptedAsker>(ScriptedAsker::FromFile(answers, &std::cerr));
    DesignRequest request;
    request.inputs = &input;
    request.runCase = runCase;
    request.asker = asker.get();
    request.unansweredMessage = kNeedsAnswers;
    request.timeStamp = timeStamp;
    DesignResult result = DesignProject(request);
    // An answers file's asker wrote its boxes as they were shown.
    if (!asker) {
        for (const DesignWarning& w : result.warnings) std::cerr << w.text << "\n";
        for (const std::string& text : result.errorBoxes) std::cerr << text << "\n";
    }
    if (result.error) ReportError(*result.error);
    if (result.aborted) {
        std::cerr << "Run aborted\n";
        return std::nullopt;
    }
    return result;
}

std::optional<DesignResult> DesignFile(const std::string& file, int runCase, const std::string& answers,
                                       const std::optional<std::string>& timeStamp) {
    auto input = std::make_unique<Project>();
    ReadProjectFile(file, *input);
    return DesignInputs(*input, runCase, answers, timeStamp);
}

std::vector<std::string> WarningTexts(const DesignResult& result) {
    std::vector<std::string> texts;
    for (const DesignWarning& w : result.warnings) texts.push_back(w.text);
    return texts;
}

}  // namespace vorla::cli
