// The main window: the menus and their commands (files, runs, help) around
// the project editor. The window shows one project document; a run designs
// a copy of it, and the results commands read that copy.
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "design/DesignService.h"
#include "graphics/Canvas.h"
#include "hydraulics/CurveFit.h"
#include "model/Project.h"
#include "ui/History.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace vorla {

class AboutDialog;
class CalculatorWindow;
class CurveFitCalculator;
class DrainageCalculator;
class FlatBridgeCalculator;
class InletCalculator;
class ProfileGradeCalculator;
class SpreadCalculator;
class HelpWindow;
class PlotWindow;
class PreviewWindow;
class PrinterSetup;
class ScaleDialog;
class ProjectDocument;
class ProjectEditor;
class QtAsker;
class LiveDesigner;
class MessagesPanel;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // programFolder: the program's folder (file dialogs, history file);
    // empty: the folder of the running program.
    explicit MainWindow(const QString& programFolder = QString(), QWidget* parent = nullptr);
    ~MainWindow() override;

    // ---- commands without their file dialogs (they raise vorla::Error) ----
    void NewProject();
    void OpenProject(const QString& fileName);
    void SaveProject();  // to the current file; the current name must not be "NONAME"
    void SaveProjectAs(const QString& fileName);
    void RunProject(int runCase);  // the two Run commands
    void SaveResultsAsInputFile(const QString& fileName);
    void OpenHistoryItem(int k);  // recent file k, 1-based
    // "Import Profile from LandXML…" without its file dialog: reads the file,
    // asks the import dialog, and on Import puts the profile on the form.
    void ImportLandXml(const QString& fileName);
    // Live design (Run › "Live Design", remembered beside the history file):
    // while on, each change of an input designs the form's project on a
    // worker thread after a pause in typing, with the last run kind chosen.
    bool LiveDesignOn() const;
    void SetLiveDesign(bool on);
    // The pause after the last change before a live design starts.
    static constexpr int kLiveDesignDelayMs = 300;
    // Starts the live design of the form now, as the pause's end does.
    void StartLiveDesign();
    LiveDesigner* Live() const { return live_.get(); }
    // The run kind of live designs: that of the last Run command.
    int LiveRunCase() const { return lastRunCase_; }
    // The summary of the last design at the right of the status bar, and
    // the "Messages" panel with the warnings of the last run.
    QLabel* SummaryLabel() const { return summaryLabel_; }
    MessagesPanel* Messages() const { return messages_; }
    // Shows a station (in the designed project's length units) in the
    // results profile plot, when that plot is open.
    void ShowStationInPlot(double station);
    // The designed document's report as a text file (".txt" added when the
    // name has no extension).
    void SaveReport(const QString& fileName);
    // "Print Results": the designed document's report on portrait pages of the printer's
    // paper, titled with the current file name, shown in the preview window.
    void PrintResults();
    // The Graphics commands: asks the plotting scales, then draws the plot
    // (kPlotInput from the form, kPlotProfile or kPlotSpread from the last
    // designed project) in the plot window and shows it. False when the
    // scale dialog was cancelled.
    bool PlotProject(int kind);
    // The curve-fitting window's "Show drawing": its curves (rows in the
    // project's input units) over the project's points in the plot window.
    bool PlotCurveFit(const Project& p, const std::vector<CurveRow>& rows);
    // Unsaved changes: asks Save, Discard or Cancel; true unless the user
    // cancelled (or the save failed or was cancelled).
    bool MaybeSaveChanges();

    // ---- state ----
    ProjectDocument& Document() { return *document_; }
    ProjectEditor* Editor() const { return editor_; }
    // The project as typed (the form's model).
    Project& Model();
    const QString& CurrentFileName() const;
    const HistoryList& History() const { return history_; }
    QString OutputText() const;
    QtAsker& Asker() { return *asker_; }

    // Replaces the report's time stamp (reproducible reports).
    // Replaces the report's time stamp and the date of printed pages
    // (reproducible reports and pages).
    void SetTimeStamp(const std::string& stamp);
    // The time stamp of a report or a printed page: the fixed one, or now.
    std::string TimeStamp() const;
    // Where the history file is read and written.
    void SetHistoryPath(const QString& path);
    const QString& HistoryPath() const { return historyPath_; }
    // The plot window and the scale dialog, created by the first plot
    // command (null before).
    PlotWindow* Plot() const { return plotWindow_; }
    ScaleDialog* Scales() const { return scaleDialog_; }
    // The printer of every print command (set up on first use), and the
    // preview window, created by the first print command (null before).
    PrinterSetup& Printer();
    PreviewWindow* Preview() const { return preview_; }
    // The help window, created by the first help command (null before).
    HelpWindow* Help() const { return help_; }
    // Shows a help page ("MH3017.html" or "HTML/MH3017.html") in the help
    // window: every help command and F1 end here.
    void OpenHelp(const QString& page);
    // The splash window, destroyed one second after the main window shows.
    void SetSplash(AboutDialog* splash) { splash_ = splash; }

public slots:
    // File menu.
    void onNew();
    void onOpen();
    void onSave();
    void onSaveAs();
    void onImportLandXml();
    void onSaveResultsAsInput();
    void onSaveReportAs();
    void onPrintResults();
    void onRecentFile(int k);
    void onExit();
    // Run menu.
    void onRunPavement();
    void onRunFlatBridge();
    // Graphics menu.
    void onPlotInput();
    void onPlotProfile();
    void onPlotSpread();
    // Help menu and F1.
    void onHowToUseHelp();
    void onHelpContents();
    void onAbout();
    void onHelpKey();

    // Utility menu: the calculators, each created on first use and kept.
    // system: 1 English, 2 metric.
    void onProfileGrade();
    void onDrainageArea();
    void onSpreadCalculator(int system);
    void onInletCalculator(int system);
    void onFlatBridgeCalculator(int system);
    void onCurveFitting();
    void onCalculatorHelp(const QString& page);  // F1 in a calculator

signals:
    // A live design's result (or its message) is on screen.
    void liveDesignShown();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildFileMenu();
    void BuildRunMenu();
    void BuildEditMenu();
    // The unsaved-changes mark: steps since the saved state, or typing not yet a step.
    void SyncModified();
    void BuildGraphicsMenu();
    void BuildHelpMenu();

    // Live design.
    void onInputChanged();
    void ApplyLiveDesign(DesignResult&& result);
    // A form that does not validate or a design that fails: no results, the
    // message in the summary and on the Output tab.
    void ShowLiveFailure(const QString& message);
    // The Output tab's text: set at once while the tab is shown (keeping its
    // scroll position), otherwise when it is next shown.
    void ShowReportText(const QString& text);
    void onTabChanged();
    // The open results plot drawn again from the designed project, in the
    // view it shows.
    void RedrawResultsPlot();
    void ReadLiveDesignSetting();

    // Runs a command; a raised error is shown in the error box.
    void Guard(const std::function<void()>& command);
    void ShowError(const QString& text);

    void SetCaption();
    void EnableProjectCommands(bool enabled);  // the Run menu: a project with a file name
    void EnableResultsCommands();              // commands that read the designed project
    void RebuildHistoryMenu();
    void PushCurrentToHistory();
    void PushToHistory(const QString& fileName);
    QString DialogFolder() const;
    // The window's size, position and tab, kept beside the history file.
    QString WindowStatePath() const;
    void SaveWindowState();
    void RestoreWindowState();

    std::unique_ptr<ProjectDocument> document_;
    std::unique_ptr<LiveDesigner> live_;
    QAction* liveDesignAction_ = nullptr;
    QTimer* liveTimer_ = nullptr;
    QLabel* summaryLabel_ = nullptr;
    MessagesPanel* messages_ = nullptr;
    int lastRunCase_ = kRunPavement;
    QString pendingOutput_;        // the Output tab's text while the tab is hidden
    bool outputPending_ = false;
    // The plot the plot window shows (kPlotInput, kPlotProfile, kPlotSpread;
    // -1 for none or the curve fit), its scales and its feet-to-plot factor.
    int plotKind_ = -1;
    double plotHScale_ = 0, plotVScale_ = 0, plotUnitFactor_ = 1;
    // The view of a results plot emptied by a failed live design.
    bool plotEmptied_ = false;
    int plotRedraws_ = 0;  // the live designs that asked for a plot redraw
    ViewTransform emptiedMapping_;
    ProjectEditor* editor_ = nullptr;
    std::unique_ptr<QtAsker> asker_;
    QString programFolder_;
    QString historyPath_;
    HistoryList history_;
    std::string fixedTimeStamp_;
    HelpWindow* help_ = nullptr;
    PlotWindow* plotWindow_ = nullptr;
    std::unique_ptr<PrinterSetup> printer_;
    PreviewWindow* preview_ = nullptr;
    PreviewWindow* EnsurePreview();
    PlotWindow* EnsurePlotWindow();
    ScaleDialog* scaleDialog_ = nullptr;
    AboutDialog* splash_ = nullptr;
    AboutDialog* about_ = nullptr;
    bool splashTimerStarted_ = false;
    bool windowStateRestored_ = false;
    QString shownHint_;  // the field hint the status bar shows

    QMenu* fileMenu_ = nullptr;
    QMenu* runMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* newAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* saveAsAction_ = nullptr;
    QAction* importLandXmlAction_ = nullptr;
    QAction* saveResultsAction_ = nullptr;
    QAction* saveReportAction_ = nullptr;
    QAction* printResultsAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* historySeparator_ = nullptr;  // the separator that precedes "E&xit"
    std::vector<QAction*> historyItems_;    // recent files and their closing separator
    QMenu* editMenu_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* runPavementAction_ = nullptr;
    QAction* runFlatBridgeAction_ = nullptr;

    // Utility menu.
    void BuildUtilityMenu();
    void ShowCalculator(CalculatorWindow* window);
    QMenu* utilityMenu_ = nullptr;
    QAction* profileGradeAction_ = nullptr;
    QAction* drainageAreaAction_ = nullptr;
    QAction* curveFittingAction_ = nullptr;
    SpreadCalculator* spreadCalculator_ = nullptr;
    InletCalculator* inletCalculator_ = nullptr;
    FlatBridgeCalculator* flatBridgeCalculator_ = nullptr;
    ProfileGradeCalculator* profileGradeCalculator_ = nullptr;
    DrainageCalculator* drainageCalculator_ = nullptr;
    CurveFitCalculator* curveFitCalculator_ = nullptr;
    QMenu* graphicsMenu_ = nullptr;
    QAction* plotInputAction_ = nullptr;
    QAction* plotProfileAction_ = nullptr;
    QAction* plotSpreadAction_ = nullptr;
};

}  // namespace vorla
