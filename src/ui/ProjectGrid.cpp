/*
 * Wraps a table widget so callers address rows in model numbering: the first fixedRows_ rows are
 * the header, and model row fixedRows_ is table row 0. Column 0 holds row numbers that cannot be
 * edited, and Renumber rewrites them after each add, insert or delete. Cell changes made by these
 * methods, except CommitEdit's, run under an Updating guard, so only the user's typing emits
 * edited. The row commands call CommitEdit first, so an open editor's text reaches its cell before
 * rows change.
 */
#include "ui/ProjectGrid.h"

#include <QHeaderView>

namespace vorla {

ProjectGrid::ProjectGrid(int fixedRows, int colCount, QWidget* parent, int maxDataRows)
    : QTableWidget(0, colCount, parent), fixedRows_(fixedRows), maxDataRows_(maxDataRows) {
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!updating_) emit edited(item);
    });
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setDefaultSectionSize(104);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setAlternatingRowColors(true);
    setWordWrap(false);
}

void ProjectGrid::SetRowCount(int rows) {
    const Updating updating(*this);
    // Converts model rows to data rows and clamps them: with fixedRows_ 2 and maxDataRows_ 100,
    // SetRowCount(1) keeps 0 data rows and SetRowCount(150) keeps 100.
    int data = rows - fixedRows_;
    if (data < 0) data = 0;
    if (data > maxDataRows_) data = maxDataRows_;
    const int old = rowCount();
    setRowCount(data);
    for (int r = old; r < data; ++r) EnsureItem(0, r)->setText(QString::fromStdString(std::to_string(r + 1)));
}

void ProjectGrid::SetColCount(int cols) {
    const Updating updating(*this);
    setColumnCount(cols);
    SetHeadings(first_, second_);
}

QString ProjectGrid::Cell(int col, int row) const {
    // With fixedRows_ 1, Cell(2, 1) reads table row 0, and Cell(2, 0) returns an empty string.
    const int r = row - fixedRows_;
    if (r < 0 || r >= rowCount() || col < 0 || col >= columnCount()) return {};
    const QTableWidgetItem* it = item(r, col);
    return it ? it->text() : QString();
}

void ProjectGrid::SetCell(int col, int row, const QString& text) {
    const int r = row - fixedRows_;
    if (r < 0 || r >= rowCount() || col < 0 || col >= columnCount()) return;
    const Updating updating(*this);
    EnsureItem(col, r)->setText(text);
}

// Items are created lazily, so a cell never written has no item; every caller holds an Updating
// guard, so setItem is not reported as an edit.
QTableWidgetItem* ProjectGrid::EnsureItem(int col, int tableRow) {
    QTableWidgetItem* it = item(tableRow, col);
    if (!it) {
        it = new QTableWidgetItem;
        if (col == 0) StyleNumberCell(it);
        setItem(tableRow, col, it);
    }
    return it;
}

void ProjectGrid::StyleNumberCell(QTableWidgetItem* it) const {
    // Only ItemIsEnabled is set, so number cells can be neither selected nor edited.
    it->setFlags(Qt::ItemIsEnabled);
    it->setBackground(palette().brush(QPalette::Button));
    it->setTextAlignment(Qt::AlignCenter);
}

void ProjectGrid::SetHeadings(const QStringList& first, const QStringList& second) {
    first_ = first;
    second_ = second;
    QStringList labels;
    for (int c = 0; c < columnCount(); ++c) {
        QString text = c < first_.size() ? first_[c] : QString();
        if (fixedRows_ > 1) text += "\n" + (c < second_.size() ? second_[c] : QString());
        // The unit follows the last heading line: "Pavement", "Width" and "ft" give "Pavement", a
        // line break, then "Width (ft)".
        if (c < units_.size() && !units_[c].isEmpty()) text += " (" + units_[c] + ")";
        labels << text;
    }
    setHorizontalHeaderLabels(labels);
}

void ProjectGrid::SetHeading(int col, const QString& first, const QString& second) {
    while (first_.size() <= col) first_ << QString();
    while (second_.size() <= col) second_ << QString();
    first_[col] = first;
    second_[col] = second;
    SetHeadings(first_, second_);
}

void ProjectGrid::SetUnits(const QStringList& units) {
    if (units == units_) return;
    units_ = units;
    SetHeadings(first_, second_);
}

QString ProjectGrid::HeadingText(int col) const {
    // Reads the header item itself, so the text includes the unit and the line break.
    const QTableWidgetItem* it = horizontalHeaderItem(col);
    return it ? it->text() : QString();
}

QString ProjectGrid::ColumnCaption(int col) const {
    QString text = Heading(col);
    // "Pavement" and "Width" give "Pavement Width"; trimming drops the space left by an empty
    // first heading.
    if (fixedRows_ > 1 && col < second_.size() && !second_[col].isEmpty()) text += " " + second_[col];
    return text.trimmed();
}

QString ProjectGrid::Heading(int col) const {
    return col < first_.size() ? first_[col] : QString();
}

void ProjectGrid::Renumber() {
    const Updating updating(*this);
    for (int r = 0; r < rowCount(); ++r) EnsureItem(0, r)->setText(QString::fromStdString(std::to_string(r + 1)));
}

void ProjectGrid::ClearData() {
    const Updating updating(*this);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c)) it->setText(QString());
}

int ProjectGrid::CurrentRow() const {
    const int r = currentRow();
    return r < 0 ? -1 : r + fixedRows_;
}

bool ProjectGrid::AddGridRow() {
    CommitEdit();
    if (rowCount() >= maxDataRows_) return false;  // the model list is full
    const Updating updating(*this);
    // RowCount includes the heading rows, so this asks for one more data row: 3 data rows with
    // fixedRows_ 2 give SetRowCount(6), which keeps 4.
    SetRowCount(RowCount() + 1);
    Renumber();
    return true;
}

bool ProjectGrid::InsertGridRow() {
    CommitEdit();
    const int cur = currentRow();
    if (rowCount() >= maxDataRows_) return false;  // the model list is full
    if (cur < 0) return AddGridRow();
    const Updating updating(*this);
    SetRowCount(RowCount() + 1);
    // Copies from the bottom up so each row is read before it is overwritten: with cur 1 and 4
    // rows, rows 4, 3 and 2 take the text of rows 3, 2 and 1, and row 1 is emptied.
    for (int r = rowCount() - 1; r > cur; --r)
        for (int c = 1; c < columnCount(); ++c)
            EnsureItem(c, r)->setText(item(r - 1, c) ? item(r - 1, c)->text() : QString());
    for (int c = 1; c < columnCount(); ++c) EnsureItem(c, cur)->setText(QString());
    Renumber();
    return true;
}

bool ProjectGrid::DeleteGridRow() {
    CommitEdit();
    const int cur = currentRow();
    if (cur < 0 || rowCount() == 0) return false;
    const Updating updating(*this);
    // Moves every row below cur up by one, then drops the last row with the table's own
    // setRowCount, which counts data rows only.
    for (int r = cur; r < rowCount() - 1; ++r)
        for (int c = 0; c < columnCount(); ++c)
            EnsureItem(c, r)->setText(item(r + 1, c) ? item(r + 1, c)->text() : QString());
    setRowCount(rowCount() - 1);
    Renumber();
    return true;
}

void ProjectGrid::CommitEdit() {
    if (state() != QAbstractItemView::EditingState) return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        // commitData writes the editor text into the item; no Updating guard is held here, so that
        // change emits edited as a user edit.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

}  // namespace vorla
