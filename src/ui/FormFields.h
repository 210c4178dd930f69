// The inputs of the project editor as one table: a row for every input
// control of the main window (its object name, label, place on the tabs, help
// page, unit and undo step) holding the values it shows and reads, each with
// its name in "Input error: ", its decimals, when it is shown and when it is
// read. FormToModel, ModelToForm, UpDateForm, the help (F1, the column hints)
// and the unit labels all work from this table, so a new input is one more
// row. No Qt here.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Project.h"

namespace vorla {

// The controls that hold inputs.
enum class FormControl {
    RainEdit, K1Edit, K2Edit, K3Edit,
    PICountEdit, DrainCountEdit, InletCountEdit, TypeCountEdit,
    CrossSlopeEdit, ManningEdit, GutterSlopeEdit, GutterWidthEdit, SpreadEdit, InterceptEdit,
    SumpTypeEdit, SumpDischargeEdit,
    ClogGrateOnGradeEdit, ClogCurbOnGradeEdit, ClogGrateSagEdit, ClogCurbSagEdit, ClogSwitchCheck,
    ProfileGrid, SuperGrid, DrainageGrid, TcGrid, InletTypeGrid, InletGrid,
    None,
};
inline constexpr int kFormControlCount = static_cast<int>(FormControl::None);

constexpr bool IsGrid(FormControl c) { return c >= FormControl::ProfileGrid && c < FormControl::None; }
// A check box: its value is an integer that the box shows checked when it is
// not 0 (a file may hold another value than 0 or 1; it is kept until the box
// is changed).
constexpr bool IsCheck(FormControl c) { return c == FormControl::ClogSwitchCheck; }

// What a value measures, as far as its unit goes.
enum class UnitKind {
    None,         // counts, codes, runoff coefficients, Manning's n, ratios
    Length,       // stations, elevations, widths, lengths, curve K: ft / m
    Intensity,    // rainfall intensity, I-D-F K1: in/hr / mm/hr
    Discharge,    // cfs / cms
    Time,         // time of concentration, I-D-F K2: min
    Slope,        // cross slopes and ground slopes: ft/ft / m/m
    Area,         // acre / ha
    SurfaceArea,  // ft^2 / m^2
    InflowArea,   // a point inflow's area in thousands: 1000 ft^2 / 1000 m^2
    Fraction,     // a clogging allowance: "fraction, 0 to 0.9" in every unit system
};

using FormCondition = bool (*)(const Project&);

struct FormField {
    int number;          // its number in "Input error: " messages; 0: shown, never read
    const char* name;    // the field's name in "Input error: <name>"
    int column;          // grid column; 0 for an edit
    int decimals;        // shown with FormatTrimmed(10, decimals); -1: an integer
    long lo, hi;         // integers: the values the model can hold
    FormCondition shown;  // when the control (or the grid column) shows it
    FormCondition read;   // when FormToModel reads it and ModelToForm writes it
    // The model's value for list entry i (edits: i is 0 and unused).
    double (*get)(const Project&, int i);
    void (*set)(Project&, int i, double value);
    // Vertical curves exist between the ends only: the first and last rows
    // are not read and show "0".
    bool interiorOnly = false;
    // The grid column's heading while this field is shown (null: fixed).
    const char* heading = nullptr;
    // A station: typed as a plain number or in the plus form ("25+00").
    bool station = false;
    // When entry i does not use the value (a curb opening has no grate): an
    // empty cell then reads as 0. Null: the value is always needed.
    bool (*unused)(const Project&, int i) = nullptr;
    // The control holding it: the row of InputControls the field is listed in.
    FormControl control = FormControl::None;
};

// A grid's rows: which list it edits and how many entries that list has.
struct FormList {
    int headingRows;
    int emptyRows;             // row count of an empty project, heading rows included
    FormControl countEdit;     // the edit holding the count (None: read until a blank station)
    int capacity;              // entries the model list holds
    int (*count)(const Project&);  // entries to read and show
    void (*setCount)(Project&, int n) = nullptr;  // for lists read until a blank station
    FormControl grid = FormControl::None;         // the grid: set from the enclosing row
};

// Where a control sits on the tabs.
enum class FormPlace {
    ProjectTab,    // the project description at the top of the "Project" tab
    RoadwayLeft,   // "Roadway": the rainfall value and the counts
    IdfGroup,      // "Roadway": the group "Rainfall I-D-F Curve Parameters"
    RoadwayRight,  // "Roadway": the gutter section and the design criteria
    GridTab,       // a grid on its own tab with the row buttons
    InletTypeTab,  // the picker above the inlet type grid
    SumpInlet,     // "Inlet Info": below the on-grade inlet grid
    CloggingGroup, // "Inlet Info": the group "Clogging" beside the sump inlet
};

// How changing the control becomes an undo step.
enum class StepKind {
    Typing,  // an edit: typing is held until the field is left, then is one step named by the label
    Cell,    // a grid: each cell and each row command is a step, named by the column's caption
    Pick,    // the inlet picker: a choice is a step on the current row of the inlet type grid
    Check,   // a check box: each change is a step named by its caption
};

// The status-bar hint and help page of a grid column.
struct ColumnHelp {
    const char* hint = nullptr;  // null: the column has none
    const char* page = nullptr;  // null: the grid's own page
};

// One input control of the main window. The option buttons are listed by
// their groups in OptionGroups().
struct InputControl {
    FormControl control;  // None: no value of the form's lists (the description, the picker)
    const char* name;     // object name; an edit's unit label is named with "Unit" for "Edit"
    const char* caption;  // the label beside an edit, also its undo step's name; null: none
    FormPlace place;
    const char* help;     // help page (F1, tooltip); a grid's own page
    StepKind step;
    // The unit of an edit (column 0) or of a grid column under the options of
    // a project; null: never a unit.
    UnitKind (*unit)(const Project&, int column);
    // The values it shows and reads, in the order FormToModel reads them (a
    // grid's columns row by row).
    std::vector<FormField> fields;
    // Grids: the list they edit, their column count with the numbering column
    // and each column's hint and page.
    FormList list{};
    int columns = 0;
    ColumnHelp (*columnHelp)(const Project&, int column) = nullptr;
};

// The rows in the order FormToModel reads the controls.
std::span<const InputControl> InputControls();
// The row of a control; null for None.
const InputControl* InputControlOf(FormControl control);
// The row of an object name; null for a name no row has.
const InputControl* InputControlNamed(std::string_view objectName);

// Every value of the form, in the order FormToModel reads them.
std::span<const FormField> FormFields();
std::span<const FormList> FormLists();
const FormList& ListOf(FormControl grid);

// The grids by number, for callers that name them so (1 profile, 2 varied
// cross slope, 3 drainage area, 4 inlet type, 5 inlet info, 6 time of
// concentration); None for any other number. The program keys grids by
// their FormControl.
FormControl GridOfNumber(int number);

// The option groups of the "Project" and "Options" tabs: each button sets its
// group's option code, the first button the lowest code.
struct OptionButton {
    const char* name;
    const char* caption;        // "&&" shows one ampersand
    const char* help = nullptr;  // null: the group's page
};
struct OptionGroup {
    const char* option;  // the option code's name: also the name the group is found by for help
    const char* caption;
    const char* help;
    std::uint8_t Project::*code;
    int firstCode;
    int checkedAtStart;  // index of the button checked at start
    bool onOptionsTab;
    std::array<OptionButton, 3> buttons;
    int buttonCount;
};
inline constexpr std::size_t kOptionGroupCount = 7;
const std::array<OptionGroup, kOptionGroupCount>& OptionGroups();

// "Input error: " + the name of field 1..51.
std::string InputErrorMessage(int field);

}  // namespace vorla
