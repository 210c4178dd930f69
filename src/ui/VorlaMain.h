// The main window: the project tabs are the editing surface of the one
// project record; the menus open, save and run it.
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/Project.h"
#include "ui/History.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QUrl;

namespace vorla {

class ProjectGrid;
class QtAsker;
class TAboutForm;

// "Input error: " + the name of field 1..46 of FormToModel.
std::string InputErrorMessage(int field);

// The page a help keyword names ("HTML/MH3017.html"), under the folder
// "help" of the program folder when it has one, else of the working folder.
QUrl HelpUrl(const QString& keyword, const QString& programFolder);

class TVORLAMainForm : public QMainWindow {
    Q_OBJECT
public:
    // programFolder: the program's folder (file dialogs, history file);
    // empty: the folder of the running program.
    explicit TVORLAMainForm(const QString& programFolder = QString(), QWidget* parent = nullptr);
    ~TVORLAMainForm() override;

    // ---- the editing surface ----
    // Reads every control into the model; with convert, metric input is taken
    // to English units for a run. Raises "Input error: <field>" on a value
    // that does not convert; nothing after that field is read.
    void FormToModel(bool convert);
    void ModelToForm();
    void UpDateForm();

    // ---- commands without their file dialogs (they raise vorla::Error) ----
    void NewProject();
    void OpenProject(const QString& fileName);
    void SaveProject();  // to the current file; the current name must not be "NONAME"
    void SaveProjectAs(const QString& fileName);
    void RunProject(int runCase);  // the two Run commands
    void SaveResultsAsInputFile(const QString& fileName);
    void OpenHistoryItem(int k);  // recent file k, 1-based

    // ---- state ----
    Project& Model() { return *model_; }
    const QString& CurrentFileName() const { return currentFileName_; }
    const HistoryList& History() const { return history_; }
    QString OutputText() const;
    QtAsker& Asker() { return *asker_; }

    // Replaces the report's time stamp (reproducible reports).
    void SetTimeStamp(const std::string& stamp) { fixedTimeStamp_ = stamp; }
    // Where the history file is read and written.
    void SetHistoryPath(const QString& path);
    const QString& HistoryPath() const { return historyPath_; }
    // How help pages are opened (default: the desktop's browser).
    void SetUrlOpener(std::function<void(const QUrl&)> opener) { urlOpener_ = std::move(opener); }
    // The splash window, destroyed one second after the main window shows.
    void SetSplash(TAboutForm* splash) { splash_ = splash; }

    ProjectGrid* Grid(int n) const { return grids_.at(static_cast<std::size_t>(n - 1)); }
    QTabWidget* Tabs() const { return PageControl1; }

public slots:
    // Menu handlers.
    void New1Click();
    void Open1Click();
    void Save1Click();
    void Saveas1Click();
    void Saveas2Click();
    void Exit1Click();
    void PavementorBridgeAnalysis1Click();
    void FlatBridge1Click();
    void MenuItem1Click();
    void Contents1Click();
    void About1Click();
    void Button1Click();  // "&Update Form"
    void ComboBox1Change(int index);
    void HelpKeyPressed();  // F1

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildMenus();
    void BuildTabs();
    QWidget* BuildProjectTab();
    QWidget* BuildOptionsTab();
    QWidget* BuildRoadwayTab();
    QWidget* BuildGridTab(ProjectGrid* grid, bool capitalRow, QWidget* extra = nullptr);
    QWidget* BuildInletInfoTab();
    void BuildHeadings();
    void ResetRowCounts();

    // Runs a command; a raised error is shown in the error box.
    void Guard(const std::function<void()>& command);
    void ShowError(const QString& text);
    void OpenHelp(const QString& keyword);

    void ReadOptions();         // description and the seven option codes
    void ReadRainfallOptions();  // the two options of the "Options" tab
    void SetOptionButtons();
    void OnTabChanged();
    void TabEnter(QWidget* tab);
    void SetRowsFromCount(ProjectGrid* grid, QLineEdit* countEdit, int headingRows);
    void ShowColumnHint(ProjectGrid* grid, int col);
    void CommitGridEdits();
    void ClearEdits();
    void SetCaption();
    void ShowProjectTab();
    void SetProjectOpenState();  // after Open, a recent file, Save as
    void SetClosedState();       // start-up and New
    void RebuildHistoryMenu();
    void PushCurrentToHistory();
    QString DialogFolder() const;

    std::unique_ptr<Project> model_;
    std::unique_ptr<QtAsker> asker_;
    QString programFolder_;
    QString currentFileName_;
    QString historyPath_;
    HistoryList history_;
    std::string fixedTimeStamp_;
    std::function<void(const QUrl&)> urlOpener_;
    TAboutForm* splash_ = nullptr;
    TAboutForm* about_ = nullptr;
    bool splashTimerStarted_ = false;
    bool inTabChange_ = false;

    // Menus.
    QMenu* File1 = nullptr;
    QMenu* Run1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* New1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* Saveas1 = nullptr;
    QAction* Saveas2 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* historySeparator_ = nullptr;  // the separator that precedes "E&xit"
    std::vector<QAction*> historyItems_;    // recent files and their closing separator
    QAction* PavementorBridgeAnalysis1 = nullptr;
    QAction* FlatBridge1 = nullptr;

    // Tabs.
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;   // Project
    QWidget* TabSheet2 = nullptr;   // Options
    QWidget* TabSheet3 = nullptr;   // Roadway
    QWidget* TabSheet4 = nullptr;   // Profile
    QWidget* TabSheet5 = nullptr;   // Super EL
    QWidget* TabSheet6 = nullptr;   // Drainage Area
    QWidget* TabSheet10 = nullptr;  // Tc
    QWidget* TabSheet7 = nullptr;   // Inlet Type
    QWidget* TabSheet8 = nullptr;   // Inlet Info
    QWidget* TabSheet9 = nullptr;   // Output
    QWidget* lastTab_ = nullptr;

    // Controls.
    QLineEdit* ProjectEd = nullptr;
    std::array<QRadioButton*, 19> radio_{};  // RadioButton1..18, entry 0 unused
    std::array<QButtonGroup*, 7> groups_{};
    QLabel* RainLab = nullptr;
    QLineEdit* RainEd = nullptr;
    QLabel* nDrainLab = nullptr;
    QLineEdit* nPIEd = nullptr;
    QLineEdit* nDrainEd = nullptr;
    QLabel* nOGInletLab = nullptr;
    QLineEdit* nOGInletEd = nullptr;
    QLineEdit* nTypeEd = nullptr;
    QLineEdit* XSlopeEd = nullptr;
    QLineEdit* nEd = nullptr;
    QLineEdit* GXSlopeEd = nullptr;
    QLineEdit* GWEd = nullptr;
    QLineEdit* SpreadEd = nullptr;
    QLineEdit* InterceptEd = nullptr;
    QGroupBox* IdfGroup = nullptr;
    QLineEdit* K1Ed = nullptr;
    QLineEdit* K2Ed = nullptr;
    QLineEdit* K3Ed = nullptr;
    QLineEdit* SumpTypeEd = nullptr;
    QLabel* SumpQLab = nullptr;
    QLineEdit* SumpQEd = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    std::array<ProjectGrid*, 6> grids_{};  // StringGrid1..6
};

}  // namespace vorla
