// An editable grid of the project tabs: heading rows in the header, a fixed
// numbering column 0, and rows addressed as the model numbers them (the
// heading rows count as rows 0 and, for two-row headings, 1).
#pragma once

#include <QString>
#include <QStringList>
#include <QTableWidget>

namespace vorla {

class ProjectGrid : public QTableWidget {
    Q_OBJECT
public:
    // Data rows a grid may hold: no model list has more entries.
    static constexpr int kMaxDataRows = 100;

    // maxDataRows: the entries of the list the grid edits.
    ProjectGrid(int fixedRows, int colCount, QWidget* parent = nullptr, int maxDataRows = kMaxDataRows);

    int MaxDataRows() const { return maxDataRows_; }

    int FixedRows() const { return fixedRows_; }
    // Row count with the heading rows, as the model's row numbers count them.
    int RowCount() const { return rowCount() + fixedRows_; }
    // Clamped to the heading rows below and to MaxDataRows() data rows above.
    void SetRowCount(int rows);
    int ColCount() const { return columnCount(); }
    void SetColCount(int cols);

    // Cell text; rows below FixedRows() or beyond the grid read as empty.
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    // Headings of the columns: first and (for two heading rows) second row.
    void SetHeadings(const QStringList& first, const QStringList& second = {});
    void SetHeading(int col, const QString& first, const QString& second = {});
    QString Heading(int col) const;
    // The unit of each column, shown after the last heading row's caption
    // ("Station (ft)"); an empty unit shows the caption alone.
    void SetUnits(const QStringList& units);
    // The heading as shown, units included, rows joined by a new line.
    QString HeadingText(int col) const;
    // The column's caption without its unit, heading rows joined by a space
    // ("Pavement Width").
    QString ColumnCaption(int col) const;

    // Column 0 of every data row := 1, 2, ...
    void Renumber();
    // Empties every data cell (the numbering column too).
    void ClearData();
    // The row of the focused cell in model numbering, or -1 without one.
    int CurrentRow() const;

    // The three row buttons; false when the grid did not change (no current
    // row to delete, or the grid is full).
    bool InsertGridRow();
    bool DeleteGridRow();
    bool AddGridRow();

    // Takes the text of an open cell editor into the cell, so that a menu
    // command never misses what was being typed.
    void CommitEdit();

signals:
    // The user changed a cell (changes made through the functions above do not count).
    void edited(QTableWidgetItem* item);

private:
    // Marks changes made by the program, which are not the user's edits.
    class Updating {
    public:
        explicit Updating(ProjectGrid& g) : g_(g), old_(g.updating_) { g_.updating_ = true; }
        ~Updating() { g_.updating_ = old_; }
        Updating(const Updating&) = delete;
        Updating& operator=(const Updating&) = delete;
    private:
        ProjectGrid& g_;
        bool old_;
    };

    QTableWidgetItem* EnsureItem(int col, int tableRow);
    void StyleNumberCell(QTableWidgetItem* item) const;

    int fixedRows_;
    int maxDataRows_;
    bool updating_ = false;
    QStringList first_, second_, units_;
};

}  // namespace vorla
