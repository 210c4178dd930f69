// The drainage area calculator: drained area, rainfall intensity, runoff and
// spread at the stations typed in its grid, each station taken as the first
// inlet of its side of the open project.
#pragma once

#include "ui/CalculatorWindow.h"

class QTableWidget;

namespace vorla {

class DrainageCalculator : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr int kRows = 20;

    explicit DrainageCalculator(ProjectSource source, QWidget* parent = nullptr);
    QTableWidget* grid() const { return grid_; }
    // The headings for the project's unit option.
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
