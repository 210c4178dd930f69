// The project editor: the ten tabs whose edits, option buttons and grids are
// the editing surface of the typed project, and the Output tab that shows
// the report of the last run.
#pragma once

#include <QString>
#include <QTabWidget>
#include <array>
#include <memory>
#include <span>

#include "model/Project.h"
#include "ui/FormFields.h"
#include "ui/FormState.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidgetItem;
class QUndoStack;

namespace vorla {

class ProjectDocument;
class ProjectGrid;
struct ImportedProfile;

class ProjectEditor : public QTabWidget {
    Q_OBJECT
public:
    explicit ProjectEditor(ProjectDocument& document, QWidget* parent = nullptr);
    ~ProjectEditor() override;

    // Reads every control into the typed project; with convert, metric input
    // is then taken to English units (Save reads without). Raises
    // "Input error: <field>" on a value that does not convert; nothing after
    // that field is read.
    void FormToModel(bool convert);
    // Writes the typed project into the controls.
    void ModelToForm();
    // The unit option the form shows.
    int UnitOptionShown() const;
    // Puts an imported profile on the form and into the typed project: the
    // profile method "PI points and curve length", the count of PIs and the
    // profile grid, then shows the Profile tab. Every other input stays as
    // typed.
    void ShowImportedProfile(const ImportedProfile& profile);
    // Shows and hides tabs, controls and grid columns for the option codes.
    void UpDateForm();
    // The typed project as a run needs it: read from the form, then a copy in
    // English units. The typed project keeps the values as entered.
    std::unique_ptr<Project> ProjectForRun();
    // The typed project as read from the form, in the units entered (what
    // the design service takes).
    std::unique_ptr<Project> ProjectAsTyped();
    // The form read into a copy of the typed project with no trace on
    // screen: an open cell editor stays open and uncommitted, and a value
    // that does not convert raises its "Input error: " without selecting
    // its control or changing the tab. The typed project is left as it is.
    std::unique_ptr<Project> ReadFormQuietly();

    // New: empties every edit, grid and the output; the option buttons keep
    // their state.
    void ClearForm();
    void ShowProjectTab();

    void SetOutputText(const QString& text);
    void ClearOutput();
    QString OutputText() const;
    void ShowOutputTab();

    // Takes the text of an open cell editor into its cell.
    void CommitGridEdits();

    // What every edit and grid holds, as typed, and putting it back (the row
    // counts of the grids with it).
    FormState FormValues() const;
    void SetFormValues(const FormState& form);

    QLineEdit* edit(FormControl control) const;
    QCheckBox* check(FormControl control) const;
    ProjectGrid* grid(FormControl control) const;
    ProjectGrid* profileGrid() const { return grid(FormControl::ProfileGrid); }
    ProjectGrid* superGrid() const { return grid(FormControl::SuperGrid); }
    ProjectGrid* drainageGrid() const { return grid(FormControl::DrainageGrid); }
    ProjectGrid* tcGrid() const { return grid(FormControl::TcGrid); }
    ProjectGrid* inletTypeGrid() const { return grid(FormControl::InletTypeGrid); }
    ProjectGrid* inletGrid() const { return grid(FormControl::InletGrid); }
    QPlainTextEdit* outputView() const { return outputView_; }

    // The row buttons of a grid's tab. Rows 1..count of a grid are the
    // project: a command on a counted row (or Add on a grid that shows
    // exactly count rows) moves the count edit by one. The Drainage Area and
    // Tc grids are one list of divisions and move together.
    enum class RowCommand { Insert, Delete, Add };
    void RunRowCommand(FormControl grid, RowCommand command);

    // Undo and redo. A step holds the whole form before and after one edit
    // (a field's typing, a cell, a choice, a row command, Update Form, an
    // import, a unit conversion) with the tab and the control it was made in.
    struct EditorState {
        std::string description;
        std::array<int, 7> buttons{};  // the checked code of each option group (-1: none)
        std::array<int, 7> shown{};    // the option codes the form was last updated for
        FormState form;
        bool operator==(const EditorState&) const = default;
    };
    struct StepPlace {
        int tab = -1;
        QString control;  // object name of the edit, button or grid
        int row = -1, col = -1;
    };
    QUndoStack* undoStack() const { return undoStack_; }
    EditorState CaptureState() const;
    // Puts a step's form back; adds no step.
    void RestoreStep(const EditorState& state, const StepPlace& place);
    // Takes what is being typed in a field or a cell as its own step.
    void CommitPendingEdits();
    // A field holds typing that is not a step yet.
    bool HasPendingTyping() const { return pendingEdit_ != nullptr; }
    // Forgets every step: undo starts from the form as it is now.
    void ResetUndo();
    void Undo();
    void Redo();

public slots:
    void onUpdateForm();            // "&Update Form"
    void onInletPicked(int index);  // "Pick Inlet ID:"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The long hint of the control or grid column under the mouse.
    void hintChanged(const QString& text);
    // The user changed an input (typing, an option button, a row command), or
    // a step was undone or redone.
    void edited();

private:
    QWidget* BuildProjectTab();
    QWidget* BuildOptionsTab();
    QWidget* BuildRoadwayTab();
    QWidget* BuildGridTab(ProjectGrid* grid, bool capitalRow, QWidget* extra = nullptr);
    QWidget* BuildInletInfoTab();
    QWidget* BuildCloggingGroup(QWidget* parent);
    QWidget* BuildOptionGroup(std::size_t group, QWidget* parent);
    // The edits of a place on the tabs, in the order of the table.
    void AddEditRows(QFormLayout* form, FormPlace place, QWidget* parent);
    void AddEditRow(QFormLayout* form, const InputControl& row, QWidget* parent);
    void ConnectStep(QWidget* control, const InputControl& row);
    void BuildHeadings();
    void SetInputTips();
    void ResetRowCounts();

    void ReadOptions(Project& p, bool optionsTabOnly) const;
    void SetOptionButtons(const Project& p);
    void FormToModel(Project& p, bool convert);
    void ReadGrid(const FormList& list, std::span<const FormField> columns, Project& p);
    double ReadValue(const FormField& field, const QString& text, int row);
    // Selects and focuses the control (the cell of a grid) that failed.
    void ShowFailedControl(const FormField& field, int row);
    void SyncTcStations();
    void ShowPlainStation(FormControl control, QTableWidgetItem* item);
    void WriteGrid(const FormList& list, std::span<const FormField> columns, const Project& p);

    void onTabChanged();
    void onTabEntered(QWidget* tab);
    void SetRowsFromCount(ProjectGrid* grid, FormControl countEdit);
    void ShowColumnHint(ProjectGrid* grid, int col);
    // The unit beside every edit and in every grid heading, for the options of p.
    void ShowUnits(const Project& p);
    // A change of the unit option between English and metric input, on a
    // form that holds values with units, asks whether to convert them.
    void onUnitOptionChanged(int unitOption);
    enum class UnitConversionAnswer { Convert, KeepNumbers, Cancel };
    UnitConversionAnswer AskUnitConversion(bool toMetric);
    void ClearEdits();
    // A check box's value as the form holds it ("0", "1", or what a file gave)
    // and putting one back: the box shows checked for any value but 0.
    QString CheckValue(FormControl control) const;
    void SetCheckValue(FormControl control, const QString& value);
    // Forgets the unrounded values behind converted texts.
    void ClearExactValues();

    // Pushes a step from the last state to the form as it is now, unless
    // nothing changed; `where` is the control the step was made in.
    void CommitStep(const QString& text, QWidget* where, int row = -1, int col = -1);
    QString CaptionOf(QWidget* control) const;
    StepPlace PlaceOf(QWidget* where, int row, int col) const;

    ProjectDocument& document_;
    QUndoStack* undoStack_ = nullptr;
    std::unique_ptr<EditorState> current_;   // the form as the last step left it
    QLineEdit* pendingEdit_ = nullptr;       // a field typed in since its last step
    bool restoring_ = false;
    bool amendingStep_ = false;              // a change that completes the step just pushed
    std::array<int, 7> shownOptions_{};
    QWidget* updateFormButton_ = nullptr;

    std::array<QWidget*, kFormControlCount> controls_{};
    std::array<QLabel*, kFormControlCount> labels_{};
    std::array<QLabel*, kFormControlCount> units_{};  // the unit beside each edit
    std::array<QButtonGroup*, 7> optionGroups_{};  // by the table of option groups
    QButtonGroup* unitGroup_ = nullptr;
    int unitOption_ = 0;               // the unit option the typed values are in
    bool settingUnitOption_ = false;   // the program sets the unit buttons: nothing to convert

    QWidget* projectTab_ = nullptr;
    QWidget* optionsTab_ = nullptr;
    QWidget* roadwayTab_ = nullptr;
    QWidget* profileTab_ = nullptr;
    QWidget* superElevationTab_ = nullptr;
    QWidget* drainageAreaTab_ = nullptr;
    QWidget* tcTab_ = nullptr;
    QWidget* inletTypeTab_ = nullptr;
    QWidget* inletInfoTab_ = nullptr;
    QWidget* lastTab_ = nullptr;
    bool inTabChange_ = false;
    bool quietRead_ = false;  // ReadFormQuietly: no commit of open editors, no failed control shown

    QLineEdit* projectEdit_ = nullptr;
    QGroupBox* idfGroup_ = nullptr;
    QComboBox* inletPicker_ = nullptr;
    QPlainTextEdit* outputView_ = nullptr;
};

}  // namespace vorla
