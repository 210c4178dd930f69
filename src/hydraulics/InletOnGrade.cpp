#include "hydraulics/InletOnGrade.h"

#include <cmath>

#include "hydraulics/GutterFlow.h"
#include "hydraulics/InletCatalog.h"
#include "model/Error.h"

namespace vorla {

namespace {

// References: HEC-22 is FHWA's Urban Drainage Design Manual, 4th edition
// (2024, FHWA-HIF-24-006), chapter on inlets on grade; equations are named as
// the manual names them, "3rd ed." numbers are those of the 2009 edition.

constexpr double kEightThirds = 8.0 / 3.0;
// Grate frontal flow efficiency Rf = 1 - Ku (V - Vo), Ku = 0.09 in US units
// (HEC-22 "frontal flow interception efficiency").
constexpr double kSplashReduction = 0.09;
// Side flow interception Rs = 1 / (1 + Ku V^1.8 / (Sx L^2.3)), Ku = 0.15 in US
// units (HEC-22 "side flow interception efficiency").
constexpr double kSideFlowConstant = 0.15;
constexpr double kSideVelocityExponent = 1.8;
constexpr double kSideLengthExponent = 2.3;
// Length for total interception of a curb opening, LT = Ku Q^0.42 S^0.3 /
// (n Se)^0.6 with Ku = 0.6 in US units (HEC-22 "curb-opening length for total
// interception", with Se 3rd ed. Eq. 4-25), and the efficiency of a shorter
// opening E = 1 - (1 - L/LT)^1.8 (3rd ed. Eq. 4-23).
constexpr double kCurbLengthConstant = 0.6;
constexpr double kCurbQExponent = 0.42;
constexpr double kCurbSlopeExponent = 0.3;
constexpr double kCurbSeNExponent = 0.6;
constexpr double kCurbEfficiencyExponent = 1.8;

// Equivalent cross slope of a curb opening or slotted drain, HEC-22
// "equivalent cross slope" Se = Sx + S'w Eo with S'w = Sw - Sx (3rd ed.
// Eq. 4-24), written (1 - Eo) Sx + Eo Sw: the flat-deck spread writes the same
// slope in the other order, and the two orders round differently, so each
// keeps its own to keep the digits of its results. Eo is shared.
double CurbEquivalentSlope(double T, double Sx, double Wg, double Sw) {
    if (Wg <= 0) return Sx;
    if (Wg >= T) return Sw;
    const double Eo = CompositeFrontalRatio(T, Sx, Sw, Wg);
    return HydChecked((1 - Eo) * Sx + Eo * Sw);
}

// Efficiency of an opening of length Lc against the length for total
// interception (HEC-22, 3rd ed. Eq. 4-25 for LT, 4-23 for E). The slotted
// drain uses the same relations (HEC-22 "slotted inlets on grade").
// A clogged opening works with its open length only: Le = (1 - clog) Lc in
// E = 1 - (1 - Le / LT)^1.8 (HEC-22 4th ed., curb-opening efficiency on grade,
// with the clogging allowance on the opening's length); LT does not change.
double LengthEfficiency(double Q, double Lc, double Se, double n, double S, double clog) {
    const double LT = HydDivide(
        HydChecked(kCurbLengthConstant * HydPower(Q, kCurbQExponent) *
                   HydPower(S, kCurbSlopeExponent)),
        HydPower(HydChecked(Se * n), kCurbSeNExponent));
    const double Le = (1 - clog) * Lc;
    if (LT > Le) return HydChecked(1 - HydPower(1 - HydDivide(Le, LT), kCurbEfficiencyExponent));
    return 1;
}

// Frontal flow ratio of a grate W wide when the whole flow is in one triangle,
// Eo = 1 - (1 - W/T)^2.67 (HEC-22 "ratio of frontal flow to total gutter
// flow").
double TriangleFrontalRatio(double W, double T) {
    return HydChecked(1 - HydPower(1 - HydDivide(W, T), kEightThirds));
}

}  // namespace

double GrateEfficiencyOnGrade(const InletGeometry& inlet, const GutterSection& gutter,
                              const FlowState& f) {
    const GrateConstants& grate = GrateConstantsOf(GrateTypeOf(inlet.type));
    const double Q = f.Q, T = f.T;
    if (Q <= 0 || T <= 0) return 1;  // nothing reaches the grate
    // A clogged grate works as one of its open length wherever the length
    // enters: the splash-over velocity and the side-flow efficiency (HEC-22
    // 4th ed., grates on grade, with the clogging allowance on the length).
    const double W = inlet.W, L = (1 - inlet.clogGrate) * inlet.L;
    const double Sx = gutter.Sx, Sw = gutter.Sw, Wg = gutter.Wg;
    // Splash-over velocity Vo = a L^b: a power fit of HEC-22's splash-over
    // velocity chart for each grate. The manual reads the chart; the power
    // law is this method's departure.
    const double Vo = HydChecked(grate.a * HydPower(L, grate.b));

    double Eo = 1;  // frontal flow ratio
    double V = 0;   // mean gutter velocity
    // Eo and the mean velocity V = Q / A for each place of the grate in the
    // section. The composite cases integrate the element discharges over the
    // grate width (HEC-22 composite gutter, 3rd ed. Eq. 4-4 generalised to a
    // grate narrower or wider than the gutter: the manual takes W = Wg).
    if (Wg == 0) {
        if (W < T) Eo = TriangleFrontalRatio(W, T);
        V = HydDivide(2 * Q, HydChecked(T * Sx * T));
    } else if (W >= T) {
        if (T > Wg) {
            const double dPrime = (T - Wg) * Sx;
            const double d = Sw * Wg + dPrime;
            const double A = ((dPrime + d) / 2) * Wg + (dPrime / 2) * (T - Wg);
            V = HydDivide(Q, A);
        } else {
            V = HydDivide(2 * Q, HydChecked(T * Sw * T));
        }
    } else if (W > Wg) {
        // Grate wider than the gutter strip.
        const double e = (T - W) * Sx;
        const double dPrime = (T - Wg) * Sx;
        const double d = Sw * Wg + dPrime;
        const double dp83 = HydPower(dPrime, kEightThirds);
        const double g = HydDivide(HydPower(d, kEightThirds) - dp83, Sw);
        const double h = HydDivide(dp83 - HydPower(e, kEightThirds), Sx);
        const double k = HydDivide(dp83, Sx);
        Eo = HydDivide(h + g, k + g);
        const double A = (T - W) * e / 2 + ((e + dPrime) / 2) * (W - Wg) + ((dPrime + d) / 2) * Wg;
        V = HydDivide(Q, A);
    } else if (T > Wg) {
        // Grate inside the gutter strip, spread beyond it.
        const double dPrime = (T - Wg) * Sx;
        const double dW = (Wg - W) * Sw + dPrime;
        const double d = Sw * W + dW;
        const double d83 = HydPower(d, kEightThirds);
        const double g = HydDivide(d83 - HydPower(dW, kEightThirds), Sw);
        const double h = HydDivide(d83 - HydPower(dPrime, kEightThirds), Sw);
        const double k = HydDivide(HydPower(dPrime, kEightThirds), Sx);
        Eo = HydDivide(g, k + h);
        const double A = (T - Wg) * dPrime / 2 + ((dPrime + d) / 2) * Wg;
        V = HydDivide(Q, A);
    } else {
        // Spread inside the gutter strip.
        Eo = TriangleFrontalRatio(W, T);
        V = HydDivide(2 * Q, HydChecked(T * Sw * T));
    }

    // E = Rf Eo + Rs (1 - Eo) (HEC-22 "grate interception efficiency").
    const double Rf = V > Vo ? 1 - kSplashReduction * (V - Vo) : 1;
    const double Rs = HydDivide(
        1, 1 + HydDivide(HydDivide(kSideFlowConstant * HydPower(V, kSideVelocityExponent), Sx),
                         HydPower(L, kSideLengthExponent)));
    return HydChecked(Rf * Eo + Rs * (1 - Eo));
}

double CurbOpeningEfficiencyOnGrade(const InletGeometry& inlet, const GutterSection& g,
                                    const FlowState& f) {
    if (f.Q <= 0 || f.T <= 0) return 1;  // nothing reaches the opening
    return LengthEfficiency(f.Q, inlet.Lc, CurbEquivalentSlope(f.T, g.Sx, g.Wg, g.Sw), g.n, f.S,
                            inlet.clogCurb);
}

double SlottedDrainEfficiencyOnGrade(const InletGeometry& inlet, const GutterSection& g,
                                     const FlowState& f) {
    if (f.Q <= 0 || f.T <= 0) return 1;  // nothing reaches the slot
    return LengthEfficiency(f.Q, inlet.L, CurbEquivalentSlope(f.T, g.Sx, g.Wg, g.Sw), g.n, f.S,
                            inlet.clogCurb);
}

double InletEfficiencyOnGrade(const InletGeometry& inlet, const GutterSection& g,
                              const FlowState& f) {
    if (f.Q <= 0 || f.T <= 0) return 1;
    switch (InletKindOf(inlet.type)) {
        case InletKind::Grate:
        case InletKind::Combination:
            // The curb opening beside a grate adds nothing on grade, and so
            // its clogging changes nothing either.
            return GrateEfficiencyOnGrade(inlet, g, f);
        case InletKind::CurbOpening: return CurbOpeningEfficiencyOnGrade(inlet, g, f);
        case InletKind::SlottedDrain: return SlottedDrainEfficiencyOnGrade(inlet, g, f);
    }
    ReportError(InvalidInletTypeMessage());
}

double InletEfficiency(const InletGeometry& inlet, const GutterSection& g, const FlowState& f) {
    if (f.Q <= 0 || f.T <= 0) return 1;
    // The calculator takes the slot on the pavement slope, whatever the gutter:
    // without a gutter width the equivalent cross slope is Sx.
    if (inlet.type == kSlottedDrainCode) return SlottedDrainEfficiencyOnGrade(inlet, {g.Sx, g.Sw, 0.0, g.n}, f);
    return InletEfficiencyOnGrade(inlet, g, f);
}

double InletPerimeter(const InletGeometry& inlet) {
    const double L = inlet.L;
    const double W = inlet.W;
    const double Lc = inlet.Lc;
    switch (InletKindOf(inlet.type)) {
        case InletKind::Grate:
        case InletKind::SlottedDrain: return 2 * W + L;
        case InletKind::CurbOpening: return Lc;
        case InletKind::Combination: return L > Lc ? 2 * W + L : 2 * W + Lc;
    }
    ReportError(InvalidInletTypeMessage());
}

}  // namespace vorla
