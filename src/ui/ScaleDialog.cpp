/*
 * Builds a dialog with two scale edits, each followed by a unit label, plus OK and Cancel buttons.
 * OK runs ReadScales, which parses both texts and closes the dialog only when both are positive
 * numbers. The parsed values are then read through HorizontalScale and VerticalScale. The unit
 * labels change only through SetMetres.
 */
#include "ui/ScaleDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Format.h"
#include "ui/UiText.h"

namespace vorla {

ScaleDialog::ScaleDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("scaleDialog");
    setWindowTitle("Plotting Scale");
    horizontalEdit_ = new QLineEdit(this);
    horizontalEdit_->setObjectName("horizontalScaleEdit");
    verticalEdit_ = new QLineEdit(this);
    verticalEdit_->setObjectName("verticalScaleEdit");
    auto* form = new QFormLayout;
    // Each edit with the unit of its scale beside it.
    const auto withUnit = [this](QLineEdit* edit, QLabel*& unit, const char* name) {
        auto* row = new QHBoxLayout;
        row->addWidget(edit);
        unit = new QLabel(this);
        unit->setObjectName(name);
        row->addWidget(unit);
        return row;
    };
    form->addRow("Horizontal Scale:", withUnit(horizontalEdit_, horizontalUnit_, "horizontalScaleUnit"));
    form->addRow("Vertical Scale:", withUnit(verticalEdit_, verticalUnit_, "verticalScaleUnit"));
    // Runs after both unit labels exist, since it writes to each of them; the dialog starts in
    // feet.
    SetMetres(false);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("okButton");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancelButton");
    connect(ok, &QPushButton::clicked, this, &ScaleDialog::onOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

void ScaleDialog::SetMetres(bool metres) {
    const QString unit = metres ? "m per inch" : "ft per inch";
    horizontalUnit_->setText(unit);
    verticalUnit_->setText(unit);
}

// Both labels always carry the same unit, so the horizontal one stands for both.
QString ScaleDialog::UnitText() const { return horizontalUnit_->text(); }

void ScaleDialog::ClearHorizontal() { horizontalEdit_->clear(); }

void ScaleDialog::ClearScales() {
    horizontalEdit_->clear();
    verticalEdit_->clear();
}

bool ScaleDialog::HorizontalIsEmpty() const { return horizontalEdit_->text().isEmpty(); }

void ScaleDialog::SetDefaults(double horizontal, double vertical) {
    horizontalEdit_->setText(ToQ(FormatTrimmed(10, 4, horizontal)));
    verticalEdit_->setText(ToQ(FormatTrimmed(10, 4, vertical)));
}

bool ScaleDialog::ReadScales() {
    // The test !(h > 0), unlike h <= 0, also rejects a parsed NaN; on failure h_ and v_ keep their
    // earlier values.
    double h = 0, v = 0;
    // A scale of zero or less would make the vertical exaggeration meaningless.
    if (!ParseReal(FromQ(horizontalEdit_->text()), h) || !ParseReal(FromQ(verticalEdit_->text()), v) || !(h > 0) ||
        !(v > 0)) {
        ShowMessage(this, MessageKind::Error, "Input error");
        return false;
    }
    h_ = h;
    v_ = v;
    return true;
}

void ScaleDialog::onOk() {
    // An invalid entry leaves the dialog open with the texts as typed.
    if (ReadScales()) accept();
}

}  // namespace vorla
