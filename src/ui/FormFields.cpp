#include "ui/FormFields.h"

#include <algorithm>
#include <climits>
#include <type_traits>

#include "hydraulics/InletCatalog.h"

namespace vorla {

namespace {

// When a value is shown or read, by the option codes.
bool Always(const Project&) { return true; }
bool Never(const Project&) { return false; }
bool RainEditShown(const Project& p) {
    return p.RunoffMethod == kRunoffRational && (p.RainfallOption == kRainfallIntensity || p.RainfallInputOption == kRainfallConstant);
}
bool ConstantIntensity(const Project& p) {
    return p.RunoffMethod == kRunoffRational && p.RainfallInputOption == kRainfallConstant && p.RainfallOption == kRainfallIntensity;
}
bool ConstantTc(const Project& p) {
    return p.RunoffMethod == kRunoffRational && p.RainfallInputOption == kRainfallConstant && p.RainfallOption == kRainfallTc;
}
bool IdfCurveUsed(const Project& p) { return p.RunoffMethod == kRunoffKinematic || (p.RunoffMethod == kRunoffRational && p.RainfallOption == kRainfallTc); }
bool DrainageAreasUsed(const Project& p) { return p.RunoffMethod == kRunoffRational || p.RunoffMethod == kRunoffKinematic; }
bool KinematicWave(const Project& p) { return p.RunoffMethod == kRunoffKinematic; }
bool DischargeGiven(const Project& p) { return p.RunoffMethod == kRunoffInputQ; }
bool InletsGiven(const Project& p) { return p.LocationMethod == kLocationGiven; }
bool InletsPlaced(const Project& p) { return p.LocationMethod != kLocationGiven; }
bool GivenInletDischarge(const Project& p) { return InletsGiven(p) && p.RunoffMethod == kRunoffInputQ; }
bool GivenInletIntensity(const Project& p) {
    return InletsGiven(p) && p.RunoffMethod == kRunoffRational && p.RainfallOption == kRainfallIntensity && p.RainfallInputOption == kRainfallPerInlet;
}
bool GivenInletTc(const Project& p) {
    return InletsGiven(p) && p.RunoffMethod == kRunoffRational && p.RainfallOption == kRainfallTc && p.RainfallInputOption == kRainfallPerInlet;
}
bool CurveK(const Project& p) { return p.ProfileMethod == kProfileKValue; }
bool CurveLength(const Project& p) { return p.ProfileMethod == kProfileCurveLength; }
bool FittedPoints(const Project& p) { return p.ProfileMethod == kProfileFitted; }
bool VariedCrossSlope(const Project& p) { return p.CrossSlopeOption == kCrossSlopeVaried; }
// The catalogue row's type ID is read before its dimensions.
bool NoGrate(const Project& p, int t) { return !HasGrateDimensions(p.TypeID[static_cast<std::size_t>(t)]); }
bool NoCurbOpening(const Project& p, int t) { return !HasCurbDimensions(p.TypeID[static_cast<std::size_t>(t)]); }

constexpr long kCap = kListCapacity;
constexpr long kByteMax = 255;  // an 8-bit code of the model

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
#define ENTRY(list, offset)                                                                         \
    [](const Project& p, int i) { return static_cast<double>(p.list[static_cast<std::size_t>(i + (offset))]); }, \
    [](Project& p, int i, double v) {                                                              \
        p.list[static_cast<std::size_t>(i + (offset))] = As<std::remove_cvref_t<decltype(p.list[0])>>(v); \
    }

namespace {

using C = FormControl;

// In the order FormToModel reads them; a grid's columns are read row by row.
const FormField kFields[] = {
    {1, "Rainfall intensity", C::RainEdit, 0, 3, 0, 0, RainEditShown, ConstantIntensity, SCALAR(InletIntensity[1])},
    {2, "Time of concentration", C::RainEdit, 0, 3, 0, 0, RainEditShown, ConstantTc, SCALAR(InletTc[1])},
    {3, "I-D-F K1", C::K1Edit, 0, 4, 0, 0, IdfCurveUsed, IdfCurveUsed, SCALAR(IdfK1)},
    {4, "I-D-F K2", C::K2Edit, 0, 4, 0, 0, IdfCurveUsed, IdfCurveUsed, SCALAR(IdfK2)},
    {5, "I-D-F K3", C::K3Edit, 0, 4, 0, 0, IdfCurveUsed, IdfCurveUsed, SCALAR(IdfK3)},
    // Counts beyond a list's capacity cannot be stored: the count is refused.
    {6, "No. of PI point", C::PICountEdit, 0, -1, 0, kCap, Always, Always, SCALAR(PICount)},
    {7, "No. of drainage area", C::DrainCountEdit, 0, -1, 0, kCap, DrainageAreasUsed, DrainageAreasUsed,
     SCALAR(DrainCount)},
    {8, "No. of on grade inlet", C::InletCountEdit, 0, -1, 0, kCap, InletsGiven, InletsGiven, SCALAR(InletCount)},
    {9, "No. of Inlet type", C::TypeCountEdit, 0, -1, 0, kCap, Always, Always, SCALAR(TypeCount)},
    {10, "Pavement cross slope", C::CrossSlopeEdit, 0, 4, 0, 0, Always, Always, SCALAR(PavementCrossSlope)},
    {11, "Manning's n", C::ManningEdit, 0, 4, 0, 0, Always, Always, SCALAR(ManningN)},
    {12, "Gutter cross slope", C::GutterSlopeEdit, 0, 4, 0, 0, Always, Always, SCALAR(GutterCrossSlope)},
    {13, "Gutter width", C::GutterWidthEdit, 0, 4, 0, 0, Always, Always, SCALAR(GutterWidth)},
    {14, "Design Spread", C::SpreadEdit, 0, 4, 0, 0, Always, Always, SCALAR(DesignSpread)},
    {15, "Interception Ratio", C::InterceptEdit, 0, 4, 0, 0, Always, Always, SCALAR(DesignInterception)},

    {16, "PI Station", C::ProfileGrid, 1, 2, 0, 0, Always, Always, ENTRY(PIStation, 0), false, nullptr, true},
    {17, "PI Elevation", C::ProfileGrid, 2, 4, 0, 0, Always, Always, ENTRY(PIElevation, 0)},
    {18, "VC Curve Length", C::ProfileGrid, 3, 4, 0, 0, CurveLength, CurveLength, ENTRY(CurveValue, -1), true,
     "Curve Length"},
    {19, "VC K-Value", C::ProfileGrid, 3, 4, 0, 0, CurveK, CurveK, ENTRY(CurveValue, -1), true, "Curve K-Value"},
    {20, "VC Point ID", C::ProfileGrid, 3, -1, 0, kByteMax, FittedPoints, FittedPoints, ENTRY(PointID, 0), false,
     "Point ID"},

    {21, "Super Station", C::SuperGrid, 1, 2, 0, 0, VariedCrossSlope, VariedCrossSlope, ENTRY(SuperStation, 0), false,
     nullptr, true},
    {22, "Super Elevation", C::SuperGrid, 2, 4, 0, 0, VariedCrossSlope, VariedCrossSlope, ENTRY(SuperSlope, 0)},

    {23, "Drainage area station", C::DrainageGrid, 1, 2, 0, 0, DrainageAreasUsed, DrainageAreasUsed,
     ENTRY(DrainStation, 0), false, nullptr, true},
    {24, "Pavement width", C::DrainageGrid, 2, 4, 0, 0, DrainageAreasUsed, DrainageAreasUsed, ENTRY(PavementWidth, 0)},
    {25, "Pavement Runoff C", C::DrainageGrid, 3, 4, 0, 0, DrainageAreasUsed, DrainageAreasUsed, ENTRY(PavementC, 0)},
    {26, "Adj. area width", C::DrainageGrid, 4, 4, 0, 0, DrainageAreasUsed, DrainageAreasUsed, ENTRY(AdjacentWidth, 0)},
    {27, "Adj. area runoff C", C::DrainageGrid, 5, 4, 0, 0, DrainageAreasUsed, DrainageAreasUsed, ENTRY(AdjacentC, 0)},
    {28, "Point inflow A/100", C::DrainageGrid, 6, 4, 0, 0, DrainageAreasUsed, DrainageAreasUsed, ENTRY(InflowArea, 0)},
    {29, "Point inflow Runoff C", C::DrainageGrid, 7, 4, 0, 0, DrainageAreasUsed, DrainageAreasUsed,
     ENTRY(InflowC, 0)},

    // The Tc grid shows each division's station in its numbering column.
    {0, "", C::TcGrid, 0, 2, 0, 0, KinematicWave, Never, ENTRY(DrainStation, 0)},
    {30, "Drainage Tc Adj. area slope", C::TcGrid, 1, 4, 0, 0, KinematicWave, KinematicWave, ENTRY(AdjacentSlope, 0)},
    {31, "Drainage Tc Adj. area n", C::TcGrid, 2, 4, 0, 0, KinematicWave, KinematicWave, ENTRY(AdjacentN, 0)},
    {32, "Draingage Tc point inflow length", C::TcGrid, 3, 4, 0, 0, KinematicWave, KinematicWave,
     ENTRY(InflowLength, 0)},
    {33, "Drainage Tc point inflow slope", C::TcGrid, 4, 4, 0, 0, KinematicWave, KinematicWave, ENTRY(InflowSlope, 0)},
    {34, "Drainage Tc point inflow n", C::TcGrid, 5, 4, 0, 0, KinematicWave, KinematicWave, ENTRY(InflowN, 0)},

    {35, "Inlet type ID", C::InletTypeGrid, 1, -1, 0, kByteMax, Always, Always, ENTRY(TypeID, 0)},
    {36, "Inlet grate L", C::InletTypeGrid, 2, 4, 0, 0, Always, Always, ENTRY(GrateLength, 0), false, nullptr, false,
     NoGrate},
    {37, "Inlet grate W", C::InletTypeGrid, 3, 4, 0, 0, Always, Always, ENTRY(GrateWidth, 0), false, nullptr, false,
     NoGrate},
    {38, "Curb opening L", C::InletTypeGrid, 4, 4, 0, 0, Always, Always, ENTRY(CurbLength, 0), false, nullptr, false,
     NoCurbOpening},
    {39, "Curb opening H", C::InletTypeGrid, 5, 4, 0, 0, Always, Always, ENTRY(CurbHeight, 0), false, nullptr, false,
     NoCurbOpening},

    {40, "Inlet station", C::InletGrid, 1, 2, 0, 0, InletsGiven, InletsGiven, ENTRY(InletStation, 0), false,
     "Station", true},
    {41, "Inlet type no.", C::InletGrid, 2, -1, 0, kByteMax, InletsGiven, InletsGiven, ENTRY(InletType, 0), false,
     "Type No."},
    {42, "Inlet dischrage", C::InletGrid, 3, 4, 0, 0, GivenInletDischarge, GivenInletDischarge,
     ENTRY(InletRunoff, 0), false, "Discharge"},
    {43, "Inlet Rainfall Intensity", C::InletGrid, 3, 4, 0, 0, GivenInletIntensity, GivenInletIntensity,
     ENTRY(InletIntensity, 0), false, "Rainfall Intensity"},
    {44, "Inlet Tc", C::InletGrid, 3, 4, 0, 0, GivenInletTc, GivenInletTc, ENTRY(InletTc, 0), false, "Tc"},
    // Placed inlets: one row, the type of every inlet.
    {41, "Inlet type no.", C::InletGrid, 1, -1, 0, kByteMax, InletsPlaced, InletsPlaced, ENTRY(InletType, 0), false,
     "Type No."},

    // The sump type names a catalogue row, so it must lie within the list.
    {45, "Sump Inlet Type No.", C::SumpTypeEdit, 0, -1, 0, kCap, Always, Always, SCALAR(SumpType)},
    {46, "Sump Inlet Discharge", C::SumpDischargeEdit, 0, 4, 0, 0, DischargeGiven, DischargeGiven, SCALAR(SumpQ)},

    // The clogging allowance: fractions, whatever the unit option. The switch
    // holds any integer the file gave; validation refuses all but 0 and 1.
    {47, "Grates on grade", C::ClogGrateOnGradeEdit, 0, 4, 0, 0, Always, Always, SCALAR(ClogGrateOnGrade)},
    {48, "Curb openings and slots on grade", C::ClogCurbOnGradeEdit, 0, 4, 0, 0, Always, Always,
     SCALAR(ClogCurbOnGrade)},
    {49, "Sump grate", C::ClogGrateSagEdit, 0, 4, 0, 0, Always, Always, SCALAR(ClogGrateSag)},
    {50, "Sump curb opening or slot", C::ClogCurbSagEdit, 0, 4, 0, 0, Always, Always, SCALAR(ClogCurbSag)},
    {51, "Check a combination sump with its grate fully blocked", C::ClogSwitchCheck, 0, -1, INT_MIN, INT_MAX, Always,
     Always, SCALAR(ClogComboGrateBlocked)},
};

const FormList kLists[] = {
    {C::ProfileGrid, 1, 101, C::PICountEdit, kListCapacity, [](const Project& p) { return int(p.PICount); }},
    {C::SuperGrid, 1, kSuperCapacity + 1, C::None, kSuperCapacity, [](const Project& p) { return int(p.SuperCount); },
     [](Project& p, int n) { p.SuperCount = static_cast<std::uint8_t>(n); }},
    {C::DrainageGrid, 2, 101, C::DrainCountEdit, kListCapacity, [](const Project& p) { return int(p.DrainCount); }},
    {C::TcGrid, 2, 52, C::DrainCountEdit, kListCapacity, [](const Project& p) { return int(p.DrainCount); }},
    {C::InletTypeGrid, 1, 51, C::TypeCountEdit, kListCapacity, [](const Project& p) { return int(p.TypeCount); }},
    {C::InletGrid, 1, 51, C::InletCountEdit, kListCapacity,
     [](const Project& p) { return p.LocationMethod == kLocationGiven ? int(p.InletCount) : 1; }},
};

}  // namespace

#undef SCALAR
#undef ENTRY

std::span<const FormField> FormFields() { return kFields; }
std::span<const FormList> FormLists() { return kLists; }

const FormList& ListOf(FormControl grid) {
    return *std::find_if(std::begin(kLists), std::end(kLists), [grid](const FormList& l) { return l.grid == grid; });
}

std::string InputErrorMessage(int field) {
    for (const FormField& f : kFields)
        if (f.number == field && field > 0) return std::string("Input error: ") + f.name;
    return "Input error: ";
}

}  // namespace vorla
