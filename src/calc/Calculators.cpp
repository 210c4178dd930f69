/*
 * Implements the stand-alone calculators (gutter spread, inlet on grade, flat bridge deck, sump
 * inlet) and the project grids (profile grade, drainage area, vertical curve proposal). The
 * stand-alone calculators parse text fields through Real, Dimension and TypeCode, which throw
 * CalcFieldError with the field's index so the caller can point at the bad field. Metric inputs
 * are divided by their unit factors into internal units, computed, then multiplied back and
 * formatted by Shown. The project grids run AnalyzeProfile on the given project, scale stations
 * only when its unit option is metric, and, in the drainage grid, overwrite the project's working
 * fields station by station.
 */
#include "calc/Calculators.h"

#include <tuple>

#include "engine/Engine.h"
#include "hydraulics/CurveFit.h"
#include "hydraulics/GutterFlow.h"
#include "hydraulics/InletCatalog.h"
#include "hydraulics/InletOnGrade.h"
#include "hydraulics/Profile.h"
#include "hydraulics/Runoff.h"
#include "hydraulics/SagInlet.h"
#include "model/Error.h"
#include "model/Format.h"
#include "model/Validation.h"

namespace vorla {

namespace {

// Flat bridge deck: inlet spacing and required inlet perimeter regressions.
constexpr double kSpacingConstant = 1312;
// Inlet spacing is Ls = 1312 / runoff^0.67 · Se^1.44 · T^2.11, where runoff = C · n · i · Wp and
// Se is the equivalent cross slope.
constexpr double kSpacingRunoffExponent = 0.67;
constexpr double kSpacingSlopeExponent = 1.44;
constexpr double kSpacingSpreadExponent = 2.11;
// The required perimeter is P = (i · C · Wp)^0.33 · T^0.61 / 102.5 / Se^0.06 / n^0.67.
constexpr double kPerimeterRunoffExponent = 0.33;
constexpr double kPerimeterSpreadExponent = 0.61;
constexpr double kPerimeterDivisor = 102.5;
constexpr double kPerimeterSlopeExponent = 0.06;
constexpr double kPerimeterNExponent = 0.67;

// Project grids: elevations 3 decimals, slopes 6, areas 2, the rest 4.
constexpr int kGridWidth = 10;
// These are the decimal places per grid column, each formatted at width 10.
constexpr int kElevationDecimals = 3;
constexpr int kSlopeDecimals = 6;
constexpr int kAreaDecimals = 2;
constexpr int kGridDecimals = 4;

// Only a project entered in metric units is shown in metric.
constexpr int kMetricInputOption = 2;

// Field k of a stand-alone calculator; not a number: "Input error".
double Real(const std::string& text, int field) {
    double value = 0;
    // Text that does not parse as a number throws the generic input error, carrying the field's
    // index.
    if (!ParseReal(text, value)) throw CalcFieldError(kCalcInputError, field);
    return value;
}

// A dimension of an inlet, which may be left empty when the inlet does not have it.
double Dimension(const std::string& text, bool used, int field) {
    // A blank is accepted only when the inlet type lacks that dimension, and it becomes 0; a
    // filled field must parse even when the type does not use it.
    return !used && IsBlank(text) ? 0.0 : Real(text, field);
}

// An inlet type ID: an integer of the catalogue, else the catalogue's message.
int TypeCode(const std::string& text, int field) {
    long code = 0;
    // A non-integer and an integer outside the catalogue give the same catalogue message on the
    // type field.
    if (!ParseInt(text, code) || !IsInletTypeCode(static_cast<int>(code)))
        throw CalcFieldError(InvalidInletTypeMessage(), field);
    return static_cast<int>(code);
}

// The fields of each input, counted as its members are declared.
enum GutterField { kS, kSx, kWg, kSw, kN, kQ };
// The inlet fields continue after the gutter fields 0 to 5: type is 6, L 7, W 8, Lc 9, Hc 10 and
// clog 12.
enum InletField { kInletType = kQ + 1, kL, kW, kLc, kHc, kClog = kHc + 2 };
enum FlatBridgeField { kBridgeI, kBridgeC, kBridgeWp, kBridgeSx, kBridgeWg, kBridgeSw, kBridgeN, kBridgeT };
enum SumpField {
    kSumpType, kSumpL, kSumpW, kSumpLc, kSumpHc, kSumpSx, kSumpWg, kSumpSw,
    // This gives kSumpValue = 9, kSumpClogGrate = 11 and kSumpClogCurb = 12.
    kSumpValue = kSumpSw + 2, kSumpClogGrate = kSumpValue + 2, kSumpClogCurb
};

// Both overloads keep the number and its display text: the first uses the calculator result
// format, the second the grid width with the column's decimals.
CalcValue Shown(double x) { return {x, FormatTrimmed(kCalcResultWidth, kCalcResultDecimals, x)}; }
CalcValue Shown(int decimals, double x) { return {x, FormatTrimmed(kGridWidth, decimals, x)}; }

// Factors by which a metric value of each kind is divided before computing.
struct Units {
    // The factors default to 1, which leaves the inputs of a non-metric calculation unchanged.
    double length = 1, intensity = 1, discharge = 1;
};
Units UnitsFor(int system) {
    return {ConversionFactor(Quantity::Length, system), ConversionFactor(Quantity::Intensity, system),
            ConversionFactor(Quantity::Discharge, system)};
}

// Only unit option 2 scales lengths; every other option uses a factor of 1.
double LengthFactorOf(const Project& p) { return p.UnitOption == kMetricInputOption ? kLengthFactor : 1.0; }

}  // namespace

SpreadResult CalcSpread(const SpreadInput& in) {
    const Units u = UnitsFor(in.units);
    const double S = Real(in.S, kS);
    const double Sx = Real(in.Sx, kSx);
    // Lengths and discharge are divided into internal units, while slopes and n are unitless and
    // pass unchanged.
    const double Wg = Real(in.Wg, kWg) / u.length;
    const double Sw = Real(in.Sw, kSw);
    const double n = Real(in.n, kN);
    const double Q = Real(in.Q, kQ) / u.discharge;
    const double T = SpreadFromDischarge(Q, S, Sx, Sw, Wg, n, kMinimumSlope);
    const double d = CurbDepthFromSpread(T, Sx, Sw, Wg);
    // The spread and the curb depth are both lengths, so both go back out through the length
    // factor.
    return {Shown(T * u.length), Shown(d * u.length)};
}

InletResult CalcInlet(const InletInput& in) {
    InletResult r;
    // Failures are caught and returned in r rather than thrown, so a spread already computed stays
    // in r.spread even when the type or a dimension fails.
    try {
        const Units u = UnitsFor(in.units);
        const double S = Real(in.S, kS);
        const double Sx = Real(in.Sx, kSx);
        const double Wg = Real(in.Wg, kWg) / u.length;
        const double Sw = Real(in.Sw, kSw);
        const double n = Real(in.n, kN);
        const double Q = Real(in.Q, kQ) / u.discharge;
        const double T = SpreadFromDischarge(Q, S, Sx, Sw, Wg, n, kMinimumSlope);
        r.spread = Shown(T * u.length);
        // The type is checked before the flow: a zero flow does not hide a bad type.
        const int code = TypeCode(in.type, kInletType);
        const bool grate = HasGrateDimensions(code), curb = HasCurbDimensions(code);
        const double L = Dimension(in.L, grate, kL) / u.length;
        const double W = Dimension(in.W, grate, kW) / u.length;
        const double Lc = Dimension(in.Lc, curb, kLc) / u.length;
        const double Hc = Dimension(in.Hc, curb, kHc) / u.length;
        const double clog = Real(in.clog, kClog);
        // An empty message from CloggingRangeError means the fraction is in range; otherwise the
        // clog field is marked as a data error.
        if (!CloggingRangeError(ClogInput::GrateOnGrade, clog).empty()) throw CalcFieldError(kCalcInputDataError, kClog);
        Project p;
        // A default Project is passed because the calculator has no project of its own.
        r.ratio = Shown(InletEfficiency(p, code, L, W, Lc, Hc, T, Q, S, Sx, Sw, Wg, n, clog));
    } catch (const CalcFieldError& e) {
        r.error = kCalcInputDataError;
        r.failedField = e.Field();
    } catch (const Error&) {
        // For any other Error, failedField keeps its default, so no single field is blamed.
        r.error = kCalcInputDataError;
    }
    return r;
}

FlatBridgeResult CalcFlatBridge(const FlatBridgeInput& in) {
    try {
        const Units u = UnitsFor(in.units);
        const double i = Real(in.i, kBridgeI) / u.intensity;
        const double Cr = Real(in.C, kBridgeC);
        // A runoff coefficient is a fraction of the rain: above 1 the deck
        // would shed more water than falls on it.
        if (!(Cr > 0 && Cr <= 1)) throw CalcFieldError(kCalcInputError, kBridgeC);
        const double Wp = Real(in.Wp, kBridgeWp) / u.length;
        const double Sx = Real(in.Sx, kBridgeSx);
        const double Wg = Real(in.Wg, kBridgeWg) / u.length;
        const double Sw = Real(in.Sw, kBridgeSw);
        const double n = Real(in.n, kBridgeN);
        const double T = Real(in.T, kBridgeT) / u.length;
        const double Se = EquivalentCrossSlope(Sx, Sw, Wg, T);
        // Each partial product of runoff = C · n · i · Wp goes through HydChecked before the next
        // multiplication.
        const double runoff = HydChecked(HydChecked(HydChecked(Cr * n) * i) * Wp);
        const double Ls = HydChecked(
            HydChecked(HydDivide(kSpacingConstant, HydPower(runoff, kSpacingRunoffExponent)) *
                       HydPower(Se, kSpacingSlopeExponent)) *
            HydPower(T, kSpacingSpreadExponent));
        const double P = HydDivide(
            HydDivide(HydDivide(HydChecked(HydPower(HydChecked(HydChecked(i * Cr) * Wp), kPerimeterRunoffExponent) *
                                           HydPower(T, kPerimeterSpreadExponent)),
                                kPerimeterDivisor),
                      HydPower(Se, kPerimeterSlopeExponent)),
            HydPower(n, kPerimeterNExponent));
        return {Shown(Ls * u.length), Shown(P * u.length)};
    } catch (const CalcFieldError&) {
        throw;
    } catch (const Error&) {
        ReportError(kCalcInputError);
    }
}

CalcValue CalcSump(const SumpInput& in) {
    const Units u = UnitsFor(in.units);
    // The type is parsed first, because whether L, W, Lc and Hc may be blank depends on it.
    const int code = TypeCode(in.type, kSumpType);
    Project p;
    const bool grate = HasGrateDimensions(code), curb = HasCurbDimensions(code);
    p.SumpGrateLength = Dimension(in.L, grate, kSumpL) / u.length;
    p.SumpGrateWidth = Dimension(in.W, grate, kSumpW) / u.length;
    p.SumpCurbLength = Dimension(in.Lc, curb, kSumpLc) / u.length;
    p.SumpCurbHeight = Dimension(in.Hc, curb, kSumpHc) / u.length;
    const double Sx = Real(in.Sx, kSumpSx);
    p.GutterWidth = Real(in.Wg, kSumpWg) / u.length;
    p.GutterCrossSlope = Real(in.Sw, kSumpSw);
    const double value = Real(in.value, kSumpValue);
    p.ClogGrateSag = Real(in.clogGrate, kSumpClogGrate);
    p.ClogCurbSag = Real(in.clogCurb, kSumpClogCurb);
    // Both clogging fractions are checked after parsing; the first one out of range throws with
    // its own message and field.
    for (const auto& [which, field, fraction] : {std::tuple{ClogInput::GrateSag, kSumpClogGrate, p.ClogGrateSag},
                                                 std::tuple{ClogInput::CurbSag, kSumpClogCurb, p.ClogCurbSag}}) {
        const std::string message = CloggingRangeError(which, fraction);
        if (!message.empty()) throw CalcFieldError(message, field);
    }
    // Given a spread, the calculator returns the inlet capacity as a discharge; given a discharge,
    // it returns the spread as a length.
    if (in.given == SumpGiven::Spread) {
        const double T = value / u.length;
        return Shown(SumpInletCapacity(p, code, Sx, T) * u.discharge);
    }
    const double Q = value / u.discharge;
    return Shown(FindSumpSpread(p, code, Sx, Q) * u.length);
}

std::vector<ProfileGradeRow> CalcProfileGrade(Project& p, std::span<const double> stations) {
    // The factor is 1 unless the project was entered in metric.
    const double lf = LengthFactorOf(p);
    std::vector<ProfileGradeRow> rows;
    AnalyzeProfile(p);
    for (const double station : stations) {
        // Stations are divided into internal units, and only the elevation is scaled back, since
        // slopes are unitless.
        const double x = station / lf;
        rows.push_back({Shown(kElevationDecimals, ElevationAt(p, x) * lf), Shown(kSlopeDecimals, SlopeAt(p, x)),
                        Shown(kSlopeDecimals, CrossSlopeAt(p, x))});
    }
    return rows;
}

// The five headings match the station column and the four values of a DrainageRow.
std::array<const char*, 5> DrainageHeadings(int unitOption) {
    if (unitOption == kMetricInputOption)
        return {"Station", "CA (m^2)", "Rainfall (mm/hr)", "Runoff Q (cms)", "Spread T (m)"};
    return {"Station", "CA (ft^2)", "Rainfall (in/hr)", "Runoff Q (cfs)", "Spread T (ft)"};
}

std::vector<DrainageRow> CalcDrainage(Project& p, std::span<const double> stations) {
    const bool metric = p.UnitOption == kMetricInputOption;
    const double lf = metric ? kLengthFactor : 1.0;
    const double inf = metric ? kIntensityFactor : 1.0;
    const double qf = metric ? kDischargeFactor : 1.0;
    std::vector<DrainageRow> rows;

    AnalyzeProfile(p);
    // ProfileCase is reset to 0, and ClassifyProfile runs only when the crests are unset
    // (FirstCrest 0) or both name the same vertex.
    p.ProfileCase = 0;
    if (p.FirstCrest == 0 || p.FirstCrest == p.SecondCrest) ClassifyProfile(p);
    AccumulateDrainage(p);
    AccumulateSurfaceDrainage(p);
    // The sag vertex station decides the gutter side in cases 0, 3 and 4.
    const double sag = p.VertexStation[p.SagCurve];
    for (const double station : stations) {
        const double x = station / lf;
        p.CurrentSlope = SlopeAt(p, x);
        const double s = p.CurrentSlope;
        const double sx = CrossSlopeAt(p, x);
        int side = kLeftSide;
        switch (p.ProfileCase) {
            case 0:
            // In cases 0 and 3 the side is chosen by the sag: for example, with the sag at 1000,
            // station 1200 is on the right and 800 is on the left.
            case 3: side = x > sag ? kRightSide : kLeftSide; break;
            case 1:
            case 5: side = kLeftSide; break;
            case 2:
            case 6: side = kRightSide; break;
            case 4:
                // Case 4 sets the low ends to the first and last PI, and moves the crest vertex on
                // the station's side to the sag.
                p.LowEndStation1 = p.PIStation[1];
                p.LowEndStation2 = p.PIStation[p.PICount];
                if (x > sag) {
                    side = kLeftSide;
                    p.VertexStation[p.FirstCrest] = sag;
                } else {
                    side = kRightSide;
                    p.VertexStation[p.SecondCrest] = sag;
                }
                break;
            default: break;
        }
        // The inlet working fields are reset for every station, so the discharge accumulates from
        // the crest as if there were no inlets.
        p.LeftCount = 1;
        p.RightCount = 1;
        p.LastInlet = 0;
        // A positive side starts the accumulation at the first crest's vertex; any other side
        // starts it at the second crest's vertex.
        p.InletStation[0] = side > 0 ? p.VertexStation[p.FirstCrest] : p.VertexStation[p.SecondCrest];
        p.InletBypass[0] = 0.0;
        const Discharge d = DischargeAtStation(p, x, side);
        const double t = GutterSpread(p, d.Q, s, sx, kSpreadMinSlope);
        // CA is an area, so it is scaled by lf squared; intensity, discharge and spread each use
        // their own factor.
        rows.push_back({Shown(kAreaDecimals, d.CA * lf * lf), Shown(kGridDecimals, d.Intensity * inf),
                        Shown(kGridDecimals, d.Q * qf), Shown(kGridDecimals, t * lf)});
    }
    return rows;
}

std::array<std::array<std::string, 3>, 3> CalcCurveProposal(const Project& p) {
    const double lf = LengthFactorOf(p);
    std::array<CurveRow, 3> rows = ProposeVerticalCurve(p);
    // Only the station, elevation and length of each row are scaled for a metric project; the
    // other columns pass unchanged.
    if (lf != 1.0) {
        for (CurveRow& r : rows) {
            r.Station *= lf;
            r.Elevation *= lf;
            r.Length *= lf;
        }
    }
    return CurveProposalCells(rows);
}

}  // namespace vorla
