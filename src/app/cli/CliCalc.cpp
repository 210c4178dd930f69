// calc spread|inlet|flat-bridge|sump: the stand-alone calculators in command form.
#include <iostream>
#include <sstream>
#include <string>

#include "app/cli/CliCommands.h"
#include "hydraulics/GutterFlow.h"
#include "hydraulics/InletCatalog.h"
#include "hydraulics/InletOnGrade.h"
#include "hydraulics/SagInlet.h"
#include "model/Error.h"
#include "model/Format.h"
#include "model/Project.h"

namespace vorla::cli {

namespace {

// Results are shown as the calculator windows show them.
constexpr int kResultWidth = 10;
constexpr int kResultDecimals = 4;

// Flat bridge deck: inlet spacing and required inlet perimeter regressions.
constexpr double kSpacingConstant = 1312;
constexpr double kSpacingRunoffExponent = 0.67;
constexpr double kSpacingSlopeExponent = 1.44;
constexpr double kSpacingSpreadExponent = 2.11;
constexpr double kPerimeterRunoffExponent = 0.33;
constexpr double kPerimeterSpreadExponent = 0.61;
constexpr double kPerimeterDivisor = 102.5;
constexpr double kPerimeterSlopeExponent = 0.06;
constexpr double kPerimeterNExponent = 0.67;

// Numbers are read with the project file's syntax; anything else is a usage error.
const CLI::Validator kReal(
    [](std::string& text) {
        double value = 0;
        return ParseReal(text, value) ? std::string() : "not a number: " + text;
    },
    "REAL");
const CLI::Validator kInteger(
    [](std::string& text) {
        long value = 0;
        return ParseInt(text, value) ? std::string() : "not an integer: " + text;
    },
    "INT");

double Real(const std::string& text) {
    double value = 0;
    if (!ParseReal(text, value)) ReportError("Input error");  // the validator has passed it
    return value;
}

void AddReal(CLI::App* cmd, const char* name, std::string& text, const char* help) {
    cmd->add_option(name, text, help)->required()->check(kReal);
}

std::string Shown(double x) { return FormatTrimmed(kResultWidth, kResultDecimals, x); }

// Factors by which a metric value of each kind is divided before computing.
struct Units {
    double length = 1, intensity = 1, discharge = 1;
};
Units UnitsFor(bool metric) {
    const int system = metric ? kMetric : kEnglish;
    return {ConversionFactor(Quantity::Length, system),
            ConversionFactor(Quantity::Intensity, system),
            ConversionFactor(Quantity::Discharge, system)};
}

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

void Print(const std::ostringstream& out, int& status) {
    std::cout << out.str();
    status = kExitOk;
}

void RegisterSpread(CLI::App& calc, int& status) {
    auto* cmd = calc.add_subcommand("spread", "spread and flow depth at curb of a gutter flow");
    auto in = std::make_shared<GutterInputs>();
    auto metric = std::make_shared<bool>(false);
    AddGutterOptions(cmd, *in);
    cmd->add_flag("--metric", *metric, "metric input and output");
    cmd->callback([in, metric, &status] {
        const Units u = UnitsFor(*metric);
        const double S = Real(in->S);
        const double Sx = Real(in->Sx);
        const double Wg = Real(in->Wg) / u.length;
        const double Sw = Real(in->Sw);
        const double n = Real(in->n);
        const double Q = Real(in->Q) / u.discharge;
        const double T = SpreadFromDischarge(Q, S, Sx, Sw, Wg, n, kMinimumSlope);
        const double d = CurbDepthFromSpread(T, Sx, Sw, Wg);
        std::ostringstream out;
        out << "Spread: " << Shown(T * u.length) << "\n";
        out << "Flow depth at curb: " << Shown(d * u.length) << "\n";
        Print(out, status);
    });
}

struct InletInputs {
    GutterInputs gutter;
    std::string type, L, W, Lc, Hc;
    bool metric = false;
};

void RegisterInlet(CLI::App& calc, int& status) {
    auto* cmd = calc.add_subcommand("inlet", "interception ratio of an inlet on grade");
    auto in = std::make_shared<InletInputs>();
    AddGutterOptions(cmd, in->gutter);
    cmd->add_option("--type", in->type, "inlet type ID (1 to 9, 11 to 17)")
        ->required()
        ->check(kInteger);
    AddReal(cmd, "--L", in->L, "grate length (ft or m)");
    AddReal(cmd, "--W", in->W, "grate width (ft or m)");
    AddReal(cmd, "--Lc", in->Lc, "curb opening length (ft or m)");
    AddReal(cmd, "--Hc", in->Hc, "curb opening height (ft or m)");
    cmd->add_flag("--metric", in->metric, "metric input and output");
    cmd->callback([in, &status] {
        std::ostringstream out;
        try {
            const Units u = UnitsFor(in->metric);
            const GutterInputs& g = in->gutter;
            const double S = Real(g.S);
            const double Sx = Real(g.Sx);
            const double Wg = Real(g.Wg) / u.length;
            const double Sw = Real(g.Sw);
            const double n = Real(g.n);
            const double Q = Real(g.Q) / u.discharge;
            const double T = SpreadFromDischarge(Q, S, Sx, Sw, Wg, n, kMinimumSlope);
            out << "Spread: " << Shown(T * u.length) << "\n";
            long code = 0;
            // The type is checked before the flow: a zero flow does not hide a bad type.
            if (!ParseInt(in->type, code) || !IsInletTypeCode(static_cast<int>(code)))
                ReportError(InvalidInletTypeMessage());
            const double L = Real(in->L) / u.length;
            const double W = Real(in->W) / u.length;
            const double Lc = Real(in->Lc) / u.length;
            const double Hc = Real(in->Hc) / u.length;
            Project p;
            const double E = InletEfficiency(p, static_cast<int>(code), L, W, Lc, Hc, T, Q, S, Sx,
                                             Sw, Wg, n);
            out << "Interception Ratio: " << Shown(E) << "\n";
        } catch (const Error&) {
            ReportError("Input data error");
        }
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
        std::ostringstream out;
        try {
            const Units u = UnitsFor(in->metric);
            const double i = Real(in->i) / u.intensity;
            const double Cr = Real(in->C);
            const double Wp = Real(in->Wp) / u.length;
            const double Sx = Real(in->Sx);
            const double Wg = Real(in->Wg) / u.length;
            const double Sw = Real(in->Sw);
            const double n = Real(in->n);
            const double T = Real(in->T) / u.length;
            const double Se = EquivalentCrossSlope(Sx, Sw, Wg, T);
            const double runoff = HydChecked(HydChecked(HydChecked(Cr * n) * i) * Wp);
            const double Ls = HydChecked(
                HydChecked(HydDivide(kSpacingConstant, HydPower(runoff, kSpacingRunoffExponent)) *
                           HydPower(Se, kSpacingSlopeExponent)) *
                HydPower(T, kSpacingSpreadExponent));
            const double P = HydDivide(
                HydDivide(
                    HydDivide(HydChecked(HydPower(HydChecked(HydChecked(i * Cr) * Wp),
                                                  kPerimeterRunoffExponent) *
                                         HydPower(T, kPerimeterSpreadExponent)),
                              kPerimeterDivisor),
                    HydPower(Se, kPerimeterSlopeExponent)),
                HydPower(n, kPerimeterNExponent));
            out << "Inlet Spacing: " << Shown(Ls * u.length) << "\n";
            out << "Required Inlet Perimeter: " << Shown(P * u.length) << "\n";
        } catch (const Error&) {
            ReportError("Input error");
        }
        Print(out, status);
    });
}

struct SumpInputs {
    std::string type, L, W, Lc, Hc, Sx, Wg, Sw, T, Q;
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
    auto* spread = cmd->add_option("--T", in->T, "spread (ft or m): print the capacity")->check(kReal);
    auto* flow = cmd->add_option("--Q", in->Q, "flow (cfs or cms): print the spread")->check(kReal);
    spread->excludes(flow);
    flow->excludes(spread);
    cmd->add_flag("--metric", in->metric, "metric input and output");
    cmd->callback([in, spread, flow, &status] {
        if (spread->count() + flow->count() != 1)
            throw CLI::RequiredError("exactly one of --T and --Q");
        const Units u = UnitsFor(in->metric);
        long code = 0;
        if (!ParseInt(in->type, code) || !IsInletTypeCode(static_cast<int>(code)))
            ReportError(InvalidInletTypeMessage());
        Project p;
        p.SumpGrateLength = Real(in->L) / u.length;
        p.SumpGrateWidth = Real(in->W) / u.length;
        p.SumpCurbLength = Real(in->Lc) / u.length;
        p.SumpCurbHeight = Real(in->Hc) / u.length;
        const double Sx = Real(in->Sx);
        p.GutterWidth = Real(in->Wg) / u.length;
        p.GutterCrossSlope = Real(in->Sw);
        std::ostringstream out;
        if (spread->count() > 0) {
            const double T = Real(in->T) / u.length;
            const double Qc = SumpInletCapacity(p, static_cast<int>(code), Sx, T);
            out << "Sump inlet capacity: " << Shown(Qc * u.discharge) << "\n";
        } else {
            const double Q = Real(in->Q) / u.discharge;
            const double T = FindSumpSpread(p, static_cast<int>(code), Sx, Q);
            out << "Spread at sump inlet: " << Shown(T * u.length) << "\n";
        }
        Print(out, status);
    });
}

}  // namespace

void RegisterCalcCommands(CLI::App& app, int& status) {
    auto* calc = app.add_subcommand("calc", "the stand-alone calculators");
    calc->require_subcommand(1);
    RegisterSpread(*calc, status);
    RegisterInlet(*calc, status);
    RegisterFlatBridge(*calc, status);
    RegisterSump(*calc, status);
}

}  // namespace vorla::cli
