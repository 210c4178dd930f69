#include "ui/FormState.h"

#include "model/Format.h"
#include "ui/UnitLabels.h"

namespace vorla {

namespace {

constexpr int kFieldWidth = 10;  // FormatTrimmed width of every shown value

// How a value of a control (and grid column) is converted.
struct Conversion {
    double factor = 1.0;  // 1: not converted
    int decimals = -1;    // the field's decimals
    bool station = false;
};

// The field shown in a column decides its decimals; where none is shown (a
// hidden grid), the first field of the column does.
Conversion ConversionOf(FormControl control, int column, const Project& options) {
    Conversion c;
    const FormField* field = nullptr;
    for (const FormField& f : FormFields()) {
        if (f.control != control || f.column != column || f.number == 0) continue;
        if (!field) field = &f;
        if (f.shown(options)) {
            field = &f;
            break;
        }
    }
    if (!field || field->decimals < 0) return c;  // codes, counts, IDs
    c.factor = InputMetricFactor(ConvertedUnitOfInput(control, column, options));
    c.decimals = field->decimals;
    c.station = field->station;
    return c;
}

// The number a value holds: its exact value, else its text; false for blank
// text or text that is not a number.
bool NumberOf(const FormValue& v, bool station, double& x) {
    if (v.exact) {
        x = *v.exact;
        return true;
    }
    return station ? ParseStation(v.text, x) : ParseReal(v.text, x);
}

void Convert(FormValue& v, const Conversion& c, bool toMetric) {
    double x = 0;
    if (c.factor == 1.0 || !NumberOf(v, c.station, x)) return;
    const double converted = toMetric ? x * c.factor : x / c.factor;
    v.text = FormatTrimmed(kFieldWidth, c.decimals, converted);
    v.exact = converted;
}

bool Holds(const FormValue& v, const Conversion& c) {
    double x = 0;
    return c.factor != 1.0 && NumberOf(v, c.station, x);
}

// Calls f(value, conversion) for every value of the form.
template <class Form, class F>
void ForEachValue(Form& form, const Project& options, F f) {
    for (int k = 0; k < kFormControlCount; ++k) {
        const auto control = static_cast<FormControl>(k);
        const auto index = static_cast<std::size_t>(k);
        if (!IsGrid(control)) {
            f(form.edits[index], ConversionOf(control, 0, options));
            continue;
        }
        std::vector<Conversion> columns;
        for (auto& row : form.grids[index]) {
            while (columns.size() < row.size())
                columns.push_back(ConversionOf(control, static_cast<int>(columns.size()), options));
            for (std::size_t col = 0; col < row.size(); ++col) f(row[col], columns[col]);
        }
    }
}

}  // namespace

bool HoldsConvertibleValues(const FormState& form, const Project& options) {
    bool holds = false;
    ForEachValue(form, options, [&holds](const FormValue& v, const Conversion& c) { holds = holds || Holds(v, c); });
    return holds;
}

FormState ConvertFormUnits(const FormState& form, const Project& options, bool toMetric) {
    FormState out = form;
    ForEachValue(out, options, [toMetric](FormValue& v, const Conversion& c) { Convert(v, c, toMetric); });
    return out;
}

}  // namespace vorla
