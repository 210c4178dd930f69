/*
 * Asks for the scale and rotation of a printed plot and keeps them only once both texts parse. OK
 * goes through ReadValues and closes the dialog only on success. The Printer Setup button runs the
 * callback given to the constructor. When that callback reports success, both fields are refilled
 * with the scale it wrote and an angle of 0.
 */
#include "ui/PlotInfoDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "model/Format.h"
#include "printing/PlotPage.h"
#include "ui/UiText.h"

namespace vorla {

PlotInfoDialog::PlotInfoDialog(std::function<bool(double&)> printerSetup, QWidget* parent)
    : QDialog(parent), printerSetup_(std::move(printerSetup)) {
    setObjectName("plotInfoDialog");
    setWindowTitle("Plot info");
    scaleEdit_ = new QLineEdit(this);
    scaleEdit_->setObjectName("scaleEdit");
    angleEdit_ = new QLineEdit(this);
    angleEdit_->setObjectName("angleEdit");
    auto* form = new QFormLayout;
    form->addRow("Plotting scale (1\"=? ):", scaleEdit_);
    form->addRow("Rotation angle (from east counterclockwise in degree):", angleEdit_);

    // The rotation turns about the centre of the view on screen, hence the reminder to position
    // the drawing first.
    auto* note = new QLabel(
        "Note: Program will use center of screen as the center of rotation.\n"
        "Position your drawing properly before doing rotation plotting!",
        this);
    note->setObjectName("rotationNote");
    note->setStyleSheet("QLabel { color: red; }");

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("okButton");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancelButton");
    setupButton_ = new QPushButton("Printer Setup", this);
    setupButton_->setObjectName("printerSetupButton");
    connect(ok, &QPushButton::clicked, this, &PlotInfoDialog::onOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(setupButton_, &QPushButton::clicked, this, &PlotInfoDialog::onPrinterSetup);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(setupButton_);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addLayout(buttons);
}

void PlotInfoDialog::FillPlotDefaults(double defaultScale) {
    scaleEdit_->setText(ToQ(PrintScaleText(defaultScale)));
    angleEdit_->setText("0");
}

bool PlotInfoDialog::ReadValues() {
    double s = 0, a = 0;
    // !(s > 0) also rejects NaN; a failed read leaves the previous scale_ and angle_ unchanged.
    if (!ParseReal(FromQ(scaleEdit_->text().trimmed()), s) || !ParseReal(FromQ(angleEdit_->text().trimmed()), a) ||
        !(s > 0) || !std::isfinite(s) || !std::isfinite(a)) {
        ShowMessage(this, MessageKind::Error, "Input error");
        return false;
    }
    scale_ = s;
    angle_ = a;
    return true;
}

void PlotInfoDialog::onOk() {
    if (ReadValues()) accept();
}

void PlotInfoDialog::onPrinterSetup() {
    double scale = 0;
    // With no callback, or a cancelled setup, the typed values stay; a successful setup also
    // discards any angle the user entered.
    if (printerSetup_ && printerSetup_(scale)) FillPlotDefaults(scale);
}

}  // namespace vorla
