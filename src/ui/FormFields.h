// The inputs of the project editor as one table: every value the form shows
// and reads, with its name in "Input error: ", its control, its decimals,
// when it is shown and when it is read. FormToModel, ModelToForm and
// UpDateForm all work from this table, so a new input is one more row.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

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

using FormCondition = bool (*)(const Project&);

struct FormField {
    int number;          // its number in "Input error: " messages; 0: shown, never read
    const char* name;    // the field's name in "Input error: <name>"
    FormControl control;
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
};

// A grid's rows: which list it edits and how many entries that list has.
struct FormList {
    FormControl grid;
    int headingRows;
    int emptyRows;             // row count of an empty project, heading rows included
    FormControl countEdit;     // the edit holding the count (None: read until a blank station)
    int capacity;              // entries the model list holds
    int (*count)(const Project&);  // entries to read and show
    void (*setCount)(Project&, int n) = nullptr;  // for lists read until a blank station
};

std::span<const FormField> FormFields();
std::span<const FormList> FormLists();
const FormList& ListOf(FormControl grid);

// "Input error: " + the name of field 1..51.
std::string InputErrorMessage(int field);

}  // namespace vorla
