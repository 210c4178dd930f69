/*
 * Runs the curve fitting window over a 100-row grid whose first column is a read-only PI number.
 * "Best guess" takes a fresh project from the source, relabels the headings for its units and
 * writes the proposal into the first three rows. "Show drawing" takes the project again, reads the
 * edited rows and passes them to the drawing handler. The button is enabled only by a Best guess
 * made while a handler is set.
 */
#include "ui/CurveFitCalculator.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>

#include "calc/Calculators.h"
#include "model/Error.h"
#include "model/Format.h"
#include "ui/UiText.h"

namespace vorla {

CurveFitCalculator::CurveFitCalculator(ProjectSource source, QWidget* parent)
    : CalculatorWindow("curveFitCalculator", "Curve Fitting Vertical Curve", "CalcCurveFit.html", parent),
      source_(std::move(source)) {
    // The grid is built here rather than with NewCalculatorGrid because its first column is a
    // number and the other three are editable.
    grid_ = new QTableWidget(kRows, 4, this);
    grid_->setObjectName("curveFitGrid");
    grid_->verticalHeader()->setVisible(false);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int r = 0; r < kRows; ++r) {
        auto* number = new QTableWidgetItem(QString::number(r + 1));
        // With only the enabled flag, the number cell can be neither selected nor edited.
        number->setFlags(Qt::ItemIsEnabled);
        number->setBackground(palette().button());
        grid_->setItem(r, 0, number);
        for (int c = 1; c < 4; ++c) grid_->setItem(r, c, new QTableWidgetItem());
    }
    connect(AddButton("Best guess", "bestGuessButton"), &QPushButton::clicked, this, &CurveFitCalculator::onBestGuess);
    showDrawing_ = AddButton("Show drawing", "showDrawingButton");
    showDrawing_->setEnabled(false);
    showDrawing_->setToolTip("Draws the profile of the rows in the plot window");
    connect(showDrawing_, &QPushButton::clicked, this, &CurveFitCalculator::onShowDrawing);
    connect(AddButton("Cancel", "cancelButton"), &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addWidget(ButtonRow());
    // The headings show English units until a project has been read.
    ShowUnitsOf(1);
    resize(560, 480);
}

void CurveFitCalculator::ShowUnitsOf(int unitOption) {
    const int system = InputUnitSystem(unitOption);
    grid_->setHorizontalHeaderLabels({"PI #", ToQ(WithUnit("Station", UnitKind::Length, system)),
                                      ToQ(WithUnit("Elevation", UnitKind::Length, system)),
                                      ToQ(WithUnit("Curve length", UnitKind::Length, system))});
}

void CurveFitCalculator::onBestGuess() {
    try {
        std::unique_ptr<Project> p = source_();
        ShowUnitsOf(p->UnitOption);
        // The proposal is indexed [row][column] over station, elevation and curve length. Rows
        // below the third keep whatever was typed.
        const auto cells = CalcCurveProposal(*p);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                grid_->item(r, c + 1)->setText(ToQ(cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
        // A handler set after the last Best guess does not enable the button until the next Best
        // guess.
        showDrawing_->setEnabled(static_cast<bool>(drawing_));
    } catch (const std::exception& e) {
        // The error box shows any failure in taking the project or making the proposal. The grid
        // is not written in that case.
        ShowError(ToQ(e.what()));
    }
}

void CurveFitCalculator::onShowDrawing() {
    if (!drawing_) return;
    try {
        std::unique_ptr<Project> p = source_();
        std::vector<CurveRow> rows;
        // At most 50 rows are read, stopping at the first blank station.
        for (int r = 0; r < kMaxDrawnRows; ++r) {
            const std::string station = FromQ(grid_->item(r, 1)->text());
            if (IsBlank(station)) break;
            CurveRow row;
            const std::string elevation = FromQ(grid_->item(r, 2)->text());
            const std::string length = FromQ(grid_->item(r, 3)->text());
            // One bad field raises an error naming its 1-based row. The catch below shows it, and
            // nothing is drawn.
            if (!ParseStation(station, row.Station) || !ParseReal(elevation, row.Elevation) ||
                !ParseReal(length, row.Length))
                ReportError("Row " + std::to_string(r + 1) + ": station, elevation and curve length must be numbers");
            rows.push_back(row);
        }
        // The handler gets the project freshly taken from the form together with the parsed rows.
        drawing_(*p, rows);
    } catch (const std::exception& e) {
        ShowError(ToQ(e.what()));
    }
}

}  // namespace vorla
