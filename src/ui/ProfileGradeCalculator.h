// The profile grade calculator: elevation, slope and cross slope of the open
// project at the stations typed in its grid.
#pragma once

#include "ui/CalculatorWindow.h"

class QTableWidget;

namespace vorla {

class ProfileGradeCalculator : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr int kRows = 20;

    explicit ProfileGradeCalculator(ProjectSource source, QWidget* parent = nullptr);
    QTableWidget* grid() const { return grid_; }
    // The headings' units for the project's unit option.
    void ShowUnitsOf(int unitOption);

public slots:
    // Computes every row from the first down to the first blank station on a
    // fresh copy of the project.
    void onCalculate();

private:
    ProjectSource source_;
    QTableWidget* grid_ = nullptr;
};

}  // namespace vorla
