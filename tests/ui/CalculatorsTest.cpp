// The calculator windows of the Utility menu: each gives the numbers of its
// vorla-cli command for the same inputs (the reference cases and the published
// HEC-22 examples), its own message on bad input, metric conversion, the
// "Best guess" curve, F1, the menu's enabled states and one kept, modeless
// window per calculator.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <memory>

#include "ModalDriver.h"
#include "model/Project.h"
#include "model/ProjectFile.h"
#include "ui/CurveFitCalculator.h"
#include "ui/DrainageCalculator.h"
#include "ui/FlatBridgeCalculator.h"
#include "ui/InletCalculator.h"
#include "ui/HelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/ProfileGradeCalculator.h"
#include "ui/SpreadCalculator.h"

using namespace vorla;

namespace {

// `qFatal` ends the whole run if the file cannot be opened. Text that does not parse gives a null
// document, hence no cases, which the minimum counts in the tests then report.
QJsonDocument LoadJson(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    return QJsonDocument::fromJson(f.readAll());
}

struct CliRun {
    int status = -1;
    QString out, err;
};

// `VORLA_CLI` is the command's path. A run that takes longer than 60 s aborts the whole test
// binary, not just the current test.
CliRun RunCli(const QStringList& args) {
    QProcess cli;
    cli.start(VORLA_CLI, args);
    if (!cli.waitForFinished(60000)) qFatal("vorla-cli did not finish");
    return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()),
            QString::fromUtf8(cli.readAllStandardError())};
}

// Looks a control up by object name. A missing control aborts at once instead of handing back a
// null pointer.
template <class T>
T* Child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(name);
    if (!c) qFatal("no control %s", name);
    return c;
}

void Type(QWidget* w, const char* name, const QString& text) { Child<QLineEdit>(w, name)->setText(text); }
QString Shown(QWidget* w, const char* name) { return Child<QLineEdit>(w, name)->text(); }
void Click(QWidget* w, const char* name) { Child<QPushButton>(w, name)->click(); }

// "--S" -> "0.01" of a `calc` command line; a flag maps to "".
QMap<QString, QString> Options(const QStringList& args) {
    QMap<QString, QString> o;
    for (int k = 2; k < args.size(); ++k) {
        if (k + 1 < args.size() && !args[k + 1].startsWith("--")) {
            o[args[k]] = args[k + 1];
            ++k;
        } else
            o[args[k]] = "";
    }
    return o;
}

// The edits of each window by the command's options.
const QList<QPair<const char*, const char*>> kSpreadFields{{"--S", "slopeEdit"},      {"--Sx", "crossSlopeEdit"},
                                                           {"--Wg", "gutterWidthEdit"}, {"--Sw", "gutterSlopeEdit"},
                                                           {"--n", "manningsNEdit"},    {"--Q", "dischargeEdit"}};
const QList<QPair<const char*, const char*>> kInletFields{
    {"--S", "slopeEdit"},       {"--Sx", "crossSlopeEdit"},  {"--Wg", "gutterWidthEdit"}, {"--Sw", "gutterSlopeEdit"},
    {"--n", "manningsNEdit"},   {"--Q", "dischargeEdit"},    {"--type", "typeIdEdit"},    {"--L", "grateLengthEdit"},
    {"--W", "grateWidthEdit"},  {"--Lc", "curbLengthEdit"},  {"--Hc", "curbHeightEdit"}};
const QList<QPair<const char*, const char*>> kFlatBridgeFields{
    {"--i", "rainfallEdit"},     {"--C", "runoffCEdit"},      {"--Wp", "pavementWidthEdit"}, {"--Sx", "crossSlopeEdit"},
    {"--Wg", "gutterWidthEdit"}, {"--Sw", "gutterSlopeEdit"}, {"--n", "manningsNEdit"},      {"--T", "spreadEdit"}};

// Reads the file and converts it for a run, as the project windows' factories need; each call
// returns a fresh project.
std::unique_ptr<Project> ProjectFromFile(const QString& file) {
    auto p = std::make_unique<Project>();
    ReadProjectFile(file.toStdString(), *p);
    ConvertForRun(*p);
    return p;
}

// A missing grid item reads as "", so an absent cell and an empty cell compare equal.
QString Grid(const QTableWidget* g, int row, int col) { return g->item(row, col) ? g->item(row, col)->text() : ""; }

// The grid's computed rows as the command prints them: the station as typed,
// then the result cells, tab-separated.
QString GridLines(const QTableWidget* g, int rows) {
    QString text;
    for (int r = 0; r < rows; ++r) {
        QStringList cells;
        for (int c = 0; c < g->columnCount(); ++c) cells << Grid(g, r, c);
        text += cells.join('\t') + '\n';
    }
    return text;
}

// Does nothing unless `VORLA_GRAB_DIR` is set. The QVERIFY inside it returns only from this
// helper.
void Grab(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("VORLA_GRAB_DIR");
    if (dir.isEmpty()) return;
    w->show();
    QVERIFY(w->grab().save(QDir(dir).filePath(name + ".png")));
}

}  // namespace

// The three standalone windows are members, so they keep their fields between slots.
// `badInputGivesTheWindowsMessage` relies on this, and Qt runs the private slots in declaration
// order.
class CalculatorsTest : public QObject {
    Q_OBJECT

    // Fills the window from a `calc` command line, calculates, and compares
    // with the command's output or message.
    void CompareWithCommand(QWidget* w, const QStringList& args) {
        const QMap<QString, QString> o = Options(args);
        const QString kind = args[1];
        // The unit system comes only from whether `--metric` is present.
        const int system = o.contains("--metric") ? kMetric : kEnglish;
        const QList<QPair<const char*, const char*>>* fields = nullptr;
        QStringList captions, results;
        if (kind == "spread") {
            static_cast<SpreadCalculator*>(w)->SetUnitSystem(system);
            fields = &kSpreadFields;
            captions = {"Spread: ", "Flow depth at curb: "};
            results = {"spreadEdit", "curbDepthEdit"};
        } else if (kind == "inlet") {
            static_cast<InletCalculator*>(w)->SetUnitSystem(system);
            fields = &kInletFields;
            captions = {"Spread: ", "Interception Ratio: "};
            results = {"spreadEdit", "ratioEdit"};
        } else {
            static_cast<FlatBridgeCalculator*>(w)->SetUnitSystem(system);
            fields = &kFlatBridgeFields;
            captions = {"Inlet Spacing: ", "Required Inlet Perimeter: "};
            results = {"spacingEdit", "perimeterEdit"};
        }
        // An option missing from the command types an empty string, so no value is left over from
        // an earlier case.
        for (const auto& [option, edit] : *fields) Type(w, edit, o.value(option));
        // The driver is created before the click so that it collects the text of each message the
        // calculation shows.
        test::ModalDriver driver;
        Click(w, "calculateButton");
        const CliRun cli = RunCli(args);
        const QString trace = args.join(' ');
        // If the command succeeds, the window must show no message, and its two results, captioned
        // as the command prints them, must equal its output exactly. Otherwise the command must
        // exit 1 and the window must show exactly one message, equal to the command's error text
        // without its final newline.
        if (cli.status == 0) {
            QVERIFY2(driver.messages.isEmpty(), qPrintable(trace + ": " + driver.messages.join('|')));
            QString lines;
            for (int k = 0; k < 2; ++k)
                lines += captions[k] + Shown(w, results[k].toLatin1().constData()) + '\n';
            QCOMPARE(lines, cli.out);
        } else {
            QCOMPARE(cli.status, 1);
            QCOMPARE(driver.messages.size(), 1);
            QCOMPARE(driver.messages[0] + '\n', cli.err);
        }
    }

    // Kinds without a window, such as sump, give `nullptr`, and the caller skips them.
    QWidget* WindowFor(const QString& kind) {
        if (kind == "spread") return &spread_;
        if (kind == "inlet") return &inlet_;
        if (kind == "flat-bridge") return &flatBridge_;
        return nullptr;
    }

    SpreadCalculator spread_;
    InletCalculator inlet_;
    FlatBridgeCalculator flatBridge_;

private slots:
    // The reference cases of the command and the published examples, through
    // the window and through vorla-cli.
    void standAloneWindowsGiveTheCommandsNumbers() {
        QList<QStringList> cases;
        for (const QJsonValue c : LoadJson(VORLA_TEST_DATA "/hydraulics/calc-cases.json").array())
            if (c["exit"].toInt() != 2) cases << c["args"].toVariant().toStringList();
        const QJsonObject hec = LoadJson(VORLA_TEST_DATA "/hydraulics/hec-examples.json").object();
        int published = 0;
        for (const QJsonValue c : hec["mapped"].toArray()) {
            cases << c["args"].toVariant().toStringList();
            ++published;
        }
        // The minimum counts (here and below) make the test fail if a data file is missing entries
        // or reads as empty, instead of passing on nothing.
        QVERIFY(published >= 5);
        int compared = 0;
        for (const QStringList& args : cases) {
            QWidget* w = WindowFor(args.value(1));
            if (!w) continue;  // sump: no window
            CompareWithCommand(w, args);
            // A failing check inside `CompareWithCommand` only returns from that helper, so the
            // loop stops here and logs the case's command line.
            if (QTest::currentTestFailed()) {
                qWarning() << "case:" << args.join(' ');
                return;
            }
            ++compared;
        }
        QVERIFY(compared >= 30);
    }

    void badInputGivesTheWindowsMessage() {
        struct Case {
            QWidget* window;
            const char* edit;
            const char* message;
        } cases[] = {{&spread_, "dischargeEdit", "Input error"},
                     {&inlet_, "grateLengthEdit", "Input data error"},
                     {&inlet_, "typeIdEdit", "Input data error"},
                     {&flatBridge_, "spreadEdit", "Input error"}};
        // These three valid runs leave each window with known results before the bad values are
        // typed.
        CompareWithCommand(&spread_, {"calc", "spread", "--S", "0.01", "--Sx", "0.02", "--Wg", "2", "--Sw", "0.06",
                                      "--n", "0.016", "--Q", "3"});
        CompareWithCommand(&inlet_, {"calc", "inlet", "--S", "0.01", "--Sx", "0.02", "--Wg", "2", "--Sw", "0.06",
                                     "--n", "0.016", "--Q", "3", "--type", "1", "--L", "2", "--W", "2", "--Lc", "0",
                                     "--Hc", "0"});
        CompareWithCommand(&flatBridge_, {"calc", "flat-bridge", "--i", "4", "--C", "0.9", "--Wp", "40", "--Sx", "0.02",
                                          "--Wg", "1", "--Sw", "0.04", "--n", "0.016", "--T", "6"});
        for (const Case& c : cases) {
            // The type code gets "10", which the inlet window refuses; every other field gets the
            // non-numeric "abc".
            Type(c.window, c.edit, c.edit == QString("typeIdEdit") ? "10" : "abc");
            test::ModalDriver driver;
            Click(c.window, "calculateButton");
            QCOMPARE(driver.messages, QStringList{c.message});
            // What was typed stays.
            QVERIFY(!Shown(c.window, c.edit).isEmpty());
        }
        // The inlet window keeps the spread it computed before the bad field;
        // no result stays from earlier inputs.
        QCOMPARE(Shown(&inlet_, "spreadEdit").isEmpty(), false);
        // In the inlet window the spread from before the bad field stays, while the interception
        // ratio is cleared; the other windows' results are cleared too.
        QCOMPARE(Shown(&inlet_, "ratioEdit"), QString());
        QCOMPARE(Shown(&spread_, "spreadEdit"), QString());
        QCOMPARE(Shown(&flatBridge_, "spacingEdit"), QString());
    }

    // A metric window divides by the factors and labels its units.
    void metricWindowsConvert() {
        // The metric inputs are the English ones converted: 2 ft becomes 0.6096 m and 1 cfs
        // becomes 0.02832 cms. Both spread and depth should then scale by 0.3048, within 1e-4.
        SpreadCalculator w;
        const QStringList english{"0.01", "0.02", "2", "0.06", "0.016", "1"};
        const QStringList metric{"0.01", "0.02", "0.6096", "0.06", "0.016", "0.02832"};
        QList<double> results[2];
        for (int system : {kEnglish, kMetric}) {
            w.SetUnitSystem(system);
            const QStringList& in = system == kMetric ? metric : english;
            for (int k = 0; k < kSpreadFields.size(); ++k) Type(&w, kSpreadFields[k].second, in[k]);
            Click(&w, "calculateButton");
            // Indexing by `system - 1` relies on `kEnglish` and `kMetric` being 1 and 2.
            results[system - 1] = {Shown(&w, "spreadEdit").toDouble(), Shown(&w, "curbDepthEdit").toDouble()};
        }
        QVERIFY(qAbs(results[1][0] - results[0][0] * 0.3048) < 1e-4);
        QVERIFY(qAbs(results[1][1] - results[0][1] * 0.3048) < 1e-4);
        // Each unit label is named after its edit with "Unit" appended.
        QCOMPARE(Child<QLabel>(&w, "gutterWidthEditUnit")->text(), QString("(m)"));
        QCOMPARE(Child<QLabel>(&w, "dischargeEditUnit")->text(), QString("(cms)"));
        QCOMPARE(Child<QLabel>(&w, "crossSlopeEditUnit")->text(), QString("(m/m)"));
        w.SetUnitSystem(kEnglish);
        QCOMPARE(Child<QLabel>(&w, "spreadEditUnit")->text(), QString("(ft)"));

        FlatBridgeCalculator b;
        b.SetUnitSystem(kMetric);
        QCOMPARE(Child<QLabel>(&b, "rainfallEditUnit")->text(), QString("(mm/hr)"));
        QCOMPARE(Child<QLabel>(&b, "perimeterEditUnit")->text(), QString("(m)"));

        // A scupper's sizes are listed in feet: the metric window shows metres.
        InletCalculator inlet;
        inlet.SetUnitSystem(kMetric);
        // Picking list entry 18 writes type code 7 and converts its sizes: 4 ft becomes 1.2192 m
        // and 1 ft becomes 0.3048 m.
        inlet.onTypePicked(18);  // Type IV & V Scupper: 4 ft x 1 ft
        QCOMPARE(Shown(&inlet, "typeIdEdit"), QString("7"));
        QCOMPARE(Shown(&inlet, "grateLengthEdit"), QString("1.2192"));
        QCOMPARE(Shown(&inlet, "grateWidthEdit"), QString("0.3048"));
        inlet.SetUnitSystem(kEnglish);
        // Entry 9 writes only the code 11, so the grate length from the earlier pick stays, even
        // though the window is now English.
        inlet.onTypePicked(9);  // combination 11 writes only its code
        QCOMPARE(Shown(&inlet, "typeIdEdit"), QString("11"));
        QCOMPARE(Shown(&inlet, "grateLengthEdit"), QString("1.2192"));
    }

    // The grids against `vorla-cli profile` and `drainage` on the same files.
    void projectGridsGiveTheCommandsNumbers() {
        struct Case {
            const char* file;
            // Stations are typed in several forms, plain numbers and ones such as "13+00",
            // "12+50.25" and "2+900"; the command receives the same strings.
            QStringList stations;
        } profiles[] = {{"profile/P08_twocrest_m1_slot9.dat", {"900", "1500", "1860", "2593.0555555555557"}},
                        {"profile/P15_sag_m1_metric_uo2.dat", {"675", "746.359"}},
                        {"profile/P17_sag_pm3_fitted_m1.dat", {"1000", "13+00", "12+50.25", "3500"}}},
          drainage[] = {{"reference/P08_twocrest_m1_slot9.dat", {"1800", "25+00", "2+900", "3000"}},
                        {"reference/P05_crest_m1_grate5.dat", {"1500", "3000"}},
                        {"reference/P15_sag_m1_metric_uo2.dat", {"700", "800"}}};
        for (const Case& c : profiles) {
            const QString file = QString(VORLA_TEST_DATA "/") + c.file;
            // The window takes a factory and calls it for the project; here each call reads and
            // converts the file again.
            ProfileGradeCalculator w([file] { return ProjectFromFile(file); });
            for (int r = 0; r < c.stations.size(); ++r) w.grid()->item(r, 0)->setText(c.stations[r]);
            test::ModalDriver driver;
            Click(&w, "calculateButton");
            QVERIFY(driver.messages.isEmpty());
            const CliRun cli = RunCli(QStringList{"profile", file} + c.stations);
            QCOMPARE(cli.status, 0);
            // `section('\n', 1)` drops the command's heading line, so only the computed rows are
            // compared.
            QCOMPARE(GridLines(w.grid(), static_cast<int>(c.stations.size())), cli.out.section('\n', 1));
            // The row just after the last station stays empty, because computing stops at the
            // first blank station.
            QCOMPARE(Grid(w.grid(), static_cast<int>(c.stations.size()), 1), QString());
        }
        for (const Case& c : drainage) {
            const QString file = QString(VORLA_TEST_DATA "/") + c.file;
            DrainageCalculator w([file] { return ProjectFromFile(file); });
            for (int r = 0; r < c.stations.size(); ++r) w.grid()->item(r, 0)->setText(c.stations[r]);
            test::ModalDriver driver;
            Click(&w, "calculateButton");
            QVERIFY(driver.messages.isEmpty());
            const CliRun cli = RunCli(QStringList{"drainage", file} + c.stations);
            QCOMPARE(cli.status, 0);
            QCOMPARE(GridLines(w.grid(), static_cast<int>(c.stations.size())), cli.out.section('\n', 1));
            // The headings are the command's, the station's with its unit.
            QStringList headings;
            for (int k = 1; k < w.grid()->columnCount(); ++k) headings << w.grid()->horizontalHeaderItem(k)->text();
            // Headings from column 1 on must equal the command's tab-separated heading line
            // without its first field.
            QCOMPARE(headings, cli.out.section('\n', 0, 0).split('\t').mid(1));
        }
    }

    // Computing stops at the first blank station; a station that is not one
    // stops there with a message; errors of the computation show their own.
    void projectGridsStopAndReport() {
        const QString file = VORLA_TEST_DATA "/profile/P08_twocrest_m1_slot9.dat";
        ProfileGradeCalculator w([file] { return ProjectFromFile(file); });
        QTableWidget* g = w.grid();
        // Row 2 is left blank, so computing stops before row 3, and the "stale" text in row 3 must
        // be cleared rather than kept.
        g->item(0, 0)->setText("900");
        g->item(1, 0)->setText("1500");
        g->item(3, 0)->setText("1860");
        g->item(3, 1)->setText("stale");
        QTest::keyClick(g, Qt::Key_Return);  // Enter in the grid calculates
        QCOMPARE(Grid(g, 0, 1), QString("98"));
        QVERIFY(!Grid(g, 1, 1).isEmpty());
        QCOMPARE(Grid(g, 3, 1), QString());
        // A non-station in row 2 must give one message that quotes the text, while the results
        // already shown in row 0 stay.
        g->item(2, 0)->setText("12x");
        {
            test::ModalDriver driver;
            Click(&w, "calculateButton");
            QCOMPARE(driver.messages.size(), 1);
            QVERIFY(driver.messages[0].contains("\"12x\""));
        }
        QCOMPARE(Grid(g, 0, 1), QString("98"));
        // Grid colours: stations white, results aqua (read-only).
        QCOMPARE(g->item(5, 0)->background().color(), QColor(Qt::white));
        QCOMPARE(g->item(5, 2)->background().color(), QColor(Qt::cyan));
        QVERIFY(!(g->item(5, 2)->flags() & Qt::ItemIsEditable));

        const QString crest = VORLA_TEST_DATA "/reference/P05_crest_m1_grate5.dat";
        // Stations 1500 and 500 on this crest file make the command fail, so the window's single
        // message is compared with the command's error text.
        DrainageCalculator d([crest] { return ProjectFromFile(crest); });
        d.grid()->item(0, 0)->setText("1500");
        d.grid()->item(1, 0)->setText("500");
        test::ModalDriver drainageDriver;
        Click(&d, "calculateButton");
        const CliRun cli = RunCli({"drainage", crest, "1500", "500"});
        QCOMPARE(drainageDriver.messages.size(), 1);
        QCOMPARE(drainageDriver.messages[0] + '\n', cli.err);
    }

    // Points on one parabola: the PI lies halfway with the curve between the
    // end points; a fitted project proposes its first and last points.
    void bestGuess() {
        // The points lie on y = 50 + 0.03x − 0.00003x² at x = 0, 200, 700 and 1000 from station
        // 5000. Best guess should give the start (5000, 50, 0), the PI at x = 500 (5500, 50 +
        // 0.03·500 = 65) with curve length 1000, and the end (6000, 50 + 30 − 30 = 50).
        auto parabola = [] {
            auto p = std::make_unique<Project>();
            p->PICount = 4;
            const double x[] = {0, 200, 700, 1000};
            for (int k = 1; k <= 4; ++k) {
                p->PIStation[k] = 5000 + x[k - 1];
                p->PIElevation[k] = 50 + 0.03 * x[k - 1] - 0.00003 * x[k - 1] * x[k - 1];
            }
            return p;
        };
        CurveFitCalculator w(parabola);
        QVERIFY(!w.showDrawingButton()->isEnabled());
        Click(&w, "bestGuessButton");
        QTableWidget* g = w.grid();
        QCOMPARE(Grid(g, 0, 1).toDouble(), 5000.0);
        QCOMPARE(Grid(g, 0, 2).toDouble(), 50.0);
        QCOMPARE(Grid(g, 0, 3), QString("0"));
        QVERIFY(qAbs(Grid(g, 1, 1).toDouble() - 5500) < 1e-3);
        QVERIFY(qAbs(Grid(g, 1, 2).toDouble() - 65) < 1e-3);  // 50 + 0.03 * 500
        QVERIFY(qAbs(Grid(g, 1, 3).toDouble() - 1000) < 1e-3);
        QVERIFY(qAbs(Grid(g, 2, 1).toDouble() - 6000) < 1e-3);
        QVERIFY(qAbs(Grid(g, 2, 2).toDouble() - 50) < 1e-3);  // 50 + 30 - 30
        QCOMPARE(Grid(g, 3, 1), QString());
        // Row 99's first column reads "100", so the grid has at least 100 rows, numbered from 1.
        QCOMPARE(Grid(g, 99, 0), QString("100"));
        // No plot window to draw in: "Show drawing" stays off.
        QVERIFY(!w.showDrawingButton()->isEnabled());

        const QString file = VORLA_TEST_DATA "/profile/P17_sag_pm3_fitted_m1.dat";
        const auto fitted = ProjectFromFile(file);
        CurveFitCalculator f([file] { return ProjectFromFile(file); });
        Click(&f, "bestGuessButton");
        // For a fitted project the proposed first and last stations are its first and last PI
        // stations, and the middle row's station lies strictly between them.
        QCOMPARE(Grid(f.grid(), 0, 1).toDouble(), fitted->PIStation[1]);
        QCOMPARE(Grid(f.grid(), 2, 1).toDouble(), fitted->PIStation[fitted->PICount]);
        QVERIFY(Grid(f.grid(), 1, 1).toDouble() > fitted->PIStation[1]);
        QVERIFY(Grid(f.grid(), 1, 1).toDouble() < fitted->PIStation[fitted->PICount]);

        // Too few points: the fit's own message.
        CurveFitCalculator few([] {
            auto p = std::make_unique<Project>();
            p->PICount = 2;
            p->PIStation[1] = 0;
            p->PIStation[2] = 100;
            return p;
        });
        test::ModalDriver driver;
        Click(&few, "bestGuessButton");
        QCOMPARE(driver.messages.size(), 1);
    }

    // F1 on a field asks for the window's page, which exists.
    void helpKey() {
        // A profile grid window with an empty project is added, so the grid kind of window is
        // checked as well as the three edit kinds.
        QList<CalculatorWindow*> windows{&spread_, &inlet_, &flatBridge_};
        ProfileGradeCalculator profile([] { return std::make_unique<Project>(); });
        windows << &profile;
        for (CalculatorWindow* w : windows) {
            w->show();
            w->activateWindow();
            // The window must be active before the key is sent, or F1 would not reach the focused
            // field.
            QVERIFY(QTest::qWaitForWindowActive(w));
            QWidget* field = w->findChild<QLineEdit*>();
            if (!field) field = w->findChild<QTableWidget*>();
            field->setFocus();
            // F1 must emit `helpRequested` exactly once with the window's own help page, and that
            // page must exist under `docs/help`.
            QSignalSpy spy(w, &CalculatorWindow::helpRequested);
            QTest::keyClick(field, Qt::Key_F1);
            QCOMPARE(spy.size(), 1);
            const QString page = spy[0][0].toString();
            QCOMPARE(page, w->HelpPage());
            QVERIFY2(QFile::exists(QString(VORLA_SOURCE_DIR "/docs/help/") + page), qPrintable(page));
            w->hide();
        }
    }

    // The Utility menu: the project calculators need a project file; each
    // window is created once, kept and modeless; the grids use the project
    // as typed.
    void utilityMenu() {
        QTemporaryDir dir;
        // The main window and its history file both live in a temporary directory, so the test
        // touches no real settings.
        MainWindow w(dir.path());
        w.SetHistoryPath(dir.filePath("HISTORY.HST"));
        const auto action = [&](const char* name) { return w.findChild<QAction*>(name); };
        // Without a project the three project calculators are disabled, while all six standalone
        // calculators are enabled.
        for (const char* name : {"profileGradeAction", "drainageAreaAction", "curveFittingAction"})
            QVERIFY2(!action(name)->isEnabled(), name);
        for (const char* name : {"spreadEnglishAction", "spreadMetricAction", "inletCapacityEnglishAction",
                                 "inletCapacityMetricAction", "flatBridgeEnglishAction", "flatBridgeMetricAction"})
            QVERIFY2(action(name)->isEnabled(), name);

        action("spreadMetricAction")->trigger();
        auto* spread = w.findChild<SpreadCalculator*>();
        QVERIFY(spread && spread->isVisible());
        QCOMPARE(spread->windowModality(), Qt::NonModal);
        QCOMPARE(spread->UnitSystem(), kMetric);
        Type(spread, "dischargeEdit", "0.5");
        spread->close();
        action("spreadEnglishAction")->trigger();
        // The English action reuses the window the metric action created: there is still one
        // spread window, now English, and it still holds the discharge typed before it was closed.
        QCOMPARE(w.findChildren<SpreadCalculator*>().size(), 1);
        QCOMPARE(spread->UnitSystem(), kEnglish);
        QCOMPARE(Shown(spread, "dischargeEdit"), QString("0.5"));  // kept with what was typed
        QCOMPARE(spread->windowTitle(), QString("Spread Utility"));
        // F1 in a calculator opens its page.
        emit spread->helpRequested(spread->HelpPage());
        QVERIFY(w.Help());
        QCOMPARE(w.Help()->currentPage(), QString("CalcSpread.html"));

        const QString file = VORLA_TEST_DATA "/profile/P15_sag_m1_metric_uo2.dat";
        w.OpenProject(file);
        for (const char* name : {"profileGradeAction", "drainageAreaAction", "curveFittingAction"})
            QVERIFY2(action(name)->isEnabled(), name);
        action("profileGradeAction")->trigger();
        auto* profile = w.findChild<ProfileGradeCalculator*>();
        QVERIFY(profile && profile->isVisible());
        // With a metric project open, the grid headings carry metric units and computing station
        // 675 gives 29.417.
        QCOMPARE(profile->grid()->horizontalHeaderItem(1)->text(), QString("Elevation (m)"));
        profile->grid()->item(0, 0)->setText("675");
        Click(profile, "calculateButton");
        QCOMPARE(Grid(profile->grid(), 0, 1), QString("29.417"));
        action("drainageAreaAction")->trigger();
        QCOMPARE(w.findChild<DrainageCalculator*>()->grid()->horizontalHeaderItem(1)->text(), QString("CA (m^2)"));
        action("curveFittingAction")->trigger();
        QVERIFY(w.findChild<CurveFitCalculator*>()->isVisible());
        // A new project has no file, so the project calculators are disabled again.
        w.NewProject();
        QVERIFY(!action("profileGradeAction")->isEnabled());
    }

    // Grabs of each window, for looking at (VORLA_GRAB_DIR).
    void grabs() {
        // Each standalone window is filled through `CompareWithCommand`, so its numbers are
        // checked before it is grabbed; the grabs themselves happen only when `VORLA_GRAB_DIR` is
        // set.
        for (const QStringList& args :
             {QStringList{"calc", "spread", "--S", "0.01", "--Sx", "0.02", "--Wg", "2", "--Sw", "0.06", "--n", "0.016",
                          "--Q", "3"},
              QStringList{"calc", "inlet", "--S", "0.01", "--Sx", "0.02", "--Wg", "2", "--Sw", "0.06", "--n", "0.016",
                          "--Q", "3", "--type", "14", "--L", "2", "--W", "2", "--Lc", "2", "--Hc", "0.5"},
              QStringList{"calc", "flat-bridge", "--i", "4", "--C", "0.9", "--Wp", "40", "--Sx", "0.02", "--Wg", "1",
                          "--Sw", "0.04", "--n", "0.016", "--T", "6", "--metric"}})
            CompareWithCommand(WindowFor(args[1]), args);
        Grab(&spread_, "spread");
        Grab(&inlet_, "inlet");
        Grab(&flatBridge_, "flatBridge");
        const QString file = VORLA_TEST_DATA "/reference/P08_twocrest_m1_slot9.dat";
        ProfileGradeCalculator profile([file] { return ProjectFromFile(file); });
        DrainageCalculator drainage([file] { return ProjectFromFile(file); });
        CurveFitCalculator curve([file] { return ProjectFromFile(file); });
        // Both grids get the same three stations in mixed forms, so their grabs show the same
        // rows.
        for (QTableWidget* g : {profile.grid(), drainage.grid()}) {
            g->item(0, 0)->setText("1800");
            g->item(1, 0)->setText("25+00");
            g->item(2, 0)->setText("3000");
        }
        Click(&profile, "calculateButton");
        Click(&drainage, "calculateButton");
        Click(&curve, "bestGuessButton");
        Grab(&profile, "profileGrade");
        Grab(&drainage, "drainage");
        Grab(&curve, "curveFit");
    }
};

QTEST_MAIN(CalculatorsTest)
#include "CalculatorsTest.moc"
