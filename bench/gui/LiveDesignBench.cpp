// Live design as the user sees it, under a real X server: the main window
// with the Output tab shown and the spread plot open at 1280 x 800. Each
// round changes the design spread (6 and 8 ft in turn, or the values given)
// and starts the live design at once (the pause after typing is left out),
// then measures
//   - the time from the change to the summary label painted with the result;
//   - the longest time the main thread was busy at once (one event, with
//     everything it did: reading the form, taking the result, the report
//     text, the plot redrawn, the painting) from the change until the
//     window is idle again.
//
//   bench_LiveDesign [--rounds N] [--spreads A,B] PROJECT.dat...
//
// Prints one line per project: the median and the largest of each figure,
// and for comparison the median time of the design alone (the design
// service called on this thread, no window involved).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "design/DesignService.h"
#include "graphics/Plots.h"
#include "model/ProjectFile.h"
#include "ui/LiveDesigner.h"
#include "ui/MainWindow.h"
#include "ui/PlotWindow.h"
#include "ui/ProjectEditor.h"
#include "ui/ScaleDialog.h"

namespace {

// Times every event the main thread handles from the outside (nested events
// count as part of the one that caused them).
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        if (depth_ > 0 || !recording_) {
            ++depth_;
            const bool r = QApplication::notify(receiver, event);
            --depth_;
            return r;
        }
        QElapsedTimer t;
        t.start();
        ++depth_;
        const bool r = QApplication::notify(receiver, event);
        --depth_;
        longest_ = std::max(longest_, t.nsecsElapsed() / 1e6);
        return r;
    }
    void StartRecording() {
        longest_ = 0;
        recording_ = true;
    }
    double StopRecording() {
        recording_ = false;
        return longest_;
    }

private:
    int depth_ = 0;
    bool recording_ = false;
    double longest_ = 0;
};

// Accepts the scale dialog of a plot command with its default scales.
class ScaleAccepter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* scales = qobject_cast<vorla::ScaleDialog*>(watched))
                QTimer::singleShot(0, scales, [scales] { scales->onOk(); });
        return QObject::eventFilter(watched, event);
    }
};

// The first paint of the summary label with a new text ends a measurement.
class PaintWatch : public QObject {
public:
    QLabel* label = nullptr;
    QString before;  // the text before the change
    bool waiting = false;
    QElapsedTimer* clock = nullptr;
    double paintedAt = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool r = QObject::eventFilter(watched, event);
        if (waiting && event->type() == QEvent::Paint && label->text() != before) {
            paintedAt = clock->nsecsElapsed() / 1e6;
            waiting = false;
        }
        return r;
    }
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void WaitFor(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void Settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

int main(int argc, char** argv) {
    TimedApplication app(argc, argv);
    int rounds = 30;
    QStringList spreads{"6", "8"};
    QStringList projects;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--rounds" && i + 1 < args.size()) rounds = args[++i].toInt();
        else if (args[i] == "--spreads" && i + 1 < args.size()) spreads = args[++i].split(',');
        else projects << args[i];
    }
    if (projects.isEmpty()) {
        std::fprintf(stderr, "usage: bench_LiveDesign [--rounds N] [--spreads A,B] PROJECT.dat...\n");
        return 2;
    }
    ScaleAccepter accepter;
    app.installEventFilter(&accepter);
    std::printf("%-36s %6s %10s %10s %10s %10s %10s\n", "project", "rounds", "summary", "summary", "busy", "busy",
                "design");
    std::printf("%-36s %6s %10s %10s %10s %10s %10s\n", "", "", "median ms", "max ms", "median ms", "max ms",
                "median ms");
    for (const QString& project : projects) {
        QTemporaryDir folder;
        vorla::MainWindow w(folder.path());
        w.resize(980, 680);
        w.show();
        w.OpenProject(QFileInfo(project).absoluteFilePath());
        w.RunProject(vorla::kRunPavement);
        w.PlotProject(vorla::kPlotSpread);
        w.Plot()->resize(1280, 800);
        w.Editor()->setCurrentWidget(w.Editor()->outputView());
        Settle(500);
        w.SetLiveDesign(true);
        WaitFor([&] { return w.Live()->Running() == 0; });
        Settle(400);

        QLineEdit* spread = w.Editor()->findChild<QLineEdit*>("spreadEdit");
        PaintWatch watch;
        QElapsedTimer clock;
        watch.clock = &clock;
        watch.label = w.SummaryLabel();
        w.SummaryLabel()->installEventFilter(&watch);
        bool shown = false;
        QObject::connect(&w, &vorla::MainWindow::liveDesignShown, &w, [&] { shown = true; });
        std::vector<double> toSummary, busy;
        for (int r = 0; r < rounds; ++r) {
            shown = false;
            watch.paintedAt = -1;
            app.StartRecording();
            // The change, as the end of the pause starts it: from an event.
            QTimer::singleShot(0, &w, [&] {
                clock.start();
                watch.before = w.SummaryLabel()->text();
                watch.waiting = true;
                spread->setText(spreads[r % spreads.size()]);
                w.StartLiveDesign();
            });
            WaitFor([&] { return shown && watch.paintedAt >= 0; });
            Settle(150);  // the window idle again
            busy.push_back(app.StopRecording());
            if (watch.paintedAt < 0) {
                std::fprintf(stderr, "%s: no summary shown (result %s, running %d, label %s)\n", qPrintable(project),
                             shown ? "shown" : "not shown", w.Live()->Running(), qPrintable(w.SummaryLabel()->text()));
                return 1;
            }
            toSummary.push_back(watch.paintedAt);
        }
        w.SummaryLabel()->removeEventFilter(&watch);
        std::vector<double> design;
        vorla::Project inputs;
        vorla::ReadProjectFile(QFileInfo(project).absoluteFilePath().toStdString(), inputs);
        for (int r = 0; r < rounds; ++r) {
            vorla::DesignRequest request;
            request.inputs = &inputs;
            request.timeStamp = "2000-01-01 00:00:00";
            QElapsedTimer t;
            t.start();
            const vorla::DesignResult result = vorla::DesignProject(request);
            design.push_back(t.nsecsElapsed() / 1e6);
            if (!result.Succeeded()) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(project), result.error.value_or("aborted").c_str());
                return 1;
            }
        }
        std::printf("%-36s %6d %10.2f %10.2f %10.2f %10.2f %10.2f\n", qPrintable(QFileInfo(project).fileName()), rounds,
                    Median(toSummary), *std::max_element(toSummary.begin(), toSummary.end()), Median(busy),
                    *std::max_element(busy.begin(), busy.end()), Median(design));
        std::printf("  summary: %s\n", qPrintable(w.SummaryLabel()->text()));
        std::fflush(stdout);
        w.SetLiveDesign(false);
        w.Plot()->close();
    }
    return 0;
}
