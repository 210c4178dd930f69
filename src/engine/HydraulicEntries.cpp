/*
 * Turns the project's stored values into the small value types the hydraulics functions take, then
 * calls those functions. On-grade inlets pass through a staged path: OnGradeInlet reads inlet i's
 * type row, SelectInlet copies it into the project's current-inlet fields, and CurrentInlet,
 * CurrentInletEfficiency and InletPerimeter read those fields back. So SelectInlet, or a direct
 * write of the current fields, must come before them. The sump functions build their inlet from
 * the sump fields instead.
 */
#include "engine/HydraulicEntries.h"

#include <string>

#include "hydraulics/GutterFlow.h"
#include "hydraulics/InletCatalog.h"
#include "hydraulics/InletOnGrade.h"
#include "hydraulics/SagInlet.h"
#include "model/Error.h"

namespace vorla {

GutterSection GutterSectionOf(const Project& p, double Sx) {
    return {Sx, p.GutterCrossSlope, p.GutterWidth, p.ManningN};
}

double GutterSpread(const Project& p, double Q, double S, double Sx, double Smin) {
    return SpreadFromDischarge(Q, S, Sx, p.GutterCrossSlope, p.GutterWidth, p.ManningN, Smin);
}

InletGeometry OnGradeInlet(const Project& p, int i) {
    if (i < 0 || i >= static_cast<int>(p.InletType.size()))
        ReportError("Inlet number out of range: " + std::to_string(i));
    // InletType maps inlet i to a row of the type tables; row 0 is rejected, so usable rows run
    // from 1 to kListCapacity.
    const int k = p.InletType[static_cast<std::size_t>(i)];
    if (k < 1 || k > kListCapacity)
        ReportError("Inlet No." + std::to_string(i) + " type number out of range");
    const auto row = static_cast<std::size_t>(k);
    InletGeometry inlet{p.TypeID[row], p.GrateLength[row], p.GrateWidth[row], p.CurbLength[row],
                        p.CurbHeight[row]};
    const int code = inlet.type;
    // Zeroing the unused sizes keeps a grate or slotted drain from picking up a curb length left
    // in its row, and a curb opening from a grate size; other codes keep all four sizes.
    if ((code >= 1 && code <= kGrateTypeCount) || code == kSlottedDrainCode) {
        inlet.Lc = 0;
        inlet.h = 0;
    } else if (code == kCurbOpeningCode) {
        inlet.L = 0;
        inlet.W = 0;
    }
    return inlet;
}

void SelectInlet(Project& p, int i) {
    const InletGeometry inlet = OnGradeInlet(p, i);
    p.CurrentInletType = static_cast<std::uint8_t>(inlet.type);
    p.CurrentGrateLength = inlet.L;
    p.CurrentGrateWidth = inlet.W;
    p.CurrentCurbLength = inlet.Lc;
    p.CurrentCurbHeight = inlet.h;
}

InletGeometry CurrentInlet(const Project& p) {
    return {p.CurrentInletType, p.CurrentGrateLength, p.CurrentGrateWidth, p.CurrentCurbLength,
            p.CurrentCurbHeight};
}

double CurrentInletEfficiency(const Project& p, int code, double T, double Sx) {
    const double Q = p.CurrentQ;
    // The hydraulics are only called with a positive flow and spread.
    if (Q <= 0 || T <= 0) return 1;
    // The gutter is never flatter than the pavement beside it.
    const double Sw = p.GutterCrossSlope < Sx ? Sx : p.GutterCrossSlope;
    InletGeometry inlet = CurrentInlet(p);
    // The passed code replaces the stored type, so a caller can try another type on the same
    // sizes.
    inlet.type = code;
    // The clogging on grade: the grate's fraction for grates and combinations
    // (whose curb opening adds nothing on grade), the curb's for curb openings
    // and slotted drains.
    inlet.clogGrate = p.ClogGrateOnGrade;
    inlet.clogCurb = p.ClogCurbOnGrade;
    // CurrentSlope must already hold the slope at the station.
    return InletEfficiencyOnGrade(inlet, {Sx, Sw, p.GutterWidth, p.ManningN}, {Q, p.CurrentSlope, T});
}

double InletPerimeter(const Project& p) { return InletPerimeter(CurrentInlet(p)); }

InletGeometry SumpInlet(const Project& p, int code) {
    return {code, p.SumpGrateLength, p.SumpGrateWidth, p.SumpCurbLength, p.SumpCurbHeight,
            p.ClogGrateSag, p.ClogCurbSag, p.ClogComboGrateBlocked == 1};
}

double SumpInletCapacity(const Project& p, int code, double Sx, double T) {
    return SumpInletCapacity(SumpInlet(p, code), GutterSectionOf(p, Sx), T);
}

double FindSumpSpread(const Project& p, int code, double Sx, double Q) {
    return FindSumpSpread(SumpInlet(p, code), GutterSectionOf(p, Sx), Q);
}

}  // namespace vorla
