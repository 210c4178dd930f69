/*
 * Sets up a calculator window with a kRows-row station grid, unit-bearing column headings and
 * Calculate and Close buttons; Enter in the grid or Calculate runs onCalculate. Each run takes a
 * new project from source_, relabels the headings for its unit option, reads the stations, writes
 * elevation, slope and cross slope into columns 1 to 3, clears the rows below, and marks the
 * station that could not be read. Any std::exception is shown as an error.
 */
#include "ui/ProfileGradeCalculator.h"

#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>

#include "calc/Calculators.h"
#include "ui/UiText.h"

namespace vorla {

ProfileGradeCalculator::ProfileGradeCalculator(ProjectSource source, QWidget* parent)
    : CalculatorWindow("profileGradeCalculator", "Profile Grade", "CalcProfileGrade.html", parent),
      source_(std::move(source)) {
    // The column count comes from the headings; ShowUnitsOf's kinds array must have one entry for
    // each heading.
    grid_ = NewCalculatorGrid(this, "profileGradeGrid", kRows, static_cast<int>(kProfileGradeHeadings.size()));
    CalculateOnEnter(grid_, [this] { onCalculate(); });
    QPushButton* calculate = AddButton("&Calculate", "calculateButton");
    calculate->setDefault(true);
    connect(calculate, &QPushButton::clicked, this, &ProfileGradeCalculator::onCalculate);
    connect(AddButton("Close", "closeButton"), &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addWidget(ButtonRow());
    // The headings start with unit option 1 until a calculation reads the project's own option.
    ShowUnitsOf(1);
    resize(560, 480);
}

void ProfileGradeCalculator::ShowUnitsOf(int unitOption) {
    const int system = InputUnitSystem(unitOption);
    const UnitKind kinds[] = {UnitKind::Length, UnitKind::Length, UnitKind::Slope, UnitKind::Slope};
    QStringList headings;
    for (std::size_t c = 0; c < kProfileGradeHeadings.size(); ++c)
        headings << ToQ(WithUnit(kProfileGradeHeadings[c], kinds[c], system));
    SetGridHeadings(grid_, headings);
}

void ProfileGradeCalculator::onCalculate() {
    try {
        std::unique_ptr<Project> p = source_();
        ShowUnitsOf(p->UnitOption);
        // Remains -1 unless ReadStations reports the index of a row it could not read.
        int failedRow = -1;
        const std::vector<double> stations = ReadStations(grid_, failedRow);
        const std::vector<ProfileGradeRow> rows = CalcProfileGrade(*p, stations);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const ProfileGradeRow& row = rows[static_cast<std::size_t>(r)];
            SetResultCell(grid_, r, 1, ToQ(row.elevation.text));
            SetResultCell(grid_, r, 2, ToQ(row.slope.text));
            SetResultCell(grid_, r, 3, ToQ(row.crossSlope.text));
        }
        // Rows past the last computed one are cleared so results from an earlier run do not
        // remain.
        ClearResults(grid_, static_cast<int>(rows.size()));
        if (failedRow >= 0) ShowBadStation(grid_, failedRow);
    } catch (const std::exception& e) {
        ShowError(ToQ(e.what()));
    }
}

}  // namespace vorla
