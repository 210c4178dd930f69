// calc spread|inlet|flat-bridge|sump: the stand-alone calculators in command form.
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "app/cli/CliCommands.h"
#include "calc/Calculators.h"
#include "model/Error.h"
#include "model/Format.h"
#include "model/Project.h"

namespace vorla::cli {

namespace {

// Numbers are read with the project file's syntax; anything else is a usage error.
const CLI::Validator kReal(
    [](std::string& text) {
        // Returning an empty string tells CLI11 the text is valid; any other string becomes the
        // usage-error message. The parsed value is discarded and the option keeps its text.
        double value = 0;
        return ParseReal(text, value) ? std::string() : "not a number: " + text;
    },
    "REAL");
// Checks the text with the project file's integer syntax; as with kReal, the option still stores
// the text, not the number.
const CLI::Validator kInteger(
    [](std::string& text) {
        long value = 0;
        return ParseInt(text, value) ? std::string() : "not an integer: " + text;
    },
    "INT");

// Every option added here is required and checked as a real, but bound to a string, so the
// calculators receive the text as typed.
void AddReal(CLI::App* cmd, const char* name, std::string& text, const char* help) {
    cmd->add_option(name, text, help)->required()->check(kReal);
}

int UnitsOf(bool metric) { return metric ? kMetric : kEnglish; }

// The gutter inputs stay strings; the spread and inlet commands both fill them through
// AddGutterOptions.
struct GutterInputs {
    std::string S, Sx, Wg, Sw, n, Q;
};

void AddGutterOptions(CLI::App* cmd, GutterInputs& in) {
    AddReal(cmd, "--S", in.S, "longitudinal slope (ft/ft)");
    AddReal(cmd, "--Sx", in.Sx, "pavement cross slope (ft/ft)");
    AddReal(cmd, "--Wg", in.Wg, "gutter width (ft or m)");
    AddReal(cmd, "--Sw", in.Sw, "gutter cross slope (ft/ft)");
    AddReal(cmd, "--n", in.n, "Manning's n");
    AddReal(cmd, "--Q", in.Q, "discharge (cfs or cms)");
}

// Writes the assembled text to standard output in one piece, then marks the command a success
// through the status RunCli returns.
void Print(const std::ostringstream& out, int& status) {
    std::cout << out.str();
    status = kExitOk;
}

void RegisterSpread(CLI::App& calc, int& status) {
    auto* cmd = calc.add_subcommand("spread", "spread and flow depth at curb of a gutter flow");
    // The inputs live in shared_ptrs captured by the callback because CLI11 fills the bound
    // strings and runs the callback during parse, after this function has returned.
    auto in = std::make_shared<GutterInputs>();
    auto metric = std::make_shared<bool>(false);
    AddGutterOptions(cmd, *in);
    cmd->add_flag("--metric", *metric, "metric input and output");
    // status is captured by reference, so the variable passed in must outlive parsing, as RunCli's
    // local does.
    cmd->callback([in, metric, &status] {
        const SpreadResult r = CalcSpread({in->S, in->Sx, in->Wg, in->Sw, in->n, in->Q, UnitsOf(*metric)});
        std::ostringstream out;
        out << "Spread: " << r.spread.text << "\n";
        out << "Flow depth at curb: " << r.curbDepth.text << "\n";
        Print(out, status);
    });
}

struct InletInputs {
    GutterInputs gutter;
    // clog has a default of "0" and no required() call, so an inlet is taken as unclogged when the
    // option is left out.
    std::string type, L, W, Lc, Hc, clog = "0";
    bool metric = false;
};

void RegisterInlet(CLI::App& calc, int& status) {
    auto* cmd = calc.add_subcommand("inlet", "interception ratio of an inlet on grade");
    auto in = std::make_shared<InletInputs>();
    AddGutterOptions(cmd, in->gutter);
    // The type is validated as an integer but, like the other inputs, passed on as text.
    cmd->add_option("--type", in->type, "inlet type ID (1 to 9, 11 to 17)")
        ->required()
        ->check(kInteger);
    AddReal(cmd, "--L", in->L, "grate length (ft or m)");
    AddReal(cmd, "--W", in->W, "grate width (ft or m)");
    AddReal(cmd, "--Lc", in->Lc, "curb opening length (ft or m)");
    AddReal(cmd, "--Hc", in->Hc, "curb opening height (ft or m)");
    cmd->add_option("--clog", in->clog,
                    "fraction of the inlet's opening clogged, 0 to 0.9 (grate length, Lc or slot length; default 0)")
        ->check(kReal);
    cmd->add_flag("--metric", in->metric, "metric input and output");
    cmd->callback([in, &status] {
        const GutterInputs& g = in->gutter;
        const InletResult r = CalcInlet({g.S, g.Sx, g.Wg, g.Sw, g.n, g.Q, in->type, in->L, in->W, in->Lc, in->Hc,
                                         UnitsOf(in->metric), in->clog});
        // A non-empty error from the calculator goes to ReportError before any result line is
        // assembled.
        if (!r.error.empty()) ReportError(r.error);
        std::ostringstream out;
        out << "Spread: " << r.spread.text << "\n";
        out << "Interception Ratio: " << r.ratio.text << "\n";
        Print(out, status);
    });
}

struct FlatBridgeInputs {
    std::string i, C, Wp, Sx, Wg, Sw, n, T;
    bool metric = false;
};

void RegisterFlatBridge(CLI::App& calc, int& status) {
    auto* cmd = calc.add_subcommand("flat-bridge", "inlet spacing and perimeter on a flat bridge deck");
    auto in = std::make_shared<FlatBridgeInputs>();
    AddReal(cmd, "--i", in->i, "rainfall intensity (in/hr or mm/hr)");
    AddReal(cmd, "--C", in->C, "runoff coefficient");
    AddReal(cmd, "--Wp", in->Wp, "pavement width (ft or m)");
    AddReal(cmd, "--Sx", in->Sx, "pavement cross slope (ft/ft)");
    AddReal(cmd, "--Wg", in->Wg, "gutter width (ft or m)");
    AddReal(cmd, "--Sw", in->Sw, "gutter cross slope (ft/ft)");
    AddReal(cmd, "--n", in->n, "Manning's n");
    AddReal(cmd, "--T", in->T, "spread (ft or m)");
    cmd->add_flag("--metric", in->metric, "metric input and output");
    cmd->callback([in, &status] {
        const FlatBridgeResult r =
            CalcFlatBridge({in->i, in->C, in->Wp, in->Sx, in->Wg, in->Sw, in->n, in->T, UnitsOf(in->metric)});
        std::ostringstream out;
        out << "Inlet Spacing: " << r.spacing.text << "\n";
        out << "Required Inlet Perimeter: " << r.perimeter.text << "\n";
        Print(out, status);
    });
}

struct SumpInputs {
    // T and Q are both held here, though only the one given is passed to the calculator; the
    // clogging fractions default to "0" like the inlet's.
    std::string type, L, W, Lc, Hc, Sx, Wg, Sw, T, Q, clogGrate = "0", clogCurb = "0";
    bool metric = false;
};

void RegisterSump(CLI::App& calc, int& status) {
    auto* cmd = calc.add_subcommand("sump", "capacity of a sump inlet, or its spread for a flow");
    auto in = std::make_shared<SumpInputs>();
    cmd->add_option("--type", in->type, "inlet type ID (1 to 9, 11 to 17)")
        ->required()
        ->check(kInteger);
    AddReal(cmd, "--L", in->L, "grate or slot length (ft or m)");
    AddReal(cmd, "--W", in->W, "grate or slot width (ft or m)");
    AddReal(cmd, "--Lc", in->Lc, "curb opening length (ft or m)");
    AddReal(cmd, "--Hc", in->Hc, "curb opening height (ft or m)");
    AddReal(cmd, "--Sx", in->Sx, "pavement cross slope (ft/ft)");
    AddReal(cmd, "--Wg", in->Wg, "gutter width (ft or m)");
    AddReal(cmd, "--Sw", in->Sw, "gutter cross slope (ft/ft)");
    // --T and --Q are optional; the two excludes calls forbid giving both, while the callback
    // rejects giving neither.
    auto* spread = cmd->add_option("--T", in->T, "spread (ft or m): print the capacity")->check(kReal);
    auto* flow = cmd->add_option("--Q", in->Q, "flow (cfs or cms): print the spread")->check(kReal);
    spread->excludes(flow);
    flow->excludes(spread);
    cmd->add_option("--clog-grate", in->clogGrate, "fraction of the grate clogged from the curb, 0 to 0.9 (default 0)")
        ->check(kReal);
    cmd->add_option("--clog-curb", in->clogCurb,
                    "fraction of the curb opening or slot length clogged, 0 to 0.9 (default 0)")
        ->check(kReal);
    cmd->add_flag("--metric", in->metric, "metric input and output");
    cmd->callback([in, spread, flow, &status] {
        // Exclusion alone still allows neither option, so this demands exactly one; RequiredError
        // is a CLI11 parse error, so RunCli reports it with the usage status.
        if (spread->count() + flow->count() != 1)
            throw CLI::RequiredError("exactly one of --T and --Q");
        // The given option picks both the mode and the value passed: with --T 8 the calculator
        // gets Spread and "8" and prints a capacity, and with --Q 4 it gets Flow and "4" and
        // prints a spread.
        const bool givenSpread = spread->count() > 0;
        const CalcValue v = CalcSump({in->type, in->L, in->W, in->Lc, in->Hc, in->Sx, in->Wg, in->Sw,
                                      givenSpread ? SumpGiven::Spread : SumpGiven::Flow,
                                      givenSpread ? in->T : in->Q, UnitsOf(in->metric), in->clogGrate,
                                      in->clogCurb});
        std::ostringstream out;
        // The label follows the same choice, so the printed line names what was computed.
        out << (givenSpread ? "Sump inlet capacity: " : "Spread at sump inlet: ") << v.text << "\n";
        Print(out, status);
    });
}

}  // namespace

// calc requires exactly one of its four calculators on the command line; each registration binds
// its options to state owned by its own callback.
void RegisterCalcCommands(CLI::App& app, int& status) {
    auto* calc = app.add_subcommand("calc", "the stand-alone calculators");
    calc->require_subcommand(1);
    RegisterSpread(*calc, status);
    RegisterInlet(*calc, status);
    RegisterFlatBridge(*calc, status);
    RegisterSump(*calc, status);
}

}  // namespace vorla::cli
