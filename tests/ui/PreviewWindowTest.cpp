// The print preview and the print commands: "Print Results" records the
// pages the command-line PDF writes, the zoom choices and paging of the
// preview, printing a range of pages, the machine without a printer, and the
// plot window's "Print Preview" and "Color Print" with the plot info dialog.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>

#include "ModalDriver.h"
#include "graphics/Drawing.h"
#include "graphics/Primitive.h"
#include "model/Error.h"
#include "model/Project.h"
#include "printing/PlotPage.h"
#include "printing/PrinterPage.h"
#include "printing/TlmfImage.h"
#include "ui/GraphicPanel.h"
#include "ui/HelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/PlotInfoDialog.h"
#include "ui/PlotWindow.h"
#include "ui/PreviewWindow.h"
#include "ui/PrinterSetup.h"
#include "ui/ScaleDialog.h"

using vorla::MainWindow;
using vorla::PlotWindow;
using vorla::PreviewWindow;

namespace {

// The fixed stamp passed to the main window and to the command line, so report pages and PDFs
// match apart from the creation date.
constexpr const char* kStamp = "2000-01-01 00:00:00";

// Gives the absolute path of a file in the source tree's examples folder.
QString Example(const QString& name) { return QDir(VORLA_SOURCE_DIR "/examples").absoluteFilePath(name); }

// Reads the whole file. A missing or unreadable file gives an empty array, which the PDF tests
// reject.
QByteArray Slurp(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// A PDF without the moment it was made, the only thing two writers of the
// same pages may differ in.
QByteArray WithoutCreationDate(QByteArray pdf) {
    static const QRegularExpression date(R"(/CreationDate \(D:[0-9Z+'\-]*\))");
    return QString::fromLatin1(pdf).remove(date).toLatin1();
}

// Returns only standard output. A process that cannot start also fails waitForFinished, so it
// returns "timed out" as well.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(120000)) return "timed out";
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the "Pages:" line that pdfinfo prints. It gives -1 when there is no match, including a
// timeout or a missing tool.
int PdfPageCount(const QString& pdf) {
    const QRegularExpression pages(R"(Pages:\s+(\d+))");
    const auto m = pages.match(Run("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The texts of a recorded page, in recording order.
QStringList TextsOf(const vorla::TlmfImage& page) {
    QStringList texts;
    for (const auto& r : page.Records())
        if (const auto* t = dynamic_cast<const vorla::TlmfText*>(r.get())) texts << QString::fromStdString(t->Text);
    return texts;
}

// A designed example in a main window, with the pages printed on Letter.
std::unique_ptr<MainWindow> Designed(const QString& example, int runCase = vorla::kRunPavement) {
    auto w = std::make_unique<MainWindow>(QDir::tempPath());
    w->SetHistoryPath(QDir::temp().filePath("vorla-preview-test-history.ini"));
    w->SetTimeStamp(kStamp);
    w->Printer().SetPaper(vorla::kLetterPaper);
    w->OpenProject(Example(example));
    w->RunProject(runCase);
    return w;
}

// Aborts the run instead of returning null when the action is missing.
QAction* Action(QObject* w, const char* name) {
    auto* a = w->findChild<QAction*>(name);
    if (!a) qFatal("no action %s", name);
    return a;
}

}  // namespace

class PreviewWindowTest : public QObject {
    Q_OBJECT
private slots:
    void printResultsWritesTheCommandLinePages_data();
    void printResultsWritesTheCommandLinePages();
    void printResultsOnA4();
    void printResultsFollowsTheResultsState();
    void zoomChoices();
    void pagingShowsItsControlsForSeveralPages();
    void withoutPrinterThePreviewStillOpens();
    void printingHonoursTheRange();
    void plotInfoDefaults();
    void plotPageHeaderColourAndRotation();
    void plotPrintCommandsOpenThePreview();
    void grabOfThePreview();
};

// One row per example .dat file, sorted by name. At least ten must exist so that an empty or wrong
// folder fails.
void PreviewWindowTest::printResultsWritesTheCommandLinePages_data() {
    QTest::addColumn<QString>("example");
    QTest::addColumn<bool>("flatBridge");
    const QStringList examples = QDir(VORLA_SOURCE_DIR "/examples").entryList({"*.dat"}, QDir::Files, QDir::Name);
    QVERIFY(examples.size() >= 10);
    for (const QString& e : examples) {
        // The one-by-one example asks its questions in dialogs of its own.
        if (QFile::exists(Example(QFileInfo(e).completeBaseName() + ".answers.json"))) continue;
        // An example is run as a flat bridge when its .args file mentions the flag; a missing
        // .args file reads as empty, so the example counts as not flat.
        const bool flat = Slurp(Example(QFileInfo(e).completeBaseName() + ".args")).contains("--flat-bridge");
        QTest::newRow(qPrintable(e)) << e << flat;
    }
}

void PreviewWindowTest::printResultsWritesTheCommandLinePages() {
    QFETCH(QString, example);
    QFETCH(bool, flatBridge);
    vorla::test::ModalDriver driver;  // warning boxes of the run
    auto w = Designed(example, flatBridge ? vorla::kRunFlatBridge : vorla::kRunPavement);
    w->PrintResults();
    PreviewWindow* preview = w->Preview();
    QVERIFY(preview && preview->isVisible());
    QCOMPARE(preview->PreviewCurrentPage(), 1);
    // The page count shown must equal the number of pages held.
    QCOMPARE(preview->PreviewPageCount(), static_cast<int>(preview->Pages().size()));
    // The first two texts of page 1: the project's full path, then the stamp followed by "
    // Page:1".
    const QStringList header = TextsOf(*preview->PreviewPageAt(0)).mid(0, 2);
    QCOMPARE(header, QStringList({Example(example), QString(kStamp) + " Page:1"}));

    QTemporaryDir dir;
    const QString desktop = dir.filePath("desktop.pdf"), cli = dir.filePath("cli.pdf");
    preview->SavePdf(desktop);
    QStringList args{"pdf", Example(example), cli, "--time-stamp", kStamp};
    if (flatBridge) args << "--flat-bridge";
    // Its output is ignored; only the PDF it writes is compared.
    Run(VORLA_CLI, args);
    const QByteArray a = Slurp(desktop), b = Slurp(cli);
    QVERIFY(!a.isEmpty() && !b.isEmpty());
    // Apart from the creation date, the two PDFs must be identical byte for byte.
    QVERIFY(WithoutCreationDate(a) == WithoutCreationDate(b));
    QCOMPARE(PdfPageCount(desktop), preview->PreviewPageCount());
}

void PreviewWindowTest::printResultsOnA4() {
    vorla::test::ModalDriver driver;
    auto w = Designed("metric-sag.dat");
    w->Printer().SetPaper(vorla::kA4Paper);
    w->PrintResults();
    const vorla::TlmfImage& page = *w->Preview()->PreviewPageAt(0);
    QCOMPARE(page.Width(), 4961);  // 210 mm at 600 dots per inch
    // 297 mm at 600 dots per inch is 7015.7, rounded to 7016.
    QCOMPARE(page.Height(), 7016);
    QTemporaryDir dir;
    w->Preview()->SavePdf(dir.filePath("a4"));  // ".pdf" is added
    Run(VORLA_CLI, {"pdf", Example("metric-sag.dat"), dir.filePath("cli.pdf"), "--time-stamp", kStamp, "--paper", "a4"});
    QVERIFY(WithoutCreationDate(Slurp(dir.filePath("a4.pdf"))) == WithoutCreationDate(Slurp(dir.filePath("cli.pdf"))));

    // A folder that does not exist: the file's own message, and no file.
    const QString missing = dir.filePath("no/such/folder/r.pdf");
    // Saving into a missing folder must throw the program's error, not write anything.
    try {
        w->Preview()->SavePdf(missing);
        QFAIL("saved into a missing folder");
    } catch (const vorla::Error& e) {
        QVERIFY2(QString(e.what()).startsWith("Error writing file"), e.what());
    }
    QVERIFY(!QFile::exists(missing));
}

void PreviewWindowTest::printResultsFollowsTheResultsState() {
    vorla::test::ModalDriver driver;
    MainWindow w(QDir::tempPath());
    w.SetHistoryPath(QDir::temp().filePath("vorla-preview-test-history.ini"));
    QAction* print = Action(&w, "printResultsAction");
    // Printing results needs a run: disabled with no project, and still disabled after opening
    // until the run.
    QVERIFY(!print->isEnabled());
    w.OpenProject(Example("crest-sag-crest.dat"));
    QVERIFY(!print->isEnabled());
    w.RunProject(vorla::kRunPavement);
    QVERIFY(print->isEnabled());
    w.NewProject();
    // New discards the results, so printing is disabled again.
    QVERIFY(!print->isEnabled());
}

void PreviewWindowTest::zoomChoices() {
    vorla::test::ModalDriver driver;
    auto w = Designed("large-100-divisions-kinematic.dat");
    w->PrintResults();
    PreviewWindow* p = w->Preview();
    // A fixed window size, so the geometry checks below depend only on the formulas.
    p->resize(733, 712);
    // Lets the resize and layout take effect before the geometry is read.
    QApplication::processEvents();
    QCOMPARE(p->PreviewScaleIndex(), vorla::kZoomWholePage);
    QCOMPARE(p->scaleBox()->currentText(), QString("Whole Page"));
    QCOMPARE(p->scaleBox()->toolTip(), QString("Zoom"));

    // The viewport size without scroll bars, the area the page is fitted into.
    const QSize client = p->scrollBox()->maximumViewportSize();
    const vorla::TlmfImage& page = *p->PreviewPageAt(0);
    // The whole page: as high as the box allows, centred, in the page's proportions.
    QRect g = p->pagePanel()->geometry();
    // Whole Page leaves 16 pixels of height, 8 above and 8 below, matching the 8,8 top-left corner
    // of the percentage views.
    QCOMPARE(g.height(), client.height() - 16);
    // Integer arithmetic. For example, a Letter page of 5100 by 6600 dots at 600 pixels high gives
    // 463 pixels wide.
    QCOMPARE(g.width(), g.height() * page.Width() / page.Height());
    QCOMPARE(g.left(), (client.width() - g.width()) / 2);
    // The shadow is the page rectangle moved 4 pixels right and down.
    QCOMPARE(p->shadowPanel()->geometry(), g.translated(4, 4));

    // Percentages show the page at its true size times the percentage.
    const int dpiX = p->logicalDpiX(), dpiY = p->logicalDpiY();
    const struct {
        int index;
        int percent;
    } choices[] = {{0, 200}, {2, 100}, {3, 75}, {6, 10}};
    for (const auto& c : choices) {
        p->SetZoom(c.index);
        g = p->pagePanel()->geometry();
        QCOMPARE(g.topLeft(), QPoint(8, 8));
        // Page dots times screen DPI over 600 dots per inch, scaled by the percentage. For
        // example, 5100 dots at 96 DPI and 100% give 816 pixels.
        QCOMPARE(g.width(), c.percent * page.Width() * dpiX / 600 / 100);
        QCOMPARE(g.height(), c.percent * page.Height() * dpiY / 600 / 100);
    }

    p->SetZoom(vorla::kZoomPageWidth);
    g = p->pagePanel()->geometry();
    // Page Width leaves 33 pixels of the client width.
    QCOMPARE(g.width(), client.width() - 33);
    QCOMPARE(g.height(), g.width() * page.Height() / page.Width());

    // A typed percentage, with or without its sign, and Enter.
    for (const QString& typed : {QString("85"), QString("85%")}) {
        // Each typed value starts from Whole Page, so the 85% width comes from the typing alone.
        p->SetZoom(vorla::kZoomWholePage);
        p->scaleBox()->lineEdit()->selectAll();
        QTest::keyClicks(p->scaleBox()->lineEdit(), typed);
        QTest::keyClick(p->scaleBox()->lineEdit(), Qt::Key_Return);
        QCOMPARE(p->PreviewScaleIndex(), vorla::kZoomTyped);
        QCOMPARE(p->pagePanel()->width(), 85 * page.Width() * dpiX / 600 / 100);
    }
    // Text that is no zoom leaves the page as it was.
    p->SetZoom(vorla::kZoomTyped, "lots");
    QCOMPARE(p->pagePanel()->width(), 85 * page.Width() * dpiX / 600 / 100);
    QCOMPARE(p->scaleBox()->currentText(), QString("85%"));
    // Choosing an item from the list.
    p->scaleBox()->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the signal
    // is emitted by hand.
    emit p->scaleBox()->activated(2);
    QCOMPARE(p->PreviewScaleIndex(), 2);
    QCOMPARE(p->pagePanel()->width(), page.Width() * dpiX / 600);
    // Another paper chosen after the pages were made: they are printed
    // stretched onto it, and shown so.
    w->Printer().SetPaper(vorla::kA4Paper);
    // The pages were made for Letter; after refreshing they are shown at the A4 size of 4961 by
    // 7016 dots.
    p->onRefresh();
    QCOMPARE(p->pagePanel()->width(), 4961 * dpiX / 600);
    QCOMPARE(p->pagePanel()->height(), 7016 * dpiY / 600);
}

void PreviewWindowTest::pagingShowsItsControlsForSeveralPages() {
    vorla::PrinterSetup printer;
    PreviewWindow p(printer);
    // Builds n blank Letter pages of 5100 by 6600 dots.
    const auto pages = [](int n) {
        std::vector<vorla::PreviewPage> v;
        for (int i = 0; i < n; ++i) v.push_back({std::make_unique<vorla::TlmfImage>(5100, 6600), vorla::kLetterPaper});
        return v;
    };
    p.ShowPages(pages(1), "one");
    QApplication::processEvents();
    QAction* previous = Action(&p, "previousPageAction");
    QAction* next = Action(&p, "nextPageAction");
    // With one page, the paging actions and the status bar are hidden.
    QVERIFY(!previous->isVisible() && !next->isVisible() && p.statusBar()->isHidden());
    const int oneHeight = p.height();

    p.ShowPages(pages(3), "three");
    QApplication::processEvents();
    QVERIFY(previous->isVisible() && next->isVisible() && !p.statusBar()->isHidden());
    // The status bar adds its own height to the window instead of taking space from the page.
    QCOMPARE(p.height(), oneHeight + p.statusBar()->sizeHint().height());
    QVERIFY(!previous->isEnabled() && next->isEnabled());
    QCOMPARE(p.pageStatus()->text(), QString("Page 1 from 3"));
    next->trigger();
    next->trigger();
    QCOMPARE(p.PreviewCurrentPage(), 3);
    QVERIFY(previous->isEnabled() && !next->isEnabled());
    QCOMPARE(p.pageStatus()->text(), QString("Page 3 from 3"));
    // Requested pages are clamped into 1 to the page count.
    p.SetPreviewPage(99);  // clamped
    QCOMPARE(p.PreviewCurrentPage(), 3);
    p.SetPreviewPage(-4);
    QCOMPARE(p.PreviewCurrentPage(), 1);
    // PreviewPageAt counts from zero, so with three pages only 0 to 2 are valid and both 3 and -1
    // give null.
    QVERIFY(p.PreviewPageAt(3) == nullptr && p.PreviewPageAt(-1) == nullptr);

    p.ShowPages(pages(1), "one again");
    QApplication::processEvents();
    QVERIFY(p.statusBar()->isHidden());
    // Returning to one page hides the status bar and restores the one-page height.
    QCOMPARE(p.height(), oneHeight);
}

void PreviewWindowTest::withoutPrinterThePreviewStillOpens() {
    vorla::PrinterSetup printer;
    // Runs only on machines without a printer.
    if (printer.Available()) QSKIP("this machine has a printer");
    vorla::test::ModalDriver driver;
    auto w = Designed("crest-sag-crest.dat");
    // Drops the messages raised by the run, so only the print commands' messages are counted.
    driver.messages.clear();
    w->PrintResults();
    PreviewWindow* p = w->Preview();
    QVERIFY(p->isVisible());
    QVERIFY(p->PreviewPageCount() >= 2);
    // Only the commands that send pages to a printer say that there is none.
    p->onPrint();
    p->onPrintCurrent();
    p->onPrintDialog();
    // Each of the three print commands reports the missing printer once.
    QCOMPARE(driver.messages, QStringList(3, vorla::kNoPrinterMessage));
    // Without a printer the pages take the paper of the locale.
    const vorla::PaperSize paper = vorla::PrinterSetup::DefaultPaper();
    QVERIFY(paper.WidthPoints == vorla::kLetterPaper.WidthPoints || paper.WidthPoints == vorla::kA4Paper.WidthPoints);
    QCOMPARE(printer.Paper().WidthPoints, paper.WidthPoints);
}

void PreviewWindowTest::printingHonoursTheRange() {
    vorla::test::ModalDriver driver;
    auto w = Designed("large-100-divisions-kinematic.dat");
    QTemporaryDir dir;
    const QString out = dir.filePath("printed.pdf");
    // Printing goes to this PDF, which each print overwrites; its page count shows what was
    // printed.
    w->Printer().PrintToFile(out);
    w->PrintResults();
    PreviewWindow* p = w->Preview();
    QVERIFY(p->PreviewPageCount() >= 4);
    // Pages are counted from 1 and both ends are included, so 2 to 4 prints three pages.
    p->PrintPreviewPages(2, 4);
    QCOMPARE(PdfPageCount(out), 3);
    // The second page of the report is what page 1 of that print shows.
    const QString text = Run("pdftotext", {"-f", "1", "-l", "1", out, "-"});
    QVERIFY2(text.contains(QString(kStamp) + " Page:2"), qPrintable(text.left(300)));
    // Keeps a copy of the printed file when a folder for grabs is set.
    if (qEnvironmentVariableIsSet("VORLA_GRAB_DIR"))
        QFile::copy(out, QDir(qEnvironmentVariable("VORLA_GRAB_DIR")).filePath("printed.pdf"));

    p->SetPreviewPage(3);
    p->onPrintCurrent();
    // Print Current sends only the page shown, here page 3.
    QCOMPARE(PdfPageCount(out), 1);
    QVERIFY(Run("pdftotext", {out, "-"}).contains(" Page:3"));

    // The print dialog offers the pages from the one shown to the last, and
    // what it is confirmed with is printed.
    {
        QStringList seen;
        vorla::test::ModalDriver accept([&](QDialog* dialog) {
            auto* print = qobject_cast<QPrintDialog*>(dialog);
            if (!print) return false;
            seen << QString("%1-%2").arg(print->fromPage()).arg(print->toPage());
            print->accept();
            return true;
        });
        p->SetPreviewPage(2);
        p->onPrintDialog();
        // The dialog offers the page shown through the last. With six pages the offer is "2-6" and
        // five pages are printed.
        QCOMPARE(seen, QStringList({QString("2-%1").arg(p->PreviewPageCount())}));
        QCOMPARE(PdfPageCount(out), p->PreviewPageCount() - 1);
    }
    {
        vorla::test::ModalDriver chooseFirstTwo([&](QDialog* dialog) {
            auto* print = qobject_cast<QPrintDialog*>(dialog);
            if (!print) return false;
            // The pages typed into the dialog's range.
            auto* from = print->findChild<QSpinBox*>("from");
            auto* to = print->findChild<QSpinBox*>("to");
            if (!from || !to) qFatal("the print dialog has no page range");
            from->setValue(1);
            to->setValue(2);
            print->accept();
            return true;
        });
        p->onPrintDialog();
        QCOMPARE(PdfPageCount(out), 2);
        QVERIFY(Run("pdftotext", {"-f", "1", "-l", "1", out, "-"}).contains(" Page:1"));
    }

    QFile::remove(out);
    // A range starting at 0 and a range ending past the last page both print nothing. The file was
    // removed first, so any output would show.
    p->PrintPreviewPages(0, 2);  // outside the pages: nothing is printed
    p->PrintPreviewPages(2, p->PreviewPageCount() + 1);
    QVERIFY(!QFile::exists(out));
}

void PreviewWindowTest::plotInfoDefaults() {
    PlotWindow plot;
    plot.show();
    vorla::GraphicPanel* panel = plot.Panel();
    vorla::TDrawing& d = panel->Drawing();
    d.Append(std::make_unique<vorla::TLine>(d, 0, 0, 1000, 200, 1, true, true));
    panel->FitAll();
    plot.Printer().SetPaper(vorla::kLetterPaper);
    const double wpp = panel->View().T.WorldPerPixel;
    const int w = panel->width(), h = panel->height();

    QStringList offered;
    vorla::test::ModalDriver driver([&](QDialog* dialog) {
        auto* info = qobject_cast<vorla::PlotInfoDialog*>(dialog);
        if (!info) return false;
        offered << info->scaleEdit()->text() << info->angleEdit()->text();
        info->reject();
        return true;
    });
    // Landscape: the larger of the two ratios; portrait: the height ratio.
    plot.SetLandscape(true);
    QVERIFY(!plot.PrintPlot(false));
    // The panel's pixels over the page's dots, times world per pixel and 600 dots per inch, gives
    // world units per inch. Landscape Letter is 6600 by 5100 dots. For example, 800 by 500 pixels
    // at 1.25 per pixel gives max(0.121, 0.098) · 1.25 · 600 ≈ 90.9.
    const double landscape = std::max(w / 6600.0, h / 5100.0) * wpp * 600;
    plot.SetLandscape(false);
    QVERIFY(!plot.PrintPlot(false));
    // In portrait only the height ratio over the 6600-dot height is used.
    const double portrait = h / 6600.0 * wpp * 600;
    QCOMPARE(offered, QStringList({QString::fromStdString(vorla::PrintScaleText(landscape)), "0",
                                   QString::fromStdString(vorla::PrintScaleText(portrait)), "0"}));
    // A cancelled print leaves the preview alone.
    QVERIFY(plot.findChild<PreviewWindow*>() == nullptr);
}

void PreviewWindowTest::plotPageHeaderColourAndRotation() {
    PlotWindow plot;
    plot.show();
    plot.SetTimeStamp(kStamp);
    // The second argument false makes the plot a feet plot; only the file name appears in the
    // header.
    plot.SetPlotSource("/some/where/crest-sag-crest.dat", false);
    plot.Printer().SetPaper(vorla::kLetterPaper);
    vorla::GraphicPanel* panel = plot.Panel();
    vorla::TDrawing& d = panel->Drawing();
    // A red colour record before the line, so colour printing can be told from black and white.
    d.Append(std::make_unique<vorla::TColorObj>(d.State(), vorla::kRed, 1));
    d.Append(std::make_unique<vorla::TLine>(d, 0, 0, 100, 0, 1, true, true));
    panel->FitAll();

    plot.PrintPlotAt(50, 0, false);
    PreviewWindow* p = plot.Preview();
    QVERIFY(p->isVisible());
    QCOMPARE(p->PreviewPageCount(), 1);
    const vorla::TlmfImage& flat = *p->PreviewPageAt(0);
    // 6600 dots is 11 inches at 600 dots per inch, Letter turned to landscape.
    QCOMPARE(flat.Width(), 6600);  // landscape Letter
    QCOMPARE(TextsOf(flat), QStringList({QString::fromUtf8("File:crest-sag-crest.dat Scale: 1\"=50', Rotation:0\u00B0"),
                                         QString(kStamp)}));
    // The 100 ft line at 1" = 50' is two inches long on the page.
    const auto lineLength = [](const vorla::TlmfImage& page) {
        for (const auto& r : page.Records())
            if (const auto* l = dynamic_cast<const vorla::TlmfLine*>(r.get())) return std::hypot(l->X2 - l->X, l->Y2 - l->Y);
        return 0.0;
    };
    // At 1" = 50', 100 ft is 2 inches, or 1200 dots, within 2 dots.
    QVERIFY(std::abs(lineLength(flat) - 1200) <= 2);
    const auto penColours = [](const vorla::TlmfImage& page) {
        QSet<unsigned> colours;
        for (const auto& r : page.Records())
            if (const auto* pen = dynamic_cast<const vorla::TlmfPen*>(r.get())) colours << pen->PenColor;
        return colours;
    };
    QVERIFY(!penColours(flat).contains(vorla::kRed));
    // The last argument true prints in colour, so the red pen appears.
    plot.PrintPlotAt(50, 0, true);
    QVERIFY(penColours(*p->PreviewPageAt(0)).contains(vorla::kRed));

    // One degree prints unturned; ninety turn the line upright about the
    // centre of the view, and the window keeps its picture.
    plot.PrintPlotAt(50, 1, false);
    QCOMPARE(TextsOf(*p->PreviewPageAt(0)).first(),
             QString::fromUtf8("File:crest-sag-crest.dat Scale: 1\"=50', Rotation:1\u00B0"));
    for (const auto& r : p->PreviewPageAt(0)->Records())
        if (const auto* l = dynamic_cast<const vorla::TlmfLine*>(r.get())) QCOMPARE(l->Y, l->Y2);
    // Ninety degrees makes the line upright, with x ends within one dot.
    plot.PrintPlotAt(50, 90, false);
    bool upright = false;
    for (const auto& r : p->PreviewPageAt(0)->Records())
        if (const auto* l = dynamic_cast<const vorla::TlmfLine*>(r.get())) upright = std::abs(l->X - l->X2) <= 1;
    QVERIFY(upright);
    // The prints turned the page only; the panel keeps the same drawing object and item count.
    QCOMPARE(d.Count(), panel->Drawing().Count());
    QCOMPARE(&d, &panel->Drawing());

    // A metric plot is drawn in metres.
    plot.SetPlotSource("m.dat", true);
    plot.PrintPlotAt(20, 0, false);
    QVERIFY(TextsOf(*p->PreviewPageAt(0)).first().startsWith("File:m.dat Scale: 1\"=20 m,"));
}

void PreviewWindowTest::plotPrintCommandsOpenThePreview() {
    QStringList refusedScales;
    // Accepts the scale dialog's defaults. In the info dialog it first tries scale 0, which must
    // be refused with the dialog still open, and then accepts 100.
    vorla::test::ModalDriver driver([&](QDialog* dialog) {
        if (auto* scales = qobject_cast<vorla::ScaleDialog*>(dialog)) {
            scales->onOk();
            return true;
        }
        auto* info = qobject_cast<vorla::PlotInfoDialog*>(dialog);
        if (!info) return false;
        info->scaleEdit()->setText("0");  // refused: the dialog stays open
        info->onOk();
        refusedScales << (info->isVisible() ? "open" : "closed");
        info->scaleEdit()->setText("100");
        info->onOk();
        return true;
    });
    auto w = Designed("crest-sag-crest.dat");
    QVERIFY(w->PlotProject(vorla::kPlotProfile));
    // Drops the messages of the run and the plot, so only the refused scale's message is left.
    driver.messages.clear();
    Action(w->Plot(), "printPreviewAction")->trigger();
    QCOMPARE(refusedScales, QStringList({"open"}));
    QCOMPARE(driver.messages, QStringList({"Input error"}));
    // The plot goes to the main window's one preview window.
    PreviewWindow* p = w->Preview();
    QVERIFY(p && p->isVisible());
    QCOMPARE(p->PreviewPageCount(), 1);
    QVERIFY(TextsOf(*p->PreviewPageAt(0)).first().startsWith("File:crest-sag-crest.dat Scale: 1\"=100',"));
    // The preview's title is the project's full path.
    QCOMPARE(p->Title(), Example("crest-sag-crest.dat"));
    // Black and white: every pen, font and brush of the page is black or white.
    QSet<QString> colours;
    for (const auto& r : p->PreviewPageAt(0)->Records()) {
        if (const auto* pen = dynamic_cast<const vorla::TlmfPen*>(r.get())) colours << QString("pen %1").arg(pen->PenColor);
        if (const auto* font = dynamic_cast<const vorla::TlmfFont*>(r.get())) colours << QString("font %1").arg(font->FontColor);
    }
    // Every pen and font record of a black-and-white print has colour 0.
    QCOMPARE(colours, QSet<QString>({"pen 0", "font 0"}));

    // "Print Results" afterwards replaces the plot's page by the report's.
    w->PrintResults();
    // The same preview window now holds the report's pages instead of the single plot page.
    QVERIFY(p->PreviewPageCount() > 1);
    QCOMPARE(w->Preview(), p);

    // F1 in the preview opens the page on printing.
    Action(p, "previewHelpAction")->trigger();
    QVERIFY(w->Help() && w->Help()->isVisible());
    QVERIFY(w->Help()->currentPage().endsWith("Printing.html"));
}

void PreviewWindowTest::grabOfThePreview() {
    vorla::test::ModalDriver driver;
    auto w = Designed("crest-sag-crest.dat");
    w->PrintResults();
    PreviewWindow* p = w->Preview();
    // Index 2 is 100%.
    p->SetZoom(2);
    QApplication::processEvents();
    // Renders the page widget as it is on screen.
    const QImage grab = p->pagePanel()->grab().toImage();
    // Black text on white paper: some dark pixels, mostly white.
    int dark = 0;
    // Only the top 400 rows at most are scanned, where the header text is.
    for (int y = 0; y < std::min(grab.height(), 400); ++y)
        for (int x = 0; x < grab.width(); ++x) dark += qGray(grab.pixel(x, y)) < 128;
    // More than 200 dark pixels but fewer than a quarter of those scanned: text is present and the
    // page is mostly white.
    QVERIFY2(dark > 200, qPrintable(QString::number(dark)));
    QVERIFY(dark < grab.width() * 400 / 4);
    // Saves the grab when a folder for grabs is set.
    if (qEnvironmentVariableIsSet("VORLA_GRAB_DIR"))
        grab.save(QDir(qEnvironmentVariable("VORLA_GRAB_DIR")).filePath("preview-page1.png"));
}

// Creates the application and runs each declared slot in order.
QTEST_MAIN(PreviewWindowTest)
#include "PreviewWindowTest.moc"
