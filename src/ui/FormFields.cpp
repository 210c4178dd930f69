/*
 * Holds one static table of every project-form control, together with the option groups and the
 * lookups over them. Each row names a control and its object name, label, place, help page and
 * entry style, and gives a unit rule. It also lists fields, each with its number, name, grid
 * column and bounds, a shown rule and a read rule, and a getter and setter into Project. Grid rows
 * also carry a list record and a column-help rule. On first use, TheTables builds the table once
 * and flattens it into every field, stamped with its control, and every grid's list.
 * InputControls, FormFields, FormLists and the lookup functions all read that one instance.
 */
#include "ui/FormFields.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <type_traits>

#include "hydraulics/InletCatalog.h"

namespace vorla {

namespace {

// When a value is shown or read, by the option codes.
bool Always(const Project&) { return true; }
// Used only by the Tc grid's station column, which is shown under kinematic wave but never read
// back into the model.
bool Never(const Project&) { return false; }
// Rational method only. For example, intensity with per-inlet input still shows the edit, though
// ConstantIntensity will not read it. Tc with per-inlet input hides it.
bool RainEditShown(const Project& p) {
    return p.RunoffMethod == kRunoffRational && (p.RainfallOption == kRainfallIntensity || p.RainfallInputOption == kRainfallConstant);
}
// The constant value is kept in entry 1 of InletIntensity, the same list that per-inlet
// intensities use.
bool ConstantIntensity(const Project& p) {
    return p.RunoffMethod == kRunoffRational && p.RainfallInputOption == kRainfallConstant && p.RainfallOption == kRainfallIntensity;
}
// Like ConstantIntensity, but for the Tc option, so the constant Tc goes to entry 1 of InletTc.
bool ConstantTc(const Project& p) {
    return p.RunoffMethod == kRunoffRational && p.RainfallInputOption == kRainfallConstant && p.RainfallOption == kRainfallTc;
}
// The K1 to K3 edits are needed under kinematic wave, and under the rational method when a Tc is
// given, since intensity then comes from the curve.
bool IdfCurveUsed(const Project& p) { return p.RunoffMethod == kRunoffKinematic || (p.RunoffMethod == kRunoffRational && p.RainfallOption == kRainfallTc); }
bool DrainageAreasUsed(const Project& p) { return p.RunoffMethod == kRunoffRational || p.RunoffMethod == kRunoffKinematic; }
bool KinematicWave(const Project& p) { return p.RunoffMethod == kRunoffKinematic; }
bool DischargeGiven(const Project& p) { return p.RunoffMethod == kRunoffInputQ; }
bool InletsGiven(const Project& p) { return p.LocationMethod == kLocationGiven; }
// Any location method other than kLocationGiven counts as placed, so exactly one of InletsGiven
// and InletsPlaced holds.
bool InletsPlaced(const Project& p) { return p.LocationMethod != kLocationGiven; }
// At most one of GivenInletDischarge, GivenInletIntensity and GivenInletTc holds for a project, so
// the three inlet-grid fields sharing column 3 never clash.
bool GivenInletDischarge(const Project& p) { return InletsGiven(p) && p.RunoffMethod == kRunoffInputQ; }
bool GivenInletIntensity(const Project& p) {
    return InletsGiven(p) && p.RunoffMethod == kRunoffRational && p.RainfallOption == kRainfallIntensity && p.RainfallInputOption == kRainfallPerInlet;
}
bool GivenInletTc(const Project& p) {
    return InletsGiven(p) && p.RunoffMethod == kRunoffRational && p.RainfallOption == kRainfallTc && p.RainfallInputOption == kRainfallPerInlet;
}
// Each profile method chooses which field fills the profile grid's column 3.
bool CurveK(const Project& p) { return p.ProfileMethod == kProfileKValue; }
bool CurveLength(const Project& p) { return p.ProfileMethod == kProfileCurveLength; }
bool FittedPoints(const Project& p) { return p.ProfileMethod == kProfileFitted; }
bool VariedCrossSlope(const Project& p) { return p.CrossSlopeOption == kCrossSlopeVaried; }
// The catalogue row's type ID is read before its dimensions.
bool NoGrate(const Project& p, int t) { return !HasGrateDimensions(p.TypeID[static_cast<std::size_t>(t)]); }
// True when row t's type ID is one the catalogue gives no curb-opening dimensions for.
bool NoCurbOpening(const Project& p, int t) { return !HasCurbDimensions(p.TypeID[static_cast<std::size_t>(t)]); }

// Held as long to match the bound type of the table's fields.
constexpr long kCap = kListCapacity;
constexpr long kByteMax = 255;  // an 8-bit code of the model

// A plain static_cast, so a value stored into an integer member is truncated toward zero, for
// example 2.9 becomes 2.
template <class T>
T As(double v) {
    return static_cast<T>(v);
}

}  // namespace

// A model value and the way to store into it; `offset` shifts list entries
// (vertical curve n lies between PI points n and n + 1).
#define SCALAR(member)                                                          \
    [](const Project& p, int) { return static_cast<double>(p.member); },        \
    [](Project& p, int, double v) { p.member = As<std::remove_cvref_t<decltype(p.member)>>(v); }
// decltype(p.list[0]) is a reference, and remove_cvref strips it to the element type. With offset
// -1, index i reads and writes CurveValue[i - 1], for example i = 3 touches entry 2.
#define ENTRY(list, offset)                                                                         \
    [](const Project& p, int i) { return static_cast<double>(p.list[static_cast<std::size_t>(i + (offset))]); }, \
    [](Project& p, int i, double v) {                                                              \
        p.list[static_cast<std::size_t>(i + (offset))] = As<std::remove_cvref_t<decltype(p.list[0])>>(v); \
    }

namespace {

using C = FormControl;
using P = FormPlace;
using S = StepKind;
using K = UnitKind;

// ---- units: of an edit, or of a grid column under the option codes

UnitKind LengthUnit(const Project&, int) { return K::Length; }
UnitKind SlopeUnit(const Project&, int) { return K::Slope; }
UnitKind IntensityUnit(const Project&, int) { return K::Intensity; }
UnitKind TimeUnit(const Project&, int) { return K::Time; }
UnitKind DischargeUnit(const Project&, int) { return K::Discharge; }
UnitKind FractionUnit(const Project&, int) { return K::Fraction; }
// The rainfall edit holds an intensity or, with the Tc option, a time of concentration.
UnitKind RainUnit(const Project& p, int) { return p.RainfallOption == kRainfallTc ? K::Time : K::Intensity; }

// Columns are counted from 1. Column 0 and anything past N give None, for example DrainageUnit
// column 8 or ColumnUnit with col 0.
template <std::size_t N>
UnitKind ColumnUnit(const std::array<UnitKind, N>& columns, int col) {
    if (col < 1 || col > static_cast<int>(N)) return K::None;
    return columns[static_cast<std::size_t>(col - 1)];
}

// Column 3 holds curve lengths or K-values in length units, except under curve fitting, where it
// holds unitless point IDs.
UnitKind ProfileUnit(const Project& p, int col) {
    if (col == 3) return p.ProfileMethod == kProfileFitted ? K::None : K::Length;
    return ColumnUnit(std::array{K::Length, K::Length}, col);
}
UnitKind SuperUnit(const Project&, int col) { return ColumnUnit(std::array{K::Length, K::Slope}, col); }
// Columns 3, 5 and 7 are runoff coefficients and carry no unit, and column 6 holds the
// point-inflow area.
UnitKind DrainageUnit(const Project&, int col) {
    return ColumnUnit(std::array{K::Length, K::Length, K::None, K::Length, K::None, K::InflowArea, K::None}, col);
}
UnitKind TcUnit(const Project&, int col) {
    return ColumnUnit(std::array{K::Slope, K::None, K::Length, K::Slope, K::None}, col);
}
UnitKind InletTypeUnit(const Project&, int col) {
    return ColumnUnit(std::array{K::None, K::Length, K::Length, K::Length, K::Length}, col);
}
// The inlets' discharge, intensity or Tc column.
UnitKind InletValueUnit(const Project& p) {
    if (p.RunoffMethod == kRunoffInputQ) return K::Discharge;
    if (p.RunoffMethod == kRunoffRational) return p.RainfallOption == kRainfallTc ? K::Time : K::Intensity;
    return K::None;
}
// The inlet columns shift with the location method. Given inlets use station, type number and
// value in columns 1 to 3. Placed inlets use type number and value in columns 1 and 2.
UnitKind InletUnit(const Project& p, int col) {
    if (p.LocationMethod == kLocationGiven) {
        if (col == 1) return K::Length;
        if (col == 3) return InletValueUnit(p);
    } else if (col == 2) {
        return InletValueUnit(p);
    }
    return K::None;
}

// ---- the grid columns' status-bar hints and help pages

template <std::size_t N>
ColumnHelp Pick(const std::array<ColumnHelp, N>& cols, int col) {
    if (col < 1 || col > static_cast<int>(N)) return {};
    return cols[static_cast<std::size_t>(col - 1)];
}

// The column 3 text follows ProfileMethod: 1, 2 and 3 pick the first, second and third entry. Any
// other value, or a column past 3, gets empty help.
ColumnHelp ProfileHelp(const Project& p, int col) {
    static constexpr std::array<ColumnHelp, 3> kColumn3 = {{
        {"Vertical curve rate of curvature in ft (m), first one and last one 0.0)", "MH3019.html"},
        {"Enter curve length in ft (m), first one and last one 0.0", "MH3052.html"},
        {"Enter 1 if the point is in tangent, enter 2 if point is in curve", "MH3053.html"},
    }};
    if (col == 1) return {"Station of the PI point in ft (m), Sta. 14+00 enter as 1400", "MH3017.html"};
    if (col == 2) return {"Elevation of PI point in ft (m)", "MH3018.html"};
    if (col == 3 && p.ProfileMethod >= 1 && p.ProfileMethod <= 3)
        return kColumn3[static_cast<std::size_t>(p.ProfileMethod - 1)];
    return {};
}

// Built on each call rather than held static, and the result is copied out.
ColumnHelp SuperHelp(const Project&, int col) {
    return Pick(std::array<ColumnHelp, 2>{{
                    {"Station where the cross slope begin to change linearly, ft (m)", "MH3100.html"},
                    {"Cross slope at the station", "MH3101.html"},
                }},
                col);
}

ColumnHelp DrainageHelp(const Project&, int col) {
    static constexpr std::array<ColumnHelp, 7> kColumns = {{
        {"Drainage subdivision ENDING station in ft (m), <F1> for more details", "MH3020.html"},
        {"Width of pavement that drain to the gutter in ft (m)", "MH3021.html"},
        {"Pavement runoff coefficient", "MH3022.html"},
        {"Width of the area outside of the pavement that drain to the gutter in ft (m)", "MH3023.html"},
        {"Runoff coefficient of the area outside of the pavement", "MH3024.html"},
        {"Drainage area of the point inflow in ft^2/1000 (m^2/1000)", "MH3027.html"},
        {"Runoff coefficient of the point inflow drainage area", "MH3028.html"},
    }};
    return Pick(kColumns, col);
}

// The slope of the adjacent area is explained on the grid's own page (the
// curb opening length page would be no help there).
ColumnHelp TcHelp(const Project&, int col) {
    static constexpr std::array<ColumnHelp, 5> kColumns = {{
        {"Slope of the area outside the pavement that drain to the gutter", "MH3025.html"},
        {"Manning's roughness of the area outside the pavement", "MH3026.html"},
        {"Flow path length in feet (m) of the point inflow area", "MH3029.html"},
        {"Ground slope of the point inflow area", "MH3030.html"},
        {"Manning's roughness of the point inflow area", "MH3031.html"},
    }};
    return Pick(kColumns, col);
}

ColumnHelp InletTypeHelp(const Project&, int col) {
    static constexpr std::array<ColumnHelp, 5> kColumns = {{
        {"Inlet type ID, use pick list to select", "MH3032.html"},
        {"Length of the grate in the flow direction in ft (m)", "MH3033.html"},
        {"Width of the grate perpendicular to flow direction in ft (m)", "MH3034.html"},
        {"Curb opening length in ft (m). Enter 0 if not applicable", "MH3035.html"},
        {"Curb opening height in ft (m). Enter 0 if not applicable", "MH3036.html"},
    }};
    return Pick(kColumns, col);
}

// The hints move with the columns. Under given locations, column 2 is the type number. Otherwise
// it is the discharge/Tc value, and column 3 still answers kValue.
ColumnHelp InletHelp(const Project& p, int col) {
    constexpr ColumnHelp kStation{"Inlet station starting from lower station, in ft (m)", "MH3037.html"};
    constexpr ColumnHelp kTypeNo{"Inlet type number", "MH3038.html"};
    constexpr ColumnHelp kValue{"Inlet discharge/Tc", "MH3039.html"};
    const bool given = p.LocationMethod == kLocationGiven;
    if (col == 1) return given ? kStation : kTypeNo;
    if (col == 2) return given ? kTypeNo : kValue;
    if (col == 3) return kValue;
    return {};
}

// ---- the table

// The rows in the order FormToModel reads them; a grid's columns are read
// row by row. Edits are laid out on their place in the order of the table.
std::vector<InputControl> Rows() {
    // Field numbers run 1 to 51 in table order, with two exceptions. The Tc grid's display column
    // uses 0. Number 41 appears twice, once for given and once for placed inlets, so a lookup by
    // number finds the given-inlet one first. The super grid alone names no count edit (C::None)
    // and carries a setter that writes SuperCount, so its row count comes from the grid itself.
    // Rows with C::None and no fields, such as the project edit and the inlet picker, are kept for
    // layout and help.
    return {
        {C::None, "projectEdit", "Project:", P::ProjectTab, "MH2900.html", S::Typing, nullptr, {}},
        {C::RainEdit, "rainEdit", "Rainfall intensity:", P::RoadwayLeft, "MH3006.html", S::Typing, RainUnit,
         {
             {1, "Rainfall intensity", 0, 3, 0, 0, RainEditShown, ConstantIntensity, SCALAR(InletIntensity[1])},
             {2, "Time of concentration", 0, 3, 0, 0, RainEditShown, ConstantTc, SCALAR(InletTc[1])},
         }},
        {C::K1Edit, "idfK1Edit", "K1:", P::IdfGroup, "MH3008.html", S::Typing, IntensityUnit,
         {
             {3, "I-D-F K1", 0, 4, 0, 0, IdfCurveUsed, IdfCurveUsed, SCALAR(IdfK1)},
         }},
        {C::K2Edit, "idfK2Edit", "K2:", P::IdfGroup, "MH3008.html", S::Typing, TimeUnit,
         {
             {4, "I-D-F K2", 0, 4, 0, 0, IdfCurveUsed, IdfCurveUsed, SCALAR(IdfK2)},
         }},
        {C::K3Edit, "idfK3Edit", "K3:", P::IdfGroup, "MH3008.html", S::Typing, nullptr,
         {
             {5, "I-D-F K3", 0, 4, 0, 0, IdfCurveUsed, IdfCurveUsed, SCALAR(IdfK3)},
         }},
        {C::PICountEdit, "piCountEdit", "No. of PIs or elevation points:", P::RoadwayLeft, "MH3009.html", S::Typing,
             nullptr,
         {
             // Counts beyond a list's capacity cannot be stored: the count is refused.
             {6, "No. of PI point", 0, -1, 0, kCap, Always, Always, SCALAR(PICount)},
         }},
        {C::DrainCountEdit, "drainCountEdit", "No. of drainage area divisions:", P::RoadwayLeft, "MH3010.html",
             S::Typing, nullptr,
         {
             {7, "No. of drainage area", 0, -1, 0, kCap, DrainageAreasUsed, DrainageAreasUsed, SCALAR(DrainCount)},
         }},
        {C::InletCountEdit, "inletCountEdit", "No. of on-grade inlets:", P::RoadwayLeft, "MH3011.html", S::Typing,
             nullptr,
         {
             {8, "No. of on grade inlet", 0, -1, 0, kCap, InletsGiven, InletsGiven, SCALAR(InletCount)},
         }},
        {C::TypeCountEdit, "typeCountEdit", "No. of inlet types:", P::RoadwayLeft, "MH3016.html", S::Typing, nullptr,
         {
             {9, "No. of Inlet type", 0, -1, 0, kCap, Always, Always, SCALAR(TypeCount)},
         }},
        {C::CrossSlopeEdit, "crossSlopeEdit", "Pavement cross slope:", P::RoadwayRight, "MH3012.html", S::Typing,
             SlopeUnit,
         {
             {10, "Pavement cross slope", 0, 4, 0, 0, Always, Always, SCALAR(PavementCrossSlope)},
         }},
        {C::ManningEdit, "manningEdit", "Mannings n value:", P::RoadwayRight, "MH3015.html", S::Typing, nullptr,
         {
             {11, "Manning's n", 0, 4, 0, 0, Always, Always, SCALAR(ManningN)},
         }},
        {C::GutterSlopeEdit, "gutterSlopeEdit", "Gutter cross slope:", P::RoadwayRight, "MH3013.html", S::Typing,
             SlopeUnit,
         {
             {12, "Gutter cross slope", 0, 4, 0, 0, Always, Always, SCALAR(GutterCrossSlope)},
         }},
        {C::GutterWidthEdit, "gutterWidthEdit", "Gutter Width:", P::RoadwayRight, "MH3014.html", S::Typing,
             LengthUnit,
         {
             {13, "Gutter width", 0, 4, 0, 0, Always, Always, SCALAR(GutterWidth)},
         }},
        {C::SpreadEdit, "spreadEdit", "Design spread:", P::RoadwayRight, "MH3041.html", S::Typing, LengthUnit,
         {
             {14, "Design Spread", 0, 4, 0, 0, Always, Always, SCALAR(DesignSpread)},
         }},
        {C::InterceptEdit, "interceptEdit", "Interception Ratio:", P::RoadwayRight, "MH3050.html", S::Typing, nullptr,
         {
             {15, "Interception Ratio", 0, 4, 0, 0, Always, Always, SCALAR(DesignInterception)},
         }},
        {C::ProfileGrid, "profileGrid", nullptr, P::GridTab, "MH3017.html", S::Cell, ProfileUnit,
         {
             {16, "PI Station", 1, 2, 0, 0, Always, Always, ENTRY(PIStation, 0), false, nullptr, true},
             {17, "PI Elevation", 2, 4, 0, 0, Always, Always, ENTRY(PIElevation, 0)},
             {18, "VC Curve Length", 3, 4, 0, 0, CurveLength, CurveLength, ENTRY(CurveValue, -1), true,
                  "Curve Length"},
             {19, "VC K-Value", 3, 4, 0, 0, CurveK, CurveK, ENTRY(CurveValue, -1), true, "Curve K-Value"},
             {20, "VC Point ID", 3, -1, 0, kByteMax, FittedPoints, FittedPoints, ENTRY(PointID, 0), false,
                  "Point ID"},
         },
         {1, 101, C::PICountEdit, kListCapacity, [](const Project& p) { return int(p.PICount); }},
         4, ProfileHelp},
        {C::SuperGrid, "superGrid", nullptr, P::GridTab, "MH3100.html", S::Cell, SuperUnit,
         {
             {21, "Super Station", 1, 2, 0, 0, VariedCrossSlope, VariedCrossSlope, ENTRY(SuperStation, 0), false,
                  nullptr,
                  true},
             {22, "Super Elevation", 2, 4, 0, 0, VariedCrossSlope, VariedCrossSlope, ENTRY(SuperSlope, 0)},
         },
         {1, kSuperCapacity + 1, C::None, kSuperCapacity, [](const Project& p) { return int(p.SuperCount); },
          [](Project& p, int n) { p.SuperCount = static_cast<std::uint8_t>(n); }},
         3, SuperHelp},
        {C::DrainageGrid, "drainageGrid", nullptr, P::GridTab, "MH3020.html", S::Cell, DrainageUnit,
         {
             {23, "Drainage area station", 1, 2, 0, 0, DrainageAreasUsed, DrainageAreasUsed, ENTRY(DrainStation, 0),
                  false,
                  nullptr, true},
             {24, "Pavement width", 2, 4, 0, 0, DrainageAreasUsed, DrainageAreasUsed, ENTRY(PavementWidth, 0)},
             {25, "Pavement Runoff C", 3, 4, 0, 0, DrainageAreasUsed, DrainageAreasUsed, ENTRY(PavementC, 0)},
             {26, "Adj. area width", 4, 4, 0, 0, DrainageAreasUsed, DrainageAreasUsed, ENTRY(AdjacentWidth, 0)},
             {27, "Adj. area runoff C", 5, 4, 0, 0, DrainageAreasUsed, DrainageAreasUsed, ENTRY(AdjacentC, 0)},
             {28, "Point inflow A/100", 6, 4, 0, 0, DrainageAreasUsed, DrainageAreasUsed, ENTRY(InflowArea, 0)},
             {29, "Point inflow Runoff C", 7, 4, 0, 0, DrainageAreasUsed, DrainageAreasUsed, ENTRY(InflowC, 0)},
         },
         {2, 101, C::DrainCountEdit, kListCapacity, [](const Project& p) { return int(p.DrainCount); }},
         8, DrainageHelp},
        {C::TcGrid, "tcGrid", nullptr, P::GridTab, "MH3025.html", S::Cell, TcUnit,
         {
             // The Tc grid shows each division's station in its numbering column.
             {0, "", 0, 2, 0, 0, KinematicWave, Never, ENTRY(DrainStation, 0)},
             {30, "Drainage Tc Adj. area slope", 1, 4, 0, 0, KinematicWave, KinematicWave, ENTRY(AdjacentSlope, 0)},
             {31, "Drainage Tc Adj. area n", 2, 4, 0, 0, KinematicWave, KinematicWave, ENTRY(AdjacentN, 0)},
             {32, "Draingage Tc point inflow length", 3, 4, 0, 0, KinematicWave, KinematicWave, ENTRY(InflowLength,
                  0)},
             {33, "Drainage Tc point inflow slope", 4, 4, 0, 0, KinematicWave, KinematicWave, ENTRY(InflowSlope, 0)},
             {34, "Drainage Tc point inflow n", 5, 4, 0, 0, KinematicWave, KinematicWave, ENTRY(InflowN, 0)},
         },
         {2, 52, C::DrainCountEdit, kListCapacity, [](const Project& p) { return int(p.DrainCount); }},
         6, TcHelp},
        {C::InletTypeGrid, "inletTypeGrid", nullptr, P::GridTab, "MH3032.html", S::Cell, InletTypeUnit,
         {
             {35, "Inlet type ID", 1, -1, 0, kByteMax, Always, Always, ENTRY(TypeID, 0)},
             {36, "Inlet grate L", 2, 4, 0, 0, Always, Always, ENTRY(GrateLength, 0), false, nullptr, false, NoGrate},
             {37, "Inlet grate W", 3, 4, 0, 0, Always, Always, ENTRY(GrateWidth, 0), false, nullptr, false, NoGrate},
             {38, "Curb opening L", 4, 4, 0, 0, Always, Always, ENTRY(CurbLength, 0), false, nullptr, false,
                  NoCurbOpening},
             {39, "Curb opening H", 5, 4, 0, 0, Always, Always, ENTRY(CurbHeight, 0), false, nullptr, false,
                  NoCurbOpening},
         },
         {1, 51, C::TypeCountEdit, kListCapacity, [](const Project& p) { return int(p.TypeCount); }},
         6, InletTypeHelp},
        {C::None, "inletPicker", "Pick Inlet ID:", P::InletTypeTab, "MH3032.html", S::Pick, nullptr, {}},
        {C::InletGrid, "inletGrid", nullptr, P::GridTab, "MH3037.html", S::Cell, InletUnit,
         {
             {40, "Inlet station", 1, 2, 0, 0, InletsGiven, InletsGiven, ENTRY(InletStation, 0), false, "Station",
                  true},
             {41, "Inlet type no.", 2, -1, 0, kByteMax, InletsGiven, InletsGiven, ENTRY(InletType, 0), false,
                  "Type No."},
             {42, "Inlet dischrage", 3, 4, 0, 0, GivenInletDischarge, GivenInletDischarge, ENTRY(InletRunoff, 0),
                  false,
                  "Discharge"},
             {43, "Inlet Rainfall Intensity", 3, 4, 0, 0, GivenInletIntensity, GivenInletIntensity,
                  ENTRY(InletIntensity, 0),
                  false, "Rainfall Intensity"},
             {44, "Inlet Tc", 3, 4, 0, 0, GivenInletTc, GivenInletTc, ENTRY(InletTc, 0), false, "Tc"},
             // Placed inlets: one row, the type of every inlet.
             {41, "Inlet type no.", 1, -1, 0, kByteMax, InletsPlaced, InletsPlaced, ENTRY(InletType, 0), false,
                  "Type No."},
         },
         {1, 51, C::InletCountEdit, kListCapacity,
          [](const Project& p) { return p.LocationMethod == kLocationGiven ? int(p.InletCount) : 1; }},
         4, InletHelp},
        {C::SumpTypeEdit, "sumpTypeEdit", "Sump Inlet Type No.:", P::SumpInlet, "MH3043.html", S::Typing, nullptr,
         {
             // The sump type names a catalogue row, so it must lie within the list.
             {45, "Sump Inlet Type No.", 0, -1, 0, kCap, Always, Always, SCALAR(SumpType)},
         }},
        {C::SumpDischargeEdit, "sumpDischargeEdit", "Sump Inlet Discharge:", P::SumpInlet, "MH3044.html", S::Typing,
             DischargeUnit,
         {
             {46, "Sump Inlet Discharge", 0, 4, 0, 0, DischargeGiven, DischargeGiven, SCALAR(SumpQ)},
         }},

        // The clogging allowance: fractions, whatever the unit option.
        {C::ClogGrateOnGradeEdit, "clogGrateOnGradeEdit", "Grates on grade:", P::CloggingGroup, "Clogging.html",
         S::Typing, FractionUnit,
         {
             {47, "Grates on grade", 0, 4, 0, 0, Always, Always, SCALAR(ClogGrateOnGrade)},
         }},
        {C::ClogCurbOnGradeEdit, "clogCurbOnGradeEdit", "Curb openings and slots on grade:", P::CloggingGroup,
         "Clogging.html", S::Typing, FractionUnit,
         {
             {48, "Curb openings and slots on grade", 0, 4, 0, 0, Always, Always, SCALAR(ClogCurbOnGrade)},
         }},
        {C::ClogGrateSagEdit, "clogGrateSagEdit", "Sump grate:", P::CloggingGroup, "Clogging.html", S::Typing,
         FractionUnit,
         {
             {49, "Sump grate", 0, 4, 0, 0, Always, Always, SCALAR(ClogGrateSag)},
         }},
        {C::ClogCurbSagEdit, "clogCurbSagEdit", "Sump curb opening or slot:", P::CloggingGroup, "Clogging.html",
         S::Typing, FractionUnit,
         {
             {50, "Sump curb opening or slot", 0, 4, 0, 0, Always, Always, SCALAR(ClogCurbSag)},
         }},
        // The switch holds whatever integer the file gave; validation refuses
        // all but 0 and 1.
        {C::ClogSwitchCheck, "clogComboGrateBlockedCheck", "Check a combination sump with its grate fully blocked",
         P::CloggingGroup, "Clogging.html", S::Check, nullptr,
         {
             {51, "Check a combination sump with its grate fully blocked", 0, -1, INT_MIN, INT_MAX, Always, Always,
              SCALAR(ClogComboGrateBlocked)},
         }},

    };
}

// Both the stored controls and the flattened copies get the control stamp. This is because f and c
// are references into controls when the stamps are written.
struct Tables {
    std::vector<InputControl> controls = Rows();
    std::vector<FormField> fields;
    std::vector<FormList> lists;
    Tables() {
        // Grid lists are copied in table order: profile, super, drainage, Tc, inlet type, inlet.
        // This differs from GridOfNumber's order, so a FormLists index is not a grid number.
        for (InputControl& c : controls) {
            for (FormField& f : c.fields) {
                f.control = c.control;
                fields.push_back(f);
            }
            if (IsGrid(c.control)) {
                c.list.grid = c.control;
                lists.push_back(c.list);
            }
        }
    }
};

// A function-local static, so the table is built once on first call, and C++ makes that first
// build thread-safe. The spans handed out then stay valid for the rest of the run.
const Tables& TheTables() {
    static const Tables tables;
    return tables;
}

// Seven groups, one per option member of Project. Each lists its radio buttons' object names and
// captions in order. Only the unit group's metric-output button names a help page of its own.
constexpr std::array<OptionGroup, kOptionGroupCount> kOptionGroups = {{
    {"LocationMethod", "Inlet location method", "MH2901.html", &Project::LocationMethod, 1, 0, false,
     {{{"computerLocationsButton", "Computer selects locations by spread/intercept criteria"},
       {"givenLocationsButton", "All locations input initially"},
       {"oneByOneLocationsButton", "One by one selection of locations"}}}, 3},
    {"RunoffMethod", "Method of computing Runoff Q", "MH2910.html", &Project::RunoffMethod, 1, 1, false,
     {{{"givenDischargeButton", "Input Q at each inlet"},
       {"rainfallButton", "Input rainfall intensity or time of concentration"},
       {"kinematicWaveButton", "Compute Tc using kinematic wave equation"}}}, 3},
    {"ProfileMethod", "Method of input profile grade", "MH2915.html", &Project::ProfileMethod, 1, 1, false,
     {{{"curveKButton", "Input PI points && curve K"},
       {"curveLengthButton", "Input PI points && curve length"},
       {"curveFittingButton", "Curve fitting"}}}, 3},
    {"CrossSlopeOption", "Cross slope option", "MH3090.html", &Project::CrossSlopeOption, 0, 0, false,
     {{{"constantCrossSlopeButton", "Constant cross slope"}, {"variedCrossSlopeButton", "Varied cross slope"}}}, 2},
    {"UnitOption", "Unit option", "MH2940.html", &Project::UnitOption, 0, 0, false,
     {{{"englishUnitsButton", "English unit I/O"},
       {"metricOutputButton", "English input, Metric output", "MH2940_1.html"},
       {"metricUnitsButton", "Metric (SI) I/O"}}}, 3},
    {"RainfallOption", "Rainfall Option", "MH2920.html", &Project::RainfallOption, 1, 0, true,
     {{{"intensityButton", "Input intensity"}, {"idfCurveButton", "Input Tc and I-D-F curve parameters"}}}, 2},
    {"RainfallInputOption", "Intensity/Tc Input Option", "MH2930.html", &Project::RainfallInputOption, 1, 0, true,
     {{{"constantRainfallButton", "Constant for all inlets"}, {"variedRainfallButton", "Varies for each inlet"}}}, 2},
}};

}  // namespace

#undef SCALAR
#undef ENTRY

std::span<const InputControl> InputControls() { return TheTables().controls; }

// None is turned away before the scan, so the fieldless None rows can only be found by name. The
// scan returns the first row whose control matches.
const InputControl* InputControlOf(FormControl control) {
    if (control == FormControl::None) return nullptr;
    for (const InputControl& c : TheTables().controls)
        if (c.control == control) return &c;
    return nullptr;
}

// Unlike InputControlOf, this also finds the fieldless rows, for example "inletPicker" or
// "projectEdit".
const InputControl* InputControlNamed(std::string_view objectName) {
    for (const InputControl& c : TheTables().controls)
        if (c.name == objectName) return &c;
    return nullptr;
}

std::span<const FormField> FormFields() { return TheTables().fields; }
std::span<const FormList> FormLists() { return TheTables().lists; }

// The caller must pass a control that has a row in the table, because the lookup result is
// dereferenced as it stands.
const FormList& ListOf(FormControl grid) { return InputControlOf(grid)->list; }

// Numbers count from 1, for example 4 gives InletTypeGrid and 6 gives TcGrid. Zero, negative or
// larger numbers give None.
FormControl GridOfNumber(int number) {
    constexpr std::array<FormControl, 6> kGrids = {C::ProfileGrid, C::SuperGrid, C::DrainageGrid,
                                                   C::InletTypeGrid, C::InletGrid, C::TcGrid};
    if (number < 1 || number > static_cast<int>(kGrids.size())) return C::None;
    return kGrids[static_cast<std::size_t>(number - 1)];
}

const std::array<OptionGroup, kOptionGroupCount>& OptionGroups() { return kOptionGroups; }

// The first field with that number wins, so 41 names "Inlet type no.". Zero, which is the Tc
// display column, and unknown numbers give the bare prefix.
std::string InputErrorMessage(int field) {
    for (const FormField& f : FormFields())
        if (f.number == field && field > 0) return std::string("Input error: ") + f.name;
    return "Input error: ";
}

}  // namespace vorla
