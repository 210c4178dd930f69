/*
 * Builds the program's main window and routes every menu command, run, live design, plot and help
 * request through it. Menus are built first, then the project editor, status-bar summary, Messages
 * panel and live designer are wired together; a ProjectDocument holds the typed project, its file
 * name, the modified mark and the last designed result that enables the results commands. Run
 * commands design on the main thread with dialog questions, while live design restarts a
 * single-shot timer on each edit and hands the form to a LiveDesigner whose results come back
 * through ApplyLiveDesign. Most commands pass through Guard, so an exception becomes an error box
 * and leaves the window usable. The recent-files history and a small settings file beside it keep
 * the window geometry, current tab and live-design switch between sessions.
 */
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>
#include <QWindow>
#include <exception>

#include "design/DesignService.h"
#include "graphics/Plots.h"
#include "model/Error.h"
#include "model/Format.h"
#include "model/ProjectFile.h"
#include "report/Report.h"
#include "hydraulics/VCurve.h"
#include "report/SaveResults.h"
#include "ui/AboutDialog.h"
#include "ui/CurveFitCalculator.h"
#include "ui/DrainageCalculator.h"
#include "ui/FlatBridgeCalculator.h"
#include "ui/HelpTopics.h"
#include "ui/InletCalculator.h"
#include "ui/LandXmlImportDialog.h"
#include "ui/LiveDesigner.h"
#include "ui/MessagesPanel.h"
#include "ui/ProfileGradeCalculator.h"
#include "ui/SpreadCalculator.h"
#include "ui/HelpWindow.h"
#include "ui/GraphicPanel.h"
#include "ui/PlotWindow.h"
#include "ui/PreviewWindow.h"
#include "ui/PrinterSetup.h"
#include "printing/CairoTextMetrics.h"
#include "printing/TextPages.h"
#include "ui/ScaleDialog.h"
#include "ui/ProjectDocument.h"
#include "ui/ProjectEditor.h"
#include "ui/QtAsker.h"
#include "ui/UiText.h"
#include "ui/VerificationWindow.h"

namespace vorla {

namespace {

constexpr const char* kNoNameWarning = "Please save the NONAME input file before running the program!";
constexpr const char* kFileFilter = "VORLA input file: *.dat (*.dat)";
constexpr const char* kReportFilter = "Text file: *.txt (*.txt);;All files (*)";
constexpr const char* kProgramName = "VORLA";
// The smallest window: the form tabs scroll below it.
constexpr int kMinimumWidth = 640;
constexpr int kMinimumHeight = 420;
// How long the splash stays after the window is first shown, in milliseconds.
constexpr int kSplashMs = 1000;

// The absolute name of the file, with the extension added when it has none.
QString WithExtension(const QString& fileName, const char* extension) {
    // The file name is split from its folder so the extension is added to the name alone; the
    // parts are joined again, made absolute, and cleanPath removes "." and ".." segments, so the
    // same file always gives the same string for history and caption comparisons.
    const QFileInfo info(fileName);
    const std::string name = AddExtension(info.fileName().toStdString(), extension);
    return QDir::cleanPath(QFileInfo(QDir(info.path()).filePath(ToQ(name))).absoluteFilePath());
}

// Every project name that is read, saved or offered to the history passes through here, so "proj"
// and "proj.dat" name one file.
QString AddDatExtension(const QString& fileName) { return WithExtension(fileName, "dat"); }

constexpr int kRunMessageMs = 15000;  // how long the status bar tells how a run ended
constexpr const char* kWindowStateFile = "VORLA-window.ini";

// "Designed: N inlets", with the sump's safety factor when there is a sump.
QString RunSummary(const Project& p) {
    // The inlet count comes straight from the designed project; the safety factor is added only in
    // the two profile cases that have a sump.
    QString text = QString("Designed: %1 inlets").arg(p.InletCount);
    if (p.ProfileCase == kTwoCrestCase || p.ProfileCase == kSagCase)
        text += "; sump safety factor " + ToQ(RemoveBlanks(FormatNumber(10, 2, p.SumpSafetyFactor)));
    return text;
}

// The questions and error boxes of a Run command go to the dialogs; its
// warnings only to the Messages panel (the design service keeps them).
class RunAsker : public Asker {
public:
    // Holds a reference only: the wrapped asker must outlive each run, which RunProject guarantees
    // by building this on its stack for one design call.
    explicit RunAsker(Asker& dialogs) : dialogs_(dialogs) {}
    StationAnswer AskStation(const StationQuestion& q) override { return dialogs_.AskStation(q); }
    bool AskSatisfied(const SatisfiedQuestion& q) override { return dialogs_.AskSatisfied(q); }
    bool AskFinish(const FinishQuestion& q) override { return dialogs_.AskFinish(q); }
    bool AskSumpResults(const SumpResultsQuestion& q) override { return dialogs_.AskSumpResults(q); }
    void ShowError(const std::string& message) override { dialogs_.ShowError(message); }
    // Dropped on purpose: the design service keeps the warnings in its result, and RunProject
    // lists them in the Messages panel after the design, so no box interrupts the run.
    void ShowWarning(const std::string&) override {}

private:
    Asker& dialogs_;
};

// Shown in the summary label instead of a live result when the form asks for one-by-one placement.
constexpr const char* kLiveOneByOne =
    "Live design: one-by-one locations are placed by the Run commands, not live";

// The summary at the right of the status bar: the inlets left and right of
// the sump as the report's inlet table lists them, the total, the largest
// spread at an inlet, the sump's safety factor where there is a sump and
// the count of warnings.
QString DesignSummary(const Project& p, std::size_t warnings) {
    // Inlets in the report's row order; the sump position is an index into this order, or negative
    // when there is no sump, so for sumpAt 3 and 7 rows the text reads "Inlets: 3 left, 4 right, 7
    // in all".
    const std::vector<int> order = InletRowOrder(p);
    const int sumpAt = SumpRowPosition(p, order);
    const int total = static_cast<int>(order.size());
    QString text;
    if (sumpAt >= 0)
        text = QString("Inlets: %1 left, %2 right, %3 in all").arg(sumpAt).arg(total - sumpAt).arg(total);
    else
        text = QString("Inlets: %1").arg(total);
    // Spreads are stored in the project's internal length unit and converted to the output system
    // here, so the label matches the report's units.
    const int system = OutputUnitSystem(p);
    // -1 works as "no inlet seen": with no rows the loop leaves it negative and the spread part is
    // left out, while a real spread of 0 still shows.
    double largest = -1;
    for (int k : order) largest = std::max(largest, p.InletSpread[k]);
    if (largest >= 0)
        text += QString(" | largest spread %1 %2")
                    .arg(ToQ(RemoveBlanks(FormatNumber(10, 2, largest * ConversionFactor(Quantity::Length, system)))),
                         LengthUnit(system));
    if (p.ProfileCase == kTwoCrestCase || p.ProfileCase == kSagCase)
        text += " | sump safety factor " + ToQ(RemoveBlanks(FormatNumber(10, 2, p.SumpSafetyFactor)));
    // Singular only for exactly one warning: 0 gives "0 warnings", 2 gives "2 warnings".
    text += warnings == 1 ? QString(" | 1 warning") : QString(" | %1 warnings").arg(warnings);
    return text;
}

// The Output tab's text of a report: one line each, every line ended.
QString ReportText(const std::vector<std::string>& lines) {
    // Each report line is converted and ended with a newline, so the text always ends with one;
    // PrintResults relies on that when it drops the last empty piece after splitting.
    QString text;
    for (const std::string& line : lines) {
        // Bytes of an old file's description that are not UTF-8 show as
        // the Windows characters they were written as.
        text += ToQ(DisplayText(line));
        text += '\n';
    }
    return text;
}

}  // namespace

// ---------------------------------------------------------------- creation

MainWindow::MainWindow(const QString& programFolder, QWidget* parent)
    : QMainWindow(parent),
      document_(std::make_unique<ProjectDocument>()),
      programFolder_(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder) {
    // The object names set throughout the constructor and menus let tests and the saved tab state
    // find the widgets.
    setObjectName("mainWindow");
    // Created before the menus and editor: RunProject passes it to the design service for
    // one-by-one questions.
    asker_ = std::make_unique<QtAsker>(this);
    // The menus are built before the editor, but the Edit menu is built later because it needs
    // both the editor's undo stack and the Run menu to insert itself in front of.
    BuildFileMenu();
    BuildRunMenu();
    BuildGraphicsMenu();
    BuildUtilityMenu();
    BuildHelpMenu();

    // The editor edits the document's typed project in place; the window reads it back through the
    // document.
    editor_ = new ProjectEditor(*document_, this);
    setCentralWidget(editor_);
    statusBar()->setObjectName("statusBar");
    // The hint is remembered so the focus handler below can tell whether the message still shown
    // is this hint and not a later run message.
    connect(editor_, &ProjectEditor::hintChanged, statusBar(), [this](const QString& text) {
        statusBar()->showMessage(text);
        shownHint_ = text;
    });
    // A field's hint goes when the field loses the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        // Only a focus loss inside the editor clears the hint, and only while the status bar still
        // shows that very hint, so a run message shown since stays.
        if (!old || !editor_->isAncestorOf(old) || shownHint_.isEmpty()) return;
        if (statusBar()->currentMessage() == shownHint_) statusBar()->clearMessage();
        shownHint_.clear();
    });
    // Any change to the designed result enables or disables Save, Print and the results plots.
    connect(document_.get(), &ProjectDocument::designedChanged, this, [this] { EnableResultsCommands(); });

    // The summary of the last design; hover hints pass it by.
    summaryLabel_ = new QLabel(this);
    summaryLabel_->setObjectName("designSummaryLabel");
    statusBar()->addPermanentWidget(summaryLabel_);
    messages_ = new MessagesPanel(this);
    addDockWidget(Qt::BottomDockWidgetArea, messages_);
    connect(messages_, &MessagesPanel::stationClicked, this, &MainWindow::ShowStationInPlot);
    // The handler runs on the main thread, as LiveDesigner posts its results there; it is reset
    // first in the destructor so no result reaches a half-destroyed window.
    live_ = std::make_unique<LiveDesigner>([this](DesignResult&& result) { ApplyLiveDesign(std::move(result)); });
    liveTimer_ = new QTimer(this);
    liveTimer_->setObjectName("liveDesignTimer");
    // Single-shot and restarted on each edit, so a burst of typing produces one live design once
    // the edits pause for kLiveDesignDelayMs.
    liveTimer_->setSingleShot(true);
    liveTimer_->setInterval(kLiveDesignDelayMs);
    connect(liveTimer_, &QTimer::timeout, this, &MainWindow::StartLiveDesign);
    connect(editor_, &ProjectEditor::edited, this, &MainWindow::onInputChanged);
    connect(editor_, &QTabWidget::currentChanged, this, &MainWindow::onTabChanged);
    BuildEditMenu();
    // The unsaved-changes mark follows the undo steps: back at the saved
    // state, the project is unchanged again.
    connect(editor_, &ProjectEditor::edited, this, &MainWindow::SyncModified);
    // Both an edit and a move through the undo stack recompute the modified mark, so undoing back
    // to the saved state clears it.
    connect(editor_->undoStack(), &QUndoStack::cleanChanged, this, &MainWindow::SyncModified);
    connect(document_.get(), &ProjectDocument::modifiedChanged, this, &QWidget::setWindowModified);

    // The history file's folder also holds the window-state file, so the live-design setting can
    // only be read after this path is known.
    historyPath_ = HistoryFilePath(programFolder_);
    history_.LoadHistory(historyPath_);
    RebuildHistoryMenu();
    ReadLiveDesignSetting();
    SetCaption();
    // A new window has no named project, so runs, project calculators and the input plot start
    // disabled until a file is opened or saved.
    EnableProjectCommands(false);
    EnableResultsCommands();
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    // Starting size; the minimum set above still applies if the stored geometry is restored on
    // first show.
    resize(980, 680);
}

MainWindow::~MainWindow() {
    // Designs still running finish unseen before anything they report to goes.
    liveTimer_->stop();
    // Destroying the designer joins its worker threads and drops their queued results before the
    // editor and document they would report to are destroyed.
    live_.reset();
    // Closing the window moves the focus while the window is being taken
    // down: the hint handler must not see that.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // Nor may a field that loses the focus then mark the window modified.
    disconnect(editor_, nullptr, this, nullptr);
    // Undo stack signals would otherwise call SyncModified while the editor is being destroyed.
    disconnect(editor_->undoStack(), nullptr, this, nullptr);
    disconnect(document_.get(), nullptr, this, nullptr);
}

Project& MainWindow::Model() { return document_->Typed(); }
const QString& MainWindow::CurrentFileName() const { return document_->FileName(); }
// While the Output tab is not shown, the newest live report waits in pendingOutput_ rather than in
// the editor, so this returns that text.
QString MainWindow::OutputText() const { return outputPending_ ? pendingOutput_ : editor_->OutputText(); }

void MainWindow::BuildFileMenu() {
    fileMenu_ = menuBar()->addMenu("&File");
    fileMenu_->setObjectName("fileMenu");
    newAction_ = fileMenu_->addAction("&New", this, &MainWindow::onNew);
    newAction_->setObjectName("newAction");
    openAction_ = fileMenu_->addAction("&Open", this, &MainWindow::onOpen);
    openAction_->setObjectName("openAction");
    openAction_->setShortcut(QKeySequence::Open);
    saveAction_ = fileMenu_->addAction("&Save", this, &MainWindow::onSave);
    saveAction_->setObjectName("saveAction");
    saveAction_->setShortcut(QKeySequence::Save);
    saveAsAction_ = fileMenu_->addAction("Save &as", this, &MainWindow::onSaveAs);
    saveAsAction_->setObjectName("saveAsAction");
    importLandXmlAction_ = fileMenu_->addAction("Import Profile from &LandXML…", this, &MainWindow::onImportLandXml);
    importLandXmlAction_->setObjectName("importLandXmlAction");
    fileMenu_->addSeparator();
    printResultsAction_ = fileMenu_->addAction("&Print Results", this, &MainWindow::onPrintResults);
    printResultsAction_->setObjectName("printResultsAction");
    printResultsAction_->setShortcut(QKeySequence::Print);
    saveResultsAction_ = fileMenu_->addAction("Save Results as &Input", this, &MainWindow::onSaveResultsAsInput);
    saveResultsAction_->setObjectName("saveResultsAction");
    saveReportAction_ = fileMenu_->addAction("Save Report As...", this, &MainWindow::onSaveReportAs);
    saveReportAction_->setObjectName("saveReportAction");
    historySeparator_ = fileMenu_->addSeparator();
    exitAction_ = fileMenu_->addAction("E&xit", this, &MainWindow::onExit);
    exitAction_->setObjectName("exitAction");
    // Ctrl+Q as desktop programs exit, Ctrl+X as this program always did; a
    // text field with the focus takes Ctrl+X as Cut.
    exitAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_X)});
}

// Edit: Undo and Redo name the step they take back or do again.
void MainWindow::BuildEditMenu() {
    editMenu_ = new QMenu("&Edit", this);
    editMenu_->setObjectName("editMenu");
    // Inserted before the Run menu so Edit sits between File and Run even though it is built after
    // them.
    menuBar()->insertMenu(runMenu_->menuAction(), editMenu_);
    undoAction_ = editMenu_->addAction("Undo", editor_, &ProjectEditor::Undo);
    undoAction_->setObjectName("undoAction");
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction_ = editMenu_->addAction("Redo", editor_, &ProjectEditor::Redo);
    redoAction_->setObjectName("redoAction");
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    QUndoStack* stack = editor_->undoStack();
    // Recomputes both captions and enabled states from the stack; an empty undo text gives the
    // plain caption.
    const auto update = [this, stack] {
        const QString undo = stack->undoText(), redo = stack->redoText();
        undoAction_->setText(undo.isEmpty() ? "Undo" : "Undo " + undo);
        redoAction_->setText(redo.isEmpty() ? "Redo" : "Redo " + redo);
        // Typing not yet a step can be undone too.
        undoAction_->setEnabled(stack->canUndo() || editor_->HasPendingTyping());
        redoAction_->setEnabled(stack->canRedo());
    };
    // Index and clean changes cover undo, redo and new steps; the editor's edited signal covers
    // typing that is not yet a step.
    connect(stack, &QUndoStack::indexChanged, this, update);
    connect(stack, &QUndoStack::cleanChanged, this, update);
    connect(editor_, &ProjectEditor::edited, this, update);
    // Called once now so the captions and states are right before the first edit.
    update();
}

void MainWindow::SyncModified() {
    // Pending typing counts as a change even while the stack is clean, so a field being typed into
    // marks the window modified.
    document_->SetModified(!editor_->undoStack()->isClean() || editor_->HasPendingTyping());
}

void MainWindow::BuildRunMenu() {
    runMenu_ = menuBar()->addMenu("&Run");
    runMenu_->setObjectName("runMenu");
    runMenu_->menuAction()->setStatusTip(
        "This menu only available when open an existing input file, or the new file has been saved");
    runPavementAction_ = runMenu_->addAction("Pavement or Normal Bridge", this, &MainWindow::onRunPavement);
    runPavementAction_->setObjectName("runPavementAction");
    runPavementAction_->setShortcut(QKeySequence(Qt::Key_F5));
    runFlatBridgeAction_ = runMenu_->addAction("Flat Bridge", this, &MainWindow::onRunFlatBridge);
    runFlatBridgeAction_->setObjectName("runFlatBridgeAction");
    runFlatBridgeAction_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));
    runMenu_->addSeparator();
    // No slot is given here: toggled is connected below so that the setting is saved and the timer
    // started or stopped on each change.
    liveDesignAction_ = runMenu_->addAction("Live Design");
    liveDesignAction_->setObjectName("liveDesignAction");
    liveDesignAction_->setCheckable(true);
    liveDesignAction_->setStatusTip("Design the project again as its inputs change");
    connect(liveDesignAction_, &QAction::toggled, this, &MainWindow::SetLiveDesign);
}

void MainWindow::BuildGraphicsMenu() {
    graphicsMenu_ = menuBar()->addMenu("&Graphics");
    graphicsMenu_->setObjectName("graphicsMenu");
    plotInputAction_ = graphicsMenu_->addAction("Plot &Input data", this, &MainWindow::onPlotInput);
    plotInputAction_->setObjectName("plotInputAction");
    plotProfileAction_ = graphicsMenu_->addAction("Plot &Results-Profile", this, &MainWindow::onPlotProfile);
    plotProfileAction_->setObjectName("plotProfileAction");
    plotSpreadAction_ = graphicsMenu_->addAction("Plot Results-&Spread", this, &MainWindow::onPlotSpread);
    plotSpreadAction_->setObjectName("plotSpreadAction");
}

// Help: the menu and F1, which opens the page of the focused control.
void MainWindow::BuildHelpMenu() {
    helpMenu_ = menuBar()->addMenu("&Help");
    helpMenu_->setObjectName("helpMenu");
    // The verification report is shown directly; the other entries open pages in the help window.
    helpMenu_->addAction("How to use help", this, &MainWindow::onHowToUseHelp)->setObjectName("howToUseHelpAction");
    helpMenu_->addAction("&Contents", this, &MainWindow::onHelpContents)->setObjectName("helpContentsAction");
    helpMenu_->addAction("&Verification Report", this, [this] { ShowVerificationReport(this, TimeStamp()); })
        ->setObjectName("verificationReportAction");
    helpMenu_->addAction("&About", this, &MainWindow::onAbout)->setObjectName("aboutAction");

    auto* helpKey = new QAction(this);
    helpKey->setObjectName("helpKeyAction");
    helpKey->setShortcut(QKeySequence(Qt::Key_F1));
    // Window-wide, so F1 works from any control in the main window, and onHelpKey picks the page
    // from the focused widget.
    helpKey->setShortcutContext(Qt::WindowShortcut);
    connect(helpKey, &QAction::triggered, this, &MainWindow::onHelpKey);
    addAction(helpKey);
}

// ---------------------------------------------------------------- state

void MainWindow::Guard(const std::function<void()>& command) {
    // Each guarded command runs as one unit: an exception thrown anywhere inside ends it and
    // becomes an error box, with the window left as the command had changed it so far.
    try {
        command();
    } catch (const std::exception& e) {
        ShowError(QString::fromStdString(e.what()));
    }
}

void MainWindow::ShowError(const QString& text) { ShowMessage(this, MessageKind::Error, text); }

// "[*]" marks unsaved changes (Qt shows it while the window is modified).
void MainWindow::SetCaption() {
    // The name comes first so recent-file and taskbar captions show which project is open.
    setWindowTitle(document_->FileName() + "[*] - " + kProgramName);
    setWindowModified(document_->IsModified());
}

void MainWindow::EnableProjectCommands(bool enabled) {
    // Disabling the menu entry alone would leave the F5 and Shift+F5 shortcuts active, so the
    // actions are disabled one by one.
    runMenu_->menuAction()->setEnabled(enabled);
    // Their shortcuts too.
    runPavementAction_->setEnabled(enabled);
    runFlatBridgeAction_->setEnabled(enabled);
    // The project calculators too.
    profileGradeAction_->setEnabled(enabled);
    drainageAreaAction_->setEnabled(enabled);
    curveFittingAction_->setEnabled(enabled);
    graphicsMenu_->menuAction()->setEnabled(enabled);
    plotInputAction_->setEnabled(enabled);
}

void MainWindow::EnableResultsCommands() {
    const Project* designed = document_->Designed();
    // Saving results as input needs a design that placed the inlets itself; a project with given
    // locations has nothing new to save.
    saveResultsAction_->setEnabled(designed && designed->LocationMethod != kLocationGiven);
    saveReportAction_->setEnabled(designed != nullptr);
    printResultsAction_->setEnabled(designed != nullptr);
    // The results plots draw the designed project.
    plotProfileAction_->setEnabled(designed != nullptr);
    plotSpreadAction_->setEnabled(designed != nullptr);
}

void MainWindow::PushToHistory(const QString& fileName) {
    // Each file once, the latest on top.
    while (history_.RemoveFromHistory(fileName)) {
    }
    history_.PushHistory(fileName);
}

void MainWindow::PushCurrentToHistory() {
    if (!document_->IsUnnamed()) PushToHistory(document_->FileName());
}

void MainWindow::RebuildHistoryMenu() {
    for (QAction* a : historyItems_) {
        fileMenu_->removeAction(a);
        // deleteLater, not delete: this runs from a recent-file item's own triggered slot when a
        // file is opened, and deleting the sending action at once would destroy it mid-signal.
        a->deleteLater();
    }
    historyItems_.clear();
    history_.Cut();
    const QStringList& names = history_.Names();
    if (names.isEmpty()) return;
    // Items are numbered from 1 and keep that number in their lambda; onRecentFile looks the name
    // up again at click time, so a rebuilt list never leaves a stale name.
    for (int k = 1; k <= names.size(); ++k) {
        auto* item = new QAction(HistoryItemCaption(k, names[k - 1]), fileMenu_);
        item->setObjectName(QString("recentFile%1").arg(k));
        connect(item, &QAction::triggered, this, [this, k] { onRecentFile(k); });
        fileMenu_->insertAction(exitAction_, item);
        historyItems_.push_back(item);
    }
    // The closing separator is added only when there are items, so an empty history leaves only
    // historySeparator_ before Exit.
    auto* closing = new QAction(fileMenu_);
    closing->setSeparator(true);
    fileMenu_->insertAction(exitAction_, closing);
    historyItems_.push_back(closing);
}

void MainWindow::SetHistoryPath(const QString& path) {
    historyPath_ = path;
    history_.LoadHistory(historyPath_);
    RebuildHistoryMenu();
    // The live-design switch lives in the window-state file beside the history, so a new history
    // path reads it again.
    ReadLiveDesignSetting();
}

QString MainWindow::DialogFolder() const {
    if (!document_->IsUnnamed()) return QFileInfo(document_->FileName()).absolutePath();
    // An installed program starts in its example projects, not in bin/.
    if (IsInstalledProgramFolder(programFolder_)) return QDir(programFolder_).filePath("../share/vorla/examples");
    return programFolder_;
}

// ---------------------------------------------------------------- file commands

void MainWindow::NewProject() {
    // Superseding before the form is cleared drops any live result still on its way, so it cannot
    // fill the new empty project.
    live_->Supersede();
    liveTimer_->stop();
    editor_->ClearForm();
    document_->ClearDesigned();
    summaryLabel_->clear();
    messages_->Clear();
    outputPending_ = false;
    // The project being left goes onto the recent list, unless it never had a name.
    if (!document_->IsUnnamed()) {
        PushToHistory(document_->FileName());
        RebuildHistoryMenu();
    }
    document_->SetFileName(kNoName);
    // The undo steps of the old project are dropped, then the mark is cleared after the reset so
    // no change from clearing the form survives.
    editor_->ResetUndo();
    document_->SetModified(false);
    if (scaleDialog_) scaleDialog_->ClearScales();
    SetCaption();
    EnableProjectCommands(false);
}

void MainWindow::OpenProject(const QString& chosen) {
    const QString fileName = AddDatExtension(chosen);
    // Read into a fresh record: a file that fails to read changes neither the
    // project nor the current name, so a later Save cannot write the project
    // on screen into that file.
    auto read = std::make_unique<Project>();
    // Reading comes first so that nothing below runs if the file cannot be read.
    ReadProjectFile(FromQ(fileName), *read);

    // The project being left is pushed, and the opened file removed from the list, since it is now
    // the current project and shown in the caption.
    PushCurrentToHistory();
    history_.RemoveFromHistory(fileName);
    RebuildHistoryMenu();
    live_->Supersede();
    liveTimer_->stop();
    // Copied into the document's typed project, which the editor edits in place, then shown by
    // ModelToForm.
    document_->Typed() = *read;
    document_->SetFileName(fileName);
    document_->SetModified(false);
    document_->ClearDesigned();
    summaryLabel_->clear();
    messages_->Clear();
    outputPending_ = false;
    editor_->ClearOutput();
    editor_->ModelToForm();
    if (scaleDialog_) scaleDialog_->ClearScales();
    SetCaption();
    editor_->ShowProjectTab();
    editor_->ResetUndo();
    // Cleared once more after the undo reset, because the reset's stack signals reach SyncModified
    // and may have set it.
    document_->SetModified(false);
    EnableProjectCommands(true);
}

void MainWindow::OpenHistoryItem(int k) {
    const QStringList& names = history_.Names();
    // Out-of-range numbers are ignored, for example a click on an item when the list has since
    // become shorter.
    if (k < 1 || k > names.size()) return;
    OpenProject(names[k - 1]);
}

void MainWindow::SaveProject() {
    if (document_->IsUnnamed()) ReportError("Please choose a file name: use Save as.");
    // Pending typing is committed and the form converted before writing, so the file holds what is
    // on screen; a field that does not convert stops the save before anything is written.
    editor_->CommitPendingEdits();
    editor_->FormToModel(false);
    WriteProjectFile(FromQ(document_->FileName()), document_->Typed());
    // Marking the stack clean makes a later undo back to this point count as unchanged.
    editor_->undoStack()->setClean();
    document_->SetModified(false);
}

void MainWindow::SaveProjectAs(const QString& chosen) {
    editor_->CommitPendingEdits();
    editor_->FormToModel(false);
    const QString fileName = AddDatExtension(chosen);
    // Written before the name and history change: if the write throws, the project keeps its old
    // name and list.
    WriteProjectFile(FromQ(fileName), document_->Typed());
    // Saving under the same name leaves the history alone; a new name pushes the old one and takes
    // itself off the list.
    if (fileName != document_->FileName()) {
        PushCurrentToHistory();
        history_.RemoveFromHistory(fileName);
        RebuildHistoryMenu();
    }
    document_->SetFileName(fileName);
    editor_->undoStack()->setClean();
    document_->SetModified(false);
    SetCaption();
}

void MainWindow::SaveResultsAsInputFile(const QString& chosen) {
    const Project* designed = document_->Designed();
    if (!designed) ReportError(kNotDesignMessage);
    const QString fileName = AddDatExtension(chosen);
    // The saved project sorts and renumbers the inlets: the results on screen
    // stay as designed.
    auto saved = std::make_unique<Project>(*designed);
    SaveResultsAsInput(*saved, FromQ(fileName));
    // Show the saved project, so that the tabs, the caption and a later Save
    // all refer to the same file.
    OpenProject(fileName);
}

void MainWindow::SaveReport(const QString& chosen) {
    const QString fileName = WithExtension(chosen, "txt");
    // Written beside the target and renamed over it: a failed write leaves
    // the old file whole.
    if (!document_->Designed()) ReportError(kNotDesignMessage);
    // QSaveFile writes a temporary file and renames it on commit, so the three checks cover
    // failing to open, a short write and a failed rename.
    QSaveFile file(fileName);
    // The report is written as UTF-8, built the same way as the Output tab's text.
    const QByteArray text = ReportText(document_->ReportLines()).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        ReportError(FromQ("Could not write the report to " + fileName));
}

bool MainWindow::MaybeSaveChanges() {
    // Commits typing first so a field being edited counts as an unsaved change.
    editor_->CommitPendingEdits();
    if (!document_->IsModified()) return true;
    QMessageBox box(this);
    box.setObjectName("unsavedChangesBox");
    box.setWindowTitle(ProgramTitle());
    box.setIcon(QMessageBox::Warning);
    box.setText("The project " + document_->FileName() + " has unsaved changes.");
    box.setInformativeText("Do you want to save them?");
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save:
            onSave();
            // onSave may open Save as, which the user can cancel, or fail inside Guard; in both
            // cases the project stays modified and the caller stops.
            return !document_->IsModified();  // a failed or cancelled save keeps the project
        case QMessageBox::Discard: return true;
        // Cancel, Escape and closing the box all keep the project and stop the caller.
        default: return false;
    }
}

void MainWindow::onNew() {
    if (!MaybeSaveChanges()) return;
    Guard([this] { NewProject(); });
}

void MainWindow::onRecentFile(int k) {
    if (!MaybeSaveChanges()) return;
    const QStringList& names = history_.Names();
    if (k < 1 || k > names.size()) return;
    // Copied before opening: OpenProject rebuilds the list and removes this name from it, so
    // names[k - 1] would no longer be this file when the failure box is shown.
    const QString name = names[k - 1];
    try {
        OpenHistoryItem(k);
    } catch (const std::exception& e) {
        QMessageBox box(this);
        box.setObjectName("recentFileFailedBox");
        box.setWindowTitle(ProgramTitle());
        box.setIcon(QMessageBox::Warning);
        box.setText(name + " could not be opened:\n" + QString::fromStdString(e.what()));
        box.setInformativeText("Remove it from the list of recent files?");
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        // Removed only when the user agrees, since the file may only be on a drive that is not
        // available at the moment.
        if (box.exec() == QMessageBox::Yes) {
            history_.RemoveFromHistory(name);
            RebuildHistoryMenu();
        }
    }
}

void MainWindow::onOpen() {
    if (!MaybeSaveChanges()) return;
    // The dialog opens in the current project's folder, or an installed program's examples.
    const QString name = QFileDialog::getOpenFileName(this, "Open", DialogFolder(), kFileFilter);
    if (name.isEmpty()) return;
    Guard([this, name] { OpenProject(name); });
}

void MainWindow::onSave() {
    // A project without a name cannot be saved in place, so Save acts as Save as.
    if (document_->IsUnnamed()) {
        onSaveAs();
        return;
    }
    Guard([this] { SaveProject(); });
}

void MainWindow::onSaveAs() {
    Guard([this] {
        editor_->FormToModel(false);  // a field that does not convert stops before the dialog
        const QString name = QFileDialog::getSaveFileName(this, "Save as", DialogFolder(), kFileFilter);
        if (!name.isEmpty()) SaveProjectAs(name);
        // Enabled after the dialog whether or not a name was chosen; RunProject still warns while
        // the project has no name.
        EnableProjectCommands(true);
    });
}

void MainWindow::onImportLandXml() {
    const QString name =
        QFileDialog::getOpenFileName(this, "Import Profile from LandXML", DialogFolder(), "LandXML files (*.xml *.XML);;All files (*)");
    if (!name.isEmpty()) ImportLandXml(name);
}

// The project changes only when the dialog's Import is chosen; any error
// before leaves it as it was.
void MainWindow::ImportLandXml(const QString& fileName) {
    // Captured by reference because the dialog lives on this lambda's stack and the help
    // connection must reach it while exec runs.
    Guard([&] {
        const LandXmlFile file = ReadLandXmlFile(FromQ(fileName));
        // The dialog takes the unit option the form shows, so the window of stations is typed in
        // the project's units.
        LandXmlImportDialog dialog(file, editor_->UnitOptionShown(), this);
        // The connection goes with the dialog when it is destroyed at the end of this lambda, so
        // the captured reference is never used afterwards.
        connect(&dialog, &LandXmlImportDialog::helpRequested, this, [this, &dialog](const QString& page) {
            OpenHelp(page);
            // Above the modal dialog, so that the help window takes input.
            if (help_ && help_->windowHandle() && dialog.windowHandle())
                help_->windowHandle()->setTransientParent(dialog.windowHandle());
        });
        // Cancel, or OK while the chosen profile cannot be imported, leaves the project unchanged.
        if (dialog.exec() != QDialog::Accepted || !dialog.CanImport()) return;
        // The editor receives the imported profile; the file is neither saved nor marked by this
        // call.
        editor_->ShowImportedProfile(dialog.Imported());
    });
}

void MainWindow::onSaveResultsAsInput() {
    // The saved results replace the project on screen.
    if (!MaybeSaveChanges()) return;
    Guard([this] {
        const Project* designed = document_->Designed();
        // Only computer-placed or one-by-one-placed designs are offered; any other location method
        // gets the information box.
        if (!designed || (designed->LocationMethod != kLocationComputer && designed->LocationMethod != kLocationOneByOne)) {
            ShowMessage(this, MessageKind::Information, kNotDesignMessage);
            return;
        }
        const QString name = QFileDialog::getSaveFileName(this, "Save Results as Input", DialogFolder(), kFileFilter);
        if (!name.isEmpty()) SaveResultsAsInputFile(name);
    });
}

void MainWindow::onSaveReportAs() {
    Guard([this] {
        // The command is disabled without a design; this check covers a shortcut that arrives
        // before the menu state is updated.
        if (!document_->Designed()) return;
        QString folder = DialogFolder();
        const QString suggested =
            document_->IsUnnamed() ? QString() : QFileInfo(document_->FileName()).completeBaseName() + ".txt";
        const QString name = QFileDialog::getSaveFileName(this, "Save Report As", QDir(folder).filePath(suggested),
                                                          kReportFilter);
        if (!name.isEmpty()) SaveReport(name);
    });
}

void MainWindow::onExit() { close(); }

// ---------------------------------------------------------------- runs

void MainWindow::RunProject(int runCase) {
    // Runs need a saved file: the project is only warned about, not saved automatically.
    if (document_->IsUnnamed()) {
        ShowMessage(this, MessageKind::Warning, kNoNameWarning);
        return;
    }
    // The run kind of later live designs; a live design under way is superseded.
    lastRunCase_ = runCase;
    // A live design still under way would otherwise overwrite this run's results when it arrives.
    live_->Supersede();
    liveTimer_->stop();
    outputPending_ = false;
    editor_->ClearOutput();
    // The old results go before the run, so a run that fails leaves no designed project and
    // disables the results commands.
    document_->ClearDesigned();
    messages_->Clear();
    DesignResult result;
    try {
        // Reads the form as typed; a field that does not convert throws into the catch below.
        const std::unique_ptr<Project> inputs = editor_->ProjectAsTyped();
        RunAsker asker(*asker_);
        DesignRequest request;
        request.inputs = inputs.get();
        request.runCase = runCase;
        // The questions of one-by-one placement are the dialogs'.
        request.asker = &asker;
        request.timeStamp = TimeStamp();
        result = DesignProject(request);
        // Warnings are listed even for a design that ends in an error, as long as a project came
        // back to tie them to.
        if (result.project) messages_->ShowWarnings(result.warnings, *result.project);
        if (result.error) ReportError(*result.error);
    } catch (const std::exception& e) {
        const QString first = QString::fromStdString(e.what()).section('\n', 0, 0);
        statusBar()->showMessage("Run ended: " + first, kRunMessageMs);
        summaryLabel_->setText("Run ended: " + first);
        // The status and summary show the first line of the message, then the exception goes on to
        // Guard, which shows the whole message in a box.
        throw;
    }
    if (result.aborted) {  // the user stopped the run: no report
        statusBar()->showMessage("Run aborted", kRunMessageMs);
        summaryLabel_->setText("Run aborted");
        return;
    }
    // The report, the tab switch and both summaries come before SetDesigned, because the move
    // hands result over to the document.
    editor_->SetOutputText(ReportText(result.reportLines));
    editor_->ShowOutputTab();
    statusBar()->showMessage(RunSummary(*result.project), kRunMessageMs);
    summaryLabel_->setText(DesignSummary(*result.project, result.warnings.size()));
    document_->SetDesigned(std::move(result));
}

// ---------------------------------------------------------------- live design

void MainWindow::ReadLiveDesignSetting() {
    const QSettings state(WindowStatePath(), QSettings::IniFormat);
    // Signals are blocked so reading the setting does not write it back through SetLiveDesign or
    // start a design during construction.
    const QSignalBlocker quiet(liveDesignAction_);
    liveDesignAction_->setChecked(state.value("liveDesign", false).toBool());
}

bool MainWindow::LiveDesignOn() const { return liveDesignAction_->isChecked(); }

void MainWindow::SetLiveDesign(bool on) {
    // Called with a value that differs from the action's state, it only checks the action; the
    // toggled signal calls this again with matching state, which then saves and acts.
    if (liveDesignAction_->isChecked() != on) {
        liveDesignAction_->setChecked(on);  // comes back here through toggled
        return;
    }
    QSettings state(WindowStatePath(), QSettings::IniFormat);
    state.setValue("liveDesign", on);
    // Written at once, so the switch survives even if the program is not closed normally.
    state.sync();
    if (on) {
        // Turning it on designs the current form after the usual delay.
        liveTimer_->start();
    } else {
        live_->Supersede();
        liveTimer_->stop();
    }
}

void MainWindow::onInputChanged() {
    if (!LiveDesignOn()) return;
    // A newer change: a design under way is not shown.
    live_->Supersede();
    liveTimer_->start();
}

void MainWindow::StartLiveDesign() {
    // Stopped first because this is also reachable directly; a pending timeout would otherwise
    // start a second design.
    liveTimer_->stop();
    if (!LiveDesignOn()) return;
    std::unique_ptr<Project> inputs;
    try {
        // A form that does not convert gives an exception, shown as the live failure instead of an
        // error box.
        inputs = editor_->ReadFormQuietly();
    } catch (const std::exception& e) {
        live_->Supersede();
        ShowLiveFailure(QString::fromStdString(e.what()));
        return;
    }
    if (inputs->LocationMethod == kLocationOneByOne) {
        // Its questions need the dialogs: the Run commands place them.
        live_->Supersede();
        summaryLabel_->setText(kLiveOneByOne);
        emit liveDesignShown();
        return;
    }
    // The run kind is the one of the last Run command, so live design follows the case the user
    // last ran.
    live_->Start(std::move(inputs), lastRunCase_, TimeStamp());
}

void MainWindow::ApplyLiveDesign(DesignResult&& result) {
    // A design with no project, or one that stopped on an unanswered question, counts as failed;
    // the message falls back to kUnansweredQuestion when the result carries no error.
    if (!result.Succeeded() || !result.project) {
        ShowLiveFailure(QString::fromStdString(result.error.value_or(kUnansweredQuestion)));
        if (result.project) messages_->ShowWarnings(result.warnings, *result.project);
        return;
    }
    // The summary is on screen first; the plot follows in an event of its
    // own, so that no single step keeps the window busy for long.
    summaryLabel_->setText(DesignSummary(*result.project, result.warnings.size()));
    // Painted at once so the new summary is visible before the report and plot work that follows.
    if (summaryLabel_->isVisible()) summaryLabel_->repaint();
    messages_->ShowWarnings(result.warnings, *result.project);
    // The text is built before SetDesigned, because the result is moved into the document by that
    // call.
    const QString text = ReportText(result.reportLines);
    document_->SetDesigned(std::move(result));
    ShowReportText(text);
    ++plotRedraws_;
    // The redraw waits for its own event; each design raises plotRedraws_, so if designs 5 and 6
    // arrive before the first event runs, the event for 5 sees 6 and skips, and only one redraw
    // happens.
    QTimer::singleShot(0, this, [this, redraw = plotRedraws_] {
        if (redraw == plotRedraws_) RedrawResultsPlot();  // a later design redraws it itself
    });
    emit liveDesignShown();
}

void MainWindow::ShowLiveFailure(const QString& message) {
    // Raising the counter makes a redraw event already queued find a different number and skip, as
    // there is no design to draw.
    ++plotRedraws_;  // a redraw still to come has nothing to draw
    document_->ClearDesigned();
    messages_->Clear();
    summaryLabel_->setText(message.section('\n', 0, 0));
    // The whole message goes to the Output text; the summary label above shows its first line
    // only.
    ShowReportText(message + '\n');
    // Nothing stale stays on screen: an open results plot empties until the
    // next design, which draws it in the view it had.
    if (plotWindow_ && (plotKind_ == kPlotProfile || plotKind_ == kPlotSpread) && !plotEmptied_) {
        emptiedMapping_ = plotWindow_->Panel()->Mapping();
        plotEmptied_ = true;
        plotWindow_->Panel()->Clear();
    }
    emit liveDesignShown();
}

void MainWindow::ShowReportText(const QString& text) {
    // Writing a large text to a hidden view is put off; the newest text replaces any earlier one
    // still waiting.
    if (editor_->currentWidget() != editor_->outputView()) {
        pendingOutput_ = text;
        outputPending_ = true;
        return;
    }
    outputPending_ = false;
    pendingOutput_.clear();
    QPlainTextEdit* view = editor_->outputView();
    // Scroll positions are kept across the new text, so a live update does not jump the Output tab
    // back to its top.
    const int top = view->verticalScrollBar()->value(), left = view->horizontalScrollBar()->value();
    editor_->SetOutputText(text);
    view->verticalScrollBar()->setValue(top);
    view->horizontalScrollBar()->setValue(left);
}

void MainWindow::onTabChanged() {
    if (!outputPending_ || editor_->currentWidget() != editor_->outputView()) return;
    // Moved into a local first: ShowReportText clears pendingOutput_, which would empty the text
    // it is given if it were passed by reference.
    const QString text = std::move(pendingOutput_);
    ShowReportText(text);
}

void MainWindow::RedrawResultsPlot() {
    const Project* designed = document_->Designed();
    // Only the profile and spread plots follow live designs; an input or curve-fitting plot sets
    // plotKind_ to something else and is left alone.
    if (!designed || !plotWindow_ || (plotKind_ != kPlotProfile && plotKind_ != kPlotSpread)) return;
    // A closed plot window is drawn again by the next plot command.
    if (!plotWindow_->isVisible()) return;
    GraphicPanel* panel = plotWindow_->Panel();
    // After a failure emptied the plot, the view saved then is used, since the empty panel's own
    // mapping would not fit the drawing.
    const ViewTransform view = plotEmptied_ ? emptiedMapping_ : panel->Mapping();
    plotEmptied_ = false;
    // PreparePlot works on the project it is given, so a copy keeps the document's designed
    // project as the run left it.
    auto plotted = std::make_unique<Project>(*designed);
    try {
        PlotSettings settings;
        PreparePlot(*plotted, plotKind_, settings);
        panel->Clear();
        FinishPlot(*plotted, plotHScale_, plotVScale_, settings, panel->Drawing());
        panel->SetYDivisor(settings.YDivisor);
        plotUnitFactor_ = settings.UnitFactor;
        // The earlier view is set back after drawing, so the user's zoom and pan stay across live
        // designs instead of fitting everything again.
        panel->SetMapping(view);
    } catch (const std::exception& e) {
        // A plot that cannot be drawn stays empty; the report still shows.
        panel->Clear();
        statusBar()->showMessage("Plot: " + QString::fromStdString(e.what()), kRunMessageMs);
    }
}

void MainWindow::ShowStationInPlot(double station) {
    // Only a visible profile plot with a drawing can be centred; spread plots and emptied plots
    // ignore clicks in the Messages panel.
    if (!plotWindow_ || !plotWindow_->isVisible() || plotKind_ != kPlotProfile || plotEmptied_) return;
    // plotUnitFactor_ converts the station from the project's units to the plot's, as remembered
    // from the last drawing.
    plotWindow_->Panel()->CentreOnX(station * plotUnitFactor_);
    plotWindow_->raise();
}

void MainWindow::onRunPavement() {
    Guard([this] { RunProject(kRunPavement); });
}

void MainWindow::onRunFlatBridge() {
    Guard([this] { RunProject(kRunFlatBridge); });
}

// ---------------------------------------------------------------- utility

void MainWindow::BuildUtilityMenu() {
    utilityMenu_ = menuBar()->addMenu("&Utility");
    utilityMenu_->setObjectName("utilityMenu");
    profileGradeAction_ = utilityMenu_->addAction("Profile Grade", this, &MainWindow::onProfileGrade);
    profileGradeAction_->setObjectName("profileGradeAction");
    drainageAreaAction_ = utilityMenu_->addAction("Drainage Area", this, &MainWindow::onDrainageArea);
    drainageAreaAction_->setObjectName("drainageAreaAction");
    // The stand-alone calculators, each in English or metric units.
    const auto addUnits = [this](const QString& caption, const QString& name, void (MainWindow::*open)(int)) {
        QMenu* menu = utilityMenu_->addMenu(caption);
        menu->setObjectName(name + "Menu");
        menu->addAction("English Units", this, [this, open] { (this->*open)(kEnglish); })
            ->setObjectName(name + "EnglishAction");
        menu->addAction("Metric SI Units", this, [this, open] { (this->*open)(kMetric); })
            ->setObjectName(name + "MetricAction");
    };
    addUnits("Spread", "spread", &MainWindow::onSpreadCalculator);
    addUnits("Inlet Capacity", "inletCapacity", &MainWindow::onInletCalculator);
    addUnits("Flat Bridge", "flatBridge", &MainWindow::onFlatBridgeCalculator);
    curveFittingAction_ = utilityMenu_->addAction("Curve Fitting", this, &MainWindow::onCurveFitting);
    curveFittingAction_->setObjectName("curveFittingAction");
}

// Modeless: the main window stays usable beside it.
void MainWindow::ShowCalculator(CalculatorWindow* window) {
    // UniqueConnection keeps a calculator shown many times from opening its help page once per
    // show.
    connect(window, &CalculatorWindow::helpRequested, this, &MainWindow::onCalculatorHelp, Qt::UniqueConnection);
    window->show();
    window->raise();
    window->activateWindow();
}

void MainWindow::onCalculatorHelp(const QString& page) { OpenHelp(page); }

void MainWindow::onProfileGrade() {
    // Without a named project the Open dialog is offered; the second check stops if the user
    // cancelled it.
    if (document_->IsUnnamed()) onOpen();
    if (document_->IsUnnamed()) return;
    Guard([this] {
        // Opens only when the form converts.
        const std::unique_ptr<Project> p = editor_->ProjectForRun();
        if (!profileGradeCalculator_)
            profileGradeCalculator_ = new ProfileGradeCalculator([this] { return editor_->ProjectForRun(); }, this);
        profileGradeCalculator_->ShowUnitsOf(p->UnitOption);
        ShowCalculator(profileGradeCalculator_);
    });
}

void MainWindow::onDrainageArea() {
    if (document_->IsUnnamed()) onOpen();
    if (document_->IsUnnamed()) return;
    if (!drainageCalculator_)
        drainageCalculator_ = new DrainageCalculator([this] { return editor_->ProjectForRun(); }, this);
    // Unlike profile grade, the form is not converted here; the calculator is only given the unit
    // option of the typed project.
    drainageCalculator_->ShowUnitsOf(document_->Typed().UnitOption);
    ShowCalculator(drainageCalculator_);
}

void MainWindow::onSpreadCalculator(int system) {
    if (!spreadCalculator_) spreadCalculator_ = new SpreadCalculator(this);
    // One window per calculator is reused; choosing the other units switches it.
    spreadCalculator_->SetUnitSystem(system);
    ShowCalculator(spreadCalculator_);
}

void MainWindow::onInletCalculator(int system) {
    if (!inletCalculator_) inletCalculator_ = new InletCalculator(this);
    inletCalculator_->SetUnitSystem(system);
    ShowCalculator(inletCalculator_);
}

void MainWindow::onFlatBridgeCalculator(int system) {
    if (!flatBridgeCalculator_) flatBridgeCalculator_ = new FlatBridgeCalculator(this);
    flatBridgeCalculator_->SetUnitSystem(system);
    ShowCalculator(flatBridgeCalculator_);
}

void MainWindow::onCurveFitting() {
    if (!curveFitCalculator_) {
        curveFitCalculator_ = new CurveFitCalculator([this] { return editor_->ProjectForRun(); }, this);
        // The curve-fitting window draws through the main window's plot window and scale dialog.
        curveFitCalculator_->SetDrawingHandler(
            [this](const Project& p, const std::vector<CurveRow>& rows) { PlotCurveFit(p, rows); });
    }
    curveFitCalculator_->ShowUnitsOf(document_->Typed().UnitOption);
    ShowCalculator(curveFitCalculator_);
}

// ---------------------------------------------------------------- printing

std::string MainWindow::TimeStamp() const { return fixedTimeStamp_.empty() ? CurrentTimeStamp() : fixedTimeStamp_; }

void MainWindow::SetTimeStamp(const std::string& stamp) {
    fixedTimeStamp_ = stamp;
    // An existing plot window is told too; one created later receives the stamp in
    // EnsurePlotWindow.
    if (plotWindow_) plotWindow_->SetTimeStamp(stamp);
}

// The printer is looked for on the first print command, not at start-up:
// asking the print system can take a while.
PrinterSetup& MainWindow::Printer() {
    if (!printer_) printer_ = std::make_unique<PrinterSetup>();
    return *printer_;
}

PreviewWindow* MainWindow::EnsurePreview() {
    if (!preview_) {
        preview_ = new PreviewWindow(Printer(), this);
        // The preview is created once and reused by the report and the plot window.
        connect(preview_, &PreviewWindow::helpRequested, this, &MainWindow::OpenHelp);
    }
    return preview_;
}

PlotWindow* MainWindow::EnsurePlotWindow() {
    if (!plotWindow_) {
        plotWindow_ = new PlotWindow(this);
        // The plot window gets a function rather than the preview itself, so the preview is only
        // created when the plot is first printed.
        plotWindow_->SetPrinting(&Printer(), [this] { return EnsurePreview(); });
        plotWindow_->SetTimeStamp(fixedTimeStamp_);
        connect(plotWindow_, &PlotWindow::helpRequested, this, &MainWindow::OpenHelp);
    }
    return plotWindow_;
}

void MainWindow::PrintResults() {
    if (!document_->Designed()) ReportError(kNotDesignMessage);
    // The designed document's report, as the Output tab shows it.
    std::vector<std::string> lines;
    // Built through ReportText so the printout matches the Output tab, including the display
    // conversion of old descriptions.
    for (const QString& line : ReportText(document_->ReportLines()).split('\n')) lines.push_back(FromQ(line));
    // The last line's line end leaves an empty piece that is no line.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    const std::string date = TimeStamp();
    constexpr double kTwoLineHeights = -1;  // the left margin
    // The report is printed upright.
    PrinterSetup& printer = Printer();
    // Set on each print because the plot window's printing may have turned the shared printer to
    // landscape.
    printer.SetLandscape(false);
    std::vector<std::unique_ptr<TlmfImage>> recorded = BuildTextPages(
        lines, FromQ(document_->FileName()), kTwoLineHeights, date, printer.Page(), PrintTextMetrics());
    std::vector<PreviewPage> pages;
    // Each recorded page is paired with the paper turned upright, matching the orientation set
    // above.
    for (auto& p : recorded) pages.push_back({std::move(p), OrientedPaper(printer.Paper(), false)});
    EnsurePreview()->ShowPages(std::move(pages), document_->FileName());
}

void MainWindow::onPrintResults() {
    Guard([this] { PrintResults(); });
}

// ---------------------------------------------------------------- plots

bool MainWindow::PlotProject(int kind) {
    // Only the input plot can offer Open; the results plots need a design and so a named project
    // already.
    if (kind == kPlotInput && document_->IsUnnamed()) {
        onOpen();
        if (document_->IsUnnamed()) return false;
    }
    // The form is read as for a run: a field that does not convert stops here.
    std::unique_ptr<Project> plotted = editor_->ProjectForRun();
    if (kind != kPlotInput) {
        // The results plots draw a copy of the designed project: the report
        // and the results stay as the run left them.
        const Project* designed = document_->Designed();
        if (!designed) ReportError(kNotDesignMessage);
        plotted = std::make_unique<Project>(*designed);
    }
    EnsurePlotWindow();
    if (!scaleDialog_) scaleDialog_ = new ScaleDialog(this);
    GraphicPanel* panel = plotWindow_->Panel();
    panel->Clear();
    // No kind is set until the drawing is complete: while the scale dialog is open, or after it is
    // cancelled, live redraws and station clicks leave the panel alone.
    plotKind_ = -1;
    plotEmptied_ = false;
    scaleDialog_->ClearHorizontal();

    PlotSettings settings;
    PreparePlot(*plotted, kind, settings);
    // The scale dialog follows the plot's unit system, so the scales are typed in metres for a
    // metric plot.
    scaleDialog_->SetMetres(settings.PlotUnitIndex == kPlotMetric);
    if (scaleDialog_->HorizontalIsEmpty()) {
        const PlotScales defaults =
            DefaultPlotScales(settings, plotWindow_->width(), plotWindow_->height(), plotWindow_->logicalDpiX());
        scaleDialog_->SetDefaults(defaults.H, defaults.V);
    }
    // Cancelling the scales leaves the cleared, empty panel and the window as it was.
    if (scaleDialog_->exec() != QDialog::Accepted) {
        plotted->RunError = 1;
        return false;
    }
    FinishPlot(*plotted, scaleDialog_->HorizontalScale(), scaleDialog_->VerticalScale(), settings, panel->Drawing());
    panel->SetYDivisor(settings.YDivisor);
    plotKind_ = kind;
    // The scales are kept so RedrawResultsPlot can draw later live designs at the same scale
    // without asking again.
    plotHScale_ = scaleDialog_->HorizontalScale();
    plotVScale_ = scaleDialog_->VerticalScale();
    plotUnitFactor_ = settings.UnitFactor;
    plotEmptied_ = false;
    plotWindow_->SetPlotSource(document_->FileName(), settings.PlotUnitIndex == kPlotMetric);
    plotWindow_->show();
    plotWindow_->raise();
    plotWindow_->activateWindow();
    // A new plot starts fully in view; live redraws keep the user's view instead.
    panel->FitAll();
    return true;
}

// The curve-fitting window's vertical curves (rows in the project's input
// units) over the project's profile points, in the plot window.
bool MainWindow::PlotCurveFit(const Project& p, const std::vector<CurveRow>& rows) {
    // Rows in metric projects are divided by kLengthFactor before building the curve; in other
    // units they pass unchanged.
    const double toFeet = p.UnitOption == kUnitsMetric ? kLengthFactor : 1.0;
    std::vector<double> stations, elevations, lengths;
    for (const CurveRow& row : rows) {
        stations.push_back(row.Station / toFeet);
        elevations.push_back(row.Elevation / toFeet);
        lengths.push_back(row.Length / toFeet);
    }
    const TVCurve curve(static_cast<int>(rows.size()), stations, elevations, lengths);
    EnsurePlotWindow();
    if (!scaleDialog_) scaleDialog_ = new ScaleDialog(this);
    GraphicPanel* panel = plotWindow_->Panel();
    panel->Clear();
    // plotKind_ stays -1 after drawing, so live designs never redraw over a curve-fitting plot.
    plotKind_ = -1;
    plotEmptied_ = false;
    scaleDialog_->ClearHorizontal();
    PlotSettings settings;
    PrepareCurveFitPlot(p, curve, settings);
    scaleDialog_->SetMetres(settings.PlotUnitIndex == kPlotMetric);
    // Unlike PlotProject, the defaults are set every time, as each set of curves has its own
    // extent.
    const PlotScales defaults =
        DefaultPlotScales(settings, plotWindow_->width(), plotWindow_->height(), plotWindow_->logicalDpiX());
    scaleDialog_->SetDefaults(defaults.H, defaults.V);
    if (scaleDialog_->exec() != QDialog::Accepted) return false;
    FinishCurveFitPlot(p, curve, scaleDialog_->HorizontalScale(), scaleDialog_->VerticalScale(), settings,
                       panel->Drawing());
    panel->SetYDivisor(settings.YDivisor);
    plotWindow_->SetPlotSource(document_->FileName(), settings.PlotUnitIndex == kPlotMetric);
    plotWindow_->show();
    plotWindow_->raise();
    plotWindow_->activateWindow();
    panel->FitAll();
    return true;
}

void MainWindow::onPlotInput() {
    Guard([this] { PlotProject(kPlotInput); });
}

void MainWindow::onPlotProfile() {
    Guard([this] { PlotProject(kPlotProfile); });
}

void MainWindow::onPlotSpread() {
    Guard([this] { PlotProject(kPlotSpread); });
}

// ---------------------------------------------------------------- help

// One help window, found beside the program or in its installed data
// folder; it stays open beside the main window.
void MainWindow::OpenHelp(const QString& page) {
    // A window that found no pages looks again: they may have been restored.
    if (help_ && help_->helpFolder().isEmpty()) {
        // The window is recreated so it searches for its pages again; a window that found them is
        // reused.
        delete help_;
        help_ = nullptr;
    }
    // An empty folder argument lets the help window look for its pages itself.
    if (!help_) help_ = new HelpWindow(QString(), this);
    help_->showPage(page);
}

void MainWindow::onHowToUseHelp() { OpenHelp(kHelpHowToPage); }

void MainWindow::onHelpContents() { OpenHelp(kHelpContentsPage); }

// F1: the page of the focused control, of the current column on a grid.
void MainWindow::onHelpKey() { OpenHelp(HelpPageForWidget(QApplication::focusWidget(), document_->Typed())); }

void MainWindow::onAbout() {
    if (!about_) about_ = new AboutDialog(false, this);
    about_->CentreOnScreen();
    about_->exec();
}

// ---------------------------------------------------------------- window events

QString MainWindow::WindowStatePath() const {
    // The settings file lives in the history file's folder, so tests that move the history move it
    // too.
    return QFileInfo(historyPath_).dir().filePath(kWindowStateFile);
}

void MainWindow::SaveWindowState() {
    QSettings state(WindowStatePath(), QSettings::IniFormat);
    state.setValue("geometry", saveGeometry());
    // The tab is stored by object name, which stays stable when tabs are shown or hidden.
    state.setValue("tab", editor_->currentWidget() ? editor_->currentWidget()->objectName() : QString());
    state.sync();
}

void MainWindow::RestoreWindowState() {
    const QSettings state(WindowStatePath(), QSettings::IniFormat);
    const QByteArray geometry = state.value("geometry").toByteArray();
    // Nothing stored, for example on the first start, keeps the size set in the constructor.
    if (!geometry.isEmpty()) restoreGeometry(geometry);
    const QString tab = state.value("tab").toString();
    if (tab.isEmpty()) return;
    // A tab the project hides stays hidden.
    for (int i = 0; i < editor_->count(); ++i)
        if (editor_->widget(i)->objectName() == tab && editor_->isTabVisible(i)) editor_->setCurrentIndex(i);
}

void MainWindow::showEvent(QShowEvent* event) {
    // Restored on the first show only: the geometry is applied to a window about to appear, and
    // later shows after minimising keep the user's layout.
    if (!windowStateRestored_) {
        windowStateRestored_ = true;
        RestoreWindowState();
        // The Messages panel starts low: a few lines below the tabs.
        resizeDocks({messages_}, {messages_->PreferredHeight()}, Qt::Vertical);
    }
    QMainWindow::showEvent(event);
    // The splash timer starts once, on the first show, so the splash stays kSplashMs after the
    // window appears rather than after construction.
    if (splash_ && !splashTimerStarted_) {
        splashTimerStarted_ = true;
        QTimer::singleShot(kSplashMs, this, [this] {
            delete splash_;
            splash_ = nullptr;
        });
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A cancelled save question keeps the window open.
    if (!MaybeSaveChanges()) {
        event->ignore();
        return;
    }
    PushCurrentToHistory();
    // A failed history write only warns; the window still closes.
    if (!history_.SaveHistory(historyPath_)) ShowMessage(this, MessageKind::Warning, kHistorySaveFailed);
    // Saved after the history, because the window-state file is placed in the history file's
    // folder.
    SaveWindowState();
    // The current name is now on the list: a second close must not push it again.
    document_->SetFileName(kNoName);
    // With the name reset and the mark cleared, a second close event finds nothing to ask about
    // and nothing new to push.
    document_->SetModified(false);
    event->accept();
}

}  // namespace vorla
