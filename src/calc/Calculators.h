// The calculators that vorla-cli (`calc`, `profile`, `drainage`) and the
// desktop calculator windows share: each reads its inputs, converts units,
// computes, maps its failures to its own message and formats its results,
// so that a window and the command always show the same numbers.
//
// The stand-alone calculators (spread, inlet, sump, flat bridge) take their
// fields as typed, in the calculator's unit system: reading them is part of
// the calculation, because a field that is not a number must give that
// calculator's own message ("Input error" or "Input data error"). The
// profile grade and drainage area calculators take a project converted for a
// run (English units) and change it: give them a copy.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "model/Error.h"
#include "model/Project.h"

namespace vorla {

// Results of the stand-alone calculators: width 10, 4 decimals.
inline constexpr int kCalcResultWidth = 10;
inline constexpr int kCalcResultDecimals = 4;

inline constexpr const char* kCalcInputError = "Input error";
inline constexpr const char* kCalcInputDataError = "Input data error";

// A field of a stand-alone calculator that is not a number, or a value the
// calculator refuses: the calculator's message, and which field it was,
// counted from 0 in the order the members of the calculator's input are
// declared.
class CalcFieldError : public Error {
public:
    CalcFieldError(const std::string& message, int field) : Error(message), field_(field) {}
    int Field() const { return field_; }

private:
    int field_;
};

// A result in the calculator's units and its text as shown (FormatTrimmed).
// An empty text: the value was not computed.
struct CalcValue {
    double value = 0;
    std::string text;
};

// ---- spread: spread and flow depth at curb of a gutter flow ----
// Fields as typed; units kEnglish (ft, cfs) or kMetric (m, cms).
struct SpreadInput {
    std::string S, Sx, Wg, Sw, n, Q;
    int units = kEnglish;
};
struct SpreadResult {
    CalcValue spread, curbDepth;
};
// A field that is not a number raises "Input error" (a CalcFieldError); the
// errors of the gutter flow functions keep their own messages.
SpreadResult CalcSpread(const SpreadInput& in);

// ---- inlet: interception ratio of an inlet on grade ----
struct InletInput {
    std::string S, Sx, Wg, Sw, n, Q;  // the gutter flow, as for the spread
    std::string type;                 // type ID, an integer of the catalogue
    // Grate length and width, curb opening length and height. The pair an
    // inlet does not have (the grate of a curb opening, the curb opening of a
    // grate or slotted drain) may be left empty: it reads as 0.
    std::string L, W, Lc, Hc;
    int units = kEnglish;
    // Fraction of the inlet's own opening blocked, 0 to 0.9: of the grate
    // length (grates and combinations), of Lc (curb opening), of the slot
    // length (slotted drain).
    std::string clog = "0";
};
struct InletResult {
    CalcValue spread, ratio;
    // Empty on success, else "Input data error": any failure of reading or
    // computing. The spread is kept when it was computed before the failure.
    std::string error;
    // The field that was not a number or not a type of the catalogue, counted
    // as for CalcFieldError; -1 when the failure was not one field's.
    int failedField = -1;
};
InletResult CalcInlet(const InletInput& in);

// ---- flat bridge: inlet spacing and required inlet perimeter ----
// Units kEnglish (in/hr, ft) or kMetric (mm/hr, m).
struct FlatBridgeInput {
    std::string i, C, Wp, Sx, Wg, Sw, n, T;
    int units = kEnglish;
};
struct FlatBridgeResult {
    CalcValue spacing, perimeter;
};
// Any failure of reading or computing raises "Input error"; a field that is
// not a number, or a runoff coefficient outside 0 < C <= 1, as a
// CalcFieldError.
FlatBridgeResult CalcFlatBridge(const FlatBridgeInput& in);

// ---- sump: capacity of a sump inlet for a spread, or its spread for a flow ----
enum class SumpGiven { Spread, Flow };
struct SumpInput {
    std::string type, L, W, Lc, Hc, Sx, Wg, Sw;  // L, W, Lc, Hc: as for the inlet
    SumpGiven given = SumpGiven::Spread;
    std::string value;  // the spread T (ft or m) or the flow Q (cfs or cms)
    int units = kEnglish;
    // Clogging, 0 to 0.9: of the grate, from the curb, and of the curb opening
    // or slot over its length. A combination with its grate fully blocked is
    // computed as a curb opening (type 8) with the same Lc and Hc.
    std::string clogGrate = "0", clogCurb = "0";
};
// The capacity (cfs or cms) for a spread, the spread (ft or m) for a flow.
// A type outside the catalogue raises its message, a field that is not a
// number "Input error", a clogging fraction outside 0 to 0.9 the project's
// message for it (all as a CalcFieldError), the sump functions their own.
CalcValue CalcSump(const SumpInput& in);

// ---- profile grade: elevation, slope and cross slope at stations ----
inline constexpr std::array<const char*, 4> kProfileGradeHeadings{"Station", "Elevation", "Slope",
                                                                  "Cross Slope"};
struct ProfileGradeRow {
    CalcValue elevation, slope, crossSlope;  // elevation width 10, 3 decimals; slopes 10, 6
};
// The project converted for a run; stations in its input units (metric with
// UnitOption 2), the elevations shown in them too. One row per station, in
// the order given.
std::vector<ProfileGradeRow> CalcProfileGrade(Project& p, std::span<const double> stations);

// ---- drainage area: area, intensity, discharge and spread at stations ----
// "Station", "CA (ft^2)", ... or the metric headings with UnitOption 2.
std::array<const char*, 5> DrainageHeadings(int unitOption);
struct DrainageRow {
    CalcValue area, intensity, discharge, spread;  // area 10, 2 decimals; the others 10, 4
};
// Every station is the first inlet of its side: its discharge is that of the
// whole area from the side's start, with no bypass. The project converted
// for a run; stations in its input units.
std::vector<DrainageRow> CalcDrainage(Project& p, std::span<const double> stations);

// ---- curve fitting: the "Best guess" of one vertical curve ----
// The three grid rows (station, elevation, curve length: width 12,
// 4 decimals, "0" as the end lengths) of the vertical curve fitted through
// all the profile points of the project converted for a run; shown in its
// input units (metric with UnitOption 2).
std::array<std::array<std::string, 3>, 3> CalcCurveProposal(const Project& p);

}  // namespace vorla
