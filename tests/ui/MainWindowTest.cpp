// The editing surface: which tabs and controls the option codes show, the
// grids' rows, the "Input error: " messages, the picker, hints, help (F1 on
// every edit and grid column), the units on screen and the about window.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

#include "ModalDriver.h"
#include "model/Error.h"
#include "ui/AboutDialog.h"
#include "ui/HelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/ProjectEditor.h"
#include "ui/ProjectGrid.h"

using vorla::HelpWindow;
using vorla::MainWindow;
using vorla::ProjectGrid;
using vorla::ProjectEditor;

namespace {

QString DataFile(const char* name) { return QString(VORLA_TEST_DATA "/ui/") + name; }

// A control of the editing surface (the question dialogs have controls of
// the same names).
template <class T>
T* Child(MainWindow* w, const char* name) {
    // The search covers only the editor and its descendants, so the question dialogs' controls of
    // the same names are never matched. A wrong name aborts the whole test run through qFatal
    // instead of failing one case.
    T* c = w->Editor()->findChild<T*>(name);
    if (!c) qFatal("no control %s", name);
    return c;
}

// Shown on its tab page (the page itself may be behind another).
bool Shown(MainWindow& w, const QString& name) {
    // Walks from the control up to the editor. A hidden ancestor means the control is not shown,
    // except a page whose parent is a QStackedWidget, which hides every page but the current one.
    // isHidden is used rather than isVisible because most tests never show the window, and
    // isVisible would then be false for everything.
    for (QWidget* c = Child<QWidget>(&w, name.toLatin1().constData()); c && c != w.Editor(); c = c->parentWidget())
        if (c->isHidden() && !qobject_cast<QStackedWidget*>(c->parentWidget())) return false;
    return true;
}

// Returns the visibility of the first tab whose caption matches exactly. An unknown caption aborts
// the run.
bool TabShown(MainWindow& w, const char* caption) {
    QTabWidget* tabs = w.Editor();
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption) return tabs->isTabVisible(i);
    qFatal("no tab %s", caption);
}

void Check(MainWindow& w, const QString& button) {
    // setChecked unchecks the other buttons of an exclusive group but emits no clicked signal. The
    // callers therefore make the form react themselves, by calling onUpdateForm or by changing
    // tabs.
    Child<QRadioButton>(&w, button.toLatin1().constData())->setChecked(true);
}

// The message of the error FormToModel raises, or "" when it succeeds.
QString FormError(MainWindow& w, bool convert = false) {
    // Only vorla::Error is turned into a message; any other exception still propagates and fails
    // the test. The convert flag is passed straight to FormToModel.
    try {
        w.Editor()->FormToModel(convert);
    } catch (const vorla::Error& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

}  // namespace

// QtTest runs init and cleanup around every test function and around every data row. Each row
// therefore starts with a new MainWindow, while dir_ lives as long as the test object.
class MainWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> w_;

private slots:
    // Runs once before every test. German uses the comma as its decimal separator, which makes the
    // "decimal comma" row and the locale test meaningful.
    void initTestCase() {
        // A German desktop: numbers must still use the point.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void init() {
        w_ = std::make_unique<MainWindow>(dir_.path());
        // Points HISTORY.HST into the temporary directory, beside the project directory the window
        // was given.
        w_->SetHistoryPath(dir_.filePath("HISTORY.HST"));
    }
    // Destroys the window before the next init creates one, so no checked radio or grid content
    // carries over to the next row.
    void cleanup() { w_.reset(); }

    // Each row lists the radios to check, the tabs and edits that must be shown or hidden, the
    // caption of rainLabel ("" skips that check) and the inlet grid headings. The headings include
    // column 0, which is only counted.
    void optionCodesShowTabsAndControls_data() {
        QTest::addColumn<QStringList>("radios");
        QTest::addColumn<QStringList>("shownTabs");
        QTest::addColumn<QStringList>("hiddenTabs");
        QTest::addColumn<QStringList>("shownEdits");
        QTest::addColumn<QStringList>("hiddenEdits");
        QTest::addColumn<QString>("rainCaption");
        QTest::addColumn<QStringList>("inletHeadings");

        // Given discharge hides every rain-related tab and edit and only shows the sump discharge.
        // The inlet grid gains a Station column and a Discharge column.
        QTest::newRow("input Q at each inlet, given inlets")
            << QStringList{"givenLocationsButton", "givenDischargeButton", "curveKButton", "constantCrossSlopeButton", "englishUnitsButton"} << QStringList{"Inlet Info"}
            << QStringList{"Options", "Drainage Area", "Tc", "Super EL"}
            << QStringList{"sumpDischargeEdit", "inletCountEdit"} << QStringList{"rainEdit", "drainCountEdit", "idfK1Edit"} << QString()
            << QStringList{"Inlet No.", "Station", "Type No.", "Discharge"};
        // Computer-placed inlets drop the Station column. With the I-D-F curve, the rain edit is
        // captioned as a time of concentration.
        QTest::newRow("constant Tc with I-D-F curve")
            << QStringList{"computerLocationsButton", "rainfallButton", "curveLengthButton", "variedCrossSlopeButton", "englishUnitsButton", "idfCurveButton", "constantRainfallButton"} << QStringList{"Options", "Drainage Area", "Super EL"}
            << QStringList{"Tc"} << QStringList{"rainEdit", "idfK1Edit", "drainCountEdit"}
            << QStringList{"sumpDischargeEdit", "inletCountEdit"} << QString("Time of concentration")
            << QStringList{"Inlet No.", "Type No."};
        // With constant intensity and a constant cross slope, both the Tc and Super EL tabs are
        // hidden, and the I-D-F constants are hidden too.
        QTest::newRow("constant intensity")
            << QStringList{"oneByOneLocationsButton", "rainfallButton", "curveLengthButton", "constantCrossSlopeButton", "englishUnitsButton", "intensityButton", "constantRainfallButton"} << QStringList{"Options", "Drainage Area"}
            << QStringList{"Tc", "Super EL"} << QStringList{"rainEdit", "drainCountEdit"}
            << QStringList{"idfK1Edit", "sumpDischargeEdit"} << QString("Rainfall Intensity")
            << QStringList{"Inlet No.", "Type No."};
        // Varied rainfall moves the intensity into the inlet grid as a fourth column instead of
        // the single rain edit.
        QTest::newRow("intensity per given inlet")
            << QStringList{"givenLocationsButton", "rainfallButton", "curveLengthButton", "constantCrossSlopeButton", "englishUnitsButton", "intensityButton", "variedRainfallButton"} << QStringList{"Options"} << QStringList{"Tc"}
            << QStringList{"inletCountEdit"} << QStringList{"idfK1Edit"} << QString()
            << QStringList{"Inlet No.", "Station", "Type No.", "Rainfall Intensity"};
        QTest::newRow("Tc per given inlet")
            << QStringList{"givenLocationsButton", "rainfallButton", "curveLengthButton", "constantCrossSlopeButton", "englishUnitsButton", "idfCurveButton", "variedRainfallButton"} << QStringList{"Options"} << QStringList{"Tc"}
            << QStringList{"idfK1Edit", "inletCountEdit"} << QStringList{"rainEdit"} << QString()
            << QStringList{"Inlet No.", "Station", "Type No.", "Tc"};
        // The kinematic wave hides the Options tab and the rain edit. It shows the I-D-F constants
        // and the drainage and Tc tabs.
        QTest::newRow("kinematic wave, given inlets")
            << QStringList{"givenLocationsButton", "kinematicWaveButton", "curveFittingButton", "constantCrossSlopeButton", "metricUnitsButton"} << QStringList{"Drainage Area", "Tc"} << QStringList{"Options"}
            << QStringList{"idfK1Edit", "drainCountEdit", "inletCountEdit"} << QStringList{"rainEdit", "sumpDischargeEdit"} << QString()
            << QStringList{"Inlet No.", "Station", "Type No."};
    }

    // Leaving the "Project" tab reads the options and updates the form.
    void optionCodesShowTabsAndControls() {
        QFETCH(QStringList, radios);
        QFETCH(QStringList, shownTabs);
        QFETCH(QStringList, hiddenTabs);
        QFETCH(QStringList, shownEdits);
        QFETCH(QStringList, hiddenEdits);
        QFETCH(QString, rainCaption);
        QFETCH(QStringList, inletHeadings);
        MainWindow& w = *w_;
        for (const QString& r : radios) Check(w, r);
        // The tab page is looked up on the whole window, not only the editor. Making it current is
        // what leaves the Project tab.
        w.Editor()->setCurrentIndex(w.Editor()->indexOf(w.findChild<QWidget*>("roadwayTab")));
        for (const QString& t : shownTabs) QVERIFY2(TabShown(w, t.toLatin1().constData()), qPrintable(t));
        for (const QString& t : hiddenTabs) QVERIFY2(!TabShown(w, t.toLatin1().constData()), qPrintable(t));
        for (const QString& e : shownEdits)
            QVERIFY2(Shown(w, e), qPrintable(e));
        for (const QString& e : hiddenEdits)
            QVERIFY2(!Shown(w, e), qPrintable(e));
        if (!rainCaption.isEmpty()) QCOMPARE(Child<QLabel>(&w, "rainLabel")->text(), rainCaption);
        ProjectGrid* g5 = w.Editor()->inletGrid();
        // The column count is compared with the full heading list, so an extra or missing column
        // fails even though column 0's heading is not compared.
        QCOMPARE(g5->ColCount(), inletHeadings.size());
        for (int c = 1; c < inletHeadings.size(); ++c) QCOMPARE(g5->Heading(c), inletHeadings[c]);
    }

    void profileHeadingFollowsProfileMethod() {
        MainWindow& w = *w_;
        const QStringList expected = {"Curve K-Value", "Curve Length", "Point ID"};
        const QStringList buttons = {"curveKButton", "curveLengthButton", "curveFittingButton"};
        // pm runs from 1 to 3 and is used as a 1-based index into both lists. Example: pm 3 checks
        // curveFittingButton and expects "Point ID" in column 3.
        for (int pm = 1; pm <= 3; ++pm) {
            Check(w, buttons[pm - 1]);
            w.Editor()->onUpdateForm();
            QCOMPARE(w.Editor()->profileGrid()->Heading(3), expected[pm - 1]);
        }
    }

    void enteringAGridTabSizesItFromItsCount() {
        MainWindow& w = *w_;
        auto* nPI = Child<QLineEdit>(&w, "piCountEdit");
        auto* profile = w.findChild<QWidget*>("profileTab");
        auto* roadway = w.findChild<QWidget*>("roadwayTab");
        nPI->setText("12");
        w.Editor()->setCurrentWidget(profile);
        // A count of 12 gives 13 rows, one heading row plus 12 data rows. Column 0 numbers the
        // data rows, so row 12 reads "12".
        QCOMPARE(w.Editor()->profileGrid()->RowCount(), 13);
        QCOMPARE(w.Editor()->profileGrid()->Cell(0, 12), QString("12"));
        w.Editor()->setCurrentWidget(roadway);
        // Each text is typed while the profile tab is not current, then the tab is entered again.
        // None of the non-numeric, zero, negative or empty counts changes the 13 rows already
        // there.
        for (const char* text : {"abc", "0", "-3", ""}) {
            nPI->setText(text);
            w.Editor()->setCurrentWidget(profile);
            QCOMPARE(w.Editor()->profileGrid()->RowCount(), 13);
            w.Editor()->setCurrentWidget(roadway);
        }
        // Two heading rows: the drainage grid gets count + 2 rows.
        Child<QLineEdit>(&w, "drainCountEdit")->setText("5");
        w.Editor()->setCurrentWidget(w.findChild<QWidget*>("drainageAreaTab"));
        // A count of 5 gives 5 + 2 = 7 rows.
        QCOMPARE(w.Editor()->drainageGrid()->RowCount(), 7);
        // No grid grows beyond the lists' capacity.
        w.Editor()->setCurrentWidget(roadway);
        nPI->setText("250");
        w.Editor()->setCurrentWidget(profile);
        // 250 is clamped to kMaxDataRows data rows plus the one heading row.
        QCOMPARE(w.Editor()->profileGrid()->RowCount(), ProjectGrid::kMaxDataRows + 1);
    }

    void rowButtonsMoveRowsAndRenumber() {
        ProjectGrid* g = w_->Editor()->profileGrid();
        g->SetRowCount(4);
        // SetCell and Cell take the column first and then the row. setCurrentCell takes the row
        // first and counts rows one lower than Cell does.
        for (int r = 1; r <= 3; ++r) g->SetCell(1, r, QString("%1").arg(r * 100));
        g->setCurrentCell(1, 1);  // model row 2
        // The blank row goes in at the current model row 2 and pushes 200 and 300 down. Column 0
        // is renumbered 1 to 4 afterwards.
        g->InsertGridRow();
        QCOMPARE(g->RowCount(), 5);
        const QStringList afterInsert = {"100", "", "200", "300"};
        for (int r = 1; r <= 4; ++r) {
            QCOMPARE(g->Cell(1, r), afterInsert[r - 1]);
            QCOMPARE(g->Cell(0, r), QString::number(r));
        }
        g->setCurrentCell(0, 1);  // model row 1
        // Removes model row 1, which holds "100". The blank row and the later rows move up, and
        // the count drops back to 4.
        g->DeleteGridRow();
        const QStringList afterDelete = {"", "200", "300"};
        QCOMPARE(g->RowCount(), 4);
        for (int r = 1; r <= 3; ++r) QCOMPARE(g->Cell(1, r), afterDelete[r - 1]);
        // Adds a row at the end whatever the current cell is, and numbers it 4.
        g->AddGridRow();
        QCOMPARE(g->RowCount(), 5);
        QCOMPARE(g->Cell(0, 4), QString("4"));

        // Two heading rows: data rows are numbered from 1 all the same.
        ProjectGrid* g3 = w_->Editor()->drainageGrid();
        g3->SetRowCount(4);
        g3->setCurrentCell(0, 1);
        g3->InsertGridRow();
        // With two heading rows, data row 1 sits at Cell row 2. After the insert the three data
        // rows at Cell rows 2 to 4 read 1, 2 and 3.
        QCOMPARE(g3->Cell(0, 2), QString("1"));
        QCOMPARE(g3->Cell(0, 4), QString("3"));

        // A full grid takes no more rows.
        g->SetRowCount(ProjectGrid::kMaxDataRows + 1);
        g->setCurrentCell(5, 1);
        // Neither the insert nor the add goes past kMaxDataRows + 1 rows.
        g->InsertGridRow();
        g->AddGridRow();
        QCOMPARE(g->RowCount(), ProjectGrid::kMaxDataRows + 1);
    }

    void inputErrorsNameTheField_data() {
        // The grid form of control gives the column before the row, in the same order SetCell
        // takes them.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("control");  // an edit, or "grid:col:row"
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Each row loads one of four sample projects, picked so that the edited field is in use
        // under that project's options.
        const QString tc = "P06_case5_m1_grate6_tcconst.dat", kw = "P13_sag_m1_kw_comb17.dat",
                      given = "P10_sag_m2_rm1_comb12_13.dat", fitted = "P17_sag_pm3_fitted_m1.dat";
        QTest::newRow("empty gutter width") << kw << "gutterWidthEdit" << "" << "Input error: Gutter width";
        QTest::newRow("decimal comma") << kw << "crossSlopeEdit" << "0,02" << "Input error: Pavement cross slope";
        QTest::newRow("constant Tc") << tc << "rainEdit" << "x" << "Input error: Time of concentration";
        QTest::newRow("I-D-F K3") << kw << "idfK3Edit" << "0.8a" << "Input error: I-D-F K3";
        // A well-formed number is still refused when it exceeds the list's capacity.
        QTest::newRow("count beyond the list") << kw << "piCountEdit" << "101" << "Input error: No. of PI point";
        // A count must be a whole number, so 2.5 fails although it parses.
        QTest::newRow("fractional count") << kw << "typeCountEdit" << "2.5" << "Input error: No. of Inlet type";
        QTest::newRow("curve length") << kw << "profileGrid:3:2" << "-" << "Input error: VC Curve Length";
        QTest::newRow("point id") << fitted << "profileGrid:3:1" << "1.5" << "Input error: VC Point ID";
        QTest::newRow("point inflow area") << kw << "drainageGrid:6:3" << "a" << "Input error: Point inflow A/100";
        QTest::newRow("Tc inflow length") << kw << "tcGrid:3:2" << ""
                                          << "Input error: Draingage Tc point inflow length";
        // A decimal spelling of a whole number is refused for an ID.
        QTest::newRow("type id") << kw << "inletTypeGrid:1:2" << "17.0" << "Input error: Inlet type ID";
        QTest::newRow("curb height") << kw << "inletTypeGrid:5:1" << "1e" << "Input error: Curb opening H";
        QTest::newRow("inlet discharge") << given << "inletGrid:3:1" << "q" << "Input error: Inlet dischrage";
        QTest::newRow("inlet type no.") << given << "inletGrid:2:2" << "300" << "Input error: Inlet type no.";
        QTest::newRow("sump type") << kw << "sumpTypeEdit" << "101" << "Input error: Sump Inlet Type No.";
        // Text made only of a blank is treated like an empty field.
        QTest::newRow("sump discharge") << given << "sumpDischargeEdit" << " " << "Input error: Sump Inlet Discharge";
    }

    void inputErrorsNameTheField() {
        QFETCH(QString, file);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, message);
        MainWindow& w = *w_;
        w.OpenProject(DataFile(file.toLatin1().constData()));
        // The file as loaded must convert cleanly, so the message that follows can only come from
        // the one changed field.
        QCOMPARE(FormError(w), QString());
        if (control.contains(':')) {
            const QStringList parts = control.split(':');
            Child<ProjectGrid>(&w, parts[0].toLatin1().constData())->SetCell(parts[1].toInt(), parts[2].toInt(), text);
        } else {
            Child<QLineEdit>(&w, control.toLatin1().constData())->setText(text);
        }
        // Both values of the convert flag must report the same field.
        QCOMPARE(FormError(w, false), message);
        QCOMPARE(FormError(w, true), message);
    }

    // Nothing after the failed field is read.
    void aFailedFieldStopsTheReading() {
        MainWindow& w = *w_;
        w.OpenProject(DataFile("P13_sag_m1_kw_comb17.dat"));
        const double spread = w.Model().DesignSpread;
        Child<QLineEdit>(&w, "gutterWidthEdit")->setText("");
        Child<QLineEdit>(&w, "spreadEdit")->setText("99");
        QCOMPARE(FormError(w), QString("Input error: Gutter width"));
        // The spread edit was changed to 99 but the model keeps the loaded value. The spread is
        // therefore read after the gutter width, and reading stopped at the gutter width.
        QCOMPARE(w.Model().DesignSpread, spread);
    }

    void variedCrossSlopeTableHoldsSixteenPoints() {
        MainWindow& w = *w_;
        w.OpenProject(DataFile("P13_sag_m1_kw_comb17.dat"));
        Check(w, "variedCrossSlopeButton");
        ProjectGrid* g2 = w.Editor()->superGrid();
        // Asks for 20 rows; the check further down shows the grid keeps only 17.
        g2->SetRowCount(20);
        for (int r = 1; r <= 16; ++r) {
            // Stations run 1100, 1200, … 2600, since r = 16 gives 1000 + 1600.
            g2->SetCell(1, r, QString::number(1000 + 100 * r));
            g2->SetCell(2, r, "0.02");
        }
        QCOMPARE(FormError(w), QString());
        // The model's SuperCount is cast to int before comparing, so it matches the literal 16.
        QCOMPARE(int(w.Model().SuperCount), 16);
        // The grid holds no seventeenth point.
        QCOMPARE(g2->RowCount(), 17);
        // The current cell is on the grid's last row before the row commands run.
        g2->setCurrentCell(15, 1);
        w.Editor()->RunRowCommand(vorla::FormControl::SuperGrid, ProjectEditor::RowCommand::Add);
        w.Editor()->RunRowCommand(vorla::FormControl::SuperGrid, ProjectEditor::RowCommand::Insert);
        QCOMPARE(g2->RowCount(), 17);
        // The last point is still 2600, so the refused insert did not push it out of the grid.
        QCOMPARE(g2->Cell(1, 16), QString("2600"));
    }

    // The form shows points, never the desktop's decimal comma.
    void numbersUseThePointWhateverTheLocale() {
        MainWindow& w = *w_;
        w.OpenProject(DataFile("P13_sag_m1_kw_comb17.dat"));
        // The file's values appear with a point under the German default locale.
        QCOMPARE(Child<QLineEdit>(&w, "crossSlopeEdit")->text(), QString("0.02"));
        QCOMPARE(Child<QLineEdit>(&w, "idfK3Edit")->text(), QString("0.8"));
        QCOMPARE(w.Editor()->drainageGrid()->Cell(3, 2), QString("0.9"));
        // Entering the Tc tab keeps the divisions' stations in column 0.
        w.Editor()->setCurrentWidget(w.findChild<QWidget*>("tcTab"));
        // Cell(0, 2) and Cell(0, 8) are column 0 at rows 2 and 8 of the Tc grid.
        QCOMPARE(w.Editor()->tcGrid()->Cell(0, 2), QString("1000"));
        QCOMPARE(w.Editor()->tcGrid()->Cell(0, 8), QString("4200"));
    }

    void pickerFillsTheCurrentCatalogueRow() {
        MainWindow& w = *w_;
        ProjectGrid* g4 = w.Editor()->inletTypeGrid();
        g4->SetRowCount(3);
        g4->setCurrentCell(1, 2);  // model row 2
        // The catalogue entry fills columns 1 to 5 of that row with the values listed below.
        w.Editor()->onInletPicked(17);     // "Type II & III Scupper: Curb opening inlet 2 ft long 0.25 ft high"
        const QStringList scupper = {"8", "0", "0", "2", "0.25"};
        for (int c = 1; c <= 5; ++c) QCOMPARE(g4->Cell(c, 2), scupper[c - 1]);
        w.Editor()->onInletPicked(9);  // "11: Combination inlet with P-1-7/8 parallel bar grate": the code only
        // Only column 1 is written, so column 4 still holds the 2 from the previous pick. Row 1
        // stays empty.
        QCOMPARE(g4->Cell(1, 2), QString("11"));
        QCOMPARE(g4->Cell(4, 2), QString("2"));
        QCOMPARE(g4->Cell(1, 1), QString());
        // The picker offers 20 catalogue entries.
        QCOMPARE(Child<QComboBox>(&w, "inletPicker")->count(), 20);
    }

    void columnHintsAndHelpKeywords() {
        MainWindow& w = *w_;
        // The window must be shown and active, or the grid cannot take focus and no hint reaches
        // the status bar.
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        ProjectGrid* g1 = w.Editor()->profileGrid();
        g1->setFocus();
        g1->setCurrentCell(0, 1);
        // Moving the current cell of the focused grid to column 1 shows that column's hint.
        QCOMPARE(w.statusBar()->currentMessage(),
                 QString("Station of the PI point in ft (m), Sta. 14+00 enter as 1400"));
        // No help window exists until help is first asked for.
        QVERIFY(w.Help() == nullptr);
        w.onHelpKey();
        QVERIFY(w.Help() && w.Help()->isVisible());
        QCOMPARE(w.Help()->currentPage(), QString("MH3017.html"));
        // The page must not only be named but also be found.
        QVERIFY(w.Help()->currentPageFound());

        // Column 3 follows the profile method.
        Check(w, "curveFittingButton");
        w.Editor()->onUpdateForm();
        // The hint for column 3 changes with the profile method once the form is updated.
        g1->setCurrentCell(0, 3);
        QCOMPARE(w.statusBar()->currentMessage(),
                 QString("Enter 1 if the point is in tangent, enter 2 if point is in curve"));

        // An edit's own page; the Help menu's pages.
        Child<QLineEdit>(&w, "piCountEdit")->setFocus();
        // With an edit focused, F1 opens the edit's own page rather than a grid column's page.
        w.onHelpKey();
        QCOMPARE(w.Help()->currentPage(), QString("MH3009.html"));
        HelpWindow* help = w.Help();
        w.onHelpContents();
        // The same HelpWindow object is reused for every later page.
        QCOMPARE(w.Help(), help);  // one window for every page
        QCOMPARE(w.Help()->currentPage(), QString("Vorla2.html"));
        w.onHowToUseHelp();
        QCOMPARE(w.Help()->currentPage(), QString("gethelp.html"));
        QVERIFY(w.Help()->currentPageFound());
    }

    // F1 pressed on each edit and in each grid column opens that input's
    // page in the help window.
    void f1OnEveryEditAndGridColumn() {
        MainWindow& w = *w_;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Every edit here must be shown under at least one of the setups below, or the count
        // checked at the end falls short.
        const QMap<QString, QString> editPages = {
            {"projectEdit", "MH2900.html"},     {"rainEdit", "MH3006.html"},
            {"idfK1Edit", "MH3008.html"},       {"idfK2Edit", "MH3008.html"},
            {"idfK3Edit", "MH3008.html"},       {"piCountEdit", "MH3009.html"},
            {"drainCountEdit", "MH3010.html"},  {"inletCountEdit", "MH3011.html"},
            {"typeCountEdit", "MH3016.html"},   {"crossSlopeEdit", "MH3012.html"},
            {"manningEdit", "MH3015.html"},     {"gutterSlopeEdit", "MH3013.html"},
            {"gutterWidthEdit", "MH3014.html"}, {"spreadEdit", "MH3041.html"},
            {"interceptEdit", "MH3050.html"},   {"sumpTypeEdit", "MH3043.html"},
            {"sumpDischargeEdit", "MH3044.html"},
        };
        // Column 0 opens the grid's own page.
        struct GridCase {
            const char* grid;
            QStringList pages;  // by column
        };
        // Under kinematic wave with a varied cross slope, every grid is in use, each with its own
        // column pages.
        const QList<GridCase> kinematic = {
            {"profileGrid", {"MH3017.html", "MH3017.html", "MH3018.html", "MH3019.html"}},
            {"superGrid", {"MH3100.html", "MH3100.html", "MH3101.html"}},
            {"drainageGrid", {"MH3020.html", "MH3020.html", "MH3021.html", "MH3022.html", "MH3023.html",
                              "MH3024.html", "MH3027.html", "MH3028.html"}},
            {"tcGrid", {"MH3025.html", "MH3025.html", "MH3026.html", "MH3029.html", "MH3030.html", "MH3031.html"}},
            {"inletTypeGrid", {"MH3032.html", "MH3032.html", "MH3033.html", "MH3034.html", "MH3035.html",
                               "MH3036.html"}},
            {"inletGrid", {"MH3037.html", "MH3037.html", "MH3038.html"}},
        };
        // With given discharge, profile column 3 and inlet column 3 open pages of their own.
        const QList<GridCase> givenQ = {
            {"profileGrid", {"MH3017.html", "MH3017.html", "MH3018.html", "MH3052.html"}},
            {"inletGrid", {"MH3037.html", "MH3037.html", "MH3038.html", "MH3039.html"}},
        };
        // With computer-placed inlets, the inlet grid has only two columns. Its column 0 opens a
        // different page than column 1.
        const QList<GridCase> placed = {
            {"profileGrid", {"MH3017.html", "MH3017.html", "MH3018.html", "MH3053.html"}},
            {"inletGrid", {"MH3037.html", "MH3038.html"}},
        };
        struct Setup {
            QStringList radios;
            QList<GridCase> grids;
        };
        const QList<Setup> setups = {
            {{"givenLocationsButton", "kinematicWaveButton", "curveKButton", "variedCrossSlopeButton"}, kinematic},
            {{"givenLocationsButton", "givenDischargeButton", "curveLengthButton", "constantCrossSlopeButton"}, givenQ},
            {{"computerLocationsButton", "rainfallButton", "curveFittingButton", "intensityButton",
              "constantRainfallButton"}, placed},
        };
        auto pressF1 = [&w](QWidget* target) {
            // The help window, once shown, is the active window.
            w.activateWindow();
            // Failures come back as text in parentheses rather than stopping the lambda, so the
            // caller's comparison shows what went wrong.
            if (!QTest::qWaitForWindowActive(&w)) return QString("(main window not active)");
            // Every ancestor that is a page of the editor is made current. A control on a hidden
            // tab page could not take focus otherwise.
            for (QWidget* p = target; p; p = p->parentWidget())
                if (w.Editor()->indexOf(p) >= 0) w.Editor()->setCurrentWidget(p);
            target->setFocus();
            if (!target->hasFocus()) return QString("(no focus)");
            // keyClick sends both the press and the release of F1 to the target.
            QTest::keyClick(target, Qt::Key_F1);
            return w.Help() ? w.Help()->currentPage() : QString("(no help window)");
        };
        QSet<QString> editsPressed;
        for (const Setup& setup : setups) {
            // Each setup starts on the Project tab, applies its radios and updates the form
            // explicitly.
            w.Editor()->ShowProjectTab();
            for (const QString& r : setup.radios) Check(w, r);
            w.Editor()->onUpdateForm();
            for (auto it = editPages.begin(); it != editPages.end(); ++it) {
                // Edits hidden under this setup are skipped. They must be covered by another
                // setup.
                if (!Shown(w, it.key())) continue;
                QCOMPARE(pressF1(Child<QLineEdit>(&w, it.key().toLatin1().constData())), it.value());
                editsPressed << it.key();
            }
            for (const GridCase& g : setup.grids) {
                auto* grid = Child<ProjectGrid>(&w, g.grid);
                // The column count must equal the page list. A new column therefore fails here
                // until its page is listed.
                QCOMPARE(grid->ColCount(), g.pages.size());
                for (int col = 0; col < g.pages.size(); ++col) {
                    grid->setCurrentCell(0, col);
                    QVERIFY2(pressF1(grid) == g.pages[col], qPrintable(QString("%1 column %2").arg(g.grid).arg(col)));
                }
            }
        }
        // Every listed edit was shown, and pressed, under at least one setup.
        QCOMPARE(editsPressed.size(), editPages.size());
        QVERIFY(w.Help()->currentPageFound());
    }

    // Every edit shows its unit beside it and every grid its units in the
    // headings, for the unit option the buttons show; captions stay.
    void unitsOnScreenFollowTheUnitOption() {
        MainWindow& w = *w_;
        Check(w, "givenLocationsButton");
        Check(w, "rainfallButton");
        Check(w, "intensityButton");
        Check(w, "variedRainfallButton");
        Check(w, "curveKButton");
        Check(w, "variedCrossSlopeButton");
        // These options make the rain edit an intensity, show the super grid and give the inlet
        // grid a rainfall intensity column.
        w.Editor()->onUpdateForm();
        struct Case {
            const char* unit;
            // The middle option keeps English units on screen, because only the output is metric.
            QStringList texts;  // English, English input with metric output, metric
        };
        const QList<Case> edits = {
            {"gutterWidthUnit", {"ft", "ft", "m"}},     {"spreadUnit", {"ft", "ft", "m"}},
            {"crossSlopeUnit", {"ft/ft", "ft/ft", "m/m"}}, {"gutterSlopeUnit", {"ft/ft", "ft/ft", "m/m"}},
            {"rainUnit", {"in/hr", "in/hr", "mm/hr"}},  {"idfK1Unit", {"in/hr", "in/hr", "mm/hr"}},
            {"idfK2Unit", {"min", "min", "min"}},       {"sumpDischargeUnit", {"cfs", "cfs", "cms"}},
            {"manningUnit", {"", "", ""}},              {"piCountUnit", {"", "", ""}},
        };
        struct HeadingCase {
            const char* grid;
            int col;
            QStringList texts;
        };
        const QList<HeadingCase> headings = {
            {"profileGrid", 1, {"PI Station (ft)", "PI Station (ft)", "PI Station (m)"}},
            {"profileGrid", 3, {"Curve K-Value (ft)", "Curve K-Value (ft)", "Curve K-Value (m)"}},
            {"drainageGrid", 2, {"Pavement\nWidth (ft)", "Pavement\nWidth (ft)", "Pavement\nWidth (m)"}},
            {"drainageGrid", 3, {"Pavement\nRunoff C", "Pavement\nRunoff C", "Pavement\nRunoff C"}},
            {"superGrid", 2, {"Cross Slope (ft/ft)", "Cross Slope (ft/ft)", "Cross Slope (m/m)"}},
            {"inletTypeGrid", 4, {"Curb Open L (ft)", "Curb Open L (ft)", "Curb Open L (m)"}},
            {"inletGrid", 1, {"Station (ft)", "Station (ft)", "Station (m)"}},
            {"inletGrid", 3, {"Rainfall Intensity (in/hr)", "Rainfall Intensity (in/hr)",
                              "Rainfall Intensity (mm/hr)"}},
        };
        // The option index picks both the button and the expected text. Example: option 1 checks
        // "metricOutputButton" and expects "ft".
        const QStringList buttons = {"englishUnitsButton", "metricOutputButton", "metricUnitsButton"};
        auto verify = [&](int option) {
            for (const Case& c : edits)
                QVERIFY2(Child<QLabel>(&w, c.unit)->text() == c.texts[option],
                         qPrintable(QString("%1 under %2").arg(c.unit, buttons[option])));
            for (const HeadingCase& h : headings)
                QVERIFY2(Child<ProjectGrid>(&w, h.grid)->HeadingText(h.col) == h.texts[option],
                         qPrintable(QString("%1:%2 under %3: %4").arg(h.grid).arg(h.col).arg(buttons[option],
                             Child<ProjectGrid>(&w, h.grid)->HeadingText(h.col))));
        };
        // Back and forth: the units follow the button at once and stay after
        // the form is updated.
        for (int option : {2, 0, 1, 2}) {
            // click() emits clicked as well as toggled, unlike setChecked, so the form reacts
            // without an explicit update.
            Child<QRadioButton>(&w, buttons[option].toLatin1().constData())->click();
            verify(option);
            w.Editor()->onUpdateForm();
            verify(option);
        }
        // Heading gives the caption without its unit, while HeadingText includes the unit.
        QCOMPARE(w.Editor()->profileGrid()->Heading(1), QString("PI Station"));
        // A time of concentration is in minutes.
        Check(w, "idfCurveButton");
        w.Editor()->onUpdateForm();
        // With the I-D-F curve, the rain edit takes a time, so even under the metric option still
        // chosen, the unit is minutes.
        QCOMPARE(Child<QLabel>(&w, "rainUnit")->text(), QString("min"));
        QCOMPARE(w.Editor()->inletGrid()->HeadingText(3), QString("Tc (min)"));
    }

    void aboutShowsTheProgramVersion() {
        vorla::AboutDialog about(false);
        // Both labels are looked up on the dialog itself; no window needs to be shown.
        QCOMPARE(about.findChild<QLabel*>("versionLabel")->text(), QString(vorla::kVersionText));
        const QString version = about.findChild<QLabel*>("programVersionLabel")->text();
        // VORLA_VERSION is pasted into a string literal, so it must expand to one.
        QCOMPARE(version, QString("Program version " VORLA_VERSION));
        // An empty VORLA_VERSION would let the comparison above pass with the bare prefix, so it
        // is checked to be non-empty.
        QVERIFY(!QString(VORLA_VERSION).isEmpty());
    }

    void runIsRefusedForAProjectNeverSaved() {
        MainWindow& w = *w_;
        // The driver must exist before RunProject, since its messages list is compared after the
        // call.
        vorla::test::ModalDriver driver;
        w.RunProject(1);
        // A new window has never been saved, so exactly one message refuses the run.
        QCOMPARE(driver.messages,
                 QStringList{"Please save the NONAME input file before running the program!"});
        QVERIFY(w.OutputText().isEmpty());
    }
};

// QTEST_MAIN creates the application object and runs each private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
