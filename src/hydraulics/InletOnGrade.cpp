#include "hydraulics/InletOnGrade.h"

#include <cmath>

#include "hydraulics/GutterFlow.h"
#include "hydraulics/InletCatalog.h"
#include "model/Error.h"

namespace vorla {

namespace {

constexpr double kEightThirds = 8.0 / 3.0;
constexpr double kSplashReduction = 0.09;   // frontal efficiency lost per ft/s above Vo
constexpr double kSideFlowConstant = 0.15;  // side-flow interception
constexpr double kSideVelocityExponent = 1.8;
constexpr double kSideLengthExponent = 2.3;
// Length for total interception of a curb opening: LT = 0.6 Q^0.42 S^0.3 / (Se n)^0.6.
constexpr double kCurbLengthConstant = 0.6;
constexpr double kCurbQExponent = 0.42;
constexpr double kCurbSlopeExponent = 0.3;
constexpr double kCurbSeNExponent = 0.6;
constexpr double kCurbEfficiencyExponent = 1.8;

// Equivalent cross slope of a curb opening or slotted drain.
double CurbEquivalentSlope(double T, double Sx, double Wg, double Sw) {
    if (Wg <= 0) return Sx;
    if (Wg >= T) return Sw;
    const double dPrime = (T - Wg) * Sx;
    const double d = Sw * Wg + dPrime;
    const double dp83 = HydPower(dPrime, kEightThirds);
    const double ratio =
        HydDivide(HydDivide(HydChecked(dp83 * Sw), Sx), HydPower(d, kEightThirds) - dp83);
    const double Eo = HydDivide(1.0, 1.0 + ratio);
    return HydChecked((1 - Eo) * Sx + Eo * Sw);
}

// Efficiency of an opening of length Lc against the length for total interception.
double LengthEfficiency(double Q, double Lc, double Se, double n, double S) {
    const double LT = HydDivide(
        HydChecked(kCurbLengthConstant * HydPower(Q, kCurbQExponent) *
                   HydPower(S, kCurbSlopeExponent)),
        HydPower(HydChecked(Se * n), kCurbSeNExponent));
    if (LT > Lc) return HydChecked(1 - HydPower(1 - HydDivide(Lc, LT), kCurbEfficiencyExponent));
    return 1;
}

// Frontal flow ratio of a grate W wide when the whole flow is in one triangle.
double TriangleFrontalRatio(double W, double T) {
    return HydChecked(1 - HydPower(1 - HydDivide(W, T), kEightThirds));
}

}  // namespace

double GrateEfficiencyOnGrade(const InletGeometry& inlet, const GutterSection& g,
                              const FlowState& f) {
    const GrateConstants& grate = GrateConstantsOf(GrateTypeOf(inlet.type));
    const double Q = f.Q, T = f.T;
    if (Q <= 0 || T <= 0) return 1;  // nothing reaches the grate
    const double W = inlet.W, L = inlet.L;
    const double Sx = g.Sx, Sw = g.Sw, Wg = g.Wg;
    const double Vo = HydChecked(grate.a * HydPower(L, grate.b));  // splash-over velocity

    double Eo = 1;  // frontal flow ratio
    double V = 0;   // mean gutter velocity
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

    const double Rf = V > Vo ? 1 - kSplashReduction * (V - Vo) : 1;
    const double Rs = HydDivide(
        1, 1 + HydDivide(HydDivide(kSideFlowConstant * HydPower(V, kSideVelocityExponent), Sx),
                         HydPower(L, kSideLengthExponent)));
    return HydChecked(Rf * Eo + Rs * (1 - Eo));
}

double CurbOpeningEfficiencyOnGrade(const InletGeometry& inlet, const GutterSection& g,
                                    const FlowState& f) {
    if (f.Q <= 0 || f.T <= 0) return 1;  // nothing reaches the opening
    return LengthEfficiency(f.Q, inlet.Lc, CurbEquivalentSlope(f.T, g.Sx, g.Wg, g.Sw), g.n, f.S);
}

double SlottedDrainEfficiencyOnGrade(const InletGeometry& inlet, const GutterSection& g,
                                     const FlowState& f) {
    if (f.Q <= 0 || f.T <= 0) return 1;  // nothing reaches the slot
    return LengthEfficiency(f.Q, inlet.L, CurbEquivalentSlope(f.T, g.Sx, g.Wg, g.Sw), g.n, f.S);
}

double InletEfficiencyOnGrade(const InletGeometry& inlet, const GutterSection& g,
                              const FlowState& f) {
    if (f.Q <= 0 || f.T <= 0) return 1;
    switch (InletKindOf(inlet.type)) {
        case InletKind::Grate:
        case InletKind::Combination:
            // The curb opening beside a grate adds nothing on grade.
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
