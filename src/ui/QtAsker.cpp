#include "ui/QtAsker.h"

#include "ui/FinishForm.h"
#include "ui/SatisfyForm.h"
#include "ui/StationForm.h"
#include "ui/SumpForm.h"
#include "ui/UiText.h"

namespace vorla {

QtAsker::QtAsker(QWidget* parent)
    : parent_(parent),
      station_(new TStationForm(parent)),
      satisfy_(new TSatisfyForm(parent)),
      finish_(new TFinishForm(parent)),
      sump_(new TSumpForm(parent)) {}

StationAnswer QtAsker::AskStation(const StationQuestion& q) { return station_->Ask(q); }
bool QtAsker::AskSatisfied(const SatisfiedQuestion& q) { return satisfy_->Ask(q); }
bool QtAsker::AskFinish(const FinishQuestion& q) { return finish_->Ask(q); }
bool QtAsker::AskSumpResults(const SumpResultsQuestion& q) { return sump_->Ask(q); }

void QtAsker::ShowError(const std::string& message) {
    ShowMessage(parent_, MessageKind::Error, ToQ(message));
}

void QtAsker::ShowWarning(const std::string& message) {
    ShowMessage(parent_, MessageKind::Warning, ToQ(message));
}

}  // namespace vorla
