// Typed work is never lost and what is on screen belongs to the project on
// screen: row commands keep the counts, unsaved changes are asked about,
// New and Open clear the results, recent files and the station question.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QComboBox>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "ModalDriver.h"
#include "model/Error.h"
#include "ui/MainWindow.h"
#include "ui/ProjectEditor.h"
#include "ui/ProjectGrid.h"
#include "ui/ProjectDocument.h"
#include "ui/StationDialog.h"
#include "model/Project.h"

using vorla::FormControl;
using vorla::MainWindow;
using vorla::ProjectEditor;
using vorla::ProjectGrid;
using RowCommand = vorla::ProjectEditor::RowCommand;

// Registering both enum types lets the data tables below carry them in QTest::addColumn and read
// them back with QFETCH.
Q_DECLARE_METATYPE(vorla::FormControl)
Q_DECLARE_METATYPE(vorla::ProjectEditor::RowCommand)

namespace {

// Builds the path from the VORLA_TEST_DATA string and "/ui/", so DataFile("x.dat") names x.dat in
// the ui folder of the test data. Tests that change a file first take a copy of it with Copy.
QString DataFile(const QString& name) { return QString(VORLA_TEST_DATA "/ui/") + name; }

// A file that cannot be opened gives an empty array, so a later comparison with saved contents
// fails instead of stopping the run.
QByteArray Slurp(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Looks only under the editor and returns null when no line edit has that name; callers use the
// result directly.
QLineEdit* Edit(MainWindow& w, const char* name) { return w.Editor()->findChild<QLineEdit*>(name); }

// Stops the whole run with qFatal when the action is missing, because every caller goes on to use
// the pointer.
QAction* Action(MainWindow& w, const char* name) {
    auto* a = w.findChild<QAction*>(name);
    if (!a) qFatal("no action %s", name);
    return a;
}

// The data cells of every row a grid shows (columns 1 onward).
QStringList Rows(const ProjectGrid* g) {
    // Rows start at FixedRows, so header rows are left out, and column 0 is skipped. Cells are
    // joined with '|', so a row holding "10", "20" and an empty cell becomes "10|20|".
    QStringList rows;
    for (int r = g->FixedRows(); r < g->RowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c < g->ColCount(); ++c) cells << g->Cell(c, r);
        rows << cells.join('|');
    }
    return rows;
}

// Fills the empty cells of the shown rows, as the user would.
void FillBlanks(ProjectGrid* g) {
    // Puts "0" into each empty data cell, so new rows carry a value in every cell before the rows
    // are saved and compared with what is read back.
    for (int r = g->FixedRows(); r < g->RowCount(); ++r)
        for (int c = 1; c < g->ColCount(); ++c)
            if (g->Cell(c, r).isEmpty()) g->SetCell(c, r, "0");
}

// Types `text` into a cell as the user does: the cell's editor opens, takes
// the text and is closed with Enter.
void Type(ProjectGrid* g, int row, int col, const QString& text) {
    // The model has no fixed rows, so the grid row is shifted: with FixedRows 1, grid row 3 is
    // model row 2.
    const QModelIndex index = g->model()->index(row - g->FixedRows(), col);
    g->setCurrentIndex(index);
    // Opens the cell's editor; the lookup that follows expects a QLineEdit there and stops the run
    // when none is found.
    g->edit(index);
    auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(index));
    if (!editor) qFatal("no cell editor at row %d, column %d", row, col);
    editor->setText(text);
    // Enter is sent to the editor itself, the way the user closes it.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor commits after the key
}

// The tab page that holds a control.
QWidget* TabOf(ProjectEditor* editor, const QWidget* control) {
    // Walks the editor's pages and returns the first one that contains the control. qFatal does
    // not return, so the function needs no return after the loop.
    for (int i = 0; i < editor->count(); ++i)
        if (editor->widget(i)->isAncestorOf(control)) return editor->widget(i);
    qFatal("no tab holds %s", qPrintable(control->objectName()));
}

// Answers the unsaved-changes question with `button` and records that it was asked.
struct UnsavedAnswer {
    // `button` must be a button that the question box shows, because its pointer is clicked
    // without a check.
    QMessageBox::StandardButton button;
    int asked = 0;
    // Returns false for any other dialog, which leaves that dialog to ModalDriver's own handling.
    // Tests pass the object through std::ref, so `asked` is counted in the test's own object and
    // not in a copy held by the driver.
    bool operator()(QDialog* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        if (!box || box->objectName() != "unsavedChangesBox") return false;
        ++asked;
        box->button(button)->click();
        return true;
    }
};

}  // namespace

// Every test function, and every row of a data table, gets a new temporary directory in init().
// cleanup() destroys the window before that directory.
class NeverLoseWorkTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<MainWindow> w_;

    // Assigning to w_ destroys any earlier window first. The history file lives in the temporary
    // directory, and the fixed time stamp keeps what the window writes independent of the clock.
    MainWindow& NewWindow() {
        w_ = std::make_unique<MainWindow>(dir_->path());
        w_->SetHistoryPath(dir_->filePath("HISTORY.HST"));
        w_->SetTimeStamp("2000-01-01 00:00:00");
        return *w_;
    }
    // The copy goes into the temporary directory. Its result is not checked, and QFile::copy does
    // not overwrite a file that already exists.
    QString Copy(const QString& name) {
        const QString target = dir_->filePath(name);
        QFile::copy(DataFile(name), target);
        return target;
    }
    // A project opened from its copy, with a gutter width typed over.
    MainWindow& EditedWindow(const QString& file) {
        // The window is shown and made active so the typed keys reach the field; if it does not
        // become active, the test only warns.
        MainWindow& w = NewWindow();
        w.OpenProject(file);
        w.show();
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w)) qWarning("the window did not become active");
        QLineEdit* width = Edit(w, "gutterWidthEdit");
        // The field is cleared and then typed into key by key, so the form sees a user edit and
        // the window becomes modified; the tests that use this window check that it is.
        width->clear();
        QTest::keyClicks(width, "2.5");
        return w;
    }

private slots:
    // A German default locale uses a comma as its decimal separator, so the window's number
    // handling is run under that separator.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // A new directory for each test function and each data row keeps copied files and history
    // files from one test out of the next.
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    // The window is reset first, so it never outlives the directory it was given.
    void cleanup() {
        w_.reset();
        dir_.reset();
    }

    // Each row names a project, a grid, a command, the data row to select, and the count field
    // with the change it must show.
    void rowCommandsKeepTheCounts_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<FormControl>("grid");
        QTest::addColumn<RowCommand>("command");
        QTest::addColumn<int>("row");  // data row of the current cell; 0: none
        QTest::addColumn<QString>("countEdit");
        QTest::addColumn<int>("countChange");
        // Rows that use the second file work on its given inlets; all other rows use the first
        // file.
        const QString kw = "P13_sag_m1_kw_comb17.dat", given = "P10_sag_m2_rm1_comb12_13.dat";
        QTest::newRow("profile, add") << kw << FormControl::ProfileGrid << RowCommand::Add << 0 << "piCountEdit" << 1;
        QTest::newRow("profile, insert") << kw << FormControl::ProfileGrid << RowCommand::Insert << 2 << "piCountEdit"
                                         << 1;
        QTest::newRow("profile, delete") << kw << FormControl::ProfileGrid << RowCommand::Delete << 3 << "piCountEdit"
                                         << -1;
        QTest::newRow("drainage, delete") << kw << FormControl::DrainageGrid << RowCommand::Delete << 2
                                          << "drainCountEdit" << -1;
        QTest::newRow("Tc, insert") << kw << FormControl::TcGrid << RowCommand::Insert << 1 << "drainCountEdit" << 1;
        QTest::newRow("drainage, add") << kw << FormControl::DrainageGrid << RowCommand::Add << 0 << "drainCountEdit"
                                       << 1;
        QTest::newRow("inlet types, add") << kw << FormControl::InletTypeGrid << RowCommand::Add << 0
                                          << "typeCountEdit" << 1;
        QTest::newRow("given inlets, delete") << given << FormControl::InletGrid << RowCommand::Delete << 5
                                              << "inletCountEdit" << -1;
        QTest::newRow("given inlets, insert") << given << FormControl::InletGrid << RowCommand::Insert << 1
                                              << "inletCountEdit" << 1;
        // Placed inlets have one row: the buttons do nothing.
        QTest::newRow("placed inlets, add") << kw << FormControl::InletGrid << RowCommand::Add << 0 << "typeCountEdit"
                                            << 0;
    }

    // The rows shown after a row command are the rows saved and read back.
    void rowCommandsKeepTheCounts() {
        QFETCH(QString, file);
        QFETCH(FormControl, grid);
        QFETCH(RowCommand, command);
        QFETCH(int, row);
        QFETCH(QString, countEdit);
        QFETCH(int, countChange);
        MainWindow& w = NewWindow();
        const QString path = Copy(file);
        w.OpenProject(path);
        ProjectEditor* editor = w.Editor();
        ProjectGrid* g = editor->grid(grid);
        QLineEdit* count = Edit(w, countEdit.toLatin1().constData());
        // The count is read before the command, so the check compares it with its own starting
        // value.
        const int before = count->text().toInt();
        const int rowsBefore = g->RowCount();
        // Data row n becomes grid row n - 1 in column 1, so a row of 3 selects the third data row.
        // With 0, the cell that is current after opening stays selected.
        if (row > 0) g->setCurrentCell(row - 1, 1);
        // The command is run through the editor, not through a button; the next test presses the
        // buttons.
        editor->RunRowCommand(grid, command);
        QCOMPARE(count->text().toInt(), before + countChange);
        // When no change is expected, the grid must keep its rows and the window must not become
        // modified, and the rest of the test is skipped.
        if (countChange == 0) {
            QCOMPARE(g->RowCount(), rowsBefore);
            QVERIFY(!w.isWindowModified());
            return;
        }
        // Commands on the Drainage Area or Tc grid must leave both grids with the same number of
        // rows.
        const bool divisions = grid == FormControl::DrainageGrid || grid == FormControl::TcGrid;
        if (divisions) QCOMPARE(editor->drainageGrid()->RowCount(), editor->tcGrid()->RowCount());
        QVERIFY(w.isWindowModified());
        // The Tc grid's numbering column shows the divisions' stations.
        if (divisions) QCOMPARE(editor->tcGrid()->Cell(0, 3), editor->drainageGrid()->Cell(1, 3));
        // When divisions are involved, both grids are filled, so the partner's new row also holds
        // values.
        FillBlanks(g);
        if (divisions) FillBlanks(grid == FormControl::TcGrid ? editor->drainageGrid() : editor->tcGrid());

        // Every grid is recorded after the command and before the save, so the read-back is
        // compared with exactly what was shown.
        std::array<QStringList, 6> shown;
        const std::array<FormControl, 6> grids = {FormControl::ProfileGrid, FormControl::SuperGrid,
                                                  FormControl::DrainageGrid, FormControl::TcGrid,
                                                  FormControl::InletTypeGrid, FormControl::InletGrid};
        for (std::size_t i = 0; i < grids.size(); ++i) shown[i] = Rows(editor->grid(grids[i]));
        // A save must clear the modified flag.
        w.SaveProject();
        QVERIFY(!w.isWindowModified());

        // The second window has a history file of its own, so reading the project back does not
        // write to the first window's history.
        MainWindow back(dir_->path());
        back.SetHistoryPath(dir_->filePath("HISTORY2.HST"));
        back.OpenProject(path);
        for (std::size_t i = 0; i < grids.size(); ++i) {
            if (grids[i] == FormControl::SuperGrid) continue;  // not used by these projects
            // The Tc grid is compared only in rows that touched the divisions.
            if (grids[i] == FormControl::TcGrid && !divisions) continue;
            QCOMPARE(Rows(back.Editor()->grid(grids[i])), shown[i]);
        }
    }

    // Every grid is combined with every command, giving 24 rows named like "Tc, drainage, insert".
    void everyRowButtonMovesOneRowAndKeepsWhatIsTyped_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<FormControl>("grid");
        QTest::addColumn<RowCommand>("command");
        QTest::addColumn<QString>("countEdit");
        // Without the Tc list (the Tc grid is hidden and keeps the rows of an
        // empty project), with it, and the given inlets.
        const QString noTc = "crest-sag-crest.dat", withTc = "metric-sag.dat", given = "P10_sag_m2_rm1_comb12_13.dat";
        // Each entry holds a project, a grid, a row name and the count field that must follow the
        // grid.
        const struct {
            QString file;
            FormControl grid;
            const char* name;
            QString count;
        } grids[] = {
            {noTc, FormControl::ProfileGrid, "no Tc, profile", "piCountEdit"},
            {noTc, FormControl::DrainageGrid, "no Tc, drainage", "drainCountEdit"},
            {noTc, FormControl::InletTypeGrid, "no Tc, inlet types", "typeCountEdit"},
            {withTc, FormControl::ProfileGrid, "Tc, profile", "piCountEdit"},
            {withTc, FormControl::DrainageGrid, "Tc, drainage", "drainCountEdit"},
            {withTc, FormControl::TcGrid, "Tc, Tc", "drainCountEdit"},
            {withTc, FormControl::InletTypeGrid, "Tc, inlet types", "typeCountEdit"},
            {given, FormControl::InletGrid, "given inlets", "inletCountEdit"},
        };
        const std::pair<RowCommand, const char*> commands[] = {
            {RowCommand::Add, "add"}, {RowCommand::Insert, "insert"}, {RowCommand::Delete, "delete"}};
        // qPrintable hands newRow a name that it copies before the temporary string is gone.
        for (const auto& g : grids)
            for (const auto& [command, name] : commands)
                QTest::newRow(qPrintable(QString("%1, %2").arg(g.name, name))) << g.file << g.grid << command << g.count;
    }

    // Each row button adds or removes exactly one row, the count edit follows
    // the rows, and the rows typed stay through a visit to another tab, a
    // save and a new reading of the file.
    void everyRowButtonMovesOneRowAndKeepsWhatIsTyped() {
        QFETCH(QString, file);
        QFETCH(FormControl, grid);
        QFETCH(RowCommand, command);
        QFETCH(QString, countEdit);
        MainWindow& w = NewWindow();
        const QString path = Copy(file);
        w.OpenProject(path);
        w.show();
        ProjectEditor* editor = w.Editor();
        ProjectGrid* g = editor->grid(grid);
        // The test runs only on grids whose tab the project shows, and that tab is made current as
        // the user would see it.
        QWidget* tab = TabOf(editor, g);
        QVERIFY(editor->isTabVisible(editor->indexOf(tab)));
        editor->setCurrentWidget(tab);
        QLineEdit* count = Edit(w, countEdit.toLatin1().constData());
        // The count field must match the data rows shown, not counting the fixed rows.
        const int rows = g->RowCount() - g->FixedRows();
        QCOMPARE(count->text().toInt(), rows);
        const QStringList before = Rows(g);

        // The button name is the grid's object name followed by a suffix, so a grid named "g"
        // gives "gAddButton".
        const char* suffix = command == RowCommand::Add ? "AddButton" : command == RowCommand::Insert ? "InsertButton"
                                                                                                     : "DeleteButton";
        auto* button = tab->findChild<QPushButton*>(g->objectName() + suffix);
        QVERIFY(button);
        // Selecting the second row makes Insert put the new row at entry 2 and Delete remove entry
        // 2.
        g->setCurrentCell(1, 1);  // the second row
        button->click();
        const int change = command == RowCommand::Delete ? -1 : 1;
        QCOMPARE(g->RowCount() - g->FixedRows(), rows + change);
        QCOMPARE(count->text().toInt(), rows + change);
        // The Drainage Area and Tc grids hold one list of divisions.
        ProjectGrid* partner = grid == FormControl::DrainageGrid ? editor->tcGrid()
                               : grid == FormControl::TcGrid     ? editor->drainageGrid()
                                                                 : nullptr;
        // The partner grid must have gained or lost the same row.
        if (partner) QCOMPARE(partner->RowCount(), g->RowCount());

        QStringList expected = before;
        // With 4 data rows, Add makes entry 5, while Insert and Delete act on entry 2.
        const int row = command == RowCommand::Add ? rows + 1 : 2;  // entry of the new or removed row
        if (command == RowCommand::Delete) {
            // Entries are counted from 1, so entry 2 is removed at list index 1.
            expected.removeAt(row - 1);
        } else {
            // The new row is empty until it is typed into.
            QVERIFY(QString(Rows(g).at(row - 1)).remove(QChar(0x7c)).isEmpty());
            // Column c gets the value c + 2, so column 1 gets "3" and column 2 gets "4". Each
            // value is typed through the cell editor.
            QStringList cells;
            for (int c = 1; c < g->ColCount(); ++c) {
                // The profile's curve column of the last point is always 0.
                const bool lastCurve = grid == FormControl::ProfileGrid && c == 3 && command == RowCommand::Add;
                cells << (lastCurve ? "0" : QString::number(c + 2));
                // The entry is turned back into a grid row: with FixedRows 1, entry 2 is grid row
                // 2.
                Type(g, row + g->FixedRows() - 1, c, cells.back());
            }
            expected.insert(row - 1, cells.join('|'));
            // The partner's new row is typed into only when its tab is shown; in a project without
            // the Tc list, the Tc grid stays hidden.
            if (partner && editor->isTabVisible(editor->indexOf(TabOf(editor, partner))))
                for (int c = 1; c < partner->ColCount(); ++c) Type(partner, row + partner->FixedRows() - 1, c, "3");
        }
        // The grid must show the earlier rows with the new or missing row in its place.
        QCOMPARE(Rows(g), expected);
        QVERIFY(w.isWindowModified());

        // Another tab and back: the rows are those of the count.
        editor->setCurrentWidget(editor->findChild<QWidget*>("roadwayTab"));
        // Coming back to the tab must not drop, add or restore rows.
        editor->setCurrentWidget(tab);
        QCOMPARE(Rows(g), expected);
        QCOMPARE(count->text().toInt(), rows + change);

        // The edits are saved and read into a second window, whose rows and count must both match.
        w.SaveProject();
        QVERIFY(!w.isWindowModified());
        MainWindow back(dir_->path());
        back.SetHistoryPath(dir_->filePath("HISTORY2.HST"));
        back.OpenProject(path);
        QCOMPARE(Rows(back.Editor()->grid(grid)), expected);
        QCOMPARE(Edit(back, countEdit.toLatin1().constData())->text().toInt(), rows + change);
    }

    // The window's size, position and last tab come back at the next start.
    void windowGeometryAndTabAreRemembered() {
        {
            // The first window lives only in this block. close() must succeed, because opening a
            // project leaves nothing unsaved.
            MainWindow& w = NewWindow();
            w.OpenProject(DataFile("P13_sag_m1_kw_comb17.dat"));
            w.show();
            w.resize(760, 540);
            w.move(37, 41);
            w.Editor()->setCurrentWidget(w.Editor()->findChild<QWidget*>("roadwayTab"));
            QVERIFY(w.close());
        }
        // NewWindow destroys the first window before the second one is built, so the size,
        // position and tab come from what the first window left behind.
        MainWindow& again = NewWindow();
        again.OpenProject(DataFile("P13_sag_m1_kw_comb17.dat"));
        again.show();
        QCOMPARE(again.size(), QSize(760, 540));
        QCOMPARE(again.pos(), QPoint(37, 41));
        QCOMPARE(again.Editor()->currentWidget()->objectName(), QString("roadwayTab"));
    }

    // Ctrl+Q and Ctrl+X end the program; in a text field Ctrl+X cuts.
    void exitShortcutsAndCut() {
        // The exit action must have both shortcuts, and a text field with the focus must take
        // Ctrl+X for itself.
        MainWindow& w = NewWindow();
        w.OpenProject(DataFile("P13_sag_m1_kw_comb17.dat"));
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QAction* exit = Action(w, "exitAction");
        QVERIFY(exit->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Q)));
        QVERIFY(exit->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_X)));
        QLineEdit* project = Edit(w, "projectEdit");
        project->setFocus();
        // The first four characters are selected, so after the cut the field holds the text from
        // the fifth character on, and the window stays open.
        project->setSelection(0, 4);
        const QString rest = project->text().mid(4);
        QTest::keyClick(project, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(w.isVisible());
        QCOMPARE(project->text(), rest);
        // If the unsaved-changes question is asked, it is answered with Discard, so Ctrl+Q from
        // the profile grid closes the window.
        UnsavedAnswer discard{QMessageBox::Discard};
        vorla::test::ModalDriver driver(std::ref(discard));
        w.Editor()->setCurrentWidget(w.Editor()->findChild<QWidget*>("profileTab"));
        w.Editor()->profileGrid()->setFocus();
        QTest::keyClick(w.Editor()->profileGrid(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!w.isVisible());
    }

    // The status bar tells how a run ended, for a while.
    void runEndsAreToldInTheStatusBar() {
        MainWindow& w = NewWindow();
        QStatusBar* bar = w.statusBar();
        w.OpenProject(DataFile("P13_sag_m1_kw_comb17.dat"));  // a sag
        // The status message must name the designed project's inlet count and, for a sag, the sump
        // safety factor; the output must show the same factor.
        w.RunProject(1);
        const vorla::Project* sag = w.Document().Designed();
        QVERIFY(sag);
        QCOMPARE(bar->currentMessage(),
                 QString("Designed: %1 inlets; sump safety factor 1.06").arg(sag->InletCount));
        QVERIFY(w.OutputText().contains("Safety factor:     1.06"));
        w.OpenProject(DataFile("P03_case1_m1_grate3.dat"));  // no sump
        w.RunProject(1);
        QCOMPARE(bar->currentMessage(), QString("Designed: %1 inlets").arg(w.Document().Designed()->InletCount));
        // This project fails its run, and the thrown vorla::Error's text must also appear in the
        // status bar.
        w.OpenProject(Copy("E08_pi_order.dat"));
        QVERIFY_THROWS_EXCEPTION(vorla::Error, w.RunProject(1));
        QCOMPARE(bar->currentMessage(), QString("Run ended: PI point 2 station not in increasing order"));
    }

    // Every input has a tooltip; a field's hint leaves the status bar with
    // the focus.
    void inputsHaveTipsAndHintsLeaveWithTheFocus() {
        // Every named input under the editor must have a tooltip.
        MainWindow& w = NewWindow();
        w.OpenProject(DataFile("P13_sag_m1_kw_comb17.dat"));
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        for (QWidget* input : w.Editor()->findChildren<QWidget*>()) {
            const bool isInput = qobject_cast<QLineEdit*>(input) || qobject_cast<QRadioButton*>(input) ||
                                 qobject_cast<QComboBox*>(input) || qobject_cast<ProjectGrid*>(input);
            // Line edits whose parent is itself a line edit are skipped, and so are unnamed
            // widgets and widgets named with the "qt_" prefix. QVERIFY2 names the input that
            // fails.
            if (!isInput || qobject_cast<QLineEdit*>(input->parentWidget())) continue;  // cell editors
            if (input->objectName().isEmpty() || input->objectName().startsWith("qt_")) continue;
            QVERIFY2(!input->toolTip().isEmpty(), qPrintable(input->objectName()));
        }
        QCOMPARE(Edit(w, "gutterWidthEdit")->toolTip(), QString("Gutter width"));
        w.Editor()->setCurrentWidget(w.Editor()->findChild<QWidget*>("drainageAreaTab"));
        ProjectGrid* g = w.Editor()->drainageGrid();
        g->setFocus();
        // Moving to the first row, column 1 of the drainage grid shows that cell's hint in the
        // status bar.
        g->setCurrentCell(0, 1);
        QCOMPARE(w.statusBar()->currentMessage(),
                 QString("Drainage subdivision ENDING station in ft (m), <F1> for more details"));
        w.Editor()->setCurrentWidget(w.Editor()->findChild<QWidget*>("roadwayTab"));
        // Giving the focus to a field that is not in the grid must clear the hint.
        Edit(w, "gutterWidthEdit")->setFocus();
        QVERIFY(w.statusBar()->currentMessage().isEmpty());
    }

    // A failing cell is named as before, and selected.
    void aFailingCellIsSelected() {
        MainWindow& w = NewWindow();
        w.OpenProject(DataFile("P13_sag_m1_kw_comb17.dat"));
        w.show();
        ProjectGrid* g = w.Editor()->inletTypeGrid();
        // Puts a value that is not a number into column 3, grid row 2.
        g->SetCell(3, 2, "x");
        QString message;
        // When no vorla::Error is thrown, message stays empty and the comparison below fails.
        try {
            w.Editor()->FormToModel(false);
        } catch (const vorla::Error& e) {
            message = e.what();
        }
        QCOMPARE(message, QString("Input error: Inlet grate W"));
        // The failing cell's tab is made current, and grid row 2 is reported as current row 1,
        // column 3.
        QCOMPARE(w.Editor()->currentWidget()->objectName(), QString("inletTypeTab"));
        QCOMPARE(g->currentRow(), 1);
        QCOMPARE(g->currentColumn(), 3);
    }

    // Exit (the close box, the menu and Ctrl+X), New and Open ask about
    // unsaved changes; Cancel keeps everything.
    void cancelKeepsTheEdits() {
        // The file's bytes are kept so the test can show that no answer wrote to it.
        const QString file = Copy("P03_case1_m1_grate3.dat");
        const QByteArray saved = Slurp(file);
        MainWindow& w = EditedWindow(file);
        QVERIFY(w.isWindowModified());
        // "[*]" is Qt's place holder for the modified mark in a window title.
        QVERIFY(w.windowTitle().startsWith(file + "[*]"));
        UnsavedAnswer cancel{QMessageBox::Cancel};
        vorla::test::ModalDriver driver(std::ref(cancel));

        // Each of the five ways to leave must ask the question once, and Cancel must stop all of
        // them.
        QVERIFY(!w.close());
        w.onExit();
        w.Editor()->setCurrentWidget(w.Editor()->findChild<QWidget*>("profileTab"));
        w.Editor()->profileGrid()->setFocus();
        // The window is activated again so the Ctrl+X key click reaches it.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(w.Editor()->profileGrid(), Qt::Key_X, Qt::ControlModifier);
        w.onNew();
        w.onOpen();  // no file dialog follows the cancelled question
        QCOMPARE(cancel.asked, 5);
        // No other message box may be shown.
        QVERIFY(driver.messages.isEmpty());
        QVERIFY(w.isVisible());
        QCOMPARE(w.CurrentFileName(), file);
        QCOMPARE(Edit(w, "gutterWidthEdit")->text(), QString("2.5"));
        QVERIFY(w.isWindowModified());
        QCOMPARE(Slurp(file), saved);
    }

    // Discard must drop the edits without writing them, and Save must write them before another
    // file opens.
    void discardAndSave() {
        const QString file = Copy("P03_case1_m1_grate3.dat");
        const QString other = Copy("P10_sag_m2_rm1_comb12_13.dat");
        const QByteArray saved = Slurp(file);
        {
            // Discard: New clears the form, the file stays as it was.
            MainWindow& w = EditedWindow(file);
            UnsavedAnswer discard{QMessageBox::Discard};
            vorla::test::ModalDriver driver(std::ref(discard));
            // After Discard, New shows an empty project named NONAME that is not modified.
            w.onNew();
            QCOMPARE(discard.asked, 1);
            QCOMPARE(w.CurrentFileName(), QString("NONAME"));
            QVERIFY(Edit(w, "gutterWidthEdit")->text().isEmpty());
            QVERIFY(!w.isWindowModified());
            QCOMPARE(Slurp(file), saved);
        }
        {
            // Save: opening a recent file first saves the edits.
            MainWindow& w = NewWindow();
            // Opening the other file first puts it in the recent list, so entry 1 names it while
            // the edited file is on screen.
            w.OpenProject(other);
            w.OpenProject(file);
            w.show();
            // Typing into the project field marks the window modified, so the question is asked
            // when a recent file is opened.
            QTest::keyClicks(Edit(w, "projectEdit"), " (checked)");
            UnsavedAnswer save{QMessageBox::Save};
            vorla::test::ModalDriver driver(std::ref(save));
            w.onRecentFile(1);
            QCOMPARE(save.asked, 1);
            QCOMPARE(w.CurrentFileName(), other);
            QVERIFY(Slurp(file).contains("(checked)"));
            QVERIFY(!w.isWindowModified());
        }
    }

    // After New or Open the Output tab is empty and the results commands are off.
    void resultsBelongToTheProjectOnScreen() {
        // A run must fill the Output tab, turn on both results commands and keep a designed
        // project.
        MainWindow& w = NewWindow();
        w.OpenProject(DataFile("P13_sag_m1_kw_comb17.dat"));
        w.RunProject(1);
        QVERIFY(!w.OutputText().isEmpty());
        QVERIFY(Action(w, "saveResultsAction")->isEnabled());
        QVERIFY(Action(w, "saveReportAction")->isEnabled());
        QVERIFY(w.Document().Designed());

        // Editing the form changes no result on screen.
        Edit(w, "gutterWidthEdit")->setText("7");
        // The designed project keeps the gutter width used in the run, 2.0, after the form is
        // changed to 7.
        QCOMPARE(w.Document().Designed()->GutterWidth, 2.0);

        // Opening another project must drop the output, the designed project and both results
        // commands.
        w.OpenProject(DataFile("P03_case1_m1_grate3.dat"));
        QVERIFY(w.OutputText().isEmpty());
        QVERIFY(!w.Document().Designed());
        QVERIFY(!Action(w, "saveResultsAction")->isEnabled());
        QVERIFY(!Action(w, "saveReportAction")->isEnabled());

        w.RunProject(1);
        QVERIFY(Action(w, "saveReportAction")->isEnabled());
        // NewProject must also drop the results of the last run.
        w.NewProject();
        QVERIFY(w.OutputText().isEmpty());
        QVERIFY(!Action(w, "saveReportAction")->isEnabled());
    }

    void saveReportAndRunShortcuts() {
        MainWindow& w = NewWindow();
        w.OpenProject(DataFile("P13_sag_m1_kw_comb17.dat"));
        w.RunProject(1);
        // Given a name without an extension, SaveReport writes "report.txt", and that file must
        // hold exactly the output text.
        w.SaveReport(dir_->filePath("report"));
        QCOMPARE(QString::fromUtf8(Slurp(dir_->filePath("report.txt"))), w.OutputText());
        QCOMPARE(Action(w, "runPavementAction")->shortcut(), QKeySequence(Qt::Key_F5));
        QCOMPARE(Action(w, "runFlatBridgeAction")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F5));
        QVERIFY(Action(w, "saveReportAction")->text() == "Save Report As...");
    }

    // Recent files are absolute and listed once; one that no longer opens is
    // named and offered for removal.
    void recentFilesAreAbsoluteAndOnce() {
        const QString a = Copy("P03_case1_m1_grate3.dat");
        const QString b = Copy("P10_sag_m2_rm1_comb12_13.dat");
        MainWindow& w = NewWindow();
        const QString previous = QDir::currentPath();
        // The current directory is changed so a relative name without an extension is opened. The
        // name kept must be the absolute path of the copied file, and the old directory is
        // restored at once.
        QDir::setCurrent(dir_->path());
        w.OpenProject("P03_case1_m1_grate3");
        QDir::setCurrent(previous);
        QCOMPARE(w.CurrentFileName(), a);
        // Opening the two files in turn three times must leave each name listed once; the file on
        // screen is not in the list, so only b remains.
        for (int k = 0; k < 3; ++k) {
            w.OpenProject(b);
            w.OpenProject(a);
        }
        QCOMPARE(w.History().Names(), QStringList{b});

        // With b removed, opening recent entry 1 fails. The failure box must name b, and answering
        // Yes removes b from the list.
        QFile::remove(b);
        QString shown;
        vorla::test::ModalDriver driver([&](QDialog* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            if (!box || box->objectName() != "recentFileFailedBox") return false;
            shown = box->text();
            box->button(QMessageBox::Yes)->click();
            return true;
        });
        w.onRecentFile(1);
        QVERIFY(shown.startsWith(b));
        QVERIFY(w.History().Names().isEmpty());
        // The failed open must leave a on screen.
        QCOMPARE(w.CurrentFileName(), a);
    }

    // Escape and the close box leave the station question open.
    void escapeInTheStationQuestionAcceptsNothing() {
        // The question's fields are filled in so the dialog has a full question to show.
        vorla::StationDialog form;
        vorla::StationQuestion q;
        q.label = "Left Inlet No. 1 Station: ";
        q.station = "1500";
        q.type = "1";
        q.grateLength = q.grateWidth = q.curbLength = q.curbHeight = "1";
        bool openAfterEscape = false, openAfterClose = false;
        // The handler runs once the dialog is shown. It checks that Escape and close() leave the
        // dialog visible, then ends it with the skip button.
        vorla::test::ModalDriver driver([&](QDialog* d) {
            if (d != &form) return false;
            QTest::keyClick(d, Qt::Key_Escape);
            openAfterEscape = d->isVisible();
            d->close();
            openAfterClose = d->isVisible();
            d->findChild<QPushButton*>("skipButton")->click();
            return true;
        });
        // Ask returns only after the dialog is answered, so the answer must be Skip.
        const vorla::StationAnswer answer = form.Ask(q);
        QVERIFY(openAfterEscape);
        QVERIFY(openAfterClose);
        QCOMPARE(answer.button, vorla::StationButton::Skip);
    }
};

// QTEST_MAIN builds the application and runs every private slot. The moc file is included because
// the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(NeverLoseWorkTest)
#include "NeverLoseWorkTest.moc"
