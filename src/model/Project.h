// The one project record: inputs, derived inputs, results of the last run and
// the engine state. Lists are fixed arrays used from index 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vorla {

inline constexpr int kListCapacity = 100;   // usable entries of every list
inline constexpr int kSuperCapacity = 16;   // varied cross slope points

// Input lists: 101 entries, entry 0 unused.
using RealList = std::array<double, kListCapacity + 1>;
using CodeList = std::array<std::uint8_t, kListCapacity + 1>;
// Per-inlet tables: entry 0 is the start marker of a run, and one entry
// beyond the last inlet is kept for the marker past the end.
using InletRealList = std::array<double, kListCapacity + 2>;
using InletCodeList = std::array<std::uint8_t, kListCapacity + 2>;
// Varied cross slope table: indices 1..16 (entry 0 unused).
using SuperList = std::array<double, kSuperCapacity + 1>;

struct Project {
    // ---- option codes ----
    std::uint8_t LocationMethod = 0;       // 1..3
    std::uint8_t RunoffMethod = 0;         // 1..3
    std::uint8_t ProfileMethod = 0;        // 1..3
    std::uint8_t CrossSlopeOption = 0;     // 0..1
    std::uint8_t UnitOption = 0;           // 0..2
    std::uint8_t RainfallOption = 0;       // 1..2
    std::uint8_t RainfallInputOption = 0;  // 1..2
    std::uint8_t RunCase = 0;              // 1 pavement or normal bridge, 2 flat bridge

    // ---- scalars ----
    std::string ProjectDescription;
    double IdfK1 = 0, IdfK2 = 0, IdfK3 = 0;
    double PavementCrossSlope = 0;
    double GutterCrossSlope = 0;
    double GutterWidth = 0;
    double ManningN = 0;
    double DesignSpread = 0;
    double DesignInterception = 0;
    std::uint8_t SumpType = 0;
    double SumpQ = 0;  // input with runoff method 1, else the run's total at the sump

    // ---- inlet clogging allowance ----
    // Fractions of the opening blocked (0 to 0.9, dimensionless): of grates
    // (and the grate of a combination) on grade, of curb openings and slotted
    // drains on grade, of the sump's grate and of the sump's curb opening or
    // slot. ClogComboGrateBlocked 1: a combination sump counts as its curb
    // opening alone. All 0: the clean design.
    double ClogGrateOnGrade = 0, ClogCurbOnGrade = 0, ClogGrateSag = 0, ClogCurbSag = 0;
    std::int32_t ClogComboGrateBlocked = 0;

    // ---- profile points ----
    std::uint8_t PICount = 0;
    RealList PIStation{}, PIElevation{}, CurveValue{};
    CodeList PointID{};

    // ---- varied cross slope ----
    std::uint8_t SuperCount = 0;
    SuperList SuperStation{}, SuperSlope{};

    // ---- drainage area divisions ----
    std::uint8_t DrainCount = 0;
    RealList DrainStation{}, PavementWidth{}, PavementC{}, AdjacentWidth{}, AdjacentC{},
        InflowArea{}, InflowC{};
    // time of concentration data, one row per division
    RealList AdjacentSlope{}, AdjacentN{}, InflowLength{}, InflowSlope{}, InflowN{};

    // ---- inlet type catalogue ----
    std::uint8_t TypeCount = 0;
    CodeList TypeID{};
    RealList GrateLength{}, GrateWidth{}, CurbLength{}, CurbHeight{};

    // ---- on-grade inlets (input and per-inlet results) ----
    std::int32_t InletCount = 0;
    InletRealList InletStation{};
    InletCodeList InletType{};
    InletRealList InletRunoff{};
    InletRealList InletTc{};
    InletRealList InletIntensity{};
    InletRealList InletFlow{}, InletBypass{}, InletDeltaCA{}, InletSpread{}, InletEff{},
        InletSlope{};
    InletCodeList InletFlat{};

    // ---- derived inputs ----
    std::uint8_t CurveCount = 0;
    std::uint8_t SumpTypeID = 0;
    double SumpGrateLength = 0, SumpGrateWidth = 0, SumpCurbLength = 0, SumpCurbHeight = 0;

    // ---- engine state and results ----
    std::uint8_t ProfileCase = 0;  // 0 two crests and one sag, 1..6 classified
    std::uint8_t RunError = 0;     // set only by a user abort or cancel
    std::int32_t LeftCount = 0, RightCount = 0, LastInlet = 0;
    double LeftEndQ = 0, RightEndQ = 0;
    double SumpLeftIntensity = 0, SumpLeftCA = 0, SumpRightIntensity = 0, SumpRightCA = 0;
    double SumpLeftTc = 0, SumpRightTc = 0;
    double SumpCapacity = 0, SumpSpread = 0, SumpSafetyFactor = 0;
    double LeftLowSpread = 0, RightLowSpread = 0;
    double LowEndStation1 = 0, LowEndStation2 = 0;
    // Spread jumps met by the two-crest spread searches, in the order met
    // (1..JumpCount): the side, the station taken, and 1 when that station
    // lies beyond the jump (the warned case) or 0 when before it.
    std::int32_t JumpCount = 0;
    InletRealList JumpSide{}, JumpStation{};
    InletCodeList JumpBeyond{};

    // ---- profile analysis, one entry per vertical curve ----
    RealList PVCStation{}, PVCElevation{}, PVTStation{}, PVTElevation{}, GradeIn{}, GradeOut{},
        CurveLength{}, VertexStation{}, VertexElevation{};
    CodeList CurveKind{};  // 1 when the turning point lies on the curve
    // Each curve's turning point as analysed, kept apart from VertexStation,
    // whose entries the engine reuses as side starts (read by the report).
    RealList CurveTurnStation{}, CurveTurnElevation{};
    RealList CurveFitA0{}, CurveFitA1{}, CurveFitA2{}, CurveFitR2{};
    std::uint8_t SagCurve = 0, FirstCrest = 0, SecondCrest = 0;
    double LeftFlatSta = 0, RightFlatSta = 0;

    // ---- runoff work lists, one entry per division ----
    RealList CumulativeCA{}, CumulativeSurfaceCA{};

    // ---- current-inlet values used during a run ----
    std::uint8_t CurrentInletType = 0;
    double CurrentGrateLength = 0, CurrentGrateWidth = 0, CurrentCurbLength = 0,
           CurrentCurbHeight = 0;
    double CurrentSlope = 0, CurrentSpread = 0, CurrentEff = 0, CurrentQ = 0;

    // ---- report bookkeeping ----
    std::int16_t ReportLineCount = 0;
    std::int16_t ReportPageCount = 0;
};

// ---- option codes, as the project file stores them ----
inline constexpr int kLocationComputer = 1;   // computer selected by spread and interception
inline constexpr int kLocationGiven = 2;      // all locations input initially
inline constexpr int kLocationOneByOne = 3;   // one by one selection
inline constexpr int kRunoffInputQ = 1;       // Q entered at each inlet
inline constexpr int kRunoffRational = 2;     // intensity or Tc entered
inline constexpr int kRunoffKinematic = 3;    // Tc by the kinematic wave equation
inline constexpr int kProfileKValue = 1;      // PI points and curve K
inline constexpr int kProfileCurveLength = 2; // PI points and curve length
inline constexpr int kProfileFitted = 3;      // surveyed points, fitted curves
inline constexpr int kCrossSlopeConstant = 0;
inline constexpr int kCrossSlopeVaried = 1;
inline constexpr int kUnitsEnglish = 0;       // input and output in English units
inline constexpr int kUnitsMetricOutput = 1;  // English input, metric output
inline constexpr int kUnitsMetric = 2;        // input and output in metric units
inline constexpr int kRainfallIntensity = 1;  // intensity entered
inline constexpr int kRainfallTc = 2;         // Tc entered, intensity from the I-D-F curve
inline constexpr int kRainfallConstant = 1;   // one value for every inlet
inline constexpr int kRainfallPerInlet = 2;   // a value at each inlet
inline constexpr int kRunPavement = 1;        // "Pavement or Normal Bridge"
inline constexpr int kRunFlatBridge = 2;      // "Flat Bridge"

// Profile cases of a run (the classification of the profile).
inline constexpr int kTwoCrestCase = 0;       // two crests and the sag between them
inline constexpr int kFallingCase = 1;        // one-way grade falling to the last point
inline constexpr int kRisingCase = 2;         // one-way grade rising from the first point
inline constexpr int kSagCase = 3;            // one sag
inline constexpr int kCrestCase = 4;          // one crest, both sides running outward
inline constexpr int kFallingCurvesCase = 5;  // falling, with curves that turn nowhere
inline constexpr int kRisingCurvesCase = 6;   // rising, with curves that turn nowhere

inline constexpr double kSquareFeetPerAcre = 43560.0;

// ---- conversion factors ----
enum class Quantity { Length = 1, Intensity = 2, Area = 3, Discharge = 4 };
inline constexpr int kEnglish = 1;
inline constexpr int kMetric = 2;

inline constexpr double kLengthFactor = 0.3048;      // m per ft
inline constexpr double kIntensityFactor = 25.4;     // mm/hr per in/hr
inline constexpr double kAreaFactor = 0.40469;       // ha per acre
inline constexpr double kDischargeFactor = 0.02832;  // cms per cfs

// The metric value of one English unit in `system` (1 English, 2 metric).
double ConversionFactor(Quantity kind, int system);
// Unit system of the report: 1 for English output (UnitOption 0), else 2.
int OutputUnitSystem(const Project& p);
// Unit labels: "ft"/"m", "in/hr"/"mm/hr", "cfs"/"cms".
const char* LengthUnit(int system);
const char* IntensityUnit(int system);
const char* DischargeUnit(int system);

// True when any clogging input is not 0 (the switch alone counts).
bool HasClogging(const Project& p);
// Sets the five clogging inputs to 0: the same project designed clean.
void ClearClogging(Project& p);

// Recompute CurveCount and the sump inlet copies from the inputs.
void DeriveInputs(Project& p);

// Take the model for a run: with UnitOption 2 divide every dimensional input
// by its factor so that the run sees English units, then derive inputs. A
// value that leaves the range of a double raises "Floating point overflow",
// also an intensity of UnitOption 1 that the report would show in mm/hr.
void ConvertForRun(Project& p);

}  // namespace vorla
