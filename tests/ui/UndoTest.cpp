// Undo and redo of the project's edits: every kind of edit is one step named
// by its control, a step puts the whole form back, the unsaved-changes mark
// follows the saved state, and New, Open and Save Results as Input start over.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <memory>

#include "ModalDriver.h"
#include "model/ProjectFile.h"
#include "ui/LandXmlImportDialog.h"
#include "ui/MainWindow.h"
#include "ui/ProjectDocument.h"
#include "ui/ProjectEditor.h"
#include "ui/ProjectGrid.h"
#include "ui/UiText.h"

using vorla::FormControl;
using vorla::MainWindow;
using vorla::ProjectEditor;
using vorla::ProjectGrid;
using RowCommand = vorla::ProjectEditor::RowCommand;

// Registering both enums as metatypes lets rowCommand_data put FormControl and RowCommand values
// into QTest data columns and lets rowCommand read them back with QFETCH.
Q_DECLARE_METATYPE(vorla::FormControl)
Q_DECLARE_METATYPE(vorla::ProjectEditor::RowCommand)

namespace {

// The directory comes from the VORLA_TEST_DATA build definition, so "P13_sag_m1_kw_comb17.dat"
// resolves to that directory plus "/ui/P13_sag_m1_kw_comb17.dat".
QString DataFile(const QString& name) { return QString(VORLA_TEST_DATA "/ui/") + name; }

// Returns an empty array when the file cannot be opened, so a missing written file shows up as a
// failed byte comparison instead of a crash.
QByteArray Slurp(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Every data cell a grid shows, with its row count.
QStringList Rows(const ProjectGrid* g) {
    // Fixed header rows are skipped and each data row becomes its cells joined by '|', so a row
    // with cells "a" and "b" gives "a|b". Comparing two such lists catches both a changed value
    // and a changed number of rows.
    QStringList rows;
    for (int r = g->FixedRows(); r < g->RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < g->ColCount(); ++c) cells << g->Cell(c, r);
        rows << cells.join('|');
    }
    return rows;
}

// Types into a cell as the user does, closing its editor with Enter.
void Type(ProjectGrid* g, int row, int col, const QString& text) {
    // Callers number rows the way Cell does, counting the fixed rows, while the model counts only
    // data rows. With one fixed row, grid row 2 is model row 1.
    const QModelIndex index = g->model()->index(row - g->FixedRows(), col);
    g->setCurrentIndex(index);
    g->edit(index);
    auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(index));
    // Without an editor nothing can be typed, so qFatal stops the whole run rather than letting
    // later checks fail for an unrelated reason.
    if (!editor) qFatal("no cell editor at row %d, column %d", row, col);
    editor->setText(text);
    // Return commits the editor. processEvents then lets the commit and any step it pushes finish
    // before the caller inspects the stack.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// Types over a field and ends the typing with Enter.
void TypeField(QLineEdit* field, const QString& text) {
    field->setFocus();
    // Selecting everything first makes the key clicks replace the text rather than append to it.
    // The Enter that follows is what ends the typing as a step.
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    // Each call to Open replaces the window, and the temporary directory is replaced for each test
    // by init, so no test sees another's files or steps.
    std::unique_ptr<MainWindow> w_;

    // The history file sits in the temporary directory, and the time stamp is fixed so written
    // output does not depend on the clock. The copy is made owner-writable so the save tests can
    // overwrite it. Keyboard shortcuts such as Ctrl+Z reach only the active window; if the window
    // never becomes active, Open only warns and the test goes on.
    MainWindow& Open(const QString& name) {
        w_ = std::make_unique<MainWindow>(dir_->path());
        w_->SetHistoryPath(dir_->filePath("HISTORY.HST"));
        w_->SetTimeStamp("2000-01-01 00:00:00");
        const QString target = dir_->filePath(name);
        QFile::copy(DataFile(name), target);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        w_->OpenProject(target);
        w_->show();
        w_->activateWindow();
        if (!QTest::qWaitForWindowActive(w_.get())) qWarning("the window did not become active");
        return *w_;
    }
    ProjectEditor* Editor() const { return w_->Editor(); }
    QUndoStack* Stack() const { return Editor()->undoStack(); }
    QLineEdit* Field(const char* name) const { return Editor()->findChild<QLineEdit*>(name); }
    QAction* Action(const char* name) const { return w_->findChild<QAction*>(name); }
    // Undo and Redo trigger the Edit menu's actions rather than calling the stack directly, so the
    // tests run the same path as the menu and its shortcuts.
    void Undo() const { Action("undoAction")->trigger(); }
    void Redo() const { Action("redoAction")->trigger(); }
    // The project as the form holds it, written as a project file.
    QByteArray Written(const QString& name) const {
        // The form is copied into the model first, because the model can lag behind what the form
        // shows. The file is written into the temporary directory and read back, so two calls can
        // be compared byte for byte.
        Editor()->FormToModel(false);
        const QString path = dir_->filePath(name);
        vorla::WriteProjectFile(vorla::FromQ(path), w_->Model());
        return Slurp(path);
    }

private slots:
    // A fresh temporary directory per test keeps copied and written files from leaking between
    // tests.
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    void cleanup() {
        // The modified mark is cleared before the window is destroyed so closing it does not raise
        // the unsaved-changes question, which would block the run. The window goes before the
        // directory that holds its files.
        if (w_) w_->Document().SetModified(false);
        w_.reset();
        dir_.reset();
    }

    // The Edit menu sits between File and Run and names the step.
    void editMenuNamesTheStep() {
        MainWindow& w = Open("P13_sag_m1_kw_comb17.dat");
        QStringList menus;
        for (QAction* a : w.menuBar()->actions()) menus << a->text();
        // Only the first three menus are checked, so later menus may change without failing this
        // test.
        QCOMPARE(menus.mid(0, 3), (QStringList{"&File", "&Edit", "&Run"}));
        QCOMPARE(Action("undoAction")->text(), QString("Undo"));
        // Opening a project starts with an empty stack, so undo is disabled and its text carries
        // no step name.
        QVERIFY(!Action("undoAction")->isEnabled());
        QCOMPARE(Action("undoAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        // Redo has two shortcuts, and they are expected in this order: Ctrl+Shift+Z first, then
        // Ctrl+Y.
        QCOMPARE(Action("redoAction")->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    }

    // A field's typing is one step, ended by Enter; undo puts the text back
    // and clears the mark, redo types it again; neither adds a step.
    void typedValue() {
        MainWindow& w = Open("P13_sag_m1_kw_comb17.dat");
        QLineEdit* spread = Field("spreadEdit");
        const QString before = spread->text();
        TypeField(spread, "9.5");
        QCOMPARE(Stack()->count(), 1);
        QCOMPARE(Action("undoAction")->text(), QString("Undo Design spread"));
        QVERIFY(w.isWindowModified());
        Undo();
        QCOMPARE(spread->text(), before);
        QVERIFY(!w.isWindowModified());
        QCOMPARE(Action("redoAction")->text(), QString("Redo Design spread"));
        Redo();
        QCOMPARE(spread->text(), QString("9.5"));
        QVERIFY(w.isWindowModified());
        // The count stays at 1 after redo because redo re-applies the existing step rather than
        // pushing a new one.
        QCOMPARE(Stack()->count(), 1);
        // Leaving a field unchanged is no step.
        TypeField(spread, "9.5");
        // Typing the same value again and pressing Enter changes nothing, so no step is pushed.
        QCOMPARE(Stack()->count(), 1);
    }

    // Ctrl+Z while typing takes the typing as its step, then undoes it:
    // the field's own undo does not run.
    void undoKeyWhileTyping() {
        MainWindow& w = Open("P13_sag_m1_kw_comb17.dat");
        QLineEdit* width = Field("gutterWidthEdit");
        const QString before = width->text();
        width->setFocus();
        width->selectAll();
        // No Enter is pressed here, yet the window is already marked modified and undo is enabled
        // while the typing is still open.
        QTest::keyClicks(width, "7.25");
        QVERIFY(w.isWindowModified());
        QVERIFY(Action("undoAction")->isEnabled());
        QTest::keyClick(width, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(width->text(), before);
        // The count of 1 with index 0 shows that Ctrl+Z first pushed the open typing as a step and
        // then undid it.
        QCOMPARE(Stack()->count(), 1);
        QCOMPARE(Stack()->index(), 0);
        QVERIFY(!w.isWindowModified());
        QTest::keyClick(width, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(width->text(), QString("7.25"));
        // The stack index is already at its top of 1, so redo has nothing to do and the text
        // stays.
        QTest::keyClick(width, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // nothing left to redo
        QCOMPARE(width->text(), QString("7.25"));
        QCOMPARE(Stack()->index(), 1);

        // The same in a cell being typed.
        ProjectGrid* g = Editor()->profileGrid();
        // The profile tab is made current so its grid is shown and can open a cell editor.
        Editor()->setCurrentWidget(Editor()->findChild<QWidget*>("profileTab"));
        // Cell takes the column first, so this reads column 2 of grid row 2, which is the cell at
        // model index (1, 2) below.
        const QString cell = g->Cell(2, 2);
        const QModelIndex index = g->model()->index(1, 2);
        g->setCurrentIndex(index);
        g->edit(index);
        auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(index));
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "321");
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(g->Cell(2, 2), cell);
        QCOMPARE(Action("redoAction")->text(), QString("Redo Elevation"));
        // After the undo the cell's editor is gone, so the typing does not stay open over the
        // restored value.
        QVERIFY(!g->indexWidget(index));
    }

    // A cell is one step named by its column, and comes back on undo with
    // the tab and the cell of the step.
    void gridCell() {
        Open("P13_sag_m1_kw_comb17.dat");
        ProjectGrid* g = Editor()->drainageGrid();
        Editor()->setCurrentWidget(Editor()->findChild<QWidget*>("drainageAreaTab"));
        const QStringList before = Rows(g);
        Type(g, 3, 3, "0.77");
        QCOMPARE(Stack()->count(), 1);
        QCOMPARE(Action("undoAction")->text(), QString("Undo Pavement Runoff C"));
        const QStringList after = Rows(g);
        // Moving to the project tab before undoing checks that undo switches back to the tab
        // holding the grid.
        Editor()->ShowProjectTab();
        Undo();
        QCOMPARE(Rows(g), before);
        QVERIFY(Editor()->currentWidget()->isAncestorOf(g));
        // After undo, the grid's current cell is the one the step changed.
        QCOMPARE(g->currentRow(), 1);
        QCOMPARE(g->currentColumn(), 3);
        Redo();
        QCOMPARE(Rows(g), after);
        QCOMPARE(g->Cell(3, 3), QString("0.77"));
    }

    // A station typed in the plus form and shown as its number is one step.
    void stationCellIsOneStep() {
        Open("P13_sag_m1_kw_comb17.dat");
        ProjectGrid* g = Editor()->profileGrid();
        Editor()->setCurrentWidget(Editor()->findChild<QWidget*>("profileTab"));
        const QString before = g->Cell(1, 2);
        Type(g, 2, 1, "12+50");
        // The typed "12+50" is stored and shown as 1250.00. The conversion happens inside the same
        // step, so the count stays at 1 and undo returns the previous text.
        QCOMPARE(g->Cell(1, 2), QString("1250.00"));
        QCOMPARE(Stack()->count(), 1);
        Undo();
        QCOMPARE(g->Cell(1, 2), before);
        Redo();
        QCOMPARE(g->Cell(1, 2), QString("1250.00"));
    }

    // An option button is one step named by its group; Update Form is one
    // more, and its undo shows the tabs as they were.
    void choiceAndUpdateForm() {
        Open("P13_sag_m1_kw_comb17.dat");
        auto* given = Editor()->findChild<QRadioButton*>("givenDischargeButton");
        auto* kinematic = Editor()->findChild<QRadioButton*>("kinematicWaveButton");
        QVERIFY(kinematic->isChecked());
        const int tcTab = Editor()->indexOf(Editor()->findChild<QWidget*>("tcTab"));
        QVERIFY(Editor()->isTabVisible(tcTab));
        given->click();
        QCOMPARE(Action("undoAction")->text(), QString("Undo Method of computing Runoff Q"));
        // Choosing given discharge alone does not reshape the form. Update Form pushes a second
        // step that hides the Tc tab and shows the sump discharge field.
        Editor()->findChild<QPushButton*>("updateFormButton")->click();
        QCOMPARE(Action("undoAction")->text(), QString("Undo Update Form"));
        QVERIFY(!Editor()->isTabVisible(tcTab));
        QVERIFY(!Field("sumpDischargeEdit")->isHidden());
        QCOMPARE(Stack()->count(), 2);
        // Undoing Update Form restores the tabs and fields but keeps the given-discharge choice.
        // The second undo restores the kinematic wave choice.
        Undo();
        QVERIFY(Editor()->isTabVisible(tcTab));
        QVERIFY(given->isChecked());
        QVERIFY(Field("sumpDischargeEdit")->isHidden());
        Undo();
        QVERIFY(kinematic->isChecked());
        // Two redos re-apply both steps in order without adding to the stack.
        Redo();
        Redo();
        QVERIFY(given->isChecked());
        QVERIFY(!Editor()->isTabVisible(tcTab));
        QCOMPARE(Stack()->count(), 2);
    }

    // Each case names a project file, a grid, a command, the one-based data row to make current (0
    // sets none, as for Add), the count field the command must change, and the expected undo text.
    // The Tc case expects "Delete Row" with a capital R.
    void rowCommand_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<FormControl>("grid");
        QTest::addColumn<RowCommand>("command");
        QTest::addColumn<int>("row");  // data row of the current cell
        QTest::addColumn<QString>("countEdit");
        QTest::addColumn<QString>("text");
        const QString kw = "P13_sag_m1_kw_comb17.dat", given = "P10_sag_m2_rm1_comb12_13.dat";
        QTest::newRow("profile, delete") << kw << FormControl::ProfileGrid << RowCommand::Delete << 3 << "piCountEdit"
                                         << "Undo Delete row";
        QTest::newRow("profile, insert") << kw << FormControl::ProfileGrid << RowCommand::Insert << 2 << "piCountEdit"
                                         << "Undo Insert row";
        QTest::newRow("drainage, delete") << kw << FormControl::DrainageGrid << RowCommand::Delete << 2
                                          << "drainCountEdit" << "Undo Delete row";
        QTest::newRow("Tc, delete") << kw << FormControl::TcGrid << RowCommand::Delete << 1 << "drainCountEdit"
                                    << "Undo Delete Row";
        QTest::newRow("inlet types, delete") << kw << FormControl::InletTypeGrid << RowCommand::Delete << 1
                                             << "typeCountEdit" << "Undo Delete row";
        QTest::newRow("given inlets, delete") << given << FormControl::InletGrid << RowCommand::Delete << 5
                                              << "inletCountEdit" << "Undo Delete row";
        QTest::newRow("given inlets, add") << given << FormControl::InletGrid << RowCommand::Add << 0
                                           << "inletCountEdit" << "Undo Add new row";
    }

    // A row command with its count edit is one step; undo gives back the
    // rows of every grid and the count, redo the command's result.
    void rowCommand() {
        QFETCH(QString, file);
        QFETCH(FormControl, grid);
        QFETCH(RowCommand, command);
        QFETCH(int, row);
        QFETCH(QString, countEdit);
        QFETCH(QString, text);
        MainWindow& w = Open(file);
        ProjectGrid* g = Editor()->grid(grid);
        // Every tab is tested and the one whose page contains the grid is made current, so the
        // command acts on a shown grid.
        for (int i = 0; i < Editor()->count(); ++i)
            if (Editor()->widget(i)->isAncestorOf(g)) Editor()->setCurrentIndex(i);
        // findChild takes a const char*, so the object name in the data is converted through
        // Latin-1.
        QLineEdit* count = Field(countEdit.toLatin1().constData());
        const QString countBefore = count->text();
        // The snapshot covers all five grids, so a change the command or its undo makes to any
        // grid, not only its own, fails the comparison.
        const auto all = [this] {
            QList<QStringList> grids;
            for (FormControl c : {FormControl::ProfileGrid, FormControl::DrainageGrid, FormControl::TcGrid,
                                  FormControl::InletTypeGrid, FormControl::InletGrid})
                grids << Rows(Editor()->grid(c));
            return grids;
        };
        const auto before = all();
        // Data rows are one-based in the table and zero-based here. For example, row 3 selects
        // setCurrentCell(2, 1); row 0 leaves the current cell as it is.
        if (row > 0) g->setCurrentCell(row - 1, 1);
        Editor()->RunRowCommand(grid, command);
        // The command must change its count field; otherwise the undo checks below would pass
        // without testing anything.
        QVERIFY(count->text() != countBefore);
        const QString countAfter = count->text();
        const auto after = all();
        QCOMPARE(Stack()->count(), 1);
        QCOMPARE(Action("undoAction")->text(), text);
        Undo();
        QCOMPARE(count->text(), countBefore);
        QCOMPARE(all(), before);
        QVERIFY(!w.isWindowModified());
        Redo();
        QCOMPARE(count->text(), countAfter);
        QCOMPARE(all(), after);
        QCOMPARE(Stack()->count(), 1);
    }

    // A unit change that converts is one step with its conversion.
    void unitConversionIsOneStep() {
        Open("P13_sag_m1_kw_comb17.dat");
        // The callback answers only the box named unitConversionQuestion. It presses Convert and
        // returns true for that box.
        vorla::test::ModalDriver driver([](QDialog* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            if (!box || box->objectName() != "unitConversionQuestion") return false;
            for (QAbstractButton* b : box->buttons())
                if (b->text() == "Convert") b->click();
            return true;
        });
        // FormState is compared as a whole with ==, so any field the conversion touches counts as
        // a change.
        const vorla::FormState before = Editor()->FormValues();
        Editor()->findChild<QRadioButton*>("metricUnitsButton")->click();
        QVERIFY(!(Editor()->FormValues() == before));
        QCOMPARE(Stack()->count(), 1);
        QCOMPARE(Action("undoAction")->text(), QString("Undo Unit option"));
        Undo();
        QVERIFY(Editor()->FormValues() == before);
        QVERIFY(Editor()->findChild<QRadioButton*>("englishUnitsButton")->isChecked());
        // The gutter width's unit label follows the unit option, "ft" in English and "m" in
        // metric, so undo must redraw the labels as well as the values.
        QCOMPARE(Editor()->findChild<QLabel*>("gutterWidthUnit")->text(), QString("ft"));
        Redo();
        QVERIFY(Editor()->findChild<QRadioButton*>("metricUnitsButton")->isChecked());
        QCOMPARE(Editor()->findChild<QLabel*>("gutterWidthUnit")->text(), QString("m"));
    }

    // An imported profile is one step: undo gives back the profile, its
    // count and the profile method.
    void importIsOneStep() {
        Open("P13_sag_m1_kw_comb17.dat");
        ProjectGrid* g = Editor()->profileGrid();
        // The profile method on screen is K values: the import switches it.
        auto* curveK = Editor()->findChild<QRadioButton*>("curveKButton");
        // Switching to K values and updating the form are edits of their own, so the stack is
        // cleared afterwards to leave the import as the only step.
        curveK->setChecked(true);
        Editor()->onUpdateForm();
        Stack()->clear();
        const QStringList before = Rows(g);
        const QString count = Field("piCountEdit")->text();
        // The callback presses OK in the LandXML import dialog so the import runs without a
        // person.
        vorla::test::ModalDriver driver([](QDialog* d) {
            auto* dialog = qobject_cast<vorla::LandXmlImportDialog*>(d);
            if (!dialog) return false;
            dialog->findChild<QPushButton*>("okButton")->click();
            return true;
        });
        w_->ImportLandXml(QString(VORLA_TEST_DATA "/landxml/indot_openroads.xml"));
        // No messages were recorded during the import, so it finished without a warning or error
        // box.
        QCOMPARE(driver.messages, QStringList());
        QCOMPARE(Field("piCountEdit")->text(), QString("6"));
        QCOMPARE(Stack()->count(), 1);
        QCOMPARE(Action("undoAction")->text(), QString("Undo Import Profile from LandXML"));
        const QStringList imported = Rows(g);
        Undo();
        QCOMPARE(Rows(g), before);
        QCOMPARE(Field("piCountEdit")->text(), count);
        QVERIFY(curveK->isChecked());
        // Column 3's heading follows the profile method: "Curve K-Value" before the import and
        // after its undo, "Curve Length" after redo.
        QCOMPARE(g->Heading(3), QString("Curve K-Value"));
        Redo();
        QCOMPARE(Rows(g), imported);
        QCOMPARE(g->Heading(3), QString("Curve Length"));
    }

    // Ten edits of every kind undone give the project opened, redone the
    // project edited.
    void tenEditsUndoneAndRedone() {
        MainWindow& w = Open("P13_sag_m1_kw_comb17.dat");
        // These bytes of the freshly opened project are the baseline the undone project must match
        // exactly.
        const QByteArray opened = Written("opened.dat");
        ProjectEditor* e = Editor();

        TypeField(Field("gutterWidthEdit"), "2.5");                          // 1
        TypeField(Field("projectEdit"), "Trial");                            // 2
        e->setCurrentWidget(e->findChild<QWidget*>("profileTab"));
        Type(e->profileGrid(), 2, 2, "750.5");                               // 3
        // Each row command acts on the grid's current cell, so a cell is selected before every
        // command.
        e->profileGrid()->setCurrentCell(2, 1);
        e->RunRowCommand(FormControl::ProfileGrid, RowCommand::Delete);      // 4
        e->setCurrentWidget(e->findChild<QWidget*>("drainageAreaTab"));
        Type(e->drainageGrid(), 2, 2, "30");                                 // 5
        e->setCurrentWidget(e->findChild<QWidget*>("tcTab"));
        e->tcGrid()->setCurrentCell(1, 1);
        e->RunRowCommand(FormControl::TcGrid, RowCommand::Delete);           // 6
        e->setCurrentWidget(e->findChild<QWidget*>("inletTypeTab"));
        e->inletTypeGrid()->setCurrentCell(0, 1);
        e->RunRowCommand(FormControl::InletTypeGrid, RowCommand::Insert);    // 7
        // Emitting activated stands in for the user's choice. A programmatic index change would
        // not emit activated, which is the signal the editor's step depends on.
        emit e->findChild<QComboBox*>("inletPicker")->activated(16);          // 8
        e->ShowProjectTab();
        e->findChild<QRadioButton*>("curveKButton")->click();                // 9
        e->findChild<QPushButton*>("updateFormButton")->click();             // 10
        QCOMPARE(Stack()->count(), 10);
        const QByteArray edited = Written("edited.dat");
        // The edited bytes must differ from the opened ones, or the round trip below would prove
        // nothing.
        QVERIFY(edited != opened);

        // Exactly ten undos must empty the undo side, which shows that each edit was a single
        // step.
        for (int i = 0; i < 10; ++i) Undo();
        QVERIFY(!Stack()->canUndo());
        QCOMPARE(Written("undone.dat"), opened);
        QVERIFY(!w.isWindowModified());
        // The file as read gives the same project.
        auto read = std::make_unique<vorla::Project>();
        vorla::ReadProjectFile(vorla::FromQ(dir_->filePath("P13_sag_m1_kw_comb17.dat")), *read);
        vorla::WriteProjectFile(vorla::FromQ(dir_->filePath("read.dat")), *read);
        QCOMPARE(opened, Slurp(dir_->filePath("read.dat")));

        for (int i = 0; i < 10; ++i) Redo();
        QVERIFY(!Stack()->canRedo());
        // Ten redos must rebuild byte-identical output with the count still at 10, so redo pushes
        // no new steps.
        QCOMPARE(Written("redone.dat"), edited);
        QCOMPARE(Stack()->count(), 10);
    }

    // The mark follows the saved state; back at it, Exit asks nothing.
    void savedStateIsClean() {
        MainWindow& w = Open("P13_sag_m1_kw_comb17.dat");
        TypeField(Field("spreadEdit"), "7");
        // Saving marks the stack's current step as the saved state, so the mark clears.
        w.SaveProject();
        QVERIFY(!w.isWindowModified());
        TypeField(Field("spreadEdit"), "8");
        QVERIFY(w.isWindowModified());
        Undo();
        QVERIFY(!w.isWindowModified());
        // Stepping back past the saved state counts as modified again, just as stepping forward
        // does.
        Undo();  // past the saved state
        QVERIFY(w.isWindowModified());
        Redo();
        QVERIFY(!w.isWindowModified());
        // The callback counts unsaved-changes questions and presses Discard, so a wrongly shown
        // question cannot block the test. close() must succeed with the count still at 0.
        int asked = 0;
        vorla::test::ModalDriver driver([&](QDialog* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            if (!box || box->objectName() != "unsavedChangesBox") return false;
            ++asked;
            box->button(QMessageBox::Discard)->click();
            return true;
        });
        QVERIFY(w.close());
        QCOMPARE(asked, 0);
    }

    // New, Open and Save Results as Input start with no steps.
    void newOpenAndSavedResultsClearTheSteps() {
        MainWindow& w = Open("P13_sag_m1_kw_comb17.dat");
        TypeField(Field("spreadEdit"), "7");
        w.SaveProject();
        // Saving does not clear the steps; only New, Open and Save Results as Input do.
        QVERIFY(Stack()->canUndo());
        w.NewProject();
        QCOMPARE(Stack()->count(), 0);
        QVERIFY(!w.isWindowModified());

        // The copy in the temporary directory is reopened, and it now holds the saved edit.
        w.OpenProject(dir_->filePath("P13_sag_m1_kw_comb17.dat"));
        TypeField(Field("spreadEdit"), "8");
        w.SaveProject();
        QVERIFY(Stack()->canUndo());
        w.OpenProject(dir_->filePath("P13_sag_m1_kw_comb17.dat"));
        QCOMPARE(Stack()->count(), 0);

        TypeField(Field("spreadEdit"), "6");
        w.SaveProject();
        w.RunProject(1);
        QVERIFY(Stack()->canUndo());
        // Saving results as input empties the stack and clears the mark, and undo's text returns
        // to the bare "Undo".
        w.SaveResultsAsInputFile(dir_->filePath("results.dat"));
        QCOMPARE(Stack()->count(), 0);
        QVERIFY(!w.isWindowModified());
        QCOMPARE(Action("undoAction")->text(), QString("Undo"));
        QVERIFY(!Action("undoAction")->isEnabled());
    }
};

// QTEST_MAIN supplies main and the application object. The .moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
