// The station and type question of a one-by-one run, also the sump inlet
// question (then without the station edit and the inlet label).
#pragma once

#include <QDialog>

#include "engine/Asker.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorla {

class TStationForm : public QDialog {
    Q_OBJECT
public:
    explicit TStationForm(QWidget* parent = nullptr);

    // Shows the question modally and returns the button and the edits' values.
    StationAnswer Ask(const StationQuestion& q);

    // The last answer read by OK; valid after the dialog closed with OK.
    const StationAnswer& Answer() const { return answer_; }

public slots:
    void BitBtn1Click();           // OK: converts the edits, or stays open
    void ComboBox1Change(int index);

protected:
    void reject() override;  // closing without a button reads the edits as OK does
    void showEvent(QShowEvent* event) override;

private:
    bool ReadEdits();

    QLabel* Label1;
    QLabel* StaLab;
    QLabel* SpreadLab;
    QLineEdit* StaEd;
    QLineEdit* TypeEd;
    QLineEdit* GLEd;
    QLineEdit* GWEd;
    QLineEdit* CLEd;
    QLineEdit* CHEd;
    QComboBox* ComboBox1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* Button1;
    StationAnswer answer_;
};

}  // namespace vorla
