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

class StationDialog : public QDialog {
    Q_OBJECT
public:
    explicit StationDialog(QWidget* parent = nullptr);

    // Shows the question modally and returns the button and the edits' values.
    StationAnswer Ask(const StationQuestion& q);

    // The last answer read by OK; valid after the dialog closed with OK.
    const StationAnswer& Answer() const { return answer_; }

public slots:
    void onOk();           // OK: converts the edits, or stays open
    void onInletPicked(int index);

protected:
    void reject() override;  // Escape and the close box: the question stays open
    void showEvent(QShowEvent* event) override;

private:
    bool ReadEdits();

    QLabel* stationLabel;
    QLabel* rangeLabel;
    QLabel* spreadLabel;
    QLineEdit* stationEdit;
    QLineEdit* typeEdit;
    QLineEdit* grateLengthEdit;
    QLineEdit* grateWidthEdit;
    QLineEdit* curbLengthEdit;
    QLineEdit* curbHeightEdit;
    QComboBox* inletPicker;
    QPushButton* okButton;
    QPushButton* abortButton;
    QPushButton* skipButton;
    StationAnswer answer_;
};

}  // namespace vorla
