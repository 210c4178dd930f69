// The plot info dialog: the scale (feet or metres of the plot per inch of
// paper) and the rotation of a printed plot, with the printer setup.
#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

namespace vorla {

class PlotInfoDialog : public QDialog {
    Q_OBJECT
public:
    // printerSetup: runs the printer setup dialog and returns the default
    // scale for the printer's page afterwards (nothing when cancelled).
    explicit PlotInfoDialog(std::function<bool(double&)> printerSetup = {}, QWidget* parent = nullptr);

    // The default scale and no rotation.
    void FillPlotDefaults(double defaultScale);

    // The scale and angle read by OK (valid after the dialog was accepted).
    double Scale() const { return scale_; }
    double Angle() const { return angle_; }

    // Reads both texts: false, with "Input error" shown, when the scale is
    // not a positive number or the angle not a number.
    bool ReadValues();

    QLineEdit* scaleEdit() const { return scaleEdit_; }
    QLineEdit* angleEdit() const { return angleEdit_; }
    QPushButton* printerSetupButton() const { return setupButton_; }

public slots:
    void onOk();
    void onPrinterSetup();

private:
    std::function<bool(double&)> printerSetup_;
    QLineEdit* scaleEdit_ = nullptr;
    QLineEdit* angleEdit_ = nullptr;
    QPushButton* setupButton_ = nullptr;
    double scale_ = 0, angle_ = 0;
};

}  // namespace vorla
