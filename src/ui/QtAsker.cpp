/*
 * Answers the engine's questions by passing each one to its dialog's Ask and returning that
 * dialog's result. Errors and warnings go to ShowMessage with the parent window. All four dialogs
 * are created with the parent window given to the constructor.
 */
#include "ui/QtAsker.h"

#include "ui/FinishDialog.h"
#include "ui/SatisfyDialog.h"
#include "ui/StationDialog.h"
#include "ui/SumpDialog.h"
#include "ui/UiText.h"

namespace vorla {

QtAsker::QtAsker(QWidget* parent)
    : parent_(parent),
      station_(new StationDialog(parent)),
      satisfy_(new SatisfyDialog(parent)),
      finish_(new FinishDialog(parent)),
      sump_(new SumpDialog(parent)) {}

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
