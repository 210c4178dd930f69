// The questions of a design run asked through the desktop dialogs. The
// dialogs are created once with the main window and reused for every run.
#pragma once

#include "engine/Asker.h"

class QWidget;

namespace vorla {

class StationDialog;
class SatisfyDialog;
class FinishDialog;
class SumpDialog;

class QtAsker : public Asker {
public:
    explicit QtAsker(QWidget* parent);

    StationAnswer AskStation(const StationQuestion& q) override;
    bool AskSatisfied(const SatisfiedQuestion& q) override;
    bool AskFinish(const FinishQuestion& q) override;
    bool AskSumpResults(const SumpResultsQuestion& q) override;
    void ShowError(const std::string& message) override;
    void ShowWarning(const std::string& message) override;

    StationDialog* stationDialog() const { return station_; }
    SatisfyDialog* satisfyDialog() const { return satisfy_; }
    FinishDialog* finishDialog() const { return finish_; }
    SumpDialog* sumpDialog() const { return sump_; }

private:
    QWidget* parent_;
    // Owned by parent_ as Qt children.
    StationDialog* station_;
    SatisfyDialog* satisfy_;
    FinishDialog* finish_;
    SumpDialog* sump_;
};

}  // namespace vorla
