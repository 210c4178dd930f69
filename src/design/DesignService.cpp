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
        if (inner_ == nullptr)
            result_.errorBoxes.push_back(message);
        else
            inner_->ShowError(message);
    }
    void ShowWarning(const std::string& message) override {
        result_.warnings.push_back({message, std::nullopt});
        if (inner_ != nullptr) inner_->ShowWarning(message);
    }
    void ShowStationWarning(const std::string& message, double station) override {
        result_.warnings.push_back({message, station});
        if (inner_ != nullptr) inner_->ShowStationWarning(message, station);
    }

private:
    Asker* inner_;
    const std::string& unanswered_;
    DesignResult& result_;
};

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
        if (p.RunError != 0) {
            result.aborted = true;
            return result;
        }
        result.reportLines = WriteReport(p, request.timeStamp ? *request.timeStamp : CurrentTimeStamp());
    } catch (const Error& e) {
        result.error = e.what();
        result.reportLines.clear();
    }
    return result;
}

}  // namespace vorla
