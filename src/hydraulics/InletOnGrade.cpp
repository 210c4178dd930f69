#include "hydraulics/InletOnGrade.h"

#include <cmath>
#include <string>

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

// Frontal flow ratio of a grate W wide when the whole flow is in one triangle.
double TriangleFrontalRatio(double W, double T) {
    return HydChecked(1 - HydPower(1 - HydDivide(W, T), kEightThirds));
}

}  // namespace

void SelectInlet(Project& p, int i) {
    if (i < 0 || i >= static_cast<int>(p.InletType.size()))
        ReportError("Inlet number out of range: " + std::to_string(i));
    const int k = p.InletType[static_cast<std::size_t>(i)];
    if (k < 1 || k > kListCapacity)
        ReportError("Inlet No." + std::to_string(i) + " type number out of range");
    const auto row = static_cast<std::size_t>(k);
    const int code = p.TypeID[row];
    p.CurrentInletType = p.TypeID[row];
    p.CurrentGrateLength = p.GrateLength[row];
    p.CurrentGrateWidth = p.GrateWidth[row];
    p.CurrentCurbLength = p.CurbLength[row];
    p.CurrentCurbHeight = p.CurbHeight[row];
    if ((code >= 1 && code <= kGrateTypeCount) || code == kSlottedDrainCode) {
        p.CurrentCurbLength = 0;
        p.CurrentCurbHeight = 0;
    } else if (code == kCurbOpeningCode) {
        p.CurrentGrateLength = 0;
        p.CurrentGrateWidth = 0;
    }
}

double GrateEfficiencyOnGrade(int grateType, double T, double Q, double W, double L0, double Sx,
                              double /*n*/, double Wg, double Sw, double clog) {
    const GrateConstants& grate = GrateConstantsOf(grateType);
    if (Q <= 0 || T <= 0) return 1;  // nothing reaches the grate
    // A clogged grate works as one of its open length wherever the length
    // enters: the splash-over velocity and the side-flow efficiency (HEC-22
    // 4th ed., grates on grade, with the clogging allowance on the length).
    const double L = (1 - clog) * L0;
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

double CurbOpeningEfficiencyOnGrade(const Project& p, double Q, double Lc, double /*Hc*/,
                                    double T, double Sx, double n, double Wg, double Sw, double clog) {
    if (Q <= 0 || T <= 0) return 1;  // nothing reaches the opening
    return LengthEfficiency(Q, Lc, CurbEquivalentSlope(T, Sx, Wg, Sw), n, p.CurrentSlope, clog);
}

double CurrentInletEfficiency(const Project& p, int code, double T, double Sx) {
    const double Q = p.CurrentQ;
    if (Q <= 0 || T <= 0) return 1;
    const double Sw = p.GutterCrossSlope < Sx ? Sx : p.GutterCrossSlope;
    const double Wg = p.GutterWidth;
    const double n = p.ManningN;
    switch (InletKindOf(code)) {
        case InletKind::Grate:
        case InletKind::Combination:
            // The curb opening beside a grate adds nothing on grade, and so
            // its clogging changes nothing either.
            return GrateEfficiencyOnGrade(GrateTypeOf(code), T, Q, p.CurrentGrateWidth,
                                          p.CurrentGrateLength, Sx, n, Wg, Sw, p.ClogGrateOnGrade);
        case InletKind::CurbOpening:
            return CurbOpeningEfficiencyOnGrade(p, Q, p.CurrentCurbLength, p.CurrentCurbHeight, T,
                                                Sx, n, Wg, Sw, p.ClogCurbOnGrade);
        case InletKind::SlottedDrain:
            return LengthEfficiency(Q, p.CurrentGrateLength, CurbEquivalentSlope(T, Sx, Wg, Sw), n,
                                    p.CurrentSlope, p.ClogCurbOnGrade);
    }
    ReportError(InvalidInletTypeMessage());
}

double InletEfficiency(Project& p, int code, double L, double W, double Lc, double Hc, double T,
                       double Q, double S, double Sx, double Sw, double Wg, double n, double clog) {
    p.CurrentSlope = S;
    if (Q <= 0 || T <= 0) return 1;
    switch (InletKindOf(code)) {
        case InletKind::Grate:
        case InletKind::Combination:
            return GrateEfficiencyOnGrade(GrateTypeOf(code), T, Q, W, L, Sx, n, Wg, Sw, clog);
        case InletKind::CurbOpening:
            return CurbOpeningEfficiencyOnGrade(p, Q, Lc, Hc, T, Sx, n, Wg, Sw, clog);
        case InletKind::SlottedDrain:
            // The calculator takes the slot on the pavement slope, whatever the gutter.
            return LengthEfficiency(Q, L, Sx, n, S, clog);
    }
    ReportError(InvalidInletTypeMessage());
}

double InletPerimeter(const Project& p) {
    const double L = p.CurrentGrateLength;
    const double W = p.CurrentGrateWidth;
    const double Lc = p.CurrentCurbLength;
    switch (InletKindOf(p.CurrentInletType)) {
        case InletKind::Grate:
        case InletKind::SlottedDrain: return 2 * W + L;
        case InletKind::CurbOpening: return Lc;
        case InletKind::Combination: return L > Lc ? 2 * W + L : 2 * W + Lc;
    }
    ReportError(InvalidInletTypeMessage());
}

}  // namespace vorla
