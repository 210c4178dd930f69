// The inlet calculator: spread and interception ratio of one inlet on grade,
// in English or metric units.
#pragma once

#include "ui/CalculatorWindow.h"

class QComboBox;

namespace vorla {

class InletCalculator : public CalculatorWindow {
    Q_OBJECT
public:
    explicit InletCalculator(QWidget* parent = nullptr);
    // 1 English (ft, cfs), 2 metric (m, cms): the unit labels follow.
    void SetUnitSystem(int system);
    int UnitSystem() const { return units_; }
    QComboBox* typePicker() const { return typePicker_; }

public slots:
    void onCalculate();
    // "Pick ID:": writes the type code, and a scupper's sizes (converted to
    // metres in the metric window).
    void onTypePicked(int index);

private:
    int units_ = kEnglish;
    Field slope_, crossSlope_, gutterWidth_, gutterSlope_, manningsN_, discharge_;
    Field typeId_, grateLength_, grateWidth_, curbLength_, curbHeight_, clog_;
    Field spread_, ratio_;
    QComboBox* typePicker_ = nullptr;
};

}  // namespace vorla
