/*
 * Builds the tabbed input form for the typed project and moves values between it and a Project
 * through the FormFields table: FormToModel reads the form and ModelToForm writes it. Each row of
 * InputControls becomes a line edit, check box or grid kept in controls_, labels_ and units_, all
 * indexed by FormControl value; the option groups become QButtonGroups. Leaving the Project or
 * Options tab reads the buttons back into the typed project, and UpDateForm then shows or hides
 * tabs, edits and grid columns for those options. Every edit ends in CommitStep, which captures
 * the whole form and pushes a FormStep only when the capture differs from current_. RestoreStep
 * writes a capture back with restoring_ set, so those writes make no new steps.
 */
#include "ui/ProjectEditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QApplication>
#include <QKeyEvent>
#include <QTableWidgetItem>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "hydraulics/InletCatalog.h"
#include "landxml/ProfileImport.h"
#include "model/Error.h"
#include "model/Format.h"
#include "ui/HelpTopics.h"
#include "ui/ProjectDocument.h"
#include "ui/ProjectGrid.h"
#include "ui/UiText.h"
#include "ui/UnitLabels.h"

namespace vorla {

namespace {

using C = FormControl;

constexpr int kFieldWidth = 10;  // FormatTrimmed width of every shown value
constexpr int kUndoLimit = 500;  // steps kept for undo

// The rows of the edits and of the grids, in the order of the table.
bool IsEditRow(const InputControl& c) { return c.control != C::None && !IsGrid(c.control) && !IsCheck(c.control); }
bool IsGridRow(const InputControl& c) { return IsGrid(c.control); }
bool IsCheckRow(const InputControl& c) { return IsCheck(c.control); }
// Each predicate gets its own static list, built on the first call as pointers into the table
// InputControls returns, in table order.
template <bool (*Keep)(const InputControl&)>
const std::vector<const InputControl*>& RowsOf() {
    static const std::vector<const InputControl*> rows = [] {
        std::vector<const InputControl*> out;
        for (const InputControl& c : InputControls())
            if (Keep(c)) out.push_back(&c);
        return out;
    }();
    return rows;
}
const std::vector<const InputControl*>& EditRows() { return RowsOf<IsEditRow>(); }
const std::vector<const InputControl*>& GridRows() { return RowsOf<IsGridRow>(); }
const std::vector<const InputControl*>& CheckRows() { return RowsOf<IsCheckRow>(); }
// A check box keeps the value it stands for (see IsCheck) in this property.
constexpr const char* kCheckValueProperty = "formValue";
// The one control of a place that holds one (the description, the picker).
const InputControl& RowAt(FormPlace place) {
    // The find_if result is dereferenced unchecked, so place must be a place the table holds.
    const auto rows = InputControls();
    return *std::find_if(rows.begin(), rows.end(), [place](const InputControl& c) { return c.place == place; });
}

// A form tab inside a scroll area, so that a small window shows every control.
QWidget* Scrollable(QWidget* page, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    // A resizable widget lets the page stretch to the area's width, while scroll bars appear only
    // when the window is smaller than the page.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(page);
    return area;
}

// Turns a FormControl into an index for the per-control arrays: controls_, labels_, units_ and the
// form state's edits and grids.
std::size_t Index(C control) { return static_cast<std::size_t>(control); }

QString FormatValue(const FormField& f, double value) {
    // Negative decimals mark an integer field: the cast truncates toward zero, so 3.7 shows as
    // "3".
    if (f.decimals < 0) return QString::number(static_cast<long>(value));
    return ToQ(FormatTrimmed(kFieldWidth, f.decimals, value));
}

// The fields of one control, as runs of the table (a grid's columns are
// consecutive rows of the table).
std::span<const FormField> RunOf(std::span<const FormField> fields, std::size_t& k) {
    const std::size_t start = k;
    while (k < fields.size() && fields[k].control == fields[start].control) ++k;
    return fields.subspan(start, k - start);
}

}  // namespace

// ---------------------------------------------------------------- creation

ProjectEditor::ProjectEditor(ProjectDocument& document, QWidget* parent)
    : QTabWidget(parent), document_(document) {
    setObjectName("projectEditor");
    // The grids are created and stored in controls_ before any tab is built, because BuildGridTab
    // finds a grid's control by its position in controls_, and the tab builders reach the grids
    // through controls_.
    for (const InputControl* def : GridRows()) {
        auto* grid = new ProjectGrid(def->list.headingRows, def->columns, this, def->list.capacity);
        grid->setObjectName(def->name);
        grid->setProperty("helpKeyword", ToQ(HelpKeyword(def->help)));
        // Mouse tracking makes cellEntered fire while the pointer merely passes over a cell, so
        // column hints show without a click.
        grid->setMouseTracking(true);
        connect(grid, &QTableWidget::cellEntered, this, [this, grid](int, int col) { ShowColumnHint(grid, col); });
        connect(grid, &QTableWidget::currentCellChanged, this,
                [this, grid](int, int col, int, int) { ShowColumnHint(grid, col); });
        ConnectStep(grid, *def);
        // Rewrites a station typed in plus form as soon as the cell takes it.
        connect(grid, &QTableWidget::itemChanged, this,
                [this, control = def->control](QTableWidgetItem* item) { ShowPlainStation(control, item); });
        controls_[Index(def->control)] = grid;
    }

    setUsesScrollButtons(true);
    projectTab_ = Scrollable(BuildProjectTab(), this);
    optionsTab_ = Scrollable(BuildOptionsTab(), this);
    roadwayTab_ = Scrollable(BuildRoadwayTab(), this);
    // The false argument gives lowercase button captions; only the Tc grid gets "Insert Row" and
    // "Delete Row".
    profileTab_ = BuildGridTab(profileGrid(), false);
    superElevationTab_ = BuildGridTab(superGrid(), false);
    drainageAreaTab_ = BuildGridTab(drainageGrid(), false);
    tcTab_ = BuildGridTab(tcGrid(), true);

    const InputControl& pickerRow = RowAt(FormPlace::InletTypeTab);
    inletPicker_ = new QComboBox(this);
    inletPicker_->setObjectName(pickerRow.name);
    for (const InletPickerEntry& e : kInletPicker) inletPicker_->addItem(QString::fromUtf8(e.text));
    // With no entry selected, the placeholder shows. Because activated also fires when the same
    // entry is picked again, the user can refill a row with the same type.
    inletPicker_->setCurrentIndex(-1);
    inletPicker_->setPlaceholderText("(choose a type for the current row)");
    inletPicker_->setMinimumContentsLength(44);
    // This connection is made before ConnectStep's, and Qt calls slots in connection order, so
    // onInletPicked writes the cells before the Pick step captures the form.
    connect(inletPicker_, &QComboBox::activated, this, &ProjectEditor::onInletPicked);
    ConnectStep(inletPicker_, pickerRow);
    auto* picker = new QWidget(this);
    auto* pickerLayout = new QHBoxLayout(picker);
    pickerLayout->setContentsMargins(0, 0, 0, 0);
    pickerLayout->addWidget(new QLabel(pickerRow.caption, picker));
    pickerLayout->addWidget(inletPicker_);
    pickerLayout->addStretch(1);
    inletTypeTab_ = BuildGridTab(inletTypeGrid(), false, picker);
    inletInfoTab_ = BuildInletInfoTab();

    outputView_ = new QPlainTextEdit(this);
    outputView_->setObjectName("outputView");
    outputView_->setReadOnly(true);
    outputView_->setLineWrapMode(QPlainTextEdit::NoWrap);
    outputView_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    outputView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    outputView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // The output view's object name was already set when it was built, so its name here is null
    // and the loop below skips it.
    const std::array<std::tuple<QWidget*, const char*, const char*>, 10> tabs = {{
        {projectTab_, "Project", "projectTab"},
        {optionsTab_, "Options", "optionsTab"},
        {roadwayTab_, "Roadway", "roadwayTab"},
        {profileTab_, "Profile", "profileTab"},
        {superElevationTab_, "Super EL", "superElevationTab"},
        {drainageAreaTab_, "Drainage Area", "drainageAreaTab"},
        {tcTab_, "Tc", "tcTab"},
        {inletTypeTab_, "Inlet Type", "inletTypeTab"},
        {inletInfoTab_, "Inlet Info", "inletInfoTab"},
        {outputView_, "Output", nullptr},
    }};
    for (const auto& [page, caption, name] : tabs) {
        addTab(page, caption);
        if (name) page->setObjectName(name);
    }
    // The first tab change then reads the options from the Project tab, which is current at start.
    lastTab_ = projectTab_;
    connect(this, &QTabWidget::currentChanged, this, [this](int) { onTabChanged(); });

    // Headings come first so that ResetRowCounts and Renumber work on headed grids. ReadOptions
    // stores the buttons' starting checks in the typed project, and UpDateForm shows the form for
    // them. ClearEdits then fills in the clogging defaults before the baseline capture.
    BuildHeadings();
    ResetRowCounts();
    ReadOptions(document_.Typed(), false);
    UpDateForm();
    ShowProjectTab();
    ClearEdits();
    SetInputTips();

    // The undo stack and current_ are made only after the form is complete. Until current_ exists,
    // CommitStep returns at once, so signals fired while the form is being built make no steps.
    undoStack_ = new QUndoStack(this);
    undoStack_->setObjectName("undoStack");
    // A step holds the whole form twice: the oldest steps go beyond this many.
    undoStack_->setUndoLimit(kUndoLimit);
    current_ = std::make_unique<EditorState>(CaptureState());
    // The window's Undo and Redo keys win over a field's own.
    qApp->installEventFilter(this);
}

// Every input says what it is: its help topic as a tooltip, and in the status
// bar while the pointer is over it. Grid columns tell their own hint.
void ProjectEditor::SetInputTips() {
    // Returns the title of the help topic whose page matches, or an empty string when none does.
    const auto titleOf = [](const std::string& page) -> QString {
        for (const HelpTopic& t : AllHelpTopics())
            if (page == t.page) return QString::fromUtf8(t.title);
        return {};
    };
    QList<QWidget*> inputs;
    for (QWidget* w : findChildren<QLineEdit*>()) inputs << w;
    for (QWidget* w : findChildren<QRadioButton*>()) inputs << w;
    for (QWidget* w : findChildren<QCheckBox*>()) inputs << w;
    for (QWidget* w : findChildren<QComboBox*>()) inputs << w;
    for (QWidget* w : findChildren<ProjectGrid*>()) inputs << w;
    for (QWidget* w : inputs) {
        const QString tip = titleOf(HelpPageOfControl(FromQ(w->objectName())));
        // Controls whose help page has no titled topic keep no tip. A grid's tooltip is later
        // replaced by its column hint once ShowColumnHint runs.
        if (tip.isEmpty()) continue;
        w->setToolTip(tip);
        w->setStatusTip(tip);
    }
}

ProjectEditor::~ProjectEditor() {
    // Controls taken down with the editor may still report a lost focus:
    // no step is taken from them.
    qApp->removeEventFilter(this);
    // Every connection from a child to this editor is cut, so an editingFinished signal sent
    // during teardown reaches no slot. Resetting current_ also makes any CommitStep still reached
    // return at once.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
    current_.reset();
}

QLineEdit* ProjectEditor::edit(FormControl control) const {
    // The cast is unchecked: a control that is neither a grid nor a check box is taken to be a
    // line edit.
    return IsGrid(control) || IsCheck(control) ? nullptr : static_cast<QLineEdit*>(controls_[Index(control)]);
}

QCheckBox* ProjectEditor::check(FormControl control) const {
    return IsCheck(control) ? static_cast<QCheckBox*>(controls_[Index(control)]) : nullptr;
}

ProjectGrid* ProjectEditor::grid(FormControl control) const {
    return IsGrid(control) ? static_cast<ProjectGrid*>(controls_[Index(control)]) : nullptr;
}

// Makes a change of the control an undo step, as its row says.
void ProjectEditor::ConnectStep(QWidget* control, const InputControl& row) {
    switch (row.step) {
        case StepKind::Typing: {
            auto* ed = static_cast<QLineEdit*>(control);
            // textEdited fires only for user typing, not for setText, so the edit is marked as
            // pending but no step is taken yet.
            connect(ed, &QLineEdit::textEdited, this, [this, ed] {
                pendingEdit_ = ed;
                emit edited();
            });
            // editingFinished (Return or loss of focus) turns the typing into a step named after
            // the edit's label.
            connect(ed, &QLineEdit::editingFinished, this, [this, ed] { CommitStep(CaptionOf(ed), ed); });
            break;
        }
        case StepKind::Cell: {
            auto* grid = static_cast<ProjectGrid*>(control);
            connect(grid, &ProjectGrid::edited, this, [this, grid](QTableWidgetItem* item) {
                // Grid cell edits become steps at the edited cell, named after the column's
                // caption.
                CommitStep(grid->ColumnCaption(item->column()), grid, item->row(), item->column());
            });
            break;
        }
        case StepKind::Pick:
            connect(static_cast<QComboBox*>(control), &QComboBox::activated, this,
                    [this] { CommitStep("Pick Inlet ID", inletTypeGrid(), inletTypeGrid()->currentRow(), 1); });
            break;
        case StepKind::Check: {
            // Changing the box makes its value 0 or 1, whatever a file held.
            auto* box = static_cast<QCheckBox*>(control);
            // clicked fires only on a user action, never on setChecked, so loading a file does not
            // reset the stored value to 0 or 1.
            connect(box, &QCheckBox::clicked, this, [this, box](bool checked) {
                box->setProperty(kCheckValueProperty, QString(checked ? "1" : "0"));
                CommitStep(CaptionOf(box), box);
            });
            break;
        }
    }
}

void ProjectEditor::AddEditRows(QFormLayout* form, FormPlace place, QWidget* parent) {
    for (const InputControl* def : EditRows())
        if (def->place == place) AddEditRow(form, *def, parent);
}

void ProjectEditor::AddEditRow(QFormLayout* form, const InputControl& def, QWidget* parent) {
    auto* label = new QLabel(def.caption, parent);
    // The edit and its unit: "gutterWidthEdit" and "gutterWidthUnit".
    auto* field = new QWidget(parent);
    auto* fieldLayout = new QHBoxLayout(field);
    fieldLayout->setContentsMargins(0, 0, 0, 0);
    auto* ed = new QLineEdit(field);
    ed->setObjectName(def.name);
    ed->setProperty("helpKeyword", ToQ(HelpKeyword(def.help)));
    auto* unit = new QLabel(field);
    // The unit label's name is derived by replacing "Edit" in the edit's name, so a row name
    // without "Edit" gives its unit the same name as the edit.
    QString unitName = def.name;
    unitName.replace("Edit", "Unit");
    unit->setObjectName(unitName);
    // A fixed minimum width (the width of "mm/hr" plus 4 pixels) keeps the edits in a form column
    // equally wide whatever unit each one shows.
    unit->setMinimumWidth(unit->fontMetrics().horizontalAdvance("mm/hr") + 4);
    fieldLayout->addWidget(ed, 1);
    fieldLayout->addWidget(unit);
    ConnectStep(ed, def);
    // The buddy lets the label's mnemonic move focus to the edit.
    label->setBuddy(ed);
    form->addRow(label, field);
    controls_[Index(def.control)] = ed;
    labels_[Index(def.control)] = label;
    units_[Index(def.control)] = unit;
}

QWidget* ProjectEditor::BuildOptionGroup(std::size_t g, QWidget* parent) {
    const OptionGroup& def = OptionGroups()[g];
    auto* box = new QGroupBox(def.caption, parent);
    box->setProperty("helpKeyword", ToQ(HelpKeyword(def.help)));
    auto* boxLayout = new QVBoxLayout(box);
    optionGroups_[g] = new QButtonGroup(this);
    for (int b = 0; b < def.buttonCount; ++b) {
        const OptionButton& button = def.buttons[static_cast<std::size_t>(b)];
        auto* rb = new QRadioButton(button.caption, box);
        rb->setObjectName(button.name);
        if (button.help) rb->setProperty("helpKeyword", ToQ(HelpKeyword(button.help)));
        rb->setChecked(b == def.checkedAtStart);
        boxLayout->addWidget(rb);
        // A button's id is its stored code, so checkedId needs no mapping. With firstCode 1, the
        // third button has id 3.
        optionGroups_[g]->addButton(rb, def.firstCode + b);
    }
    // idToggled also fires on setChecked from code, so every path into the unit group reaches
    // onUnitOptionChanged; settingUnitOption_ tells those calls apart. The other groups use
    // idClicked, which only user clicks emit.
    if (def.code == &Project::UnitOption) {
        // A unit change may convert the values or be cancelled: it says itself when it edited.
        unitGroup_ = optionGroups_[g];
        // unitOption_ starts as the code of the button checked at start, matching the check set in
        // the loop above.
        unitOption_ = def.firstCode + def.checkedAtStart;
        connect(optionGroups_[g], &QButtonGroup::idToggled, this, [this](int id, bool checked) {
            if (checked) onUnitOptionChanged(id);
        });
    } else {
        connect(optionGroups_[g], &QButtonGroup::idClicked, this,
                [this, g](int id) { CommitStep(CaptionOf(optionGroups_[g]->button(id)), optionGroups_[g]->button(id)); });
    }
    boxLayout->addStretch(1);
    return box;
}

QWidget* ProjectEditor::BuildProjectTab() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    const InputControl& row = RowAt(FormPlace::ProjectTab);
    projectEdit_ = new QLineEdit(page);
    projectEdit_->setObjectName(row.name);
    projectEdit_->setProperty("helpKeyword", ToQ(HelpKeyword(row.help)));
    ConnectStep(projectEdit_, row);
    top->addWidget(new QLabel(row.caption, page));
    top->addWidget(projectEdit_, 1);
    layout->addLayout(top);

    auto* groups = new QGridLayout;
    int shown = 0;
    for (std::size_t g = 0; g < OptionGroups().size(); ++g) {
        if (OptionGroups()[g].onOptionsTab) continue;
        // The Project tab's groups fill two columns row by row: the n-th shown group goes to row
        // n/2, column n%2, so the third one lands at row 1, column 0.
        groups->addWidget(BuildOptionGroup(g, page), shown / 2, shown % 2);
        ++shown;
    }
    layout->addLayout(groups);

    auto* button = new QPushButton("&Update Form", page);
    button->setObjectName("updateFormButton");
    button->setDefault(true);
    updateFormButton_ = button;
    // The button's click reads the options, redraws the form and records one step.
    connect(button, &QPushButton::clicked, this, &ProjectEditor::onUpdateForm);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(button);
    layout->addLayout(buttons);
    layout->addStretch(1);
    return page;
}

QWidget* ProjectEditor::BuildOptionsTab() {
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    for (std::size_t g = 0; g < OptionGroups().size(); ++g)
        if (OptionGroups()[g].onOptionsTab) layout->addWidget(BuildOptionGroup(g, page), 0, Qt::AlignTop);
    layout->addStretch(1);
    return page;
}

QWidget* ProjectEditor::BuildRoadwayTab() {
    auto* page = new QWidget(this);
    auto* columns = new QHBoxLayout(page);
    auto* left = new QFormLayout;
    auto* right = new QFormLayout;
    left->setLabelAlignment(Qt::AlignRight);
    right->setLabelAlignment(Qt::AlignRight);
    AddEditRows(left, FormPlace::RoadwayLeft, page);
    // The rain label gets its name only after AddEditRows has created it; UpDateForm later changes
    // its text to match the rainfall option.
    labels_[Index(C::RainEdit)]->setObjectName("rainLabel");
    AddEditRows(right, FormPlace::RoadwayRight, page);

    idfGroup_ = new QGroupBox("Rainfall I-D-F Curve Parameters", page);
    idfGroup_->setObjectName("idfGroup");
    auto* idf = new QFormLayout(idfGroup_);
    AddEditRows(idf, FormPlace::IdfGroup, idfGroup_);

    auto* leftColumn = new QVBoxLayout;
    leftColumn->addLayout(left);
    leftColumn->addSpacing(12);
    leftColumn->addWidget(idfGroup_);
    leftColumn->addStretch(1);
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addLayout(right);
    rightColumn->addStretch(1);
    columns->addLayout(leftColumn);
    columns->addSpacing(24);
    columns->addLayout(rightColumn);
    columns->addStretch(1);
    return page;
}

QWidget* ProjectEditor::BuildGridTab(ProjectGrid* grid, bool capitalRow, QWidget* extra) {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    if (extra) layout->addWidget(extra);
    layout->addWidget(grid, 1);
    auto* buttons = new QHBoxLayout;
    auto* insert = new QPushButton(capitalRow ? "Insert Row" : "Insert row", page);
    auto* remove = new QPushButton(capitalRow ? "Delete Row" : "Delete row", page);
    auto* add = new QPushButton("Add new row", page);
    insert->setObjectName(grid->objectName() + "InsertButton");
    remove->setObjectName(grid->objectName() + "DeleteButton");
    add->setObjectName(grid->objectName() + "AddButton");
    // The grid's control is its index in controls_, so the grid must already be stored there, as
    // the constructor does before building any tab.
    const auto control = static_cast<FormControl>(
        std::find(controls_.begin(), controls_.end(), grid) - controls_.begin());
    connect(insert, &QPushButton::clicked, this, [this, control] { RunRowCommand(control, RowCommand::Insert); });
    connect(remove, &QPushButton::clicked, this, [this, control] { RunRowCommand(control, RowCommand::Delete); });
    connect(add, &QPushButton::clicked, this, [this, control] { RunRowCommand(control, RowCommand::Add); });
    buttons->addWidget(insert);
    buttons->addWidget(remove);
    buttons->addWidget(add);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return page;
}

QWidget* ProjectEditor::BuildInletInfoTab() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* group = new QGroupBox("On Grade Inlet Info", page);
    auto* groupLayout = new QVBoxLayout(group);
    // The on-grade inlet grid and its row buttons reuse the grid-tab page, with its margins
    // removed, inside the group box.
    QWidget* gridPage = BuildGridTab(inletGrid(), false);
    gridPage->layout()->setContentsMargins(0, 0, 0, 0);
    groupLayout->addWidget(gridPage);
    layout->addWidget(group, 1);

    auto* sump = new QFormLayout;
    sump->setLabelAlignment(Qt::AlignRight);
    AddEditRows(sump, FormPlace::SumpInlet, page);
    // These edits exist only after AddEditRows has built the SumpInlet rows.
    edit(C::SumpTypeEdit)->setMaximumWidth(160);
    edit(C::SumpDischargeEdit)->setMaximumWidth(160);
    // The sump inlet on the left, the clogging allowance beside it.
    auto* below = new QHBoxLayout;
    below->addLayout(sump);
    below->addSpacing(24);
    below->addWidget(BuildCloggingGroup(page), 0, Qt::AlignTop);
    below->addStretch(1);
    layout->addLayout(below);
    return page;
}

QWidget* ProjectEditor::BuildCloggingGroup(QWidget* parent) {
    auto* group = new QGroupBox("Clogging", parent);
    group->setObjectName("cloggingGroup");
    group->setProperty("helpKeyword", ToQ(HelpKeyword("Clogging.html")));
    auto* form = new QFormLayout(group);
    form->setLabelAlignment(Qt::AlignRight);
    AddEditRows(form, FormPlace::CloggingGroup, group);
    // Only the clogging group's edits get the narrower width.
    for (const InputControl* def : EditRows())
        if (def->place == FormPlace::CloggingGroup) edit(def->control)->setMaximumWidth(120);
    for (const InputControl* def : CheckRows()) {
        if (def->place != FormPlace::CloggingGroup) continue;
        auto* box = new QCheckBox(def->caption, group);
        box->setObjectName(def->name);
        box->setProperty("helpKeyword", ToQ(HelpKeyword(def->help)));
        // Each box starts with the stored value "0", matching the cleared form that ClearEdits
        // shows.
        box->setProperty(kCheckValueProperty, QString("0"));
        ConnectStep(box, *def);
        form->addRow(box);
        // Storing the box in controls_ lets check() and Index-based lookups find it like any other
        // control.
        controls_[Index(def->control)] = box;
    }
    return group;
}

void ProjectEditor::BuildHeadings() {
    profileGrid()->SetHeadings({"PI No.", "PI Station", "Elevation", "Curve length"});
    superGrid()->SetHeadings({"Data No.", "Station", "Cross Slope"});
    // Two heading rows: the first names the group, the second names the value within it.
    drainageGrid()->SetHeadings({"Area No.", "Station", "Pavement", "Pavement", "Adj. Area", "Adj. Area",
                                 "Point Inflow", "Point Inflow"},
                                {"", "", "Width", "Runoff C", "Width", "Runoff C", "Area/1000", "Runoff C"});
    tcGrid()->SetHeadings({"Station", "Adj. Area", "Adj. Area", "Point Inflow", "Point Inflow", "Point Inflow"},
                          {"", "Slope", "n", "Length", "Slope", "n"});
    inletTypeGrid()->SetHeadings({"Type No.", "Type ID", "Grate L", "Grate W", "Curb Open L", "Curb Open H"});
    inletGrid()->SetHeadings({"Inlet No.", "Station", "Type No.", ""});
    // Each grid's numbering is refreshed after its headings are set.
    for (const InputControl* def : GridRows()) grid(def->control)->Renumber();
}

void ProjectEditor::ResetRowCounts() {
    // Each list's grid goes back to the row count its table gives for an empty project.
    for (const FormList& list : FormLists()) {
        grid(list.grid)->SetRowCount(list.emptyRows);
        grid(list.grid)->Renumber();
    }
}

// ---------------------------------------------------------------- options and visibility

void ProjectEditor::ReadOptions(Project& p, bool optionsTabOnly) const {
    // optionsTabOnly leaves both the description and the Project tab's groups as the project holds
    // them.
    if (!optionsTabOnly) p.ProjectDescription = FromQ(projectEdit_->text());
    for (std::size_t g = 0; g < OptionGroups().size(); ++g) {
        const OptionGroup& def = OptionGroups()[g];
        if (optionsTabOnly && !def.onOptionsTab) continue;
        // A group with no checked button yields its last code.
        const int id = optionGroups_[g]->checkedId();
        // A group with no checked button gives -1 from checkedId. For firstCode 1 and 3 buttons,
        // the code stored is 3. The pointer to member writes straight into the project field the
        // group stands for.
        p.*def.code = static_cast<std::uint8_t>(id >= 0 ? id : def.firstCode + def.buttonCount - 1);
    }
}

void ProjectEditor::SetOptionButtons(const Project& p) {
    // The values written next are in the project's units: nothing to convert.
    const bool settingUnits = settingUnitOption_;
    settingUnitOption_ = true;
    for (std::size_t g = 0; g < OptionGroups().size(); ++g) {
        // A code that has no button leaves its group as it was.
        if (QAbstractButton* b = optionGroups_[g]->button(p.*OptionGroups()[g].code)) b->setChecked(true);
    }
    settingUnitOption_ = settingUnits;
    // unitOption_ follows the checked unit button, or 0 when none is checked.
    unitOption_ = std::max(unitGroup_->checkedId(), 0);
}

void ProjectEditor::UpDateForm() {
    const Project& p = document_.Typed();
    // shownOptions_ records which options the form is laid out for. Captures keep it, so undo can
    // restore the layout together with the values.
    for (std::size_t g = 0; g < OptionGroups().size(); ++g) shownOptions_[g] = p.*OptionGroups()[g].code;
    const int rm = p.RunoffMethod;
    // Tab visibility depends on the runoff method: the Options tab shows only for method 2,
    // Drainage Area for 2 or 3, and Tc for 3.
    setTabVisible(indexOf(optionsTab_), rm == 2);
    setTabVisible(indexOf(superElevationTab_), p.CrossSlopeOption == kCrossSlopeVaried);
    setTabVisible(indexOf(drainageAreaTab_), rm == 2 || rm == 3);
    setTabVisible(indexOf(tcTab_), rm == 3);

    // For each control, whether any of its fields shows under these options, and the highest
    // column shown. Fields shown at columns 0 to 4 give a grid 5 columns.
    std::array<bool, kFormControlCount> shown{};
    std::array<int, kFormControlCount> lastColumn{};
    for (const FormField& f : FormFields()) {
        if (!f.shown(p)) continue;
        shown[Index(f.control)] = true;
        lastColumn[Index(f.control)] = std::max(lastColumn[Index(f.control)], f.column);
        if (f.heading) grid(f.control)->SetHeading(f.column, f.heading);
    }
    for (const InputControl* def : EditRows()) {
        const bool visible = shown[Index(def->control)];
        edit(def->control)->setVisible(visible);
        // The parent is the field widget holding the edit and its unit label, so both hide
        // together.
        edit(def->control)->parentWidget()->setVisible(visible);  // with its unit
        labels_[Index(def->control)]->setVisible(visible);
    }
    // The I-D-F group shows exactly when the K1 edit does.
    idfGroup_->setVisible(shown[Index(C::K1Edit)]);
    // For any other rainfall input, the label keeps whatever text it last had.
    if (p.RainfallInputOption == kRainfallConstant)
        labels_[Index(C::RainEdit)]->setText(p.RainfallOption == kRainfallTc ? "Time of concentration" : "Rainfall Intensity");
    for (const InputControl* def : GridRows())
        if (shown[Index(def->control)]) grid(def->control)->SetColCount(lastColumn[Index(def->control)] + 1);
    // Placed inlets: one row, the type of every inlet.
    if (!shown[Index(C::InletCountEdit)]) {
        inletGrid()->SetRowCount(2);
        inletGrid()->Renumber();
    }
    // Units follow the typed project's options here. onUnitOptionChanged shows them for the
    // checked button before the project takes it.
    ShowUnits(p);
}

void ProjectEditor::onUpdateForm() {
    // Reading first and capturing last makes the step hold the new layout; its before-state holds
    // the old one.
    ReadOptions(document_.Typed(), false);
    UpDateForm();
    CommitStep("Update Form", updateFormButton_);
}

void ProjectEditor::onTabChanged() {
    // UpDateForm may hide the tab that is current, which changes the index and emits
    // currentChanged again. The flag keeps that nested call, and the calls RestoreStep makes, from
    // running this body a second time.
    if (inTabChange_) return;
    inTabChange_ = true;
    // Typing in the tab just left is a step of its own.
    CommitPendingEdits();
    // Only leaving the Project or Options tab re-reads options. The Options tab reads just its own
    // groups, so the description stays as the project holds it.
    if (lastTab_ == projectTab_) {
        ReadOptions(document_.Typed(), false);
        UpDateForm();
    } else if (lastTab_ == optionsTab_) {
        ReadOptions(document_.Typed(), true);
        UpDateForm();
    }
    onTabEntered(currentWidget());
    lastTab_ = currentWidget();
    inTabChange_ = false;
    // Updating and sizing the grids on a tab change is no edit: the next
    // step starts from the form as it now shows.
    if (current_ && !restoring_) *current_ = CaptureState();
}

void ProjectEditor::onTabEntered(QWidget* tab) {
    // The Super EL grid is not listed, so entering its tab sizes nothing.
    const std::array<std::pair<QWidget*, C>, 5> gridTabs = {{
        {profileTab_, C::ProfileGrid},
        {drainageAreaTab_, C::DrainageGrid},
        {tcTab_, C::TcGrid},
        {inletTypeTab_, C::InletTypeGrid},
        {inletInfoTab_, C::InletGrid},
    }};
    for (const auto& [page, control] : gridTabs) {
        if (page != tab) continue;
        const FormControl countEdit = ListOf(control).countEdit;
        // A hidden count (on-grade inlets of a placed design) sizes nothing.
        if (!edit(countEdit)->isHidden()) SetRowsFromCount(grid(control), countEdit);
        // Entering the Tc tab also copies the drainage stations into its numbering column.
        if (control == C::TcGrid) SyncTcStations();
    }
}

void ProjectEditor::SetRowsFromCount(ProjectGrid* grid, FormControl countEdit) {
    long count = 0;
    // An unparsable, zero or negative count leaves the rows as they are.
    if (!ParseInt(FromQ(edit(countEdit)->text()), count) || count <= 0) return;
    // A count above the grid's limit is cut to it. A count of 12 with 2 fixed rows gives a table
    // of 14 rows.
    if (count > grid->MaxDataRows()) count = grid->MaxDataRows();
    // Rows already there keep column 0 (the Tc grid shows stations there).
    grid->SetRowCount(static_cast<int>(count) + grid->FixedRows());
}

void ProjectEditor::ShowProjectTab() { setCurrentWidget(projectTab_); }
void ProjectEditor::ShowOutputTab() { setCurrentWidget(outputView_); }

// ---------------------------------------------------------------- form and model

void ProjectEditor::CommitGridEdits() {
    // Any cell editor still open is written into its cell, so later reads see the text being
    // typed.
    for (const InputControl* def : GridRows()) grid(def->control)->CommitEdit();
}

double ProjectEditor::ReadValue(const FormField& f, const QString& text, int row) {
    // Stations go through ParseStation, integers must also lie within lo to hi, and reals have no
    // range check here.
    if (f.station) {
        double v = 0;
        if (ParseStation(FromQ(text), v)) return v;
    } else if (f.decimals < 0) {
        long v = 0;
        if (ParseInt(FromQ(text), v) && v >= f.lo && v <= f.hi) return static_cast<double>(v);
    } else {
        double v = 0;
        if (ParseReal(FromQ(text), v)) return v;
    }
    // A quiet read keeps the focus and the current tab where they are.
    if (!quietRead_) ShowFailedControl(f, row);
    // Every text that fails to parse ends here with the field's number. ReadFormQuietly expects
    // this path to leave by an exception, since it resets its flag before rethrowing.
    ReportError(InputErrorMessage(f.number));
}

void ProjectEditor::ShowFailedControl(const FormField& f, int row) {
    QWidget* control = controls_[Index(f.control)];
    // Looks for the tab page holding the control and switches to it only when that tab is visible.
    for (int i = 0; i < count(); ++i) {
        if (widget(i)->isAncestorOf(control)) {
            if (isTabVisible(i)) setCurrentIndex(i);
            break;
        }
    }
    if (ProjectGrid* g = grid(f.control)) {
        // row counts the heading rows, as Cell does, but the table's own current cell does not,
        // hence the subtraction. A row outside the grid only gets focus.
        if (row >= g->FixedRows() && row < g->RowCount()) g->setCurrentCell(row - g->FixedRows(), f.column);
        g->setFocus();
    } else if (QCheckBox* box = check(f.control)) {
        box->setFocus();
    } else {
        edit(f.control)->setFocus();
        edit(f.control)->selectAll();
    }
}

void ProjectEditor::FormToModel(bool convert) { FormToModel(document_.Typed(), convert); }

void ProjectEditor::FormToModel(Project& p, bool convert) {
    // A quiet read leaves open cell editors alone, so text still being typed in a cell is not part
    // of that read.
    if (!quietRead_) CommitGridEdits();
    ReadOptions(p, false);
    const std::span<const FormField> fields = FormFields();
    // A grid's run of fields is consumed by RunOf, which advances k itself, so the continue below
    // skips the ++k.
    for (std::size_t k = 0; k < fields.size();) {
        const FormField& f = fields[k];
        if (IsGrid(f.control)) {
            const std::span<const FormField> columns = RunOf(fields, k);
            ReadGrid(ListOf(f.control), columns, p);
            continue;
        }
        // Fields numbered 0 are never read, and read(p) decides whether the current options use
        // the field.
        if (f.number > 0 && f.read(p)) {
            const QString text = IsCheck(f.control) ? CheckValue(f.control) : edit(f.control)->text();
            // Scalar fields are stored as entry 0.
            f.set(p, 0, ReadValue(f, text, 0));
        }
        ++k;
    }
    // A run copy gets ConvertForRun; otherwise DeriveInputs fills the values derived from the
    // inputs.
    if (convert) ConvertForRun(p);
    else DeriveInputs(p);
}

void ProjectEditor::ReadGrid(const FormList& list, std::span<const FormField> columns, Project& p) {
    const ProjectGrid* g = grid(list.grid);
    auto readRow = [&](int entry, int row, int last) {
        for (const FormField& f : columns) {
            if (f.number == 0 || !f.read(p)) continue;
            // Interior-only fields skip the first and last entries. With 5 counted entries, only
            // entries 2 to 4 are read. Lists without a count pass 0 as last, so only entry 1 is
            // skipped there.
            if (f.interiorOnly && (entry == 1 || entry == last)) continue;
            const QString text = g->Cell(f.column, row);
            // A field the entry does not use may be left blank and then reads as 0 without an
            // error.
            if (f.unused && f.unused(p, entry) && IsBlank(FromQ(text))) f.set(p, entry, 0.0);
            else f.set(p, entry, ReadValue(f, text, row));
        }
    };
    if (!list.setCount) {
        const int n = list.count(p);
        // Entries 1 to n come from the rows just below the headings: with 2 heading rows, entry 1
        // is row 2.
        for (int entry = 1; entry <= n; ++entry) readRow(entry, entry + list.headingRows - 1, n);
        return;
    }
    // A list without a count edit: rows up to the first blank station.
    const FormField& station = columns.front();
    if (!station.read(p)) return;
    int n = 0;
    for (int row = list.headingRows; row < g->RowCount() && !IsBlank(FromQ(g->Cell(station.column, row))); ++row) {
        const int entry = row - list.headingRows + 1;
        // A row past the list's capacity is reported as an error on the station field.
        if (entry > list.capacity) {
            if (!quietRead_) ShowFailedControl(station, row);
            ReportError(InputErrorMessage(station.number));
        }
        readRow(entry, row, 0);
        n = entry;
    }
    // The list's count becomes the number of station rows read.
    list.setCount(p, n);
}

std::unique_ptr<Project> ProjectEditor::ProjectForRun() {
    // The typed project is read unconverted. Only the copy sent to the run is converted, so the
    // typed project keeps the form's units.
    FormToModel(false);
    auto run = std::make_unique<Project>(document_.Typed());
    ConvertForRun(*run);
    return run;
}

std::unique_ptr<Project> ProjectEditor::ProjectAsTyped() {
    FormToModel(false);
    return std::make_unique<Project>(document_.Typed());
}

std::unique_ptr<Project> ProjectEditor::ReadFormQuietly() {
    // The read goes into a copy, so the typed project is never touched. quietRead_ is reset on
    // both the normal and the exception path.
    auto read = std::make_unique<Project>(document_.Typed());
    quietRead_ = true;
    try {
        FormToModel(*read, false);
    } catch (...) {
        quietRead_ = false;
        throw;
    }
    quietRead_ = false;
    return read;
}

void ProjectEditor::ClearEdits() {
    // Every line edit is cleared, the project description included, along with the exact values
    // kept behind converted texts.
    for (QLineEdit* ed : findChildren<QLineEdit*>()) ed->clear();
    ClearExactValues();
    // The clogging allowance is 0 unless entered: an empty form shows it so.
    for (const InputControl& c : InputControls()) {
        if (c.place != FormPlace::CloggingGroup) continue;
        // A clogging edit shows 0 formatted for its first field.
        if (IsCheck(c.control)) SetCheckValue(c.control, "0");
        else edit(c.control)->setText(FormatValue(c.fields.front(), 0.0));
    }
}

QString ProjectEditor::CheckValue(FormControl control) const {
    // Returns the stored text, which may be any value a file held, not only 0 or 1.
    return check(control)->property(kCheckValueProperty).toString();
}

void ProjectEditor::SetCheckValue(FormControl control, const QString& value) {
    QCheckBox* box = check(control);
    box->setProperty(kCheckValueProperty, value);
    long v = 0;
    // The box shows checked for any nonzero integer text. The blocker keeps its toggled signals
    // quiet while it is set.
    const QSignalBlocker quiet(box);
    box->setChecked(ParseInt(FromQ(value), v) && v != 0);
}

void ProjectEditor::ModelToForm() {
    const Project& p = document_.Typed();
    // Clearing, setting the buttons and running UpDateForm come before any value is written, so
    // every grid has the rows and columns the options call for.
    ClearEdits();
    for (const InputControl* def : GridRows()) grid(def->control)->ClearData();
    SetOptionButtons(p);
    UpDateForm();

    projectEdit_->setText(ToQ(p.ProjectDescription));
    const std::span<const FormField> fields = FormFields();
    for (std::size_t k = 0; k < fields.size();) {
        const FormField& f = fields[k];
        if (IsGrid(f.control)) {
            const std::span<const FormField> columns = RunOf(fields, k);
            WriteGrid(ListOf(f.control), columns, p);
            continue;
        }
        if (f.number > 0 && f.read(p)) {
            if (IsCheck(f.control)) SetCheckValue(f.control, FormatValue(f, f.get(p, 0)));
            else edit(f.control)->setText(FormatValue(f, f.get(p, 0)));
        }
        ++k;
    }
}

int ProjectEditor::UnitOptionShown() const {
    // Reads the checked unit button into a scratch project, without touching the typed project.
    auto options = std::make_unique<Project>();
    ReadOptions(*options, false);
    return options->UnitOption;
}

void ProjectEditor::ShowImportedProfile(const ImportedProfile& profile) {
    CommitGridEdits();
    Project& p = document_.Typed();
    // The options on screen go into the project before the import, so the import sees them.
    ReadOptions(p, false);
    ApplyImportedProfile(p, profile);
    SetOptionButtons(p);
    UpDateForm();
    edit(C::PICountEdit)->setText(QString::number(p.PICount));
    const std::span<const FormField> fields = FormFields();
    // Only the profile grid's run is written; RunOf still advances k over every other control's
    // run.
    for (std::size_t k = 0; k < fields.size();) {
        const FormControl control = fields[k].control;
        const std::span<const FormField> run = RunOf(fields, k);
        if (control == C::ProfileGrid) WriteGrid(ListOf(control), run, p);
    }
    // The whole import is one undo step.
    CommitStep("Import Profile from LandXML", profileGrid());
    setCurrentWidget(profileTab_);
}

void ProjectEditor::WriteGrid(const FormList& list, std::span<const FormField> columns, const Project& p) {
    ProjectGrid* g = grid(list.grid);
    // What a field shows: what is read, and the shown-only columns.
    auto writes = [&p](const FormField& f) { return f.number > 0 ? f.read(p) : f.shown(p); };
    bool numbered = true;
    // When no column of the list applies, the grid keeps its rows.
    if (std::any_of(columns.begin(), columns.end(), writes)) {
        // The counts of a read project never exceed the lists; clamp all the same.
        const int n = std::clamp(list.count(p), 0, list.capacity);
        g->SetRowCount(n + list.headingRows);
        for (int entry = 1; entry <= n; ++entry) {
            const int row = entry + list.headingRows - 1;
            for (const FormField& f : columns) {
                if (!writes(f)) continue;
                // A written field in column 0 takes over the numbering column, so Renumber is
                // skipped.
                if (f.column == 0) numbered = false;
                // The end entries of an interior-only field show "0" rather than their stored
                // value.
                if (f.interiorOnly && (entry == 1 || entry == n)) g->SetCell(f.column, row, "0");
                else g->SetCell(f.column, row, FormatValue(f, f.get(p, entry)));
            }
        }
    }
    if (numbered) g->Renumber();
}

void ProjectEditor::ClearForm() {
    // Resets the form to an empty project: values, grids, output, headings, row counts, and then
    // the layout for the buttons as they now stand.
    ClearEdits();
    for (const InputControl* def : GridRows()) grid(def->control)->ClearData();
    ClearOutput();
    BuildHeadings();
    ShowProjectTab();
    ResetRowCounts();
    ReadOptions(document_.Typed(), false);
    UpDateForm();
}

// ---------------------------------------------------------------- row commands

void ProjectEditor::RunRowCommand(FormControl control, RowCommand command) {
    // Reading the options first makes LocationMethod reflect the buttons on screen.
    ReadOptions(document_.Typed(), false);
    // Placed inlets have one row: the type of every inlet.
    if (control == C::InletGrid && document_.Typed().LocationMethod != kLocationGiven) return;
    ProjectGrid* g = grid(control);
    // The drainage and Tc grids describe the same divisions, so a row command on one is repeated
    // on the other.
    ProjectGrid* partner = control == C::DrainageGrid ? tcGrid() : control == C::TcGrid ? drainageGrid() : nullptr;
    g->CommitEdit();
    if (partner) {
        // The grid whose button was pressed shows the divisions as counted
        // (its tab sized it); the other one follows it row for row. A hidden
        // Tc grid keeps the rows of an empty project, which are no divisions.
        partner->CommitEdit();
        partner->SetRowCount(g->RowCount());
        // Both grids end up on the same row, with the partner kept off the numbering column.
        if (g->currentRow() >= 0) partner->setCurrentCell(g->currentRow(), std::max(partner->currentColumn(), 1));
        else partner->setCurrentIndex(QModelIndex());  // both add at the end
    }

    const FormList& list = ListOf(control);
    QLineEdit* countEdit = list.countEdit == C::None ? nullptr : edit(list.countEdit);
    long n = -1;  // unknown: the rows move, the count stays
    // n stays -1 when there is no count edit, or when its text is not an integer from 0 to
    // capacity; the count is then left alone.
    if (countEdit && !(ParseInt(FromQ(countEdit->text()), n) && n >= 0 && n <= list.capacity)) n = -1;
    // entry is the 1-based current row, or -1 when no row is current.
    const int entry = g->currentRow() < 0 ? -1 : g->currentRow() + 1;
    const int shownRows = g->RowCount() - g->FixedRows();

    bool done = false;
    int delta = 0;
    switch (command) {
        case RowCommand::Insert:
            // The count changes only when the row falls within the counted entries. With a count
            // of 5, inserting at entry 3 makes it 6, while inserting at entry 7 leaves it at 5.
            // With no current row, it grows only when the shown rows equal the count.
            if (entry < 0) delta = shownRows == n ? 1 : 0;
            else delta = entry <= n ? 1 : 0;
            done = g->InsertGridRow();
            if (partner && done) partner->InsertGridRow();
            break;
        case RowCommand::Delete:
            // Deleting changes the count only for a row within the counted entries.
            delta = entry >= 1 && entry <= n ? -1 : 0;
            done = g->DeleteGridRow();
            if (partner && done) partner->DeleteGridRow();
            break;
        case RowCommand::Add:
            delta = shownRows == n ? 1 : 0;
            done = g->AddGridRow();
            if (partner && done) partner->AddGridRow();
            break;
    }
    // A command the grid refused records no step and leaves the count as it was.
    if (!done) return;
    if (partner) SyncTcStations();
    if (countEdit && n >= 0 && delta != 0)
        countEdit->setText(QString::number(std::clamp<long>(n + delta, 0, list.capacity)));
    // The captions are indexed by the command's value, in the order Insert, Delete, Add.
    static constexpr std::array<const char*, 3> kCaptions = {"Insert row", "Delete row", "Add new row"};
    QString caption = kCaptions[static_cast<std::size_t>(command)];
    // Tc step names use the same capitalisation as the Tc tab's buttons.
    if (control == C::TcGrid) caption.replace(" row", " Row");
    CommitStep(caption, g, g->currentRow(), std::max(g->currentColumn(), 1));
}

// A station typed in the plus form ("25+00") shows, once in its cell, as the
// plain number it stands for ("2500.00"), every decimal typed kept.
void ProjectEditor::ShowPlainStation(FormControl control, QTableWidgetItem* item) {
    if (!item) return;
    const Project& p = document_.Typed();
    const std::span<const FormField> fields = FormFields();
    // Only station columns that the current options show are rewritten.
    const bool station = std::any_of(fields.begin(), fields.end(), [&](const FormField& f) {
        return f.control == control && f.column == item->column() && f.station && f.shown(p);
    });
    if (!station) return;
    const std::string plain = PlainStationText(FromQ(item->text()));
    // An empty result means the text is left as typed.
    if (plain.empty()) return;
    // The plain number belongs to the step of the cell typed.
    const bool amending = amendingStep_;
    amendingStep_ = true;
    item->setText(ToQ(plain));
    amendingStep_ = amending;
}

// The Tc grid's numbering column shows the station of each division.
void ProjectEditor::SyncTcStations() {
    ProjectGrid* tc = tcGrid();
    const ProjectGrid* drainage = drainageGrid();
    // A division with a blank drainage station shows its entry number instead: with 2 fixed rows,
    // row 4 shows "3".
    for (int row = tc->FixedRows(); row < tc->RowCount(); ++row) {
        const QString station = drainage->Cell(1, row).trimmed();
        tc->SetCell(0, row, station.isEmpty() ? QString::number(row - tc->FixedRows() + 1) : station);
    }
}

// ---------------------------------------------------------------- output

void ProjectEditor::SetOutputText(const QString& text) { outputView_->setPlainText(text); }
void ProjectEditor::ClearOutput() { outputView_->clear(); }
QString ProjectEditor::OutputText() const { return outputView_->toPlainText(); }

// ---------------------------------------------------------------- picker and hints

void ProjectEditor::onInletPicked(int index) {
    // A negative index (nothing picked) or one outside the picker table is ignored.
    if (index < 0 || index >= kInletPickerCount) return;
    ProjectGrid* g = inletTypeGrid();
    // Row 1 is the lowest the type is written to, so a grid with no current row gets row 1.
    const int row = std::max(g->CurrentRow(), 1);
    const InletPickerEntry& e = kInletPicker[static_cast<std::size_t>(index)];
    g->SetCell(1, row, QString::number(e.typeCode));
    if (!e.fillsDimensions) {
        // The dimensions the type has no use for read 0; the others stay for the user.
        const bool grate = HasGrateDimensions(e.typeCode), curb = HasCurbDimensions(e.typeCode);
        // Columns 2 and 3 hold grate sizes and columns 4 and 5 hold curb opening sizes. Only the
        // group the type does not use is set to 0.
        for (int c = 2; c <= 5; ++c)
            if (!(c <= 3 ? grate : curb)) g->SetCell(c, row, "0");
        return;
    }
    // A type that fills its dimensions writes L, W, Lc and Hc into columns 2 to 5, each with 4
    // decimals.
    const std::array<double, 4> sizes = {e.L, e.W, e.Lc, e.Hc};
    for (int c = 2; c <= 5; ++c)
        g->SetCell(c, row, ToQ(FormatTrimmed(kFieldWidth, 4, sizes[static_cast<std::size_t>(c - 2)])));
}

void ProjectEditor::ShowColumnHint(ProjectGrid* g, int col) {
    // The grid's row is found by its object name. An unknown name looks up the hint for C::None.
    const InputControl* row = InputControlNamed(FromQ(g->objectName()));
    const GridColumnHelp help = GridColumnHelpOf(row ? row->control : C::None, col, document_.Typed());
    // A column without a hint leaves the old tooltip and status text in place.
    if (!help.hint) return;
    g->setToolTip(help.hint);
    emit hintChanged(help.hint);
}

// ---------------------------------------------------------------- units

void ProjectEditor::ShowUnits(const Project& p) {
    for (const InputControl* def : EditRows()) {
        QLabel* unit = units_[Index(def->control)];
        unit->setText(ToQ(InputUnitText(*def, 0, p)));
    }
    for (const InputControl* def : GridRows()) {
        ProjectGrid* g = grid(def->control);
        // The numbering column 0 shows no unit.
        QStringList units{QString()};
        for (int c = 1; c < g->ColCount(); ++c) units << ToQ(InputUnitText(*def, c, p));
        g->SetUnits(units);
    }
}

void ProjectEditor::onUnitOptionChanged(int unitOption) {
    // Questions are asked only for a user change; calls made while settingUnitOption_ is set, or
    // that repeat the current option, skip straight to showing units.
    if (!settingUnitOption_ && unitOption != unitOption_) {
        const int before = unitOption_;
        const bool toMetric = InputUnitSystem(unitOption) == kMetric;
        const Project& options = document_.Typed();
        // Two options of the same unit system change nothing that needs converting.
        if (InputUnitSystem(before) != InputUnitSystem(unitOption)) {
            FormState form = FormValues();
            // A form with nothing to convert asks no question.
            if (HoldsConvertibleValues(form, options)) {
                switch (AskUnitConversion(toMetric)) {
                    case UnitConversionAnswer::Convert: SetFormValues(ConvertFormUnits(form, options, toMetric)); break;
                    case UnitConversionAnswer::KeepNumbers: break;
                    case UnitConversionAnswer::Cancel: {
                        // The option stays as it was, and so do the values.
                        settingUnitOption_ = true;
                        // Checking the old button fires idToggled again. The flag makes that
                        // nested call only show units, and no step is recorded.
                        if (QAbstractButton* b = unitGroup_->button(before)) b->setChecked(true);
                        settingUnitOption_ = false;
                        return;
                    }
                }
            }
        }
    }
    // Taken before unitOption_ changes, since the comparison needs the old value.
    const bool userChange = !settingUnitOption_ && unitOption != unitOption_;
    unitOption_ = unitOption;
    // The units follow the button at once; the project takes the option when
    // the form is updated.
    auto options = std::make_unique<Project>(document_.Typed());
    options->UnitOption = static_cast<std::uint8_t>(unitOption);
    ShowUnits(*options);
    // The choice and its conversion are one step.
    if (userChange) CommitStep(CaptionOf(unitGroup_->button(unitOption)), unitGroup_->button(unitOption));
}

ProjectEditor::UnitConversionAnswer ProjectEditor::AskUnitConversion(bool toMetric) {
    QMessageBox box(this);
    box.setObjectName("unitConversionQuestion");
    box.setWindowTitle(ProgramTitle());
    box.setIcon(QMessageBox::Question);
    box.setText(toMetric ? "Convert the entered values to metric (SI) units?"
                         : "Convert the entered values to English units?");
    QPushButton* convert = box.addButton("Convert", QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton("Keep numbers", QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton("Cancel", QMessageBox::RejectRole);
    box.setDefaultButton(convert);
    box.setEscapeButton(cancel);
    box.exec();
    // Any answer other than Convert or Keep numbers, Escape included, counts as Cancel.
    if (box.clickedButton() == convert) return UnitConversionAnswer::Convert;
    if (box.clickedButton() == keep) return UnitConversionAnswer::KeepNumbers;
    return UnitConversionAnswer::Cancel;
}

// ---------------------------------------------------------------- the form's values as a whole

namespace {

// The unrounded value behind a converted text, kept with the text it was
// shown as: typing over the text leaves it behind.
constexpr int kExactRole = Qt::UserRole + 1;
constexpr int kExactTextRole = Qt::UserRole + 2;
constexpr const char* kExactProperty = "exactValue";
constexpr const char* kExactTextProperty = "exactValueText";

// The exact value applies only while the text shown still equals the text stored with it. An exact
// 1.23456 shown as "1.23" stops applying once the user types "1.24".
std::optional<double> ExactOf(const QVariant& value, const QVariant& text, const QString& shown) {
    if (!value.isValid() || text.toString() != shown) return std::nullopt;
    return value.toDouble();
}

}  // namespace

void ProjectEditor::ClearExactValues() {
    for (const InputControl* def : EditRows()) {
        edit(def->control)->setProperty(kExactProperty, QVariant());
        edit(def->control)->setProperty(kExactTextProperty, QVariant());
    }
    for (const InputControl* def : GridRows()) {
        ProjectGrid* g = grid(def->control);
        // The blocker keeps clearing item data from emitting itemChanged, which would run
        // ShowPlainStation.
        const QSignalBlocker quiet(g);
        for (int r = 0; r < g->rowCount(); ++r) {
            for (int c = 0; c < g->ColCount(); ++c) {
                if (QTableWidgetItem* item = g->item(r, c)) {
                    item->setData(kExactRole, QVariant());
                    item->setData(kExactTextRole, QVariant());
                }
            }
        }
    }
}

FormState ProjectEditor::FormValues() const {
    FormState form;
    for (const InputControl* def : EditRows()) {
        const QLineEdit* ed = edit(def->control);
        FormValue& v = form.edits[Index(def->control)];
        v.text = FromQ(ed->text());
        v.exact = ExactOf(ed->property(kExactProperty), ed->property(kExactTextProperty), ed->text());
    }
    // Check boxes keep their stored value text only, with no exact value.
    for (const InputControl* def : CheckRows()) form.edits[Index(def->control)].text = FromQ(CheckValue(def->control));
    for (const InputControl* def : GridRows()) {
        const ProjectGrid* g = grid(def->control);
        auto& rows = form.grids[Index(def->control)];
        // The rows match the table's own rows and columns; cells without an item keep an empty
        // FormValue.
        rows.assign(static_cast<std::size_t>(g->rowCount()), std::vector<FormValue>(static_cast<std::size_t>(g->ColCount())));
        for (int r = 0; r < g->rowCount(); ++r) {
            for (int c = 0; c < g->ColCount(); ++c) {
                const QTableWidgetItem* item = g->item(r, c);
                if (!item) continue;
                FormValue& v = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                v.text = FromQ(item->text());
                v.exact = ExactOf(item->data(kExactRole), item->data(kExactTextRole), item->text());
            }
        }
    }
    return form;
}

void ProjectEditor::SetFormValues(const FormState& form) {
    for (const InputControl* def : EditRows()) {
        QLineEdit* ed = edit(def->control);
        const FormValue& v = form.edits[Index(def->control)];
        ed->setText(ToQ(v.text));
        ed->setProperty(kExactProperty, v.exact ? QVariant(*v.exact) : QVariant());
        // The stored text is read back from the edit after setText, so it matches what ExactOf
        // later compares.
        ed->setProperty(kExactTextProperty, v.exact ? QVariant(ed->text()) : QVariant());
    }
    for (const InputControl* def : CheckRows()) SetCheckValue(def->control, ToQ(form.edits[Index(def->control)].text));
    for (const InputControl* def : GridRows()) {
        ProjectGrid* g = grid(def->control);
        const auto& rows = form.grids[Index(def->control)];
        // The grid is resized to the captured rows before any cell is written.
        g->SetRowCount(static_cast<int>(rows.size()) + g->FixedRows());
        for (int r = 0; r < g->rowCount() && r < static_cast<int>(rows.size()); ++r) {
            const auto& row = rows[static_cast<std::size_t>(r)];
            for (int c = 0; c < g->ColCount() && c < static_cast<int>(row.size()); ++c) {
                const FormValue& v = row[static_cast<std::size_t>(c)];
                // SetCell counts the heading rows but item does not, hence r + FixedRows in one
                // call and r in the other.
                g->SetCell(c, r + g->FixedRows(), ToQ(v.text));
                if (QTableWidgetItem* item = g->item(r, c)) {
                    const QSignalBlocker quiet(g);
                    item->setData(kExactRole, v.exact ? QVariant(*v.exact) : QVariant());
                    item->setData(kExactTextRole, v.exact ? QVariant(item->text()) : QVariant());
                }
            }
        }
    }
    // The Tc numbering column is rebuilt from the restored drainage stations.
    SyncTcStations();
}

// ---------------------------------------------------------------- undo and redo

namespace {

// One step: the whole form before and after it. The first redo is the edit
// itself, already on screen.
class FormStep : public QUndoCommand {
public:
    // A step holds the form as it was before and after the edit, plus where the edit happened, so
    // that undo and redo can go back there.
    FormStep(ProjectEditor& editor, const QString& text, ProjectEditor::EditorState before,
             ProjectEditor::EditorState after, ProjectEditor::StepPlace place)
        : QUndoCommand(text), editor_(editor), before_(std::move(before)), after_(std::move(after)),
          place_(std::move(place)) {}
    void undo() override { editor_.RestoreStep(before_, place_); }
    void redo() override {
        // push calls redo once. That first call only sets done_, because the edit is already on
        // screen.
        if (done_) editor_.RestoreStep(after_, place_);
        done_ = true;
    }
    // A change the program makes to what was just typed (a station shown as
    // its plain number) belongs to the same step.
    void Amend(ProjectEditor::EditorState after) { after_ = std::move(after); }

private:
    // A step refers to its editor, which owns the undo stack holding it.
    ProjectEditor& editor_;
    ProjectEditor::EditorState before_, after_;
    ProjectEditor::StepPlace place_;
    bool done_ = false;
};

// Removes mnemonic marks, spaces and one trailing colon: "&Gutter width:" becomes "Gutter width".
QString WithoutColon(QString text) {
    text.remove('&');
    text = text.trimmed();
    if (text.endsWith(':')) text.chop(1);
    return text;
}

bool IsUndoRedoKey(const QKeyEvent* e) {
    // Modifiers other than Control, Shift and Alt are ignored. Ctrl+Shift+Z and Ctrl+Y count on
    // every platform, besides the platform's own Undo and Redo keys.
    const auto mods = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    return e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo) ||
           (e->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)) ||
           (e->key() == Qt::Key_Y && mods == Qt::ControlModifier);
}

}  // namespace

ProjectEditor::EditorState ProjectEditor::CaptureState() const {
    // The capture holds the description, each group's checked id, the options the form was shown
    // for and every value. CommitStep compares whole captures to decide whether anything changed.
    EditorState s;
    s.description = FromQ(projectEdit_->text());
    for (std::size_t g = 0; g < OptionGroups().size(); ++g) s.buttons[g] = optionGroups_[g]->checkedId();
    s.shown = shownOptions_;
    s.form = FormValues();
    return s;
}

QString ProjectEditor::CaptionOf(QWidget* control) const {
    if (!control) return {};
    // Label lookup goes in this order: the description, then a label stored with the control, then
    // a radio button's group box title, then a check box's own text, then the object name.
    if (control == projectEdit_) return "Project";
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i] == control && labels_[i]) return WithoutColon(labels_[i]->text());
    if (qobject_cast<QRadioButton*>(control))
        if (auto* box = qobject_cast<QGroupBox*>(control->parentWidget())) return WithoutColon(box->title());
    if (auto* box = qobject_cast<QCheckBox*>(control)) return WithoutColon(box->text());
    return WithoutColon(control->objectName());
}

ProjectEditor::StepPlace ProjectEditor::PlaceOf(QWidget* where, int row, int col) const {
    StepPlace place;
    // Without a control, a step is placed on the current tab only.
    place.tab = currentIndex();
    if (!where) return place;
    place.control = where->objectName();
    place.row = row;
    place.col = col;
    for (int i = 0; i < count(); ++i)
        if (widget(i) == where || widget(i)->isAncestorOf(where)) place.tab = i;
    return place;
}

void ProjectEditor::CommitStep(const QString& text, QWidget* where, int row, int col) {
    // No steps are taken while a capture is being restored, or when no baseline exists.
    if (restoring_ || !current_) return;
    // Typing that was never committed becomes its own step first, so it is not merged into this
    // one.
    if (pendingEdit_ && pendingEdit_ != where) {
        // Typing not yet taken goes first, as its own step.
        QLineEdit* typed = pendingEdit_;
        pendingEdit_ = nullptr;
        CommitStep(CaptionOf(typed), typed);
    }
    if (where == pendingEdit_) pendingEdit_ = nullptr;
    EditorState now = CaptureState();
    // An unchanged form pushes nothing but still emits edited.
    if (now == *current_) {
        emit edited();
        return;
    }
    const int top = undoStack_->index() - 1;
    // Amending applies only when the step on top is the one last done. After an undo, index is
    // below count, so a new step is pushed, and pushing drops the steps that could have been
    // redone.
    if (amendingStep_ && top >= 0 && top == undoStack_->count() - 1) {
        // The command on top is one of ours: the stack holds no other.
        auto* step = static_cast<FormStep*>(const_cast<QUndoCommand*>(undoStack_->command(top)));
        step->Amend(now);
    } else {
        undoStack_->push(new FormStep(*this, text, *current_, now, PlaceOf(where, row, col)));
    }
    *current_ = std::move(now);
    emit edited();
}

void ProjectEditor::RestoreStep(const EditorState& state, const StepPlace& place) {
    // Both flags are saved and restored, so a restore that runs inside another keeps the outer
    // state.
    const bool wasRestoring = restoring_, wasInTabChange = inTabChange_;
    restoring_ = true;
    inTabChange_ = true;
    pendingEdit_ = nullptr;
    // The options the form was shown for, then the buttons as they were.
    Project& p = document_.Typed();
    // The layout is rebuilt for the options the capture was shown for before the buttons are set.
    // The buttons may differ from the layout if they were changed without updating the form.
    for (std::size_t g = 0; g < OptionGroups().size(); ++g)
        p.*OptionGroups()[g].code = static_cast<std::uint8_t>(state.shown[g]);
    p.ProjectDescription = state.description;
    UpDateForm();
    const bool settingUnits = settingUnitOption_;
    settingUnitOption_ = true;
    for (std::size_t g = 0; g < OptionGroups().size(); ++g)
        if (QAbstractButton* b = optionGroups_[g]->button(state.buttons[g])) b->setChecked(true);
    settingUnitOption_ = settingUnits;
    unitOption_ = std::max(unitGroup_->checkedId(), 0);
    // When the checked unit button differs from the option the form was shown for, the units
    // follow the button, as onUnitOptionChanged would show them.
    if (unitOption_ != state.shown[4]) {
        auto options = std::make_unique<Project>(p);
        options->UnitOption = static_cast<std::uint8_t>(unitOption_);
        ShowUnits(*options);
    }
    projectEdit_->setText(ToQ(state.description));
    // Values go in last, once the layout has set the grids' columns.
    SetFormValues(state.form);

    // A hidden tab is not made current.
    if (place.tab >= 0 && place.tab < count() && isTabVisible(place.tab)) setCurrentIndex(place.tab);
    lastTab_ = currentWidget();
    if (QWidget* w = place.control.isEmpty() ? nullptr : findChild<QWidget*>(place.control)) {
        if (auto* g = qobject_cast<ProjectGrid*>(w)) {
            if (place.row >= 0 && place.row < g->rowCount() && place.col >= 0 && place.col < g->ColCount())
                g->setCurrentCell(place.row, place.col);
        }
        // Focus goes only to a control that can be shown.
        if (w->isVisibleTo(this)) w->setFocus();
    }
    *current_ = state;
    inTabChange_ = wasInTabChange;
    restoring_ = wasRestoring;
    emit edited();
}

void ProjectEditor::CommitPendingEdits() {
    CommitGridEdits();
    // An open cell editor is written first, then pending typing in a line edit becomes its step.
    if (QLineEdit* typed = pendingEdit_) CommitStep(CaptionOf(typed), typed);
}

void ProjectEditor::ResetUndo() {
    // Drops every step and any pending typing. The form as it now shows becomes the baseline.
    pendingEdit_ = nullptr;
    undoStack_->clear();
    *current_ = CaptureState();
    emit edited();
}

void ProjectEditor::Undo() {
    // Typing not yet taken becomes a step first, so undo takes back exactly that typing.
    CommitPendingEdits();
    undoStack_->undo();
}

void ProjectEditor::Redo() {
    CommitPendingEdits();
    undoStack_->redo();
}

bool ProjectEditor::eventFilter(QObject* watched, QEvent* event) {
    // A field (or a cell being typed) would take Ctrl+Z as its own undo: the
    // key goes to the window's Undo instead, which first takes the typing as
    // its step.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        // Only line edits inside this editor are checked, cell editors included. Ignoring the
        // override and returning true keeps the field from handling the key, so the key goes on to
        // the window's shortcut.
        if (field && isAncestorOf(field) && IsUndoRedoKey(static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
    }
    return QTabWidget::eventFilter(watched, event);
}

}  // namespace vorla
