/*
 * Gives the calculator windows their shared parts, plus free helpers for the station and result
 * grids. The constructor makes an empty button row and an F1 action that emits helpRequested with
 * the help page. Subclasses fill the row through AddButton and place it with ButtonRow. AddField
 * adds one caption/edit/unit row at the form layout's current row count, and SetUnits later
 * rewrites the unit labels. The grid helpers treat column 0 as typed stations and every other
 * column as results. CalculateOnEnter makes this window the grid's event filter so that Return or
 * Enter runs the stored calculation.
 */
#include "ui/CalculatorWindow.h"

#include <QAction>
#include <QBrush>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "model/Format.h"
#include "ui/HelpTopics.h"
#include "ui/UiText.h"

namespace vorla {

namespace {

const QColor kStationCellColour(Qt::white);
const QColor kResultCellColour(Qt::cyan);  // aqua
constexpr int kFieldMinimumWidth = 110;

// A kind with no unit text gives an empty caption rather than a bare "()".
QString UnitCaption(UnitKind kind, int system) {
    const std::string unit = UnitText(kind, system);
    return unit.empty() ? QString() : "(" + ToQ(unit) + ")";
}

}  // namespace

CalculatorWindow::CalculatorWindow(const QString& objectName, const QString& caption, const QString& helpPage,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), helpPage_(helpPage) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setProperty("helpKeyword", ToQ(HelpKeyword(FromQ(helpPage))));
    buttons_ = new QWidget(this);
    buttons_->setObjectName("buttonRow");
    auto* row = new QHBoxLayout(buttons_);
    row->setContentsMargins(0, 0, 0, 0);
    // The stretch goes in first, so buttons added later sit at the right.
    row->addStretch(1);

    auto* help = new QAction(this);
    help->setObjectName("helpKeyAction");
    help->setShortcut(QKeySequence(Qt::Key_F1));
    // With the window context, F1 fires wherever the focus is inside this window, including inside
    // its fields.
    help->setShortcutContext(Qt::WindowShortcut);
    connect(help, &QAction::triggered, this, [this] { emit helpRequested(helpPage_); });
    addAction(help);
}

CalculatorWindow::Field CalculatorWindow::AddField(QGridLayout* form, const QString& caption,
                                                   const QString& objectName, UnitKind kind, bool result) {
    // The form's row count is the row index, so each call goes below the rows already there.
    const int row = form->rowCount();
    Field f;
    f.kind = kind;
    f.edit = new QLineEdit(this);
    f.edit->setObjectName(objectName);
    f.edit->setMinimumWidth(kFieldMinimumWidth);
    if (result) {
        f.edit->setReadOnly(true);
        // Click focus keeps result fields out of the Tab order while they can still be clicked to
        // select or copy.
        f.edit->setFocusPolicy(Qt::ClickFocus);
        // A result reads as one: the window's colour behind it.
        QPalette shaded = f.edit->palette();
        shaded.setColor(QPalette::Base, shaded.color(QPalette::Window));
        f.edit->setPalette(shaded);
    }
    auto* label = new QLabel(caption, this);
    label->setBuddy(f.edit);
    f.unit = new QLabel(this);
    f.unit->setObjectName(objectName + "Unit");
    // Reserves the width of the longest caption shown here, so that switching unit systems does
    // not shift the columns.
    f.unit->setMinimumWidth(fontMetrics().horizontalAdvance("(mm/hr)"));
    form->addWidget(label, row, 0);
    form->addWidget(f.edit, row, 1);
    form->addWidget(f.unit, row, 2);
    return f;
}

void CalculatorWindow::SetUnits(const std::vector<Field*>& fields, int system) {
    // Each field's own kind chooses its caption. Only the fields passed in are changed.
    for (Field* f : fields) f->unit->setText(UnitCaption(f->kind, system));
}

QPushButton* CalculatorWindow::AddButton(const QString& caption, const QString& objectName) {
    auto* button = new QPushButton(caption, buttons_);
    button->setObjectName(objectName);
    buttons_->layout()->addWidget(button);
    return button;
}

void CalculatorWindow::ShowError(const QString& text) { ShowMessage(this, MessageKind::Error, text); }

void CalculatorWindow::ShowFieldError(const QString& text, QLineEdit* field) {
    ShowError(text);
    if (!field) return;
    // The focus moves after the error box, so the cursor ends up in the failing field.
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

QLineEdit* CalculatorWindow::FieldEdit(const std::vector<Field*>& fields, int k) {
    // An index outside the list gives null, which ShowFieldError treats as "no field".
    return k >= 0 && k < static_cast<int>(fields.size()) ? fields[static_cast<std::size_t>(k)]->edit : nullptr;
}

void CalculatorWindow::ShowBadStation(const QTableWidget* grid, int row) {
    // Quotes the text of the station cell, which is in column 0.
    ShowError("\"" + CellText(grid, row, 0) + "\" is not a station: write a number (1250.25) or a station (12+50.25)");
}

void CalculatorWindow::CalculateOnEnter(QTableWidget* grid, std::function<void()> calculate) {
    // Only one grid is watched. A later call replaces both the grid and the calculation. The
    // earlier grid keeps the filter, but its keys are passed on because it is no longer
    // enterGrid_.
    enterGrid_ = grid;
    calculateOnEnter_ = std::move(calculate);
    grid->installEventFilter(this);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == enterGrid_ && calculateOnEnter_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            calculateOnEnter_();
            // Returning true consumes the key, so the grid does not act on it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- grids

QTableWidget* NewCalculatorGrid(QWidget* parent, const QString& objectName, int rows, int columns) {
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->setObjectName(objectName);
    grid->verticalHeader()->setVisible(false);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Every cell gets an item, so later item() calls on these grids return non-null.
            auto* item = new QTableWidgetItem();
            item->setBackground(QBrush(c == 0 ? kStationCellColour : kResultCellColour));
            item->setForeground(QBrush(Qt::black));
            // Result columns lose the editable flag, while column 0 stays editable.
            if (c > 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            grid->setItem(r, c, item);
        }
    }
    return grid;
}

void SetGridHeadings(QTableWidget* grid, const QStringList& headings) { grid->setHorizontalHeaderLabels(headings); }

QString CellText(const QTableWidget* grid, int row, int col) {
    const QTableWidgetItem* item = grid->item(row, col);
    return item ? item->text() : QString();
}

std::vector<double> ReadStations(const QTableWidget* grid, int& failedRow) {
    // failedRow is reset first, so -1 means every read row parsed. For example, "100", "12+50",
    // "", "300" yields two stations and failedRow -1. Rows after the first blank are never read.
    failedRow = -1;
    std::vector<double> stations;
    for (int r = 0; r < grid->rowCount(); ++r) {
        const std::string text = FromQ(CellText(grid, r, 0));
        if (IsBlank(text)) break;
        double x = 0;
        if (!ParseStation(text, x)) {
            // The returned vector keeps the stations of the rows above the failing one.
            failedRow = r;
            break;
        }
        stations.push_back(x);
    }
    return stations;
}

void SetResultCell(QTableWidget* grid, int row, int col, const QString& text) {
    // A cell with no item is skipped.
    if (QTableWidgetItem* item = grid->item(row, col)) item->setText(text);
}

void ClearResults(QTableWidget* grid, int fromRow) {
    // A negative fromRow is clamped to 0, and column 0 is never touched.
    for (int r = std::max(fromRow, 0); r < grid->rowCount(); ++r)
        for (int c = 1; c < grid->columnCount(); ++c) SetResultCell(grid, r, c, QString());
}

}  // namespace vorla
