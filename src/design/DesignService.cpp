/*
 * Designs a copy of the caller's project through RunDesign with a ServiceAsker, which records
 * every warning box in the result and forwards each box and question to the caller's asker when
 * there is one. When the project compares clogging, a second copy with clogging cleared is
 * designed with a SilentAsker, and both sets of figures go into the report. Any vorla::Error
 * raised along the way is caught and becomes the result's error.
 */
#include "design/DesignService.h"

#include "engine/RunDesign.h"
#include "model/Error.h"
#include "report/Report.h"

namespace vorla {

namespace {

// Stands between the run and the caller's asker (or none): keeps every
// warning box, and without an asker refuses each question.
class ServiceAsker : public Asker {
public:
    ServiceAsker(Asker* inner, const std::string& unanswered, DesignResult& result)
        : inner_(inner), unanswered_(unanswered), result_(result) {}

    StationAnswer AskStation(const StationQuestion& q) override {
        // Without an asker the first question raises the unanswered message, which DesignProject
        // catches as the call's error.
        if (inner_ == nullptr) ReportError(unanswered_);
        return inner_->AskStation(q);
    }
    bool AskSatisfied(const SatisfiedQuestion& q) override {
        if (inner_ == nullptr) ReportError(unanswered_);
        return inner_->AskSatisfied(q);
    }
    bool AskFinish(const FinishQuestion& q) override {
        if (inner_ == nullptr) ReportError(unanswered_);
        return inner_->AskFinish(q);
    }
    bool AskSumpResults(const SumpResultsQuestion& q) override {
        if (inner_ == nullptr) ReportError(unanswered_);
        return inner_->AskSumpResults(q);
    }
    void ShowError(const std::string& message) override {
        // Error boxes are stored only when no asker is given; an asker receives them instead.
        if (inner_ == nullptr)
            result_.errorBoxes.push_back(message);
        else
            inner_->ShowError(message);
    }
    void ShowWarning(const std::string& message) override {
        // Recorded before forwarding, so `warnings` holds every box in order whether or not an
        // asker exists.
        result_.warnings.push_back({message, std::nullopt});
        if (inner_ != nullptr) inner_->ShowWarning(message);
    }
    void ShowStationWarning(const std::string& message, double station) override {
        result_.warnings.push_back({message, station});
        if (inner_ != nullptr) inner_->ShowStationWarning(message, station);
    }

private:
    Asker* inner_;
    // Held by reference: the request and result must outlive the asker, as they do within
    // DesignProject.
    const std::string& unanswered_;
    DesignResult& result_;
};

// The clean design of the comparison: no questions, no boxes shown.
class SilentAsker : public Asker {
public:
    explicit SilentAsker(const std::string& unanswered) : unanswered_(unanswered) {}
    // The clean design is expected to ask nothing; any question raises the unanswered message.
    StationAnswer AskStation(const StationQuestion&) override { ReportError(unanswered_); }
    bool AskSatisfied(const SatisfiedQuestion&) override { ReportError(unanswered_); }
    bool AskFinish(const FinishQuestion&) override { ReportError(unanswered_); }
    bool AskSumpResults(const SumpResultsQuestion&) override { ReportError(unanswered_); }
    void ShowError(const std::string&) override {}
    void ShowWarning(const std::string&) override {}
    void ShowStationWarning(const std::string&, double) override {}

private:
    const std::string& unanswered_;
};

// The same project with every clogging value 0, designed with the same run kind.
CloggingFigures CleanFigures(const DesignRequest& request) {
    // A fresh copy of the inputs, so neither the caller's project nor the designed one is changed.
    auto clean = std::make_unique<Project>(*request.inputs);
    ClearClogging(*clean);
    ConvertForRun(*clean);
    SilentAsker asker(request.unansweredMessage);
    RunDesign(*clean, request.runCase, asker);
    // An abort of the clean design is raised, becoming the call's error rather than an aborted
    // flag.
    if (clean->RunError != 0) ReportError("Run aborted");
    return CloggingFiguresOf(*clean);
}

}  // namespace

DesignResult DesignProject(const DesignRequest& request) {
    DesignResult result;
    try {
        if (request.inputs == nullptr) ReportError("No project to design");
        result.project = std::make_unique<Project>(*request.inputs);
        Project& p = *result.project;
        ConvertForRun(p);
        ServiceAsker asker(request.asker, request.unansweredMessage, result);
        RunDesign(p, request.runCase, asker);
        // An abort keeps the designed copy but leaves no report and no clogging comparison;
        // `aborted` makes Succeeded false.
        if (p.RunError != 0) {
            result.aborted = true;
            return result;
        }
        if (ComparesClogging(*request.inputs))
            result.clogging = CloggingEffect{CleanFigures(request), CloggingFiguresOf(p)};
        result.reportLines = WriteReport(p, request.timeStamp ? *request.timeStamp : CurrentTimeStamp(),
                                         result.clogging ? &*result.clogging : nullptr);
    } catch (const Error& e) {
        result.error = e.what();
        // The report is cleared even when the error came after it was written; the project copy,
        // if made, is kept.
        result.reportLines.clear();
        result.clogging.reset();
    }
    return result;
}

}  // namespace vorla
