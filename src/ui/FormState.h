// What the project tabs hold, as typed: the text of every edit and grid cell.
// A unit change converts it as a whole (English to metric input or back), so
// that one value is never converted twice or missed. No Qt here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/Project.h"
#include "ui/FormFields.h"

namespace vorla {

struct FormValue {
    std::string text;
    // The unrounded value behind a text that a conversion rounded to the
    // field's decimals, so that converting back gives the number first typed.
    // Only valid while the text is unchanged: whoever keeps it drops it when
    // the text changes.
    std::optional<double> exact;

    bool operator==(const FormValue&) const = default;
};

struct FormState {
    // The edits, by control (the grids' entries are unused).
    std::array<FormValue, kFormControlCount> edits;
    // The grids' data cells, by control: [data row][column], the heading
    // rows not included, column 0 (the numbering column) included.
    std::array<std::vector<std::vector<FormValue>>, kFormControlCount> grids;

    bool operator==(const FormState&) const = default;
};

// Whether the form holds a number that a change between English and metric
// input would convert (anything typed in a field with a unit that converts).
bool HoldsConvertibleValues(const FormState& form, const Project& options);

// The form in the other unit system: every number of a field whose unit
// converts (ConvertedUnitOfInput, for the option codes of `options`), shown
// or hidden, multiplied by its factor (toMetric) or divided by it, and shown
// with the field's decimals. A station in the plus form converts as the
// number it stands for. Blank text, text that is not a number and fields
// without a unit that converts stay as they are.
FormState ConvertFormUnits(const FormState& form, const Project& options, bool toMetric);

}  // namespace vorla
