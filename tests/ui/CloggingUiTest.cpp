// The clogging allowance in the desktop program: the "Clogging" group of the
// Inlet Info tab goes to and comes from the project file unchanged, a bad
// value names its field, a switch that is neither 0 nor 1 is kept for the run
// to refuse, undo takes the group's changes back, and the inlet calculator's
// "Clogging:" field gives the numbers of `vorla-cli calc inlet --clog`.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <functional>
#include <memory>

#include "ModalDriver.h"
#include "model/Error.h"
#include "model/ProjectFile.h"
#include "ui/HelpWindow.h"
#include "ui/InletCalculator.h"
#include "ui/MainWindow.h"
#include "ui/ProjectDocument.h"
#include "ui/ProjectEditor.h"

using namespace vorla;

namespace {

constexpr const char* kStamp = "2000-01-01 00:00:00";

// The group's edits in the order of the file line, with their names in
// "Input error: ".
struct ClogField {
    const char* edit;
    const char* name;
};
const ClogField kClogFields[] = {
    {"clogGrateOnGradeEdit", "Grates on grade"},
    {"clogCurbOnGradeEdit", "Curb openings and slots on grade"},
    {"clogGrateSagEdit", "Sump grate"},
    {"clogCurbSagEdit", "Sump curb opening or slot"},
};
constexpr const char* kSwitch = "clogComboGrateBlockedCheck";

QString DataFile(const QString& name) { return QString(VORLA_TEST_DATA "/ui/") + name; }

QByteArray Slurp(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool Spit(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

template <class T>
T* Child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(name);
    if (!c) qFatal("no control %s", name);
    return c;
}

QString ErrorOf(const std::function<void()>& command) {
    try {
        command();
    } catch (const Error& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

struct CliRun {
    int status = -1;
    QString out, err;
};

CliRun RunCli(const QStringList& args) {
    QProcess cli;
    cli.start(VORLA_CLI, args);
    if (!cli.waitForFinished(60000)) qFatal("vorla-cli did not finish");
    return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()),
            QString::fromUtf8(cli.readAllStandardError())};
}

// Types over a field as the user does and ends the typing with Enter.
void TypeField(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

}  // namespace

class CloggingUiTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<MainWindow> w_;

    QString Temp(const QString& name) const { return dir_->filePath(name); }
    // A copy of a test file in the temporary folder, opened in a new window.
    MainWindow& Open(const QString& name, const QByteArray& bytes = {}) {
        w_ = std::make_unique<MainWindow>(dir_->path());
        w_->SetHistoryPath(Temp("HISTORY.HST"));
        w_->SetTimeStamp(kStamp);
        const QString target = Temp(name);
        if (bytes.isEmpty()) QFile::copy(DataFile(name), target);
        else Spit(target, bytes);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        w_->OpenProject(target);
        return *w_;
    }
    QLineEdit* Field(const char* name) const { return Child<QLineEdit>(w_->Editor(), name); }
    QCheckBox* Switch() const { return Child<QCheckBox>(w_->Editor(), kSwitch); }
    bool ShowActive() {
        w_->show();
        w_->activateWindow();
        return QTest::qWaitForWindowActive(w_.get());
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    void cleanup() {
        if (w_) w_->Document().SetModified(false);
        w_.reset();
        dir_.reset();
    }

    // The group sits on the Inlet Info tab with its captions and unit, shows
    // the file's values as every real input (4 decimals, trimmed), and Save writes the file it read,
    // byte for byte; the run shows the report of the command line, with both
    // clogging blocks, and Save Results as Input keeps the line.
    void groupRoundTripsTheProject() {
        MainWindow& w = Open("P55_sag_m1_grate_clog.dat");
        auto* group = Child<QGroupBox>(w.Editor(), "cloggingGroup");
        QCOMPARE(group->title(), QString("Clogging"));
        QVERIFY(Child<QWidget>(w.Editor(), "inletInfoTab")->isAncestorOf(group));
        QStringList captions;
        for (const ClogField& f : kClogFields) {
            QString unitName = f.edit;
            unitName.replace("Edit", "Unit");
            QCOMPARE(Child<QLabel>(w.Editor(), unitName.toLatin1().constData())->text(),
                     QString("fraction, 0 to 0.9"));
        }
        for (QLabel* l : group->findChildren<QLabel*>())
            if (l->buddy()) captions << l->text();
        QCOMPARE(captions, (QStringList{"Grates on grade:", "Curb openings and slots on grade:", "Sump grate:",
                                        "Sump curb opening or slot:"}));
        QCOMPARE(Switch()->text(), QString("Check a combination sump with its grate fully blocked"));

        const QStringList shown = {Field("clogGrateOnGradeEdit")->text(), Field("clogCurbOnGradeEdit")->text(),
                                   Field("clogGrateSagEdit")->text(), Field("clogCurbSagEdit")->text()};
        QCOMPARE(shown, (QStringList{"0.5", "0", "0.5", "0"}));
        QVERIFY(!Switch()->isChecked());

        w.SaveProject();
        QCOMPARE(Slurp(w.CurrentFileName()), Slurp(DataFile("P55_sag_m1_grate_clog.dat")));

        w.RunProject(1);
        const QString report = w.OutputText();
        QCOMPARE(report, QString::fromUtf8(Slurp(DataFile("P55_sag_m1_grate_clog.report.txt"))));
        QVERIFY(report.contains("Inlet Clogging Allowance:"));
        QVERIFY(report.contains("Clogging Effect:"));
        w.SaveResultsAsInputFile(Temp("results.dat"));
        QCOMPARE(Slurp(Temp("results.dat")), Slurp(DataFile("P55_sag_m1_grate_clog.saved.expected")));
    }

    // The switch on, and every value through Update Form and a tab change:
    // still the same file. Without clogging no line; New shows 0.
    void switchOnRoundTrips() {
        MainWindow& w = Open("P59_sag_m2_comb_switch.dat");
        QVERIFY(Switch()->isChecked());
        QCOMPARE(Field("clogCurbSagEdit")->text(), QString("0.1"));
        w.Editor()->onUpdateForm();
        w.Editor()->setCurrentWidget(Child<QWidget>(w.Editor(), "inletInfoTab"));
        w.SaveProjectAs(Temp("again.dat"));
        QCOMPARE(Slurp(Temp("again.dat")), Slurp(DataFile("P59_sag_m2_comb_switch.dat")));
        w.RunProject(1);
        QCOMPARE(w.OutputText(), QString::fromUtf8(Slurp(DataFile("P59_sag_m2_comb_switch.report.txt"))));

        // A project without clogging writes no line; entering a value adds it.
        Open("P13_sag_m1_kw_comb17.dat");
        QCOMPARE(Field("clogGrateOnGradeEdit")->text(), QString("0"));
        w_->SaveProject();
        QVERIFY(!Slurp(w_->CurrentFileName()).contains("CLOGGING"));
        Field("clogCurbOnGradeEdit")->setText("0.25");
        w_->SaveProject();
        QVERIFY(Slurp(w_->CurrentFileName()).endsWith("CLOGGING     0.0000     0.2500     0.0000     0.0000  0\r\n"));
        // New: the allowance shows as 0, so a new project needs no entry there.
        w_->NewProject();
        for (const ClogField& f : kClogFields) QCOMPARE(Field(f.edit)->text(), QString("0"));
        QVERIFY(!Switch()->isChecked());
    }

    // A switch of 2 in the file: the box shows checked, Save keeps the 2 and
    // the run refuses it as the command line does. Changing the box makes it
    // 0 or 1; undo brings the 2 back.
    void switchNeitherZeroNorOne() {
        QByteArray bytes = Slurp(DataFile("P59_sag_m2_comb_switch.dat"));
        QVERIFY(bytes.endsWith("  1\r\n"));
        bytes.chop(5);
        bytes += "  2\r\n";
        MainWindow& w = Open("switch2.dat", bytes);
        QVERIFY(Switch()->isChecked());
        w.SaveProject();
        QCOMPARE(Slurp(w.CurrentFileName()), bytes);
        const CliRun cli = RunCli({"run", w.CurrentFileName(), "--time-stamp", kStamp});
        QCOMPARE(cli.status, 1);
        QCOMPARE(cli.err, QString("Input clogging switch of 2 is not 0 or 1\n"));
        QCOMPARE(ErrorOf([&] { w.RunProject(1); }), QString("Input clogging switch of 2 is not 0 or 1"));

        QVERIFY(ShowActive());
        w.Editor()->setCurrentWidget(Child<QWidget>(w.Editor(), "inletInfoTab"));
        Switch()->click();
        QVERIFY(!Switch()->isChecked());
        Switch()->click();
        QVERIFY(Switch()->isChecked());
        w.SaveProject();
        QVERIFY(Slurp(w.CurrentFileName()).endsWith("  1\r\n"));
        QCOMPARE(w.Editor()->undoStack()->count(), 2);
        QCOMPARE(w.Editor()->undoStack()->undoText(), QString("Check a combination sump with its grate fully blocked"));
        w.Editor()->Undo();
        QVERIFY(!Switch()->isChecked());
        w.Editor()->Undo();
        QVERIFY(Switch()->isChecked());
        w.SaveProject();
        QCOMPARE(Slurp(w.CurrentFileName()), bytes);
        w.Editor()->Redo();
        w.SaveProject();
        QVERIFY(Slurp(w.CurrentFileName()).endsWith("  0\r\n"));
    }

    void badValueNamesItsField_data() {
        QTest::addColumn<int>("field");
        for (int k = 0; k < 4; ++k) QTest::newRow(kClogFields[k].name) << k;
    }

    // A value that is not a number stops Save with "Input error: " and the
    // caption, the cursor in the field on its tab, the text selected; a
    // number out of range is refused by the run with the project's message.
    void badValueNamesItsField() {
        QFETCH(int, field);
        const ClogField& f = kClogFields[field];
        MainWindow& w = Open("P55_sag_m1_grate_clog.dat");
        QVERIFY(ShowActive());
        const QByteArray before = Slurp(w.CurrentFileName());
        w.Editor()->setCurrentWidget(Child<QWidget>(w.Editor(), "projectTab"));
        Field(f.edit)->setText("0,5");
        QCOMPARE(ErrorOf([&] { w.SaveProject(); }), QString("Input error: ") + f.name);
        QCOMPARE(w.Editor()->currentWidget()->objectName(), QString("inletInfoTab"));
        QCOMPARE(QApplication::focusWidget(), Field(f.edit));
        QCOMPARE(Field(f.edit)->selectedText(), QString("0,5"));
        QCOMPARE(Slurp(w.CurrentFileName()), before);

        static const char* const kMessages[] = {
            "Input clogging for grates on grade of 0.95 is out of range 0 to 0.9",
            "Input clogging for curb openings on grade of 0.95 is out of range 0 to 0.9",
            "Input clogging for the sump grate of 0.95 is out of range 0 to 0.9",
            "Input clogging for the sump curb opening of 0.95 is out of range 0 to 0.9",
        };
        Field(f.edit)->setText("0.95");
        QCOMPARE(ErrorOf([&] { w.RunProject(1); }), QString(kMessages[field]));
        // 0.9 is allowed.
        Field(f.edit)->setText("0.9");
        QCOMPARE(ErrorOf([&] { w.SaveProject(); }), QString());
    }

    // Typing in a field is one step named by its caption; undo puts the
    // file's value back. F1 on every control of the group opens the
    // clogging page. A unit change converts nothing of the group.
    void undoHelpAndUnits() {
        MainWindow& w = Open("P55_sag_m1_grate_clog.dat");
        QVERIFY(ShowActive());
        w.Editor()->setCurrentWidget(Child<QWidget>(w.Editor(), "inletInfoTab"));
        QLineEdit* curb = Field("clogCurbSagEdit");
        TypeField(curb, "0.3");
        QCOMPARE(w.Editor()->undoStack()->undoText(), QString("Sump curb opening or slot"));
        w.Editor()->Undo();
        QCOMPARE(curb->text(), QString("0"));
        QVERIFY(!w.isWindowModified());

        for (const ClogField& f : kClogFields)
            QCOMPARE(HelpPageForWidget(Field(f.edit), w.Model()), QString("Clogging.html"));
        QCOMPARE(HelpPageForWidget(Switch(), w.Model()), QString("Clogging.html"));

        // To metric input, converting the values: the fractions stay.
        test::ModalDriver driver([](QDialog* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            if (!box || box->objectName() != "unitConversionQuestion") return false;
            for (QAbstractButton* b : box->buttons())
                if (b->text() == "Convert") b->click();
            return true;
        });
        w.Editor()->setCurrentWidget(Child<QWidget>(w.Editor(), "projectTab"));
        Child<QRadioButton>(w.Editor(), "metricUnitsButton")->click();
        QCOMPARE(Field("clogGrateOnGradeEdit")->text(), QString("0.5"));
        QCOMPARE(Child<QLabel>(w.Editor(), "clogGrateOnGradeUnit")->text(), QString("fraction, 0 to 0.9"));
        QCOMPARE(Child<QLineEdit>(w.Editor(), "gutterWidthEdit")->text(), QString("0.6096"));
    }

    // The calculator with a fraction gives the numbers of the command with
    // --clog, for each kind of inlet; a fraction out of range is its usual
    // message with the cursor in the field.
    void inletCalculatorTakesTheFraction() {
        const QStringList gutter = {"--S", "0.01", "--Sx", "0.02", "--Wg", "2", "--Sw", "0.06", "--n", "0.016",
                                    "--Q", "3"};
        const QList<QStringList> inlets = {
            {"--type", "1", "--L", "3", "--W", "2", "--Lc", "0", "--Hc", "0", "--clog", "0.5"},
            {"--type", "8", "--L", "0", "--W", "0", "--Lc", "10", "--Hc", "0.5", "--clog", "0.3"},
            {"--type", "9", "--L", "20", "--W", "0.15", "--Lc", "0", "--Hc", "0", "--clog", "0.5"},
            {"--type", "13", "--L", "3", "--W", "2", "--Lc", "3", "--Hc", "0.5", "--clog", "0.9"},
            {"--type", "1", "--L", "3", "--W", "2", "--Lc", "0", "--Hc", "0", "--clog", "0"},
        };
        const QStringList names = {"slopeEdit",      "crossSlopeEdit", "gutterWidthEdit", "gutterSlopeEdit",
                                   "manningsNEdit",  "dischargeEdit",  "typeIdEdit",      "grateLengthEdit",
                                   "grateWidthEdit", "curbLengthEdit", "curbHeightEdit",  "clogEdit"};
        InletCalculator calc;
        QCOMPARE(Child<QLineEdit>(&calc, "clogEdit")->text(), QString("0"));
        QCOMPARE(Child<QLabel>(&calc, "clogEditUnit")->text(), QString("(fraction, 0 to 0.9)"));
        QSet<QString> ratios;
        for (const QStringList& inlet : inlets) {
            const QStringList args = QStringList{"calc", "inlet"} + gutter + inlet;
            for (int k = 0; k < names.size(); ++k)
                Child<QLineEdit>(&calc, names[k].toLatin1().constData())->setText(args[2 + 2 * k + 1]);
            test::ModalDriver driver;
            Child<QPushButton>(&calc, "calculateButton")->click();
            QVERIFY2(driver.messages.isEmpty(), qPrintable(driver.messages.join('|')));
            const CliRun cli = RunCli(args);
            QCOMPARE(cli.status, 0);
            const QString shown = "Spread: " + Child<QLineEdit>(&calc, "spreadEdit")->text() +
                                  "\nInterception Ratio: " + Child<QLineEdit>(&calc, "ratioEdit")->text() + "\n";
            QCOMPARE(shown, cli.out);
            ratios << Child<QLineEdit>(&calc, "ratioEdit")->text();
        }
        QCOMPARE(ratios.size(), inlets.size());  // the fraction changes each result
        // Empty is 0, as without --clog (the last case).
        const QString clean = Child<QLineEdit>(&calc, "ratioEdit")->text();
        Child<QLineEdit>(&calc, "clogEdit")->setText("");
        Child<QPushButton>(&calc, "calculateButton")->click();
        QCOMPARE(Child<QLineEdit>(&calc, "ratioEdit")->text(), clean);

        // Out of range: the window's message, as the command's.
        calc.show();
        calc.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&calc));
        for (const QString bad : {"0.95", "-0.1", "abc"}) {
            Child<QLineEdit>(&calc, "clogEdit")->setText(bad);
            Child<QLineEdit>(&calc, "slopeEdit")->setFocus();
            test::ModalDriver driver;
            Child<QPushButton>(&calc, "calculateButton")->click();
            QCOMPARE(driver.messages, QStringList{"Input data error"});
            QCOMPARE(calc.focusWidget(), Child<QLineEdit>(&calc, "clogEdit"));
            QCOMPARE(Child<QLineEdit>(&calc, "clogEdit")->selectedText(), bad);
            if (bad != "abc")
                QCOMPARE(RunCli(QStringList{"calc", "inlet"} + gutter + inlets[0].mid(0, 10) + QStringList{"--clog", bad}).err,
                         QString("Input data error\n"));
        }
    }
};

QTEST_MAIN(CloggingUiTest)
#include "CloggingUiTest.moc"
