// One by one selection of inlet locations: the question texts, one side's
// questions, the sump question loop and the side layout of profile cases 1 to 6.
#include "engine/OneByOne.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/FlatBridge.h"
#include "hydraulics/InletCatalog.h"
#include "engine/HydraulicEntries.h"
#include "engine/Profile.h"
#include "model/Error.h"
#include "model/Format.h"

namespace vorla {

namespace {

// The entered station may lie outside its interval while this product stays small.
constexpr double kRangeTolerance = 0.001;
// A combination inlet's curb opening may be at most this much longer than its grate.
constexpr double kCurbToGrate = 1.1;
constexpr int kFirstCombinationCode = 11;
// Below this spread the inlet sees no flow: its efficiency is 1.
constexpr double kNoSpread = 0.000001;  // ft

constexpr const char* kOutOfRange = "Inlet station out of range! Please input again.";
constexpr const char* kCurbTooLong =
    "Curb opening length much longer than grate. Please input again, or add curb opening upstream";

// A value of a results question: 4 decimals, at most 10 characters.
std::string Shown(double x) { return FormatNumber(10, 4, x).substr(0, 10); }
// A station in the range texts and the station edit.
std::string StationText(double x) { return FormatTrimmed(10, 2, x); }
// A size in the type edits.
std::string SizeText(double x) { return FormatTrimmed(10, 4, x); }
// What a dialog's edit keeps of a value the user typed.
std::string TypedText(double x) { return FormatTrimmed(24, 12, x); }

// The spread at x for the side's flow f: the pavement's gutter spread, or the
// flat bridge rule with the side's drained length and current perimeter.
double SpreadAt(const Project& p, const OneByOneSide& s, double x, const StationFlow& f, bool& flat) {
    flat = false;
    if (!s.flatBridge) return PavementSpread(p, f);
    const FlatSpreadResult r = FlatBridgeSpread(p, x, f.q, f.slope, f.crossSlope,
                                                DrainedLength(p, s.side, s.startSta, x), s.perimeter);
    flat = r.flat;
    return r.spread;
}

// The spread at the side's low end for the current inlet sequence.
double EndSpread(Project& p, const OneByOneSide& s, StationFlow& f) {
    f = FlowAt(p, s.side, s.endSta);
    bool flat = false;
    return SpreadAt(p, s, s.endSta, f, flat);
}

bool AskFinishAt(Asker& asker, const OneByOneSide& s, const StationFlow& f, double spread) {
    FinishQuestion q;
    q.station = "Low point station: " + Shown(s.endSta);
    q.slope = "Slope: " + Shown(f.slope) + " ft/ft";
    q.discharge = "Discharge: " + Shown(f.q) + " cfs";
    q.spread = "Spread: " + Shown(spread) + " ft";
    return asker.AskFinish(q);
}

std::string InletLabel(const Project& p, int side, int k) {
    const bool crest = p.ProfileCase == kCrestCase;
    std::string name;
    if (side > 0)
        name = crest ? "Right Side Inlet No. " : "Left Inlet No. ";
    else
        name = crest ? "Left Inlet No. " : "Right Inlet No. ";
    return name + std::to_string(k) + " Station: ";
}

// The type edits show the current inlet.
void FillTypeFields(StationQuestion& q, int type, double l, double w, double lc, double hc) {
    q.type = std::to_string(type);
    q.grateLength = SizeText(l);
    q.grateWidth = SizeText(w);
    q.curbLength = SizeText(lc);
    q.curbHeight = SizeText(hc);
}

// After an error box the dialog shows again with what the user typed.
void KeepTyped(StationQuestion& q, const StationAnswer& a) {
    if (q.onGrade) q.station = TypedText(a.station);
    q.type = std::to_string(a.type);
    q.grateLength = TypedText(a.grateLength);
    q.grateWidth = TypedText(a.grateWidth);
    q.curbLength = TypedText(a.curbLength);
    q.curbHeight = TypedText(a.curbHeight);
}

// The results of the low end of a one-way grade or a crest, after its side.
void OneByOneLowEnd(Project& p, const OneByOneSide& s, bool intoLeft) {
    const StationFlow f = FlowAt(p, s.side, s.endSta);
    double spread = 0;
    if (s.flatBridge) {
        const double ld =
            LowEndDrainedLength(p, s.endSta, s.startSta, SideCounter(p, s.side) > 1, p.LastInlet);
        spread = FlatLowEndSpread(p, f.q, f.slope, f.crossSlope, ld);
    } else {
        spread = PavementSpread(p, f);
    }
    StoreLowEnd(p, intoLeft, f.q, spread);
}

OneByOneSide MakeSide(int side, double startSta, double endSta, bool flatBridge) {
    OneByOneSide s;
    s.side = side;
    s.startSta = startSta;
    s.endSta = endSta;
    s.prevSta = startSta;
    s.flatBridge = flatBridge;
    return s;
}

}  // namespace

void AskInletStation(Project& p, Asker& asker, OneByOneSide& s) {
    StationQuestion q;
    q.onGrade = true;
    q.rangeText = "Input station between " + StationText(s.prevSta) + " and " + StationText(s.endSta);
    StationFlow f;
    const double spread = EndSpread(p, s, f);
    q.spreadText = std::string(s.twoCrest ? "Current spread at sag is " : "Current spread at lowest point is ") +
                   FormatNumber(10, 4, spread) + " ft";
    q.label = InletLabel(p, s.side, SideCounter(p, s.side));
    q.station = s.retry ? StationText(s.chosenSta) : "";
    FillTypeFields(q, p.CurrentInletType, p.CurrentGrateLength, p.CurrentGrateWidth, p.CurrentCurbLength,
                   p.CurrentCurbHeight);
    for (;;) {
        const StationAnswer a = asker.AskStation(q);
        if (a.button == StationButton::Abort) {
            p.RunError = 1;
            return;
        }
        if (a.button == StationButton::Skip) {
            s.skipSide = true;
            return;
        }
        p.RunError = 0;
        s.skipSide = false;
        s.chosenSta = a.station;
        if ((s.chosenSta - s.endSta) * (s.chosenSta - s.prevSta) > kRangeTolerance) {
            asker.ShowError(kOutOfRange);
            KeepTyped(q, a);
            continue;
        }
        // The catalogue knows no other codes; its constants must not be read
        // for one.
        if (!IsInletTypeCode(a.type)) {
            asker.ShowError(InvalidInletTypeMessage());
            KeepTyped(q, a);
            continue;
        }
        p.CurrentInletType = static_cast<std::uint8_t>(a.type);
        p.CurrentGrateLength = a.grateLength;
        p.CurrentGrateWidth = a.grateWidth;
        p.CurrentCurbLength = a.curbLength;
        p.CurrentCurbHeight = a.curbHeight;
        if (a.type >= kFirstCombinationCode && a.curbLength > kCurbToGrate * a.grateLength) {
            asker.ShowError(kCurbTooLong);
            KeepTyped(q, a);
            continue;
        }
        return;
    }
}

void PlaceInletsOneByOne(Project& p, Asker& asker, OneByOneSide& s) {
    s.skipSide = false;
    SelectInlet(p, 1);  // the first on-grade inlet type is the first proposal
    if (s.flatBridge) s.perimeter = InletPerimeter(p);
    const double designT = p.DesignSpread;

    StationFlow f;
    double tEnd = EndSpread(p, s, f);
    bool finished = false;
    if (tEnd <= designT) {
        // A sag between two crests that already meets the spread gets no inlet
        // and no question.
        if (s.twoCrest) {
            --SideCounter(p, s.side);
            return;
        }
        finished = AskFinishAt(asker, s, f, tEnd);
        if (finished) {
            --SideCounter(p, s.side);
            return;
        }
    }
    do {
        bool satisfied = false;
        s.retry = false;
        StationFlow at;
        double spread = 0;
        do {
            AskInletStation(p, asker, s);
            if (p.RunError || s.skipSide) return;
            // The perimeter follows the type the user entered.
            if (s.flatBridge) s.perimeter = InletPerimeter(p);
            at = FlowAt(p, s.side, s.chosenSta);
            spread = SpreadAt(p, s, s.chosenSta, at, s.flatControlled);
            p.CurrentSpread = spread;
            double eff = 1.0;
            if (!s.flatControlled && spread > kNoSpread) eff = CurrentEfficiency(p, spread, at.crossSlope);
            p.CurrentEff = std::min(eff, 1.0);
            SatisfiedQuestion q;
            q.station = "Station: " + Shown(s.chosenSta);
            q.slope = "Slope: " + Shown(p.CurrentSlope) + " ft/ft";
            q.discharge = "Discharge: " + Shown(p.CurrentQ) + " cfs";
            q.spread = "Spread: " + Shown(spread) + " ft";
            q.interception = "Interception: " + Shown(p.CurrentEff);
            satisfied = asker.AskSatisfied(q);
            if (!satisfied)
                s.retry = true;
            else
                s.prevSta = s.chosenSta;
        } while (!satisfied);

        const int n = AppendInlet(p, s.side);
        RecordInlet(p, n, s.chosenSta, at, spread, p.CurrentEff);
        // Each placed inlet gets its own catalogue row with the type chosen.
        p.InletType[n] = static_cast<std::uint8_t>(n);
        p.TypeID[n] = p.CurrentInletType;
        p.GrateLength[n] = p.CurrentGrateLength;
        p.GrateWidth[n] = p.CurrentGrateWidth;
        p.CurbLength[n] = p.CurrentCurbLength;
        p.CurbHeight[n] = p.CurrentCurbHeight;
        p.InletFlat[n] = s.flatControlled ? 1 : 0;

        tEnd = EndSpread(p, s, f);
        if (tEnd <= designT) finished = AskFinishAt(asker, s, f, tEnd);
    } while (tEnd > designT || !finished);
}

void AskSumpLoop(Project& p, Asker& asker) {
    const double sag = p.VertexStation[p.SagCurve];
    bool accepted = false;
    do {
        StationQuestion q;
        q.onGrade = false;
        q.rangeText = "Sump inlet at station " + StationText(sag);
        FillTypeFields(q, p.SumpTypeID, p.SumpGrateLength, p.SumpGrateWidth, p.SumpCurbLength,
                       p.SumpCurbHeight);
        for (;;) {
            const StationAnswer a = asker.AskStation(q);
            if (a.button == StationButton::Abort) {
                p.RunError = 1;
                return;
            }
            if (a.button == StationButton::Skip) break;  // the sump inlet stays as it is
            if (!IsInletTypeCode(a.type)) {
                asker.ShowError(InvalidInletTypeMessage());
                KeepTyped(q, a);
                continue;
            }
            p.SumpTypeID = static_cast<std::uint8_t>(a.type);
            p.SumpGrateLength = a.grateLength;
            p.SumpGrateWidth = a.grateWidth;
            p.SumpCurbLength = a.curbLength;
            p.SumpCurbHeight = a.curbHeight;
            break;
        }
        CompleteSump(p, 0.0, kNoFlowSafetyFactor);
        SumpResultsQuestion r;
        r.station = "Sump at station: " + Shown(sag);
        r.runoff = "Runoff reach sump: " + Shown(p.SumpQ) + " cfs";
        r.capacity = "Sump inlet capacity: " + Shown(p.SumpCapacity) + " cfs";
        r.spread = "Spread at sump: " + Shown(p.SumpSpread);
        r.safety = "Safety factor: " + Shown(p.SumpSafetyFactor);
        accepted = asker.AskSumpResults(r);
    } while (!accepted);

    // The sized sump inlet becomes the catalogue row after the placed inlets.
    const int row = p.InletCount + 1;
    if (row < 1 || row > kListCapacity) ReportTooManyInlets();
    p.TypeID[row] = p.SumpTypeID;
    p.GrateLength[row] = p.SumpGrateLength;
    p.GrateWidth[row] = p.SumpGrateWidth;
    p.CurbLength[row] = p.SumpCurbLength;
    p.CurbHeight[row] = p.SumpCurbHeight;
    p.SumpType = static_cast<std::uint8_t>(row);
}

void DesignOneByOneSides(Project& p, Asker& asker, bool flatBridge) {
    p.InletCount = 0;
    p.LeftCount = 0;
    p.RightCount = 0;
    p.LastInlet = 0;
    const int cs = p.ProfileCase;
    const double firstEnd = p.VertexStation[p.FirstCrest];
    const double secondEnd = p.VertexStation[p.SecondCrest];

    if (cs == kCrestCase) {
        const double crest = p.VertexStation[p.SagCurve];
        StartInletSequence(p, crest);
        p.RightCount = 1;
        p.LowEndStation1 = p.PIStation[1];
        p.LowEndStation2 = p.PIStation[p.PICount];
        p.VertexStation[p.SecondCrest] = crest;
        OneByOneSide right = MakeSide(kRightSide, crest, p.LowEndStation1, flatBridge);
        PlaceInletsOneByOne(p, asker, right);
        if (p.RunError) return;
        OneByOneLowEnd(p, right, true);
        p.LeftCount = 1;
        p.LastInlet = 0;
        p.VertexStation[p.FirstCrest] = crest;
        OneByOneSide left = MakeSide(kLeftSide, crest, p.LowEndStation2, flatBridge);
        PlaceInletsOneByOne(p, asker, left);
        if (p.RunError) return;
        OneByOneLowEnd(p, left, false);
        return;
    }
    if (cs < 1 || cs > 6) ReportError("Unknown profile case " + std::to_string(cs));

    const bool sag = cs == 3;
    if (cs == 1 || cs == 3 || cs == 5) {
        StartInletSequence(p, firstEnd);
        p.LeftCount = 1;
        OneByOneSide left =
            MakeSide(kLeftSide, firstEnd, sag ? p.VertexStation[p.SagCurve] : secondEnd, flatBridge);
        PlaceInletsOneByOne(p, asker, left);
        if (p.RunError) return;
        if (sag) {
            SagEndResults(p, kLeftSide);
        } else {
            OneByOneLowEnd(p, left, true);
            --p.LeftCount;
        }
    }
    if (cs == 2 || cs == 3 || cs == 6) {
        if (!sag) StartInletSequence(p, secondEnd);
        p.RightCount = 1;
        OneByOneSide right =
            MakeSide(kRightSide, secondEnd, sag ? p.VertexStation[p.SagCurve] : firstEnd, flatBridge);
        PlaceInletsOneByOne(p, asker, right);
        if (p.RunError) return;
        if (sag) {
            SagEndResults(p, kRightSide);
        } else {
            OneByOneLowEnd(p, right, false);
            --p.RightCount;
        }
    }
    if (sag) AskSumpLoop(p, asker);
}

void DesignPavementOneByOne(Project& p, Asker& asker) { DesignOneByOneSides(p, asker, false); }

}  // namespace vorla
