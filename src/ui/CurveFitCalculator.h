// The curve fitting window: "Best guess" proposes one vertical curve through
// all the profile points of the open project, as three PI rows the engineer
// can then adjust.
#pragma once

#include <functional>

#include "hydraulics/CurveFit.h"
#include "ui/CalculatorWindow.h"

class QPushButton;
class QTableWidget;

namespace vorla {

class CurveFitCalculator : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr int kRows = 100;
    static constexpr int kMaxDrawnRows = 50;

    explicit CurveFitCalculator(ProjectSource source, QWidget* parent = nullptr);
    QTableWidget* grid() const { return grid_; }
    QPushButton* showDrawingButton() const { return showDrawing_; }
    // The headings' units for the project's unit option.
    void ShowUnitsOf(int unitOption);

    // Draws the PI rows of the grid (station, elevation, curve length) for
    // the project. Until one is set, "Show drawing" stays disabled.
    using DrawingHandler = std::function<void(const Project&, const std::vector<CurveRow>&)>;
    void SetDrawingHandler(DrawingHandler handler) { drawing_ = std::move(handler); }

public slots:
    void onBestGuess();
    // Reads the rows from the first while the station is not blank (up to 50)
    // and hands them to the drawing handler.
    void onShowDrawing();

private:
    ProjectSource source_;
    DrawingHandler drawing_;
    QTableWidget* grid_ = nullptr;
    QPushButton* showDrawing_ = nullptr;
};

}  // namespace vorla
