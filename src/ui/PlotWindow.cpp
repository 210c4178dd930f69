/*
 * Hosts a GraphicPanel and routes menu, toolbar and key commands to it, writes its drawing to
 * script, DXF and SVG files, and prints it through a preview window. Commands that can throw run
 * inside Guard, which shows a std::exception as an error message box. File writes run under
 * BusyCursor. Save dialogs suggest names from printTitle_ and remember the last folder chosen. The
 * printer and preview come from SetPrinting when given; otherwise the window makes its own on
 * first use. PrintPlot collects scale and angle with PlotInfoDialog, and PrintPlotAt builds the
 * single page.
 */
#include "ui/PlotWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <cmath>
#include <exception>
#include <functional>

#include "graphics/Drawing.h"
#include "graphics/DxfScript.h"
#include "graphics/SvgCanvas.h"
#include "model/Format.h"
#include "printing/PlotPage.h"
#include "report/Report.h"
#include "ui/GraphicPanel.h"
#include "ui/PlotInfoDialog.h"
#include "ui/PreviewWindow.h"
#include "ui/PrinterSetup.h"
#include "ui/UiText.h"

namespace vorla {

namespace {

constexpr int kWindowWidth = 807;
constexpr int kWindowHeight = 527;
constexpr int kSvgWidth = 1000;  // pixels of a saved SVG picture; its height follows the plot
constexpr const char* kScriptFilter = "Zemblar file *.scr (*.scr)";
constexpr const char* kDxfFilter = "DXF file *.dxf (*.dxf)";
constexpr const char* kHelpPage = "PlotWindow.html";
constexpr const char* kSvgFilter = "SVG picture *.svg (*.svg)";

std::string WithExtension(const QString& fileName, const char* extension) {
    const QFileInfo info(fileName);
    // Only the file name goes through AddExtension, so a dot in a folder name is not taken for an
    // extension; the folder is joined back afterwards.
    return FromQ(QDir(info.path()).filePath(ToQ(AddExtension(FromQ(info.fileName()), extension))));
}

// Shows the wait cursor for its lifetime; the destructor restores it even when a file writer
// throws on its way to Guard.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

PlotWindow::PlotWindow(QWidget* parent) : QMainWindow(parent, Qt::Window) {
    setObjectName("plotWindow");
    setWindowTitle("Graphic Form");
    panel_ = new GraphicPanel(this);
    setCentralWidget(panel_);

    fileMenu_ = menuBar()->addMenu("&File");
    fileMenu_->setObjectName("plotFileMenu");
    QMenu* dxf = fileMenu_->addMenu("Save to DXF");
    dxf->setObjectName("saveToDxfMenu");
    dxf->addAction("AutoCAD", this, &PlotWindow::onSaveDxfAutoCad)->setObjectName("autoCadAction");
    dxf->addAction("MicroStation", this, &PlotWindow::onSaveDxfMicroStation)->setObjectName("microStationAction");
    fileMenu_->addAction("Save as SVG...", this, &PlotWindow::onSaveSvg)->setObjectName("saveSvgAction");
    fileMenu_->addAction("To Script", this, &PlotWindow::onToScript)->setObjectName("toScriptMenuAction");
    fileMenu_->addSeparator();
    QMenu* paper = fileMenu_->addMenu("Set Paper Orientation");
    paper->setObjectName("paperOrientationMenu");
    // The group makes the two orientation entries exclusive; Landscape starts checked to match
    // landscape_.
    auto* orientation = new QActionGroup(this);
    landscapeAction_ = paper->addAction("Landscape", this, [this] { SetLandscape(true); });
    landscapeAction_->setObjectName("landscapeAction");
    portraitAction_ = paper->addAction("Portrait", this, [this] { SetLandscape(false); });
    portraitAction_->setObjectName("portraitAction");
    for (QAction* a : {landscapeAction_, portraitAction_}) {
        a->setCheckable(true);
        orientation->addAction(a);
    }
    landscapeAction_->setChecked(true);
    fileMenu_->addAction("Print Preview", this, &PlotWindow::onPrintPreview)->setObjectName("printPreviewAction");
    fileMenu_->addAction("Color Print", this, &PlotWindow::onColorPrint)->setObjectName("colorPrintAction");
    fileMenu_->addSeparator();
    fileMenu_->addAction("E&xit", this, &QWidget::close)->setObjectName("plotExitAction");

    viewMenu_ = menuBar()->addMenu("&View");
    viewMenu_->setObjectName("plotViewMenu");
    auto* tools = addToolBar("View");
    tools->setObjectName("plotToolBar");
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // One row per view command: each becomes a single QAction placed both in the View menu and on
    // the toolbar, so menu entry, button and shortcut trigger the same action.
    const struct {
        const char* name;
        const char* caption;
        void (PlotWindow::*slot)();
        QKeySequence key;
    } commands[] = {
        {"zoomOutAction", "Zoom Out", &PlotWindow::onZoomOut, QKeySequence(Qt::Key_Minus)},
        {"zoomInAction", "Zoom In", &PlotWindow::onZoomIn, QKeySequence(Qt::Key_Plus)},
        {"zoomWindowAction", "Zoom Window", &PlotWindow::onZoomWindow, QKeySequence(Qt::Key_W)},
        {"panAction", "Pan", &PlotWindow::onPan, QKeySequence(Qt::Key_P)},
        {"fitAllAction", "Fit All", &PlotWindow::onFitAll, QKeySequence(Qt::Key_F)},
        {"rotateLeftAction", "Rotate 90 L", &PlotWindow::onRotateLeft, QKeySequence()},
        {"rotateRightAction", "Rotate 90 R", &PlotWindow::onRotateRight, QKeySequence()},
        {"clearAction", "Clear", &PlotWindow::onClear, QKeySequence()},
    };
    for (const auto& c : commands) {
        QAction* a = viewMenu_->addAction(c.caption, this, c.slot);
        a->setObjectName(c.name);
        if (!c.key.isEmpty()) a->setShortcut(c.key);
        tools->addAction(a);
        // A separator follows Fit All and Rotate 90 R, which groups zoom and pan, then rotation,
        // then Clear.
        if (QString(c.name) == "fitAllAction" || QString(c.name) == "rotateRightAction") {
            viewMenu_->addSeparator();
            tools->addSeparator();
        }
    }
    tools->addSeparator();
    // A second QAction with the same slot as the File menu's To Script entry, placed at the end of
    // the toolbar.
    QAction* script = tools->addAction("To Script", this, &PlotWindow::onToScript);
    script->setObjectName("toScriptAction");

    positionLabel_ = new QLabel(this);
    positionLabel_->setObjectName("positionLabel");
    statusBar()->setObjectName("plotStatusBar");
    statusBar()->setStyleSheet("QStatusBar { background: white; }");
    statusBar()->addWidget(positionLabel_, 1);
    connect(panel_, &GraphicPanel::positionChanged, positionLabel_, &QLabel::setText);

    // F1: the help page of this window, shown by the main window's help.
    auto* help = new QAction(this);
    help->setObjectName("plotHelpAction");
    help->setShortcut(QKeySequence(Qt::Key_F1));
    // Added to the window with window context, it catches F1 from any child widget without needing
    // a menu entry.
    help->setShortcutContext(Qt::WindowShortcut);
    connect(help, &QAction::triggered, this, [this] { emit helpRequested(kHelpPage); });
    addAction(help);

    resize(kWindowWidth, kWindowHeight);
}

PlotWindow::~PlotWindow() = default;

void PlotWindow::Guard(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        ShowMessage(this, MessageKind::Error, QString::fromStdString(e.what()));
    }
}

void PlotWindow::SetLandscape(bool landscape) {
    // The actions are set here as well, so a call from code, such as after the printer setup,
    // keeps the menu checks matching landscape_.
    landscape_ = landscape;
    landscapeAction_->setChecked(landscape);
    portraitAction_->setChecked(!landscape);
}

void PlotWindow::onZoomOut() { Guard([this] { panel_->ZoomOut(); }); }
void PlotWindow::onZoomIn() { Guard([this] { panel_->ZoomIn(); }); }
void PlotWindow::onZoomWindow() { panel_->ZoomWindowMode(); }
void PlotWindow::onPan() { panel_->PanMode(); }
void PlotWindow::onFitAll() { Guard([this] { panel_->FitAll(); }); }

void PlotWindow::onRotateLeft() {
    Guard([this] {
        panel_->Rotate(90);
        // FitAll after the turn brings the whole rotated drawing back into view.
        panel_->FitAll();
    });
}

void PlotWindow::onRotateRight() {
    Guard([this] {
        panel_->Rotate(-90);
        panel_->FitAll();
    });
}

void PlotWindow::onClear() { panel_->Clear(); }

// Escape ends a pending pan or window zoom, as the right button does.
void PlotWindow::keyPressEvent(QKeyEvent* event) {
    // Other keys, and Escape when nothing is pending, go on to QMainWindow.
    if (event->key() == Qt::Key_Escape && (panel_->PanPending() || panel_->WindowPending())) {
        panel_->CancelPending();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// ---------------------------------------------------------------- files

void PlotWindow::SaveScript(const QString& fileName) {
    const BusyCursor busy;
    WriteScriptFile(WithExtension(fileName, "scr"), panel_->Drawing(), panel_->State());
}

void PlotWindow::SaveDxf(const QString& fileName, bool microStation) {
    const BusyCursor busy;
    DxfState& dxf = panel_->Dxf();
    // Written into the panel's DxfState, so the choice stays there for later writes: AutoCAD
    // output sets the polyline flag for solid circles, MicroStation output clears it.
    dxf.SolidCirclesAsPolylines = !microStation;
    WriteDXFFile(WithExtension(fileName, "dxf"), panel_->Drawing(), dxf);
}

void PlotWindow::SaveSvg(const QString& fileName) {
    const BusyCursor busy;
    TDrawing& d = panel_->Drawing();
    WriteDrawingSvgFile(WithExtension(fileName, "svg"), d, panel_->State(), kSvgWidth, SvgPictureHeight(d, kSvgWidth));
}

QString PlotWindow::SuggestedName(const char* extension) const {
    const QFileInfo project(printTitle_);
    // Folder order: the last folder saved to, else the folder of an absolute project path, else
    // none. Example: printTitle_ /jobs/road.prj with no save yet suggests /jobs/road.dxf for
    // extension dxf.
    const QString folder = !lastFolder_.isEmpty() ? lastFolder_ : project.isAbsolute() ? project.absolutePath() : QString();
    const QString base = project.completeBaseName();
    // Without a usable project name, only the folder is offered.
    if (base.isEmpty() || base == "NONAME") return folder;
    return QDir(folder).filePath(base + "." + extension);
}

QString PlotWindow::SaveName(const QString& caption, const QString& filter, const char* extension) {
    const QString name = QFileDialog::getSaveFileName(this, caption, SuggestedName(extension), filter);
    // A cancelled dialog returns an empty name and leaves lastFolder_ unchanged.
    if (!name.isEmpty()) lastFolder_ = QFileInfo(name).absolutePath();
    return name;
}

void PlotWindow::onToScript() {
    const QString name = SaveName("To Script", kScriptFilter, "scr");
    if (!name.isEmpty()) Guard([this, name] { SaveScript(name); });
}

void PlotWindow::SaveDxfDialog(bool microStation) {
    const QString name = SaveName("Save to DXF", kDxfFilter, "dxf");
    if (!name.isEmpty()) Guard([this, name, microStation] { SaveDxf(name, microStation); });
}

void PlotWindow::onSaveDxfAutoCad() { SaveDxfDialog(false); }
void PlotWindow::onSaveDxfMicroStation() { SaveDxfDialog(true); }

void PlotWindow::onSaveSvg() {
    const QString name = SaveName("Save as SVG", kSvgFilter, "svg");
    if (!name.isEmpty()) Guard([this, name] { SaveSvg(name); });
}

// ---------------------------------------------------------------- printing

void PlotWindow::SetPrinting(PrinterSetup* printer, std::function<PreviewWindow*()> preview) {
    printer_ = printer;
    preview_ = std::move(preview);
}

void PlotWindow::SetPlotSource(const QString& fileName, bool metres) {
    printTitle_ = fileName;
    metres_ = metres;
}

PrinterSetup& PlotWindow::Printer() {
    if (printer_) return *printer_;
    // Created lazily and owned by the window; a printer given through SetPrinting always takes
    // precedence.
    if (!ownPrinter_) ownPrinter_ = std::make_unique<PrinterSetup>();
    return *ownPrinter_;
}

PreviewWindow* PlotWindow::Preview() {
    if (preview_) return preview_();
    // Parented to this window, so Qt deletes it with the window; when a callback is set, it
    // supplies the preview on each call instead.
    if (!ownPreview_) ownPreview_ = new PreviewWindow(Printer(), this);
    return ownPreview_;
}

double PlotWindow::DefaultPrintScale() {
    const PrinterSetup& printer = Printer();
    // Passes the panel's pixel size and world units per pixel with the printer's page and
    // orientation, so the result follows the current zoom.
    return vorla::DefaultPrintScale(panel_->width(), panel_->height(), panel_->View().T.WorldPerPixel,
                                    printer.Page(), printer.Landscape());
}

bool PlotWindow::PrintPlot(bool color) {
    PrinterSetup& printer = Printer();
    // The printer takes the window's orientation before the dialog, so the first default scale is
    // computed for that orientation.
    printer.SetLandscape(landscape_);
    PlotInfoDialog dialog(
        [this, &printer](double& scale) {
            if (!printer.RunSetupDialog(this)) return false;
            SetLandscape(printer.Landscape());
            scale = DefaultPrintScale();
            return true;
        },
        this);
    dialog.FillPlotDefaults(DefaultPrintScale());
    if (dialog.exec() != QDialog::Accepted) return false;
    PrintPlotAt(dialog.Scale(), dialog.Angle(), color);
    return true;
}

void PlotWindow::PrintPlotAt(double scale, double angle, bool color) {
    PrinterSetup& printer = Printer();
    printer.SetLandscape(landscape_);
    const ViewTransform& t = panel_->View().T;
    // The page is centred where the view is; a rotation turns about that
    // point, on a copy, so the window keeps its picture.
    const GPoint centre{t.WorldX(panel_->width() / 2), t.WorldY(panel_->height() / 2)};
    TDrawing* drawing = &panel_->Drawing();
    std::unique_ptr<TDrawing> turned;
    constexpr double kSmallestRotation = 1;  // degrees; smaller angles print unturned
    // Example: an angle of 0.5 or -1 prints the drawing as it is, while 90 or -1.5 prints a turned
    // copy; turned keeps that copy alive until the page is built.
    if (std::abs(angle) > kSmallestRotation) {
        turned = RotatedDrawing(*drawing, angle, centre.X, centre.Y);
        drawing = turned.get();
    }
    PlotPrintJob job;
    job.Scale = scale;
    job.Centre = centre;
    job.Color = color;
    job.ScreenDpi = logicalDpiX();
    // A stamp set with SetTimeStamp replaces the current time, so repeated prints give identical
    // pages.
    job.Date = timeStamp_.empty() ? CurrentTimeStamp() : timeStamp_;
    // The unit mark is " m" for metric plots and an apostrophe otherwise; only the file name part
    // of printTitle_ appears.
    job.Header = SingleScaleHeaderText(FromQ(QFileInfo(printTitle_).fileName()), scale, angle, metres_ ? " m" : "'");
    const BusyCursor busy;
    std::vector<PreviewPage> pages;
    pages.push_back({PrintPlotPage(*drawing, printer.Page(), job), OrientedPaper(printer.Paper(), landscape_)});
    // One page, on paper turned to the window's orientation; the pages are moved into the preview
    // with printTitle_ and a "-plot" suffix.
    Preview()->ShowPages(std::move(pages), printTitle_, "-plot");
}

void PlotWindow::onPrintPreview() {
    Guard([this] { PrintPlot(false); });
}

void PlotWindow::onColorPrint() {
    Guard([this] { PrintPlot(true); });
}

}  // namespace vorla
