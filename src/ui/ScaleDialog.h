// The plotting scale dialog: the horizontal and vertical scales of a plot,
// in feet (or metres) per inch of paper. The texts stay between plots; the
// plot commands empty the horizontal one so that the defaults are offered.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace vorla {

class ScaleDialog : public QDialog {
    Q_OBJECT
public:
    explicit ScaleDialog(QWidget* parent = nullptr);

    // The unit shown beside the scales: "m per inch" for metric plots,
    // "ft per inch" otherwise.
    void SetMetres(bool metres);
    QString UnitText() const;
    // Empties the horizontal scale text (the defaults are offered again).
    void ClearHorizontal();
    // Empties both texts (a new project).
    void ClearScales();
    bool HorizontalIsEmpty() const;
    // Fills both texts with FormatTrimmed(10, 4) of the defaults.
    void SetDefaults(double horizontal, double vertical);

    // The scales read by OK (valid after the dialog was accepted).
    double HorizontalScale() const { return h_; }
    double VerticalScale() const { return v_; }

    QLineEdit* horizontalEdit() const { return horizontalEdit_; }
    QLineEdit* verticalEdit() const { return verticalEdit_; }

    // Reads both texts: false, with "Input error" shown, when either is not
    // a positive number.
    bool ReadScales();

public slots:
    void onOk();

private:
    QLabel* horizontalUnit_ = nullptr;
    QLabel* verticalUnit_ = nullptr;
    QLineEdit* horizontalEdit_ = nullptr;
    QLineEdit* verticalEdit_ = nullptr;
    double h_ = 0, v_ = 0;
};

}  // namespace vorla
