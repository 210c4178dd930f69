// The plot window: the view algebra of the graphic panel (zoom, window zoom,
// fit all, the right click, the wheel, rotate), the plotting scale dialog's
// defaults and its "Input error", the Graphics commands' enabled states, the
// read-out, the files the window saves, and the results plots leaving the
// designed project as the run left it.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>

#include "ModalDriver.h"
#include "graphics/Plots.h"
#include "model/Format.h"
#include "model/ProjectFile.h"
#include "report/ResultsJson.h"
#include "ui/CurveFitCalculator.h"
#include "ui/GraphicPanel.h"
#include "ui/MainWindow.h"
#include "printing/TlmfImage.h"
#include "ui/PlotInfoDialog.h"
#include "ui/PlotWindow.h"
#include "ui/HelpWindow.h"
#include "ui/PreviewWindow.h"
#include "ui/ProjectDocument.h"
#include "ui/ProjectEditor.h"
#include "ui/ScaleDialog.h"

using vorla::GraphicPanel;
using vorla::MainWindow;
using vorla::PlotWindow;
using vorla::ScaleDialog;
using vorla::ViewTransform;

namespace {

// A fixed time stamp that the tests pass to the windows, so the saved files and printed pages
// carry the same text on every run and can be compared exactly.
constexpr const char* kStamp = "2000-01-01 00:00:00";

// The name is appended to the build-defined test data folder's ui subfolder; VORLA_TEST_DATA is
// joined to "/ui/" as adjacent literals, so it must expand to a string literal.
QString DataFile(const QString& name) { return QString(VORLA_TEST_DATA "/ui/") + name; }

// Reads the whole file. A file that cannot be opened gives an empty array, so a missing output
// compares equal to an empty one and fails only a check that expects content.
QByteArray Slurp(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Uses a relative tolerance of 1e-9 times the sum of the magnitudes, but never less than 1e-9
// absolute near zero. For example, 1000 and 1000.000001 differ by 1e-6 against an allowance of
// 2e-6, so they pass.
bool Near(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a) + std::abs(b)); }

// Compares only the origin and the world-per-pixel scale, which together fix how world points map
// to pixels.
bool SameView(const ViewTransform& a, const ViewTransform& b) {
    return Near(a.OriginX, b.OriginX) && Near(a.OriginY, b.OriginY) && Near(a.WorldPerPixel, b.WorldPerPixel);
}

// Prints 17 significant digits, so a failed comparison shows the full double values rather than
// rounded ones that look equal.
QString Describe(const ViewTransform& t) {
    return QString("origin %1, %2 at %3 per pixel").arg(t.OriginX, 0, 'g', 17).arg(t.OriginY, 0, 'g', 17)
        .arg(t.WorldPerPixel, 0, 'g', 17);
}

// A click with no keyboard modifiers at a pixel position in panel coordinates.
void Click(GraphicPanel* panel, Qt::MouseButton button, QPoint at) { QTest::mouseClick(panel, button, {}, at); }

// Always aims at the panel's centre, so the test also checks that the zoom is centred there and
// not under the pointer.
void Wheel(GraphicPanel* panel, int delta) {
    const QPointF at(panel->width() / 2.0, panel->height() / 2.0);
    // Only the vertical angle delta is set: no pixel delta, no buttons, no modifiers, no scroll
    // phase and not inverted. sendEvent delivers it at once, so the view has changed by the time
    // this returns.
    QWheelEvent e(at, panel->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(panel, &e);
}

// Aborts the whole run when the named action is missing, so callers can use the result without a
// null check.
QAction* Action(QObject* w, const char* name) {
    auto* a = w->findChild<QAction*>(name);
    if (!a) qFatal("no action %s", name);
    return a;
}

// The entities of a DXF file: each its kind and its (code, value) groups.
using DxfEntities = QList<QPair<QString, QList<QPair<int, QString>>>>;

// Splits the DXF into alternating code and value lines and ignores everything before the (2,
// ENTITIES) group. Each code 0 starts a new entity named by its value, and the other groups attach
// to the current entity. The 0 ENDSEC group stops the scan. Codes are trimmed but values are kept
// as read. For example, "0, LINE, 8, 0" yields LINE with the group (8, "0").
DxfEntities EntitiesOf(const QByteArray& dxf) {
    const QStringList lines = QString::fromLatin1(dxf).split('\n');
    DxfEntities entities;
    bool inEntities = false;
    // Steps two lines at a time and stops when fewer than two remain, so a trailing unpaired line
    // is dropped.
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        const int code = lines[i].trimmed().toInt();
        const QString value = lines[i + 1];
        if (code == 2 && value == "ENTITIES") inEntities = true;
        if (!inEntities) continue;
        if (code == 0 && value == "ENDSEC") break;
        if (code == 0) entities.append({value, {}});
        else if (!entities.isEmpty()) entities.back().second.append({code, value});
    }
    return entities;
}

// Counts entities by exact kind name, such as "TEXT".
int CountOf(const DxfEntities& entities, const QString& kind) {
    int n = 0;
    for (const auto& e : entities) n += e.first == kind ? 1 : 0;
    return n;
}

// Entity by entity: the same kinds and groups, coordinates, heights and
// angles within 1e-6. Empty when they agree, else the first difference.
QString DifferenceOf(const DxfEntities& a, const DxfEntities& b) {
    // A difference in count is reported before any entity is compared.
    if (a.size() != b.size()) return QString("%1 entities against %2").arg(a.size()).arg(b.size());
    for (int i = 0; i < a.size(); ++i) {
        const auto& ga = a[i].second;
        const auto& gb = b[i].second;
        if (a[i].first != b[i].first || ga.size() != gb.size()) return QString("entity %1: %2").arg(i).arg(a[i].first);
        for (int k = 0; k < ga.size(); ++k) {
            const int code = ga[k].first;
            if (code != gb[k].first) return QString("entity %1: group %2").arg(i).arg(code);
            // Codes 10/20 and 11/21 are the x and y of the first and second points, 40 is a height
            // and 50 is an angle. Only these are compared as numbers, with an absolute tolerance
            // of 1e-6, so turning a plot and turning it back may leave tiny rounding in them.
            // Every other value must match as text.
            const bool number = code == 10 || code == 20 || code == 11 || code == 21 || code == 40 || code == 50;
            const bool same = number ? std::abs(ga[k].second.toDouble() - gb[k].second.toDouble()) <= 1e-6
                                     : ga[k].second == gb[k].second;
            if (!same) return QString("entity %1 group %2: %3 against %4").arg(i).arg(code).arg(ga[k].second, gb[k].second);
        }
    }
    return {};
}

// The pixels of the panel's picture in the colour of the axes.
int CyanPixels(const GraphicPanel* panel) {
    // Scans only the panel's own width and height and counts pixels exactly equal to opaque cyan,
    // so blended edge pixels are not counted.
    const QImage& picture = panel->Picture();
    int n = 0;
    for (int y = 0; y < panel->height(); ++y)
        for (int x = 0; x < panel->width(); ++x) n += picture.pixel(x, y) == qRgb(0, 255, 255) ? 1 : 0;
    return n;
}

// A window with a drawing of a few lines, fitted.
std::unique_ptr<PlotWindow> SmallPlot() {
    // The window is shown before drawing, and the two lines span x 1000 to 2400 and y 90 to 130.
    // The drawing is therefore much wider than it is high, which the window-zoom and rotation
    // tests rely on.
    auto w = std::make_unique<PlotWindow>();
    w->show();
    GraphicPanel* p = w->Panel();
    p->Drawing().AddLine(1, true, true, 1000, 100, 1600, 130);
    p->Drawing().AddLine(1, true, true, 1600, 130, 2400, 90);
    p->Drawing().AddSolidCircle(1, true, true, 1600, 130, 10);
    p->FitAll();
    return w;
}

}  // namespace

// Every slot shares dir_. Files that have the same name in different tests, and the history file,
// are overwritten in turn.
class PlotWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    // Sets a German default locale for every test, whose decimal separator is a comma. The
    // expected texts are built with the program's own format functions and compared exactly, so
    // any output that took the locale's separator would fail them.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void zoomInThenOutRestoresTheViewAndTheWheelZoomsAboutTheCentre() {
        auto w = SmallPlot();
        GraphicPanel* p = w->Panel();
        // The test starts one step out from the fit. ZoomIn must then halve the world per pixel
        // exactly, for example from 4 to 2, and ZoomOut must double it back.
        p->ZoomOut();
        const ViewTransform before = p->View().T;
        p->ZoomIn();
        QVERIFY(Near(p->View().T.WorldPerPixel, before.WorldPerPixel / 2));
        p->ZoomOut();
        QVERIFY2(SameView(p->View().T, before), qPrintable(Describe(p->View().T) + " / " + Describe(before)));

        // The wheel: towards the user zooms in, away zooms out, both about
        // the centre pixel, whatever the pointer's position.
        const QPoint centre(p->width() / 2, p->height() / 2);
        // Records the world point under the centre pixel. After a wheel zoom this point must stay
        // under the same pixel, which is what zooming about the centre means.
        const double cx = p->View().T.WorldX(centre.x()), cy = p->View().T.WorldY(centre.y());
        // One notch towards the user is -120.
        Wheel(p, -120);
        QVERIFY(Near(p->View().T.WorldPerPixel, before.WorldPerPixel / 2));
        QVERIFY(Near(p->View().T.WorldX(centre.x()), cx) && Near(p->View().T.WorldY(centre.y()), cy));
        // The wheel records its command like the toolbar does, so a later right click repeats it.
        QCOMPARE(p->LastCommand(), int(GraphicPanel::kZoomIn));
        Wheel(p, 120);
        // One notch the other way undoes the first exactly, back to the view taken after the
        // initial ZoomOut.
        QVERIFY(SameView(p->View().T, before));
        QCOMPARE(p->LastCommand(), int(GraphicPanel::kZoomOut));
    }

    // Pressing, moving and releasing the left button drags the picture with
    // the pointer; a click without moving leaves the view.
    void dragPanMovesTheView() {
        auto w = SmallPlot();
        GraphicPanel* p = w->Panel();
        const ViewTransform fitted = p->View().T;
        // A press and release at one spot must not pan.
        Click(p, Qt::LeftButton, QPoint(200, 150));
        QVERIFY(SameView(p->View().T, fitted));
        const QPoint from(200, 150), to(320, 110);
        // The world point under the press must end up under the release point, within 1e-6, while
        // the scale stays unchanged.
        const double x = p->View().T.WorldX(from.x()), y = p->View().T.WorldY(from.y());
        QTest::mousePress(p, Qt::LeftButton, {}, from);
        // An intermediate move checks that a drag in several steps lands where a single move
        // would.
        QTest::mouseMove(p, QPoint(260, 130));
        QTest::mouseMove(p, to);
        QTest::mouseRelease(p, Qt::LeftButton, {}, to);
        const ViewTransform& t = p->View().T;
        QVERIFY(Near(t.WorldPerPixel, fitted.WorldPerPixel));
        QVERIFY2(std::abs(t.WorldX(to.x()) - x) <= 1e-6 && std::abs(t.WorldY(to.y()) - y) <= 1e-6, qPrintable(Describe(t)));
        // A drag finishes its own pan, so nothing is left waiting for a second click.
        QVERIFY(!p->PanPending());
        // Moving without the button does nothing to the view.
        const ViewTransform dragged = t;
        QTest::mouseMove(p, QPoint(100, 100));
        QVERIFY(SameView(p->View().T, dragged));
    }

    // The axis titles carry the unit (the DXF too); the scale dialog shows
    // it; the save dialogs offer the project's name; F1 opens the window's page.
    void unitsNamesAndHelpOfThePlotWindow() {
        // The first round uses a feet project and the second a metric one. Each round builds a
        // fresh main window over the shared test folder.
        for (const bool metric : {false, true}) {
            MainWindow w(dir_.path());
            // Points the history at the test folder rather than the default location.
            w.SetHistoryPath(dir_.filePath("HISTORY.HST"));
            const QString file = metric ? "P15_sag_m1_metric_uo2.dat" : "crest-sag-crest.dat";
            w.OpenProject(DataFile(file));
            QString unitShown;
            // Handles only the scale dialog: it records the unit text and accepts the defaults.
            vorla::test::ModalDriver driver([&](QDialog* d) {
                auto* scales = qobject_cast<ScaleDialog*>(d);
                if (!scales) return false;
                unitShown = scales->UnitText();
                scales->findChild<QPushButton*>("okButton")->click();
                return true;
            });
            QVERIFY(w.PlotProject(vorla::kPlotInput));
            QCOMPARE(unitShown, QString(metric ? "m per inch" : "ft per inch"));
            PlotWindow* plot = w.Plot();
            plot->SaveDxf(dir_.filePath("titles.dxf"), false);
            const QByteArray dxf = Slurp(dir_.filePath("titles.dxf"));
            const QString unit = metric ? "(m)" : "(ft)";
            // The newline on each side requires the title to be a whole DXF value line, not part
            // of a longer one.
            QVERIFY(dxf.contains(QString("\nSTATION %1\n").arg(unit).toLatin1()));
            QVERIFY(dxf.contains(QString("\nELEVATION %1\n").arg(unit).toLatin1()));
            const QString base = QFileInfo(file).completeBaseName();
            // The DXF name keeps the project's folder and replaces only the last suffix, so
            // crest-sag-crest.dat becomes crest-sag-crest.dxf in the data folder.
            QCOMPARE(plot->SuggestedName("dxf"), QDir(QFileInfo(DataFile(file)).absolutePath()).filePath(base + ".dxf"));
            QCOMPARE(QFileInfo(plot->SuggestedName("scr")).fileName(), base + ".scr");
            QCOMPARE(QFileInfo(plot->SuggestedName("svg")).fileName(), base + ".svg");
            // Prints at scale 100 with no rotation in black and white. This runs only so that the
            // preview exists and its PDF name can be checked.
            plot->PrintPlotAt(100, 0, false);
            QCOMPARE(QFileInfo(plot->Preview()->SuggestedPdfName()).fileName(), base + "-plot.pdf");
            // Help is checked in the feet round only, after its file checks.
            if (metric) continue;
            Action(plot, "plotHelpAction")->trigger();
            QVERIFY(w.Help() && w.Help()->isVisible());
            QCOMPARE(w.Help()->currentPage(), QString("PlotWindow.html"));
        }
        // A plot info dialog built on its own with a callback that always returns false, only to
        // read the opening line of its rotation note.
        vorla::PlotInfoDialog info([](double&) { return false; });
        QVERIFY(info.findChild<QLabel*>("rotationNote")->text().startsWith(
            "Note: Program will use center of screen as the center of rotation.\n"));
    }

    void aWindowZoomDrawnEitherWayGivesTheSameView() {
        auto w = SmallPlot();
        GraphicPanel* p = w->Panel();
        const ViewTransform fitted = p->View().T;
        const QPoint a(120, 60), b(420, 300);
        QList<ViewTransform> views;
        // Three ways of drawing the same window: corner a then b, b then a, and the other diagonal
        // from bottom-left to top-right. All three must give one view.
        for (const auto& [first, second] : {std::pair{a, b}, std::pair{b, a}, std::pair{QPoint(a.x(), b.y()), QPoint(b.x(), a.y())}}) {
            // Each round starts from the fitted view, so each window is measured against the same
            // scale.
            p->FitAll();
            QVERIFY(SameView(p->View().T, fitted));
            w->findChild<QAction*>("zoomWindowAction")->trigger();
            QVERIFY(p->WindowPending());
            QCOMPARE(p->cursor().shape(), Qt::PointingHandCursor);
            Click(p, Qt::LeftButton, first);
            QVERIFY(p->FirstPointTaken());
            QVERIFY(SameView(p->View().T, fitted));  // one click changes nothing
            Click(p, Qt::LeftButton, second);
            QVERIFY(!p->WindowPending());
            // The view is recorded after the second click has applied the window zoom.
            views << p->View().T;
        }
        QVERIFY(SameView(views[0], views[1]) && SameView(views[0], views[2]));
        // The window's lower-left corner is at the panel's lower-left, and
        // the window's wider side fills the panel.
        const double xMin = fitted.WorldX(a.x()), xMax = fitted.WorldX(b.x());
        // Pixel rows grow downwards, so the lower pixel b.y() gives the smaller world y.
        const double yMin = fitted.WorldY(b.y()), yMax = fitted.WorldY(a.y());
        QVERIFY(Near(views[0].OriginX, xMin) && Near(views[0].OriginY, yMin));
        // The world per pixel is the inverse of the smaller of the two pixel-per-world ratios, so
        // the whole window fits. For example, a 300 by 240 pixel window at fitted scale s on an
        // 800 by 600 panel gives ratios 2.67/s and 2.5/s. The result is then 0.4·s.
        const double expected = 1 / std::min(p->width() / (xMax - xMin), p->height() / (yMax - yMin));
        QVERIFY(Near(views[0].WorldPerPixel, expected));
    }

    void panFollowsTheDragAndTheRightClickCancelsOrRepeats() {
        auto w = SmallPlot();
        GraphicPanel* p = w->Panel();
        const ViewTransform fitted = p->View().T;
        // A pan: the world point under the first click ends under the second.
        w->findChild<QAction*>("panAction")->trigger();
        // The world point under pixel 100,100 before the pan; after the two clicks it must lie
        // under 250,180.
        const double wx = fitted.WorldX(100), wy = fitted.WorldY(100);
        Click(p, Qt::LeftButton, QPoint(100, 100));
        Click(p, Qt::LeftButton, QPoint(250, 180));
        QVERIFY(!p->PanPending());
        // Allows up to one fitted pixel of world distance in each axis.
        QVERIFY(std::abs(p->View().T.WorldX(250) - wx) <= fitted.WorldPerPixel);
        QVERIFY(std::abs(p->View().T.WorldY(180) - wy) <= fitted.WorldPerPixel);
        // The cursor returns to the arrow once the pan is done.
        QCOMPARE(p->cursor().shape(), Qt::ArrowCursor);

        // Right click with nothing pending after a pan starts a new pan; a
        // second right click cancels it, with or without its first point,
        // and leaves the view.
        const ViewTransform panned = p->View().T;
        // With nothing pending, the right click repeats the last command, here a pan.
        Click(p, Qt::RightButton, QPoint(10, 10));
        QVERIFY(p->PanPending());
        // Takes the pan's first point, so the following right click has to cancel a half-done pan.
        Click(p, Qt::LeftButton, QPoint(50, 50));
        Click(p, Qt::RightButton, QPoint(60, 60));
        QVERIFY(!p->PanPending() && !p->FirstPointTaken());
        QVERIFY(SameView(p->View().T, panned));
        // Escape cancels too.
        p->ZoomWindowMode();
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(!p->WindowPending());

        // After Fit All the right click fits again; after Zoom In it zooms in again.
        p->FitAll();
        // The drawing is unchanged, so refitting gives the original fitted view.
        QVERIFY(SameView(p->View().T, fitted));
        p->PanMode();
        Click(p, Qt::LeftButton, QPoint(100, 100));
        // Moves away from the fit, so the right click's refit can be seen.
        Click(p, Qt::LeftButton, QPoint(300, 100));
        QVERIFY(!SameView(p->View().T, fitted));
        p->FitAll();
        Click(p, Qt::RightButton, QPoint(5, 5));
        QVERIFY(SameView(p->View().T, fitted));
        QCOMPARE(p->LastCommand(), int(GraphicPanel::kFitAll));
        p->ZoomIn();
        const double wpp = p->View().T.WorldPerPixel;
        // After ZoomIn the right click halves the world per pixel again.
        Click(p, Qt::RightButton, QPoint(5, 5));
        QVERIFY(Near(p->View().T.WorldPerPixel, wpp / 2));
    }

    void fitAllOnADegenerateDrawingKeepsTheScale() {
        PlotWindow w;
        w.show();
        GraphicPanel* p = w.Panel();
        // Nothing but the colour and pen of a cleared panel: no extents.
        p->ZoomOut();
        p->ZoomOut();
        QVERIFY(Near(p->View().T.WorldPerPixel, 4));
        // With no extents, Fit All keeps the current scale instead of dividing by zero.
        p->FitAll();
        QVERIFY(Near(p->View().T.WorldPerPixel, 4));
        // A flat line is widened a little and fills the panel's width, centred.
        p->Drawing().AddLine(1, true, true, 0, 50, 800, 50);
        p->FitAll();
        const ViewTransform& t = p->View().T;
        // The line's length is spread over the panel width less 2 pixels; a panel 802 pixels wide
        // gives exactly 1 world unit per pixel.
        QVERIFY(Near(t.WorldPerPixel, 800.0 / (p->width() - 2)));
        // Left/Right and Top/Bottom are pixel bounds. Their midpoint must show world x 400, the
        // line's centre, within one pixel, and y 50 within two pixels.
        QVERIFY(std::abs(t.WorldX((t.Left + t.Right) / 2) - 400) <= t.WorldPerPixel);
        QVERIFY(std::abs(t.WorldY((t.Top + t.Bottom) / 2) - 50) <= 2 * t.WorldPerPixel);
    }

    void rotatingTwiceEitherWayTurnsTheDrawingHalfRound() {
        auto left = SmallPlot();
        auto right = SmallPlot();
        const vorla::TDrawing& original = left->Panel()->Drawing();
        // Copied into plain values first, because original refers to the drawing that the
        // rotations change.
        const double x0 = original.XMin, x1 = original.XMax, y0 = original.YMin, y1 = original.YMax;
        const int count = original.Count();
        left->findChild<QAction*>("rotateLeftAction")->trigger();
        left->findChild<QAction*>("rotateLeftAction")->trigger();
        right->findChild<QAction*>("rotateRightAction")->trigger();
        right->findChild<QAction*>("rotateRightAction")->trigger();
        const vorla::TDrawing& l = left->Panel()->Drawing();
        const vorla::TDrawing& r = right->Panel()->Drawing();
        QCOMPARE(l.Count(), count);
        // A half turn maps x to -x and y to -y, so the new minimum is the negated old maximum. For
        // example, x 1000..2400 becomes -2400..-1000.
        QVERIFY(std::abs(l.XMin + x1) < 1e-6 && std::abs(l.XMax + x0) < 1e-6);
        QVERIFY(std::abs(l.YMin + y1) < 1e-6 && std::abs(l.YMax + y0) < 1e-6);
        // Two left turns and two right turns must agree, both in extents and in the fitted view.
        QVERIFY(std::abs(l.XMin - r.XMin) < 1e-6 && std::abs(l.YMax - r.YMax) < 1e-6);
        QVERIFY(SameView(left->Panel()->View().T, right->Panel()->View().T));
        // Each rotation finishes with a fit, which becomes the command a right click would repeat.
        QCOMPARE(left->Panel()->LastCommand(), int(GraphicPanel::kFitAll));
    }

    // Turning the plot keeps its axis numbers and titles as texts that turn
    // with it: turned right and left again, the DXF is the one of the
    // unturned plot, and a turned print leaves the window's plot alone.
    void turnedPlotsKeepTheirTexts() {
        MainWindow w(dir_.path());
        w.SetHistoryPath(dir_.filePath("HISTORY.HST"));
        w.OpenProject(DataFile("crest-sag-crest.dat"));
        vorla::test::ModalDriver driver([](QDialog* d) {
            auto* scales = qobject_cast<ScaleDialog*>(d);
            if (!scales) return false;
            scales->findChild<QPushButton*>("okButton")->click();  // the defaults
            return true;
        });
        QVERIFY(w.PlotProject(vorla::kPlotInput));
        PlotWindow* plot = w.Plot();
        // A fixed stamp, so the flat and the turned-back DXF files differ only where the geometry
        // differs.
        plot->SetTimeStamp(kStamp);
        plot->SaveDxf(dir_.filePath("flat.dxf"), false);
        const DxfEntities flat = EntitiesOf(Slurp(dir_.filePath("flat.dxf")));
        const int texts = CountOf(flat, "TEXT");
        // More than ten TEXT entities: the axis numbers and titles.
        QVERIFY(texts > 10);
        // The cyan count of the unturned plot is the baseline for the check after turning back.
        const int cyanBefore = CyanPixels(plot->Panel());

        Action(plot, "rotateRightAction")->trigger();
        plot->SaveDxf(dir_.filePath("turned.dxf"), false);
        plot->SaveSvg(dir_.filePath("turned.svg"));
        QCOMPARE(CountOf(EntitiesOf(Slurp(dir_.filePath("turned.dxf"))), "TEXT"), texts);
        // Counts "<text" occurrences in the SVG source, allowing two fewer than the DXF.
        QVERIFY(Slurp(dir_.filePath("turned.svg")).count("<text") >= texts - 2);  // empty texts draw nothing
        Action(plot, "rotateLeftAction")->trigger();
        Action(plot, "fitAllAction")->trigger();
        plot->SaveDxf(dir_.filePath("back.dxf"), false);
        // An empty string means every entity and group matched, with numbers within 1e-6.
        QCOMPARE(DifferenceOf(EntitiesOf(Slurp(dir_.filePath("back.dxf"))), flat), QString());

        // On screen the axes come back with their texts.
        QVERIFY2(CyanPixels(plot->Panel()) > 0.8 * cyanBefore,
                 qPrintable(QString("%1 against %2").arg(CyanPixels(plot->Panel())).arg(cyanBefore)));

        // A print turned by 30 degrees carries every text; the window still
        // writes the same file.
        plot->PrintPlotAt(2 * plot->DefaultPrintScale(), 30, false);
        const vorla::TlmfImage& page = *plot->Preview()->PreviewPageAt(0);
        int turnedTexts = 0, orientation = 0;
        // Records come in drawing order. Each font record sets the orientation for the text
        // records after it, so a text is counted by the font most recently chosen.
        for (const auto& r : page.Records()) {
            if (const auto* f = dynamic_cast<const vorla::TlmfFont*>(r.get())) orientation = f->Orientation;
            // 120 is 30 plus a quarter turn.
            if (dynamic_cast<const vorla::TlmfText*>(r.get()) && (orientation == 30 || orientation == 120))
                ++turnedTexts;
        }
        QVERIFY2(turnedTexts >= texts - 2, qPrintable(QString::number(turnedTexts)));  // empty texts draw nothing
        // Printing turned must not touch the window's drawing, so its DXF still equals the
        // unturned one.
        plot->SaveDxf(dir_.filePath("after-print.dxf"), false);
        QCOMPARE(DifferenceOf(EntitiesOf(Slurp(dir_.filePath("after-print.dxf"))), flat), QString());
    }

    void scaleDialogDefaultsAndInputError() {
        MainWindow w(dir_.path());
        w.SetHistoryPath(dir_.filePath("HISTORY.HST"));
        w.OpenProject(DataFile("P03_case1_m1_grate3.dat"));

        // The defaults: the plot's range over the plot window's client size
        // (807 x 527 at first) in inches.
        vorla::Project p;
        // Reads and prepares the same project independently to get the plot range the defaults are
        // derived from.
        vorla::ReadProjectFile(DataFile("P03_case1_m1_grate3.dat").toStdString(), p);
        vorla::ConvertForRun(p);
        vorla::PlotSettings s;
        vorla::PreparePlot(p, vorla::kPlotInput, s);

        QStringList offered, messages, titles;
        // The first scale dialog tries bad input and then accepts 100 and 10; the second is
        // cancelled.
        int round = 0;
        vorla::test::ModalDriver driver([&](QDialog* d) {
            auto* scales = qobject_cast<ScaleDialog*>(d);
            if (!scales) return false;
            titles << scales->windowTitle();
            offered << scales->horizontalEdit()->text() << scales->verticalEdit()->text();
            auto* ok = scales->findChild<QPushButton*>("okButton");
            if (round++ == 0) {
                // Not numbers, then a zero scale: "Input error", the dialog stays.
                for (const char* bad : {"abc", "0", "-5", ""}) {
                    scales->horizontalEdit()->setText(bad);
                    // A nested driver that collects the message boxes raised by this click alone.
                    vorla::test::ModalDriver boxes;
                    ok->click();
                    QCoreApplication::processEvents();
                    messages << boxes.messages;
                    // If the dialog closed on bad input, stop here; the message count check below
                    // then fails.
                    if (!scales->isVisible()) return true;
                }
                scales->horizontalEdit()->setText("100");
                scales->verticalEdit()->setText("10");
                ok->click();
            } else {
                scales->findChild<QPushButton*>("cancelButton")->click();
            }
            return true;
        });
        // The offered scale is the plot's range divided by the window size in inches at this
        // logical DPI. For example, at 96 DPI 807 pixels are 8.406 inches, and a 1000 ft range
        // offers about 119.
        const int ppi = QWidget().logicalDpiX();
        QVERIFY(w.PlotProject(vorla::kPlotInput));
        QCOMPARE(offered.value(0), QString::fromStdString(vorla::FormatTrimmed(10, 4, (s.PlotXMax - s.PlotXMin) / (807.0 / ppi))));
        QCOMPARE(offered.value(1), QString::fromStdString(vorla::FormatTrimmed(10, 4, (s.PlotYMax - s.PlotYMin) / (527.0 / ppi))));
        QCOMPARE(messages, QStringList({"Input error", "Input error", "Input error", "Input error"}));
        QCOMPARE(titles.value(0), QString("Plotting Scale"));
        // The accepted values are kept on the main window's scales.
        QCOMPARE(w.Scales()->HorizontalScale(), 100.0);
        QCOMPARE(w.Scales()->VerticalScale(), 10.0);
        QVERIFY(w.Plot()->isVisible());
        QCOMPARE(w.Plot()->windowTitle(), QString("Graphic Form"));
        QVERIFY(w.Plot()->Panel()->Drawing().Count() > 200);

        // The next plot offers the defaults again; cancelling draws nothing.
        PlotWindow* plot = w.Plot();
        // Hidden, so that the cancelled second plot can be seen not to show the window again.
        plot->hide();
        // Cancelling the scale dialog makes the plot report failure.
        QVERIFY(!w.PlotProject(vorla::kPlotInput));
        // The second offer repeats the first, not the 100 and 10 accepted in between.
        QCOMPARE(offered.value(2), offered.value(0));
        QCOMPARE(offered.value(3), offered.value(1));
        QCOMPARE(w.Plot(), plot);  // one window
        QVERIFY(!plot->isVisible());
    }

    void plotCommandsEnabledStatesAndTheDesignedProjectStays() {
        MainWindow w(dir_.path());
        w.SetHistoryPath(dir_.filePath("HISTORY.HST"));
        w.SetTimeStamp(kStamp);
        // In order: the Graphics menu, the input plot, the profile plot and the spread plot.
        auto enabled = [&w] {
            return QList<bool>{w.findChild<QMenu*>("graphicsMenu")->menuAction()->isEnabled(),
                               Action(&w, "plotInputAction")->isEnabled(), Action(&w, "plotProfileAction")->isEnabled(),
                               Action(&w, "plotSpreadAction")->isEnabled()};
        };
        QCOMPARE(enabled(), QList<bool>({false, false, false, false}));
        w.OpenProject(DataFile("P13_sag_m1_kw_comb17.dat"));
        // An opened project that has not been run allows only the input plot.
        QCOMPARE(enabled(), QList<bool>({true, true, false, false}));
        w.RunProject(1);
        QVERIFY(w.Document().Designed());
        QCOMPARE(enabled(), QList<bool>({true, true, true, true}));

        // The designed results and the output text are taken as text once, so every later plot can
        // be checked against them.
        const std::string results = vorla::ResultsToJson(*w.Document().Designed()).dump();
        const QString report = w.OutputText();
        vorla::test::ModalDriver driver([](QDialog* d) {
            auto* scales = qobject_cast<ScaleDialog*>(d);
            if (!scales) return false;
            // Calls onOk directly, which accepts the offered defaults.
            scales->onOk();
            return true;
        });
        // Spread comes both first and last, so a repeated plot of the same kind is covered too.
        for (int kind : {vorla::kPlotSpread, vorla::kPlotInput, vorla::kPlotProfile, vorla::kPlotSpread}) {
            QVERIFY(w.PlotProject(kind));
            QVERIFY(w.Plot()->isVisible());
            QVERIFY(w.Plot()->Panel()->Drawing().Count() > 200);
            QCOMPARE(vorla::ResultsToJson(*w.Document().Designed()).dump(), results);
        }
        // Editing a field leaves the results plots on the designed project.
        w.Editor()->findChild<QLineEdit*>("spreadEdit")->setText("1");
        QVERIFY(w.PlotProject(vorla::kPlotProfile));
        QCOMPARE(vorla::ResultsToJson(*w.Document().Designed()).dump(), results);
        QCOMPARE(w.OutputText(), report);

        // The spread plot's read-out shows spreads: the vertical divisor is
        // the exaggeration.
        QVERIFY(w.PlotProject(vorla::kPlotSpread));
        GraphicPanel* p = w.Plot()->Panel();
        // The vertical exaggeration: scales of 100 and 10 give 10.
        const double ve = w.Scales()->HorizontalScale() / w.Scales()->VerticalScale();
        QTest::mouseMove(p, QPoint(200, 150));
        const ViewTransform& t = p->View().T;
        // X is the world x and Y is the world y divided by the exaggeration, so a world y of 250
        // at exaggeration 10 reads as 25.
        const QString expected = QString::fromStdString("X: " + vorla::FormatNumber(10, 2, t.WorldX(200)) +
                                                        "  Y: " + vorla::FormatNumber(10, 2, t.WorldY(150) / ve));
        QCOMPARE(p->PositionText(), expected);
        QCOMPARE(w.Plot()->positionLabel()->text(), expected);

        // A profile the plot cannot draw ends in the profile's own message,
        // before any scale is asked.
        w.Editor()->findChild<QLineEdit*>("piCountEdit")->setText("1");
        w.Plot()->hide();
        vorla::test::ModalDriver boxes;
        // Calls the input plot handler directly. Only the nested driver's boxes are read.
        w.onPlotInput();
        QCOMPARE(boxes.messages, QStringList{"Input at least 2 PI points"});
        QVERIFY(!w.Plot()->isVisible());

        // New clears the design: the results plots go.
        w.NewProject();
        QCOMPARE(enabled(), QList<bool>({false, false, false, false}));
    }

    // The window writes what the command line writes for the same plot and
    // scales.
    void savedFilesMatchTheCommandLine() {
        MainWindow w(dir_.path());
        w.SetHistoryPath(dir_.filePath("HISTORY.HST"));
        w.OpenProject(DataFile("P03_case1_m1_grate3.dat"));
        w.RunProject(1);
        vorla::test::ModalDriver driver([](QDialog* d) {
            auto* scales = qobject_cast<ScaleDialog*>(d);
            if (!scales) return false;
            // The same scales the command line receives with --hscale and --vscale.
            scales->horizontalEdit()->setText("200");
            scales->verticalEdit()->setText("20");
            scales->onOk();
            return true;
        });
        QVERIFY(w.PlotProject(vorla::kPlotProfile));
        PlotWindow* plot = w.Plot();
        for (const char* name : {"autoCadAction", "microStationAction", "saveSvgAction", "toScriptMenuAction",
                                 "toScriptAction"})
            QVERIFY(Action(plot, name)->isEnabled() && Action(plot, name)->isVisible());
        // Saved without an extension; the file is read back as window.dxf, so ".dxf" is added.
        plot->SaveDxf(dir_.filePath("window"), false);
        // The variant written with true goes to its own file, which the command line is not asked
        // to produce.
        plot->SaveDxf(dir_.filePath("window-ms.dxf"), true);
        plot->SaveScript(dir_.filePath("window"));
        plot->SaveSvg(dir_.filePath("window"));

        QProcess cli;
        // The same project, plot kind and scales written by the command-line program.
        cli.start(VORLA_CLI, {"plot", DataFile("P03_case1_m1_grate3.dat"), "--kind", "profile", "--hscale", "200",
                              "--vscale", "20", "--dxf", dir_.filePath("cli.dxf"), "--script", dir_.filePath("cli.scr"),
                              "--svg", dir_.filePath("cli.svg")});
        // Waits up to 60 seconds for the command line to finish.
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        // Byte-for-byte equality of each file pair.
        QCOMPARE(Slurp(dir_.filePath("window.dxf")), Slurp(dir_.filePath("cli.dxf")));
        QCOMPARE(Slurp(dir_.filePath("window.scr")), Slurp(dir_.filePath("cli.scr")));
        QCOMPARE(Slurp(dir_.filePath("window.svg")), Slurp(dir_.filePath("cli.svg")));
        const QByteArray ms = Slurp(dir_.filePath("window-ms.dxf"));
        // Checks only the opening of the second variant: a code padded to three characters and the
        // SECTION value.
        QVERIFY(ms.startsWith("  0\nSECTION"));

        // Rotating and clearing change what is saved; the paper orientation
        // is remembered.
        Action(plot, "portraitAction")->trigger();
        // Portrait must clear the landscape flag and uncheck its action.
        QVERIFY(!plot->Landscape() && !Action(plot, "landscapeAction")->isChecked());
        Action(plot, "clearAction")->trigger();
        // Clearing leaves two items, as in the degenerate fit test's cleared panel.
        QCOMPARE(plot->Panel()->Drawing().Count(), 2);
    }

    void curveFittingShowDrawingDrawsInThePlotWindow() {
        MainWindow w(dir_.path());
        w.SetHistoryPath(dir_.filePath("HISTORY.HST"));
        w.OpenProject(DataFile("P17_sag_pm3_fitted_m1.dat"));
        // Opens the curve-fit calculator; its show button needs a fit first, which best guess
        // supplies.
        Action(&w, "curveFittingAction")->trigger();
        auto* fit = w.findChild<vorla::CurveFitCalculator*>();
        QVERIFY(fit);
        fit->findChild<QPushButton*>("bestGuessButton")->click();
        QVERIFY(fit->showDrawingButton()->isEnabled());
        int asked = 0;
        vorla::test::ModalDriver driver([&](QDialog* d) {
            auto* scales = qobject_cast<ScaleDialog*>(d);
            if (!scales) return false;
            ++asked;
            scales->findChild<QPushButton*>("okButton")->click();  // the defaults
            return true;
        });
        fit->showDrawingButton()->click();
        // Showing the drawing asks for the scales exactly once.
        QCOMPARE(asked, 1);
        QVERIFY(w.Plot() && w.Plot()->isVisible());
        QVERIFY(w.Plot()->Panel()->Drawing().Count() > 20);
    }
};

// Creates the application and runs every private slot in declaration order.
QTEST_MAIN(PlotWindowTest)
#include "PlotWindowTest.moc"
