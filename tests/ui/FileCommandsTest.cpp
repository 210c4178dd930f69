// The File and Run commands of the main window: the form round trip, failed
// opens, runs whose Output tab is the command-line report, enabled states,
// saving results as input and the recent-files menu.
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "ModalDriver.h"
#include "model/Error.h"
#include "model/ProjectFile.h"
#include "ui/ProjectGrid.h"
#include "model/Project.h"
#include "ui/MainWindow.h"
#include "ui/ProjectEditor.h"

using vorla::MainWindow;

namespace {

constexpr const char* kStamp = "2000-01-01 00:00:00";

QString DataFile(const QString& name) { return QString(VORLA_TEST_DATA "/ui/") + name; }

QByteArray Slurp(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QString ErrorOf(const std::function<void()>& command) {
    try {
        command();
    } catch (const vorla::Error& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

QAction* Action(MainWindow& w, const char* name) {
    auto* a = w.findChild<QAction*>(name);
    if (!a) qFatal("no action %s", name);
    return a;
}

bool RunEnabled(MainWindow& w) { return w.findChild<QMenu*>("runMenu")->menuAction()->isEnabled(); }

QStringList HistoryCaptions(MainWindow& w) {
    QStringList captions;
    for (QAction* a : w.findChild<QMenu*>("fileMenu")->actions())
        if (a->objectName().startsWith("recentFile")) captions << a->text();
    return captions;
}

}  // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<MainWindow> w_;

    MainWindow& NewWindow() {
        w_ = std::make_unique<MainWindow>(dir_->path());
        w_->SetHistoryPath(dir_->filePath("HISTORY.HST"));
        w_->SetTimeStamp(kStamp);
        return *w_;
    }
    QString Temp(const QString& name) const { return dir_->filePath(name); }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        NewWindow();
    }
    void cleanup() {
        w_.reset();
        dir_.reset();
    }

    void projectFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("runCase");
        QTest::newRow("one grade, computer selection") << "P03_case1_m1_grate3" << 1;
        QTest::newRow("constant time of concentration") << "P06_case5_m1_grate6_tcconst" << 1;
        QTest::newRow("given inlets and discharges") << "P10_sag_m2_rm1_comb12_13" << 1;
        QTest::newRow("kinematic wave") << "P13_sag_m1_kw_comb17" << 1;
        QTest::newRow("metric input") << "P15_sag_m1_metric_uo2" << 1;
        QTest::newRow("fitted curves") << "P17_sag_pm3_fitted_m1" << 1;
        QTest::newRow("flat bridge") << "P19_flat_sag_m1_scupper7" << 2;
    }

    // Open, then Save as: the file is what the project writer makes of the
    // original, so nothing is lost or rounded on the way through the form.
    void projectFiles() {
        QFETCH(QString, name);
        MainWindow& w = NewWindow();
        const QString original = DataFile(name + ".dat");
        w.OpenProject(original);
        const QString saved = Temp(name + ".dat");
        w.SaveProjectAs(saved);
        auto direct = std::make_unique<vorla::Project>();
        vorla::ReadProjectFile(original.toStdString(), *direct);
        vorla::WriteProjectFile(Temp("direct.dat").toStdString(), *direct);
        QCOMPARE(Slurp(saved), Slurp(Temp("direct.dat")));
        QCOMPARE(w.CurrentFileName(), saved);
        QCOMPARE(w.windowTitle(), saved + "[*] - VORLA");

        // Saving again changes nothing.
        w.OpenProject(saved);
        w.SaveProject();
        QCOMPARE(Slurp(saved), Slurp(Temp("direct.dat")));
    }

    void runShowsTheReport_data() { projectFiles_data(); }

    // A run goes through the form (ModelToForm, then FormToModel) and its
    // Output tab holds the report the command-line program prints.
    void runShowsTheReport() {
        QFETCH(QString, name);
        QFETCH(int, runCase);
        MainWindow& w = NewWindow();
        w.OpenProject(DataFile(name + ".dat"));
        QVERIFY(RunEnabled(w));
        QVERIFY(!Action(w, "saveResultsAction")->isEnabled());
        w.RunProject(runCase);
        QCOMPARE(w.OutputText(), QString::fromUtf8(Slurp(DataFile(name + ".report.txt"))));
        QCOMPARE(w.Editor()->currentWidget()->objectName(), QString("outputView"));
        // Save Results as Input is offered unless the inlets were given.
        QCOMPARE(Action(w, "saveResultsAction")->isEnabled(), w.Model().LocationMethod != 2);
    }

    void runMatchesTheCommandLine() {
        MainWindow& w = *w_;
        const QString file = DataFile("P13_sag_m1_kw_comb17.dat");
        w.OpenProject(file);
        w.RunProject(1);
        QProcess cli;
        cli.start(VORLA_CLI, {"run", file, "--time-stamp", kStamp});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(w.OutputText(), QString::fromUtf8(cli.readAllStandardOutput()));
    }

    void aRunErrorShowsNoReport() {
        MainWindow& w = *w_;
        w.OpenProject(DataFile("E08_pi_order.dat"));
        const QString expected = QString::fromUtf8(Slurp(DataFile("E08_pi_order.error.txt"))).trimmed();
        QCOMPARE(ErrorOf([&] { w.RunProject(1); }), expected);
        QVERIFY(w.OutputText().isEmpty());
        QVERIFY(!Action(w, "saveResultsAction")->isEnabled());
    }

    // A file that fails to read leaves the project on screen and the current
    // name as they were: a later Save writes the old file, not the bad one.
    void aFailedOpenKeepsTheCurrentProject() {
        MainWindow& w = *w_;
        const QString good = Temp("good.dat");
        QFile::copy(DataFile("P03_case1_m1_grate3.dat"), good);
        w.OpenProject(good);
        const QString description = w.Editor()->findChild<QLineEdit*>("projectEdit")->text();

        const QString bad = Temp("bad.dat");
        {
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("VORLA.1995.V021\r\nBroken\r\n1\r\n 1  x  0\r\n");
        }
        const QByteArray badBytes = Slurp(bad);
        QCOMPARE(ErrorOf([&] { w.OpenProject(bad); }), QString("Error reading input file"));
        const QString notVorla = Temp("notes.txt");
        {
            QFile f(notVorla);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("hello\r\n");
        }
        QCOMPARE(ErrorOf([&] { w.OpenProject(notVorla); }), notVorla + " is not a legal input file!");
        QVERIFY(!ErrorOf([&] { w.OpenProject(Temp("missing.dat")); }).isEmpty());

        QCOMPARE(w.CurrentFileName(), good);
        QCOMPARE(w.windowTitle(), good + "[*] - VORLA");
        QCOMPARE(w.Editor()->findChild<QLineEdit*>("projectEdit")->text(), description);
        w.Editor()->findChild<QLineEdit*>("projectEdit")->setText("Edited after a failed open");
        w.SaveProject();
        QCOMPARE(Slurp(bad), badBytes);
        QVERIFY(Slurp(good).contains("Edited after a failed open"));
        // Nothing of the failed files reached the history.
        QVERIFY(w.History().Names().isEmpty());
    }

    // A cell still being edited when Save or Run is chosen counts as typed.
    void aCellBeingEditedIsNotLost() {
        MainWindow& w = *w_;
        const QString file = Temp("edit.dat");
        QFile::copy(DataFile("P03_case1_m1_grate3.dat"), file);
        w.OpenProject(file);
        vorla::ProjectGrid* g4 = w.Editor()->inletTypeGrid();
        g4->setCurrentCell(0, 2);
        g4->editItem(g4->item(0, 2));
        auto* editor = g4->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->setText("2.75");
        w.SaveProject();
        auto back = std::make_unique<vorla::Project>();
        vorla::ReadProjectFile(file.toStdString(), *back);
        QCOMPARE(back->GrateLength[1], 2.75);
        QCOMPARE(g4->Cell(2, 1), QString("2.75"));
    }

    void openAddsTheExtension() {
        MainWindow& w = *w_;
        QFile::copy(DataFile("P03_case1_m1_grate3.dat"), Temp("plain.dat"));
        w.OpenProject(Temp("plain"));
        QCOMPARE(w.CurrentFileName(), Temp("plain.dat"));
        w.SaveProjectAs(Temp("copy"));
        QVERIFY(QFile::exists(Temp("copy.dat")));
    }

    void newClearsTheFormAndDisablesTheRun() {
        MainWindow& w = *w_;
        const QString file = DataFile("P13_sag_m1_kw_comb17.dat");
        QVERIFY(!RunEnabled(w));
        w.OpenProject(file);
        w.RunProject(1);
        QVERIFY(Action(w, "saveResultsAction")->isEnabled());
        w.NewProject();
        QCOMPARE(w.CurrentFileName(), QString("NONAME"));
        QCOMPARE(w.windowTitle(), QString("NONAME[*] - VORLA"));
        QVERIFY(!RunEnabled(w));
        QVERIFY(!Action(w, "saveResultsAction")->isEnabled());
        QVERIFY(w.OutputText().isEmpty());
        QVERIFY(w.Editor()->findChild<QLineEdit*>("gutterWidthEdit")->text().isEmpty());
        QCOMPARE(w.Editor()->profileGrid()->RowCount(), 101);
        QCOMPARE(w.Editor()->drainageGrid()->RowCount(), 101);
        QVERIFY(w.Editor()->profileGrid()->Cell(1, 1).isEmpty());
        QCOMPARE(w.History().Names(), QStringList{file});
        // Radio buttons keep their state.
        QCOMPARE(w.Model().RunoffMethod, std::uint8_t{3});
    }

    // A design run saved as input becomes the current project, with its
    // inlets given; its file is the one the command line writes.
    void saveResultsAsInput() {
        MainWindow& w = *w_;
        const QString design = DataFile("P15_sag_m1_metric_uo2.dat");
        w.OpenProject(design);
        w.RunProject(1);
        const QString out = Temp("results.dat");
        w.SaveResultsAsInputFile(out);
        QCOMPARE(Slurp(out), Slurp(DataFile("P15_sag_m1_metric_uo2.saved.expected")));
        QCOMPARE(w.CurrentFileName(), out);
        QCOMPARE(w.Model().LocationMethod, std::uint8_t{2});
        QVERIFY(w.Editor()->findChild<QLineEdit*>("inletCountEdit")->isHidden() == false);
        QCOMPARE(w.History().Names().front(), design);
        // The form now shows the saved file: Save rewrites it unchanged.
        w.SaveProject();
        QCOMPARE(Slurp(out), Slurp(DataFile("P15_sag_m1_metric_uo2.saved.expected")));
    }

    void saveResultsRefusesGivenInlets() {
        MainWindow& w = *w_;
        w.OpenProject(DataFile("P10_sag_m2_rm1_comb12_13.dat"));
        w.RunProject(1);
        vorla::test::ModalDriver driver;
        w.onSaveResultsAsInput();
        QCOMPARE(driver.messages, QStringList{"This file is not for design or there is no active design file"});
    }

    // Opening eight files in turn leaves six recent-file items, the file
    // opened before the current one first.
    void recentFilesMenu() {
        MainWindow& w = *w_;
        QStringList files;
        for (int k = 1; k <= 8; ++k) {
            files << Temp(QString("p%1.dat").arg(k));
            QFile::copy(DataFile("P03_case1_m1_grate3.dat"), files.back());
            w.OpenProject(files.back());
        }
        const QStringList captions = HistoryCaptions(w);
        QCOMPARE(captions.size(), 6);
        QCOMPARE(captions.front(), "&1 " + files[6]);
        QCOMPARE(captions.back(), "&6 " + files[1]);

        // Opening a listed file under another letter case of its name takes it off the list.
        const QString upper = Temp("P4.DAT");
        QFile::copy(files[3], upper);
        w.OpenProject(upper);
        QVERIFY(!w.History().Names().contains(files[3]));
        QCOMPARE(HistoryCaptions(w).front(), "&1 " + files[7]);

        w.OpenHistoryItem(2);  // files[6]
        QCOMPARE(w.CurrentFileName(), files[6]);
        QCOMPARE(w.History().Names().front(), upper);

        // Closing pushes the current name and writes the list (not cut).
        w.close();
        QStringList saved = QString::fromUtf8(Slurp(Temp("HISTORY.HST"))).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(saved.size(), 7);
        QCOMPARE(saved.front(), files[6]);
    }

    void closingANonameProjectKeepsTheList() {
        {
            QFile f(Temp("HISTORY.HST"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("/a/one.dat\n/b/two.dat\n");
        }
        MainWindow& w = NewWindow();
        QCOMPARE(HistoryCaptions(w), (QStringList{"&1 /a/one.dat", "&2 /b/two.dat"}));
        w.close();
        QCOMPARE(Slurp(Temp("HISTORY.HST")), QByteArray("/a/one.dat\n/b/two.dat\n"));
    }
};

QTEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"
