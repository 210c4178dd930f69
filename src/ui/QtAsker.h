// The questions of a design run asked through the desktop dialogs. The
// dialogs are created once with the main window and reused for every run.
#pragma once

#include "engine/Asker.h"

class QWidget;

namespace vorla {

class TStationForm;
class TSatisfyForm;
class TFinishForm;
class TSumpForm;

class QtAsker : public Asker {
public:
    explicit QtAsker(QWidget* parent);

    StationAnswer AskStation(const StationQuestion& q) override;
    bool AskSatisfied(const SatisfiedQuestion& q) override;
    bool AskFinish(const FinishQuestion& q) override;
    bool AskSumpResults(const SumpResultsQuestion& q) override;
    void ShowError(const std::string& message) override;
    void ShowWarning(const std::string& message) override;

    TStationForm* StationForm() const { return station_; }
    TSatisfyForm* SatisfyForm() const { return satisfy_; }
    TFinishForm* FinishForm() const { return finish_; }
    TSumpForm* SumpForm() const { return sump_; }

private:
    QWidget* parent_;
    // Owned by parent_ as Qt children.
    TStationForm* station_;
    TSatisfyForm* satisfy_;
    TFinishForm* finish_;
    TSumpForm* sump_;
};

}  // namespace vorla
