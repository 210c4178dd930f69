// The flat bridge calculator: inlet spacing and required inlet perimeter on a
// bridge deck without grade, in English or metric units.
#pragma once

#include "ui/CalculatorWindow.h"

namespace vorla {

class FlatBridgeCalculator : public CalculatorWindow {
    Q_OBJECT
public:
    explicit FlatBridgeCalculator(QWidget* parent = nullptr);
    // 1 English (in/hr, ft), 2 metric (mm/hr, m): the unit labels follow.
    void SetUnitSystem(int system);
    int UnitSystem() const { return units_; }

public slots:
    void onCalculate();

private:
    int units_ = kEnglish;
    Field rainfall_, runoffC_, pavementWidth_, crossSlope_, gutterWidth_, gutterSlope_, manningsN_, spread_;
    Field spacing_, perimeter_;
};

}  // namespace vorla
