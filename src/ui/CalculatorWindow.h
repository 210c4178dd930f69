// What the calculator windows of the Utility menu share: a modeless window
// kept by the main window, captions with their units beside the fields,
// F1 asking for the window's help page, the error box, and the grids of the
// project calculators (stations typed in white cells, results in aqua ones).
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "model/Project.h"
#include "ui/UnitLabels.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vorla {

// Where the project calculators take their project from: a fresh copy of the
// project as typed, converted for a run. Raises vorla::Error when a field of
// the form does not convert.
using ProjectSource = std::function<std::unique_ptr<Project>()>;

class CalculatorWindow : public QWidget {
    Q_OBJECT
public:
    // The help page of the window ("CalcSpread.html"); F1 on any of its
    // fields asks for it.
    const QString& HelpPage() const { return helpPage_; }

signals:
    void helpRequested(const QString& page);

protected:
    CalculatorWindow(const QString& objectName, const QString& caption, const QString& helpPage, QWidget* parent);

    // One row of a form: caption, edit, unit label ("(ft)"). A read-only
    // edit shows a result.
    struct Field {
        QLineEdit* edit = nullptr;
        QLabel* unit = nullptr;
        UnitKind kind = UnitKind::None;
    };
    Field AddField(QGridLayout* form, const QString& caption, const QString& objectName, UnitKind kind,
                   bool result = false);
    // Sets the unit labels of the fields for a unit system (1 English, 2 metric).
    static void SetUnits(const std::vector<Field*>& fields, int system);

    QPushButton* AddButton(const QString& caption, const QString& objectName);
    QWidget* ButtonRow() const { return buttons_; }

    void ShowError(const QString& text);
    // The error box, then the cursor in the field that failed, its text
    // selected for retyping (no field: the focus stays where it was).
    void ShowFieldError(const QString& text, QLineEdit* field);
    // The edit of field k of a list in the order of a calculator's input, or
    // null when k is out of the list.
    static QLineEdit* FieldEdit(const std::vector<Field*>& fields, int k);
    // The error box for a station cell that is not a number or a station.
    void ShowBadStation(const QTableWidget* grid, int row);
    // Enter in the grid runs `calculate`, as the Calculate button does.
    void CalculateOnEnter(QTableWidget* grid, std::function<void()> calculate);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString helpPage_;
    QWidget* buttons_ = nullptr;
    QTableWidget* enterGrid_ = nullptr;
    std::function<void()> calculateOnEnter_;
};

// ---- the grids of the project calculators ----

// A grid of `rows` rows under the headings; the first column takes the
// typed stations (white), the others show results (aqua, read-only).
QTableWidget* NewCalculatorGrid(QWidget* parent, const QString& objectName, int rows, int columns);
void SetGridHeadings(QTableWidget* grid, const QStringList& headings);
// The station cells from the first row while not blank, read as numbers or
// stations ("12+50.25"). A cell that is not one stops the reading: `failedRow`
// gets its row (else -1).
std::vector<double> ReadStations(const QTableWidget* grid, int& failedRow);
// The text of a cell ("" when it has no item).
QString CellText(const QTableWidget* grid, int row, int col);
// Writes a result cell, keeping its colour and read-only state.
void SetResultCell(QTableWidget* grid, int row, int col, const QString& text);
// Empties the result cells from `fromRow` down.
void ClearResults(QTableWidget* grid, int fromRow);

}  // namespace vorla
