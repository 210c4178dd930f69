/*
 * Runs the drainage area form. Stations are typed in column 0, and Calculate or Enter takes a
 * fresh project, relabels the headings for its units and computes a row per station with
 * CalcDrainage. It writes area, intensity, discharge and spread, then blanks the results below.
 * After a bad station cell, the stations above it are still computed before the error box appears.
 */
#include "ui/DrainageCalculator.h"

#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>

#include "calc/Calculators.h"
#include "ui/UiText.h"

namespace vorla {

DrainageCalculator::DrainageCalculator(ProjectSource source, QWidget* parent)
    : CalculatorWindow("drainageCalculator", "Drainage Area Form", "CalcDrainage.html", parent),
      source_(std::move(source)) {
    // The column count comes from the English heading list, so the grid has one column per
    // heading.
    grid_ = NewCalculatorGrid(this, "drainageGrid", kRows, static_cast<int>(DrainageHeadings(1).size()));
    CalculateOnEnter(grid_, [this] { onCalculate(); });
    QPushButton* calculate = AddButton("&Calculate", "calculateButton");
    calculate->setDefault(true);
    connect(calculate, &QPushButton::clicked, this, &DrainageCalculator::onCalculate);
    connect(AddButton("Close", "closeButton"), &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addWidget(ButtonRow());
    ShowUnitsOf(1);
    resize(680, 480);
}

void DrainageCalculator::ShowUnitsOf(int unitOption) {
    // The other headings carry their units.
    QStringList headings;
    for (const char* h : DrainageHeadings(unitOption)) headings << ToQ(h);
    // Only the station heading gets a unit added here.
    headings[0] = ToQ(WithUnit(DrainageHeadings(unitOption)[0], UnitKind::Length, InputUnitSystem(unitOption)));
    SetGridHeadings(grid_, headings);
}

void DrainageCalculator::onCalculate() {
    try {
        std::unique_ptr<Project> p = source_();
        ShowUnitsOf(p->UnitOption);
        int failedRow = -1;
        const std::vector<double> stations = ReadStations(grid_, failedRow);
        const std::vector<DrainageRow> rows = CalcDrainage(*p, stations);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const DrainageRow& row = rows[static_cast<std::size_t>(r)];
            SetResultCell(grid_, r, 1, ToQ(row.area.text));
            SetResultCell(grid_, r, 2, ToQ(row.intensity.text));
            SetResultCell(grid_, r, 3, ToQ(row.discharge.text));
            SetResultCell(grid_, r, 4, ToQ(row.spread.text));
        }
        // Blanks the results below the computed rows so that nothing from an earlier, longer run
        // remains.
        ClearResults(grid_, static_cast<int>(rows.size()));
        // The box comes after the results are written, so the rows above the bad cell already show
        // their figures.
        if (failedRow >= 0) ShowBadStation(grid_, failedRow);
    } catch (const std::exception& e) {
        ShowError(ToQ(e.what()));
    }
}

}  // namespace vorla
