/*
 * A calculator window with six input fields and two result fields, spread and flow depth at curb.
 * Calculate, or Enter in any input, passes the six texts and the unit system to CalcSpread and
 * writes the two result texts back. On failure both results are emptied and the error is shown.
 * SetUnitSystem relabels every field for English or metric units.
 */
#include "ui/SpreadCalculator.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "calc/Calculators.h"
#include "ui/UiText.h"

namespace vorla {

SpreadCalculator::SpreadCalculator(QWidget* parent)
    : CalculatorWindow("spreadCalculator", "Spread Utility", "CalcSpread.html", parent) {
    auto* form = new QGridLayout;
    slope_ = AddField(form, "Longitudinal Pavement Slope:", "slopeEdit", UnitKind::Slope);
    crossSlope_ = AddField(form, "Pavement Cross Slope:", "crossSlopeEdit", UnitKind::Slope);
    gutterWidth_ = AddField(form, "Gutter Width:", "gutterWidthEdit", UnitKind::Length);
    gutterSlope_ = AddField(form, "Gutter Cross Slope:", "gutterSlopeEdit", UnitKind::Slope);
    manningsN_ = AddField(form, "Mannings  n Value:", "manningsNEdit", UnitKind::None);
    discharge_ = AddField(form, "Discharge:", "dischargeEdit", UnitKind::Discharge);
    // Spread and curb depth are the fields onCalculate writes, and they are left out of the Enter
    // connections below.
    spread_ = AddField(form, "Spread:", "spreadEdit", UnitKind::Length, true);
    curbDepth_ = AddField(form, "Flow depth at curb:", "curbDepthEdit", UnitKind::Length, true);

    QPushButton* calculate = AddButton("&Calculate", "calculateButton");
    calculate->setDefault(true);
    calculate->setAutoDefault(true);
    connect(calculate, &QPushButton::clicked, this, &SpreadCalculator::onCalculate);
    connect(AddButton("Close", "closeButton"), &QPushButton::clicked, this, &QWidget::close);
    // Enter in a field calculates, as the default button of a dialog does.
    for (Field* f : {&slope_, &crossSlope_, &gutterWidth_, &gutterSlope_, &manningsN_, &discharge_})
        connect(f->edit, &QLineEdit::returnPressed, this, &SpreadCalculator::onCalculate);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(ButtonRow());
    SetUnitSystem(kEnglish);
}

void SpreadCalculator::SetUnitSystem(int system) {
    // Any value other than kMetric means English, so 0 or 3 also select English units.
    units_ = system == kMetric ? kMetric : kEnglish;
    SetUnits({&slope_, &crossSlope_, &gutterWidth_, &gutterSlope_, &manningsN_, &discharge_, &spread_, &curbDepth_},
             units_);
}

void SpreadCalculator::onCalculate() {
    try {
        const SpreadResult r =
            CalcSpread({FromQ(slope_.edit->text()), FromQ(crossSlope_.edit->text()), FromQ(gutterWidth_.edit->text()),
                        FromQ(gutterSlope_.edit->text()), FromQ(manningsN_.edit->text()),
                        FromQ(discharge_.edit->text()), units_});
        spread_.edit->setText(ToQ(r.spread.text));
        curbDepth_.edit->setText(ToQ(r.curbDepth.text));
    } catch (const CalcFieldError& e) {
        // A field error names the input it came from; FieldEdit picks that input's edit from the
        // same six-field list, so the message can point at it.
        spread_.edit->clear();
        curbDepth_.edit->clear();
        ShowFieldError(ToQ(e.what()),
                       FieldEdit({&slope_, &crossSlope_, &gutterWidth_, &gutterSlope_, &manningsN_, &discharge_},
                                 e.Field()));
    } catch (const std::exception& e) {
        // Results of earlier inputs would read as results of these.
        spread_.edit->clear();
        curbDepth_.edit->clear();
        // Other failures are shown without naming a field.
        ShowError(ToQ(e.what()));
    }
}

}  // namespace vorla
