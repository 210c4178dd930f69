// The spread calculator: spread and flow depth at curb of a gutter flow, in
// English or metric units.
#pragma once

#include "ui/CalculatorWindow.h"

namespace vorla {

class SpreadCalculator : public CalculatorWindow {
    Q_OBJECT
public:
    explicit SpreadCalculator(QWidget* parent = nullptr);
    // 1 English (ft, cfs), 2 metric (m, cms): the unit labels follow.
    void SetUnitSystem(int system);
    int UnitSystem() const { return units_; }

public slots:
    void onCalculate();

private:
    int units_ = kEnglish;
    Field slope_, crossSlope_, gutterWidth_, gutterSlope_, manningsN_, discharge_;
    Field spread_, curbDepth_;
};

}  // namespace vorla
