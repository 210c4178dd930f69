/*
 * Lays out eight input edits and two result edits, and wires the buttons and the Enter key to one
 * calculation. The calculation passes every input as raw text, with the current unit system, to
 * CalcFlatBridge. It writes the spacing and perimeter texts back to the result edits. A failed
 * calculation clears both results and reports the error, pointing at the offending edit when the
 * error names one. The unit system starts as English, and SetUnitSystem relabels all ten fields
 * whenever it changes.
 */
#include "ui/FlatBridgeCalculator.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "calc/Calculators.h"
#include "ui/UiText.h"

namespace vorla {

FlatBridgeCalculator::FlatBridgeCalculator(QWidget* parent)
    : CalculatorWindow("flatBridgeCalculator", "Flat Bridge Utility", "CalcFlatBridge.html", parent) {
    auto* form = new QGridLayout;
    rainfall_ = AddField(form, "Rainfall Intensity :", "rainfallEdit", UnitKind::Intensity);
    runoffC_ = AddField(form, "Runoff Coefficient:", "runoffCEdit", UnitKind::None);
    pavementWidth_ = AddField(form, "Pavement Width:", "pavementWidthEdit", UnitKind::Length);
    crossSlope_ = AddField(form, "Pavement Cross Slope:", "crossSlopeEdit", UnitKind::Slope);
    gutterWidth_ = AddField(form, "Gutter Width:", "gutterWidthEdit", UnitKind::Length);
    gutterSlope_ = AddField(form, "Gutter Cross Slope:", "gutterSlopeEdit", UnitKind::Slope);
    manningsN_ = AddField(form, "Mannings n Value:", "manningsNEdit", UnitKind::None);
    spread_ = AddField(form, "Spread:", "spreadEdit", UnitKind::Length);
    // The trailing true sets only the two result fields apart from the eight inputs.
    spacing_ = AddField(form, "Inlet Spacing:", "spacingEdit", UnitKind::Length, true);
    perimeter_ = AddField(form, "Required Inlet Perimeter :", "perimeterEdit", UnitKind::Length, true);

    QPushButton* calculate = AddButton("&Calculate", "calculateButton");
    calculate->setDefault(true);
    calculate->setAutoDefault(true);
    connect(calculate, &QPushButton::clicked, this, &FlatBridgeCalculator::onCalculate);
    connect(AddButton("Close", "closeButton"), &QPushButton::clicked, this, &QWidget::close);
    // Enter in any of the eight inputs recalculates; the two result edits are left out of this
    // loop.
    for (Field* f : {&rainfall_, &runoffC_, &pavementWidth_, &crossSlope_, &gutterWidth_, &gutterSlope_,
                     &manningsN_, &spread_})
        connect(f->edit, &QLineEdit::returnPressed, this, &FlatBridgeCalculator::onCalculate);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(ButtonRow());
    // The window opens in English units until SetUnitSystem is called again.
    SetUnitSystem(kEnglish);
}

void FlatBridgeCalculator::SetUnitSystem(int system) {
    // Any value other than kMetric, such as 0 or 3, falls back to English, so units_ only ever
    // holds kEnglish or kMetric.
    units_ = system == kMetric ? kMetric : kEnglish;
    SetUnits({&rainfall_, &runoffC_, &pavementWidth_, &crossSlope_, &gutterWidth_, &gutterSlope_, &manningsN_,
              &spread_, &spacing_, &perimeter_},
             units_);
}

void FlatBridgeCalculator::onCalculate() {
    // Fields are handed over as typed, and parsing and range checks happen inside CalcFlatBridge.
    const auto text = [](const Field& f) { return FromQ(f.edit->text()); };
    try {
        const FlatBridgeResult r =
            CalcFlatBridge({text(rainfall_), text(runoffC_), text(pavementWidth_), text(crossSlope_),
                            text(gutterWidth_), text(gutterSlope_), text(manningsN_), text(spread_), units_});
        spacing_.edit->setText(ToQ(r.spacing.text));
        perimeter_.edit->setText(ToQ(r.perimeter.text));
    } catch (const CalcFieldError& e) {
        // Both results are cleared so that no result from an earlier run stays beside inputs that
        // just failed.
        spacing_.edit->clear();
        perimeter_.edit->clear();
        // The eight inputs are listed in the same order as the calculation's arguments, and
        // e.Field() picks the edit to point at from this list.
        ShowFieldError(ToQ(e.what()), FieldEdit({&rainfall_, &runoffC_, &pavementWidth_, &crossSlope_, &gutterWidth_,
                                                 &gutterSlope_, &manningsN_, &spread_},
                                                e.Field()));
    } catch (const std::exception& e) {
        // Other failures carry no field, so only the message is shown.
        spacing_.edit->clear();
        perimeter_.edit->clear();
        ShowError(ToQ(e.what()));
    }
}

}  // namespace vorla
