// Live design: a typed change designs the form's project on a worker thread
// after the pause, a newer change drops an older result, a form that does
// not validate empties the results without a box, one-by-one locations are
// refused, and the warnings of every run go to the Messages panel. Closing
// the window or opening another project while a design runs is safe.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <memory>
#include <thread>

#include "ModalDriver.h"
#include "graphics/Plots.h"
#include "model/Project.h"
#include "ui/GraphicPanel.h"
#include "ui/LiveDesigner.h"
#include "ui/MainWindow.h"
#include "ui/MessagesPanel.h"
#include "ui/PlotWindow.h"
#include "ui/ProjectDocument.h"
#include "ui/ProjectEditor.h"
#include "ui/ScaleDialog.h"

using vorla::MainWindow;

namespace {

constexpr const char* kStamp = "2000-01-01 00:00:00";
constexpr int kWaitMs = 10000;

QString Example(const QString& name) { return QDir(VORLA_SOURCE_DIR "/examples").absoluteFilePath(name); }
QString JumpProject() { return QString(VORLA_TEST_DATA "/random/rp-s7001-0020-twocrest.dat"); }

QByteArray Slurp(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// A window whose program folder (settings, history) is a folder of its own:
// the live design setting of one test reaches no other test.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> w;
    Fixture() {
        w = std::make_unique<MainWindow>(dir.path());
        w->SetTimeStamp(kStamp);
    }
    // A copy of an example in the folder, opened.
    QString Open(const QString& source) {
        const QString copy = dir.filePath(QFileInfo(source).fileName());
        QFile::remove(copy);
        QFile::copy(source, copy);
        w->OpenProject(copy);
        return copy;
    }
    QLineEdit* Spread() const { return w->Editor()->findChild<QLineEdit*>("spreadEdit"); }
    QString Summary() const { return w->SummaryLabel()->text(); }
    // Waits until the designs started have ended and their results arrived.
    bool Settle() const {
        QElapsedTimer t;
        t.start();
        while (w->Live()->Running() > 0 && t.elapsed() < kWaitMs) QTest::qWait(5);
        QTest::qWait(20);
        QCoreApplication::processEvents();
        return w->Live()->Running() == 0;
    }
};

}  // namespace

class LiveDesignTest : public QObject {
    Q_OBJECT
private slots:
    void offByDefaultAndRemembered();
    void typedSpreadDesignsAfterThePause();
    void newerChangeDropsTheOlderResult();
    void invalidValueEmptiesTheResultsWithoutABox();
    void oneByOneIsRefused();
    void warningsGoToTheMessagesPanel();
    void closingOrOpeningWhileDesigningIsSafe();
};

void LiveDesignTest::offByDefaultAndRemembered() {
    QTemporaryDir dir;
    {
        MainWindow w(dir.path());
        QAction* live = w.findChild<QAction*>("liveDesignAction");
        QVERIFY(live && live->isCheckable());
        QVERIFY(!live->isChecked());
        QVERIFY(!w.LiveDesignOn());
        live->trigger();
        QVERIFY(w.LiveDesignOn());
    }
    MainWindow again(dir.path());
    QVERIFY(again.LiveDesignOn());
    again.SetLiveDesign(false);
    MainWindow third(dir.path());
    QVERIFY(!third.LiveDesignOn());
}

void LiveDesignTest::typedSpreadDesignsAfterThePause() {
    vorla::test::ModalDriver driver;
    Fixture f;
    const QString file = f.Open(Example("crest-sag-crest.dat"));
    const QByteArray saved = Slurp(file);
    f.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.w.get()));
    f.w->SetLiveDesign(true);
    QVERIFY(f.Settle());
    QTRY_VERIFY_WITH_TIMEOUT(f.w->Document().Designed(), kWaitMs);
    const QString at8 = f.Summary();
    QCOMPARE(at8, QString("Inlets: 5 left, 6 right, 11 in all | largest spread 7.97 ft | sump safety factor 1.45 | 0 warnings"));

    // The Output tab is scrolled down; the user types on the Roadway tab.
    f.w->Editor()->setCurrentWidget(f.w->Editor()->outputView());
    QScrollBar* bar = f.w->Editor()->outputView()->verticalScrollBar();
    QTRY_VERIFY2(bar->maximum() > 40, qPrintable(QString("max %1 text %2 pending %3").arg(bar->maximum()).arg(f.w->Editor()->outputView()->toPlainText().size()).arg(f.w->OutputText().size())));
    bar->setValue(40);
    QLineEdit* spread = f.Spread();
    f.w->Editor()->setCurrentWidget(spread->parentWidget()->parentWidget());
    QWidget* tab = f.w->Editor()->currentWidget();
    spread->setFocus();
    spread->selectAll();
    QSignalSpy shown(f.w.get(), &MainWindow::liveDesignShown);
    QTest::keyClicks(spread, "6");
    // Nothing before the pause ends.
    QTest::qWait(100);
    QCOMPARE(shown.count(), 0);
    QCOMPARE(f.Summary(), at8);
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, kWaitMs);
    const QString at6 = f.Summary();
    QVERIFY2(at6 != at8, qPrintable(at6));
    QVERIFY(f.w->OutputText().contains("Design spread: 6.00 ft"));
    // Same tab, same scroll, same file.
    QCOMPARE(f.w->Editor()->currentWidget(), tab);
    f.w->Editor()->setCurrentWidget(f.w->Editor()->outputView());
    QCOMPARE(bar->value(), 40);
    QVERIFY(f.w->Editor()->outputView()->toPlainText().contains("Design spread: 6.00 ft"));
    // A design that arrives while the Output tab is shown keeps its place too.
    spread->setText("7");
    f.w->StartLiveDesign();
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 2, kWaitMs);
    QVERIFY(f.w->Editor()->outputView()->toPlainText().contains("Design spread: 7.00 ft"));
    QCOMPARE(bar->value(), 40);
    QCOMPARE(f.w->Editor()->currentWidget(), f.w->Editor()->outputView());
    spread->setText("6");
    f.w->StartLiveDesign();
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 3, kWaitMs);
    QCOMPARE(Slurp(file), saved);
    QVERIFY(f.w->findChild<QAction*>("printResultsAction")->isEnabled());

    // The Run command gives the same report and summary.
    const QString live = f.w->OutputText();
    f.w->RunProject(vorla::kRunPavement);
    QCOMPARE(f.w->OutputText(), live);
    QCOMPARE(f.Summary(), at6);
    QVERIFY(driver.messages.isEmpty());

    // A new project is designed too (and fails to validate): no file needed.
    f.w->NewProject();
    QTRY_VERIFY_WITH_TIMEOUT(f.Summary().startsWith("Input error"), kWaitMs);
}

void LiveDesignTest::newerChangeDropsTheOlderResult() {
    vorla::test::ModalDriver driver;
    Fixture f;
    f.Open(Example("crest-sag-crest.dat"));
    QSemaphore release;
    f.w->Live()->SetWorkerHook([&release](int number) {
        if (number == 1) release.acquire();
    });
    f.w->SetLiveDesign(true);
    f.Spread()->setText("5");
    f.w->StartLiveDesign();  // design 1, held back
    f.Spread()->setText("7");
    f.w->StartLiveDesign();  // design 2
    QTRY_VERIFY_WITH_TIMEOUT(f.w->OutputText().contains("Design spread: 7.00 ft"), kWaitMs);
    const QString summary = f.Summary();
    const QString report = f.w->OutputText();
    release.release();
    QVERIFY(f.Settle());
    QCOMPARE(f.Summary(), summary);
    QCOMPARE(f.w->OutputText(), report);
    QVERIFY(!report.contains("Design spread: 5.00 ft"));
}

void LiveDesignTest::invalidValueEmptiesTheResultsWithoutABox() {
    vorla::test::ModalDriver driver;
    Fixture f;
    f.Open(Example("crest-sag-crest.dat"));
    f.w->SetLiveDesign(true);
    f.w->StartLiveDesign();
    QTRY_VERIFY_WITH_TIMEOUT(f.w->Document().Designed(), kWaitMs);
    f.w->Editor()->ShowProjectTab();
    QWidget* tab = f.w->Editor()->currentWidget();
    f.Spread()->setText("6x");
    f.w->StartLiveDesign();
    const QString message = "Input error: Design Spread";
    QCOMPARE(f.Summary().left(message.size()), message);
    QVERIFY(!f.w->Document().Designed());
    QVERIFY(f.w->Document().ReportLines().empty());
    QCOMPARE(f.w->OutputText(), f.Summary() + "\n");
    for (const char* name : {"printResultsAction", "saveReportAction", "plotProfileAction", "plotSpreadAction"})
        QVERIFY2(!f.w->findChild<QAction*>(name)->isEnabled(), name);
    QCOMPARE(f.w->Editor()->currentWidget(), tab);  // the failed field is not shown
    QVERIFY(driver.messages.isEmpty());
    // Mended: the results come back.
    f.Spread()->setText("6");
    f.w->StartLiveDesign();
    QTRY_VERIFY_WITH_TIMEOUT(f.w->Document().Designed(), kWaitMs);
    QVERIFY(f.w->OutputText().contains("Design spread: 6.00 ft"));
}

void LiveDesignTest::oneByOneIsRefused() {
    vorla::test::ModalDriver driver;
    Fixture f;
    f.Open(Example("one-by-one-sag.dat"));
    f.w->SetLiveDesign(true);
    f.w->StartLiveDesign();
    QCOMPARE(f.Summary(), QString("Live design: one-by-one locations are placed by the Run commands, not live"));
    QCOMPARE(f.w->Live()->Running(), 0);
    QVERIFY(driver.messages.isEmpty());
    QVERIFY(f.w->findChild<QAction*>("runPavementAction")->isEnabled());
    // Computer-selected locations design live again.
    f.w->Editor()->findChild<QRadioButton*>("computerLocationsButton")->click();
    f.w->StartLiveDesign();
    QTRY_VERIFY_WITH_TIMEOUT(f.w->Document().Designed(), kWaitMs);
    QVERIFY(f.Summary().startsWith("Inlets: "));
}

void LiveDesignTest::warningsGoToTheMessagesPanel() {
    vorla::test::ModalDriver driver([](QDialog* d) {
        auto* scales = qobject_cast<vorla::ScaleDialog*>(d);
        if (!scales) return false;
        scales->onOk();
        return true;
    });
    Fixture f;
    f.Open(JumpProject());
    const QStringList expected(4, "   20+43.35  WARNING: due to large point inflow or drainage area discontinuity "
                                  "spread differs from design spread at station 20+43.35");
    // A Run command: the warnings are lines of the panel, not boxes.
    f.w->RunProject(vorla::kRunPavement);
    QCOMPARE(f.w->Messages()->Lines(), expected);
    QVERIFY(f.Summary().endsWith("| 4 warnings"));
    QVERIFY(driver.messages.isEmpty());
    QVERIFY(f.w->Messages()->isVisibleTo(f.w.get()));

    // A click on a line shows its station in the open results profile plot.
    f.w->show();
    QVERIFY(f.w->PlotProject(vorla::kPlotProfile));
    vorla::GraphicPanel* panel = f.w->Plot()->Panel();
    panel->ZoomIn();
    panel->ZoomIn();
    QListWidget* list = f.w->Messages()->list();
    const QRect line = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
    const vorla::ViewTransform& t = panel->Mapping();
    QVERIFY2(std::abs(t.WorldX(panel->width() / 2) - 2043.35) < 2 * t.WorldPerPixel,
             qPrintable(QString::number(t.WorldX(panel->width() / 2))));

    // Live: the same lines, no box, and the open plot redrawn in its view.
    const vorla::ViewTransform before = panel->Mapping();
    const vorla::TDrawing* drawn = &panel->Drawing();
    f.w->Messages()->Clear();
    f.w->SetLiveDesign(true);
    f.w->StartLiveDesign();
    QTRY_COMPARE_WITH_TIMEOUT(f.w->Messages()->Lines(), expected, kWaitMs);
    QVERIFY(driver.messages.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(&panel->Drawing() != drawn, kWaitMs);
    QVERIFY(panel->Drawing().Count() > 100);
    QCOMPARE(panel->Mapping().OriginX, before.OriginX);
    QCOMPARE(panel->Mapping().WorldPerPixel, before.WorldPerPixel);
}

void LiveDesignTest::closingOrOpeningWhileDesigningIsSafe() {
    vorla::test::ModalDriver driver;
    const auto slow = [](int) { std::this_thread::sleep_for(std::chrono::milliseconds(200)); };
    {
        // Closed while a design runs: it finishes unseen.
        Fixture f;
        f.Open(Example("crest-sag-crest.dat"));
        f.w->Live()->SetWorkerHook(slow);
        f.w->SetLiveDesign(true);
        f.w->StartLiveDesign();
        QCOMPARE(f.w->Live()->Running(), 1);
        f.w->close();
        f.w.reset();
        QTest::qWait(50);
    }
    {
        // Another project opened while the first one's design runs: only
        // the second project's results show.
        Fixture f;
        f.Open(Example("crest-sag-crest.dat"));
        f.w->Live()->SetWorkerHook(slow);
        f.w->SetLiveDesign(true);
        f.w->StartLiveDesign();
        f.Open(Example("metric-sag.dat"));
        QVERIFY(f.Settle());
        QVERIFY(!f.w->OutputText().contains("Crest, sag and crest"));
        f.w->Live()->SetWorkerHook({});
        QTRY_VERIFY_WITH_TIMEOUT(f.w->Document().Designed(), kWaitMs);
        QVERIFY(f.Settle());
        QCOMPARE(f.w->Document().Designed()->UnitOption, vorla::kUnitsMetric);
        QVERIFY(!f.w->OutputText().contains("Crest, sag and crest"));
        // And a new project while one runs.
        f.w->Live()->SetWorkerHook(slow);
        f.w->StartLiveDesign();
        f.w->NewProject();
        QVERIFY(f.Settle());
        QVERIFY(!f.w->Document().Designed());
    }
    QVERIFY(driver.messages.isEmpty());
}

QTEST_MAIN(LiveDesignTest)
#include "LiveDesignTest.moc"
