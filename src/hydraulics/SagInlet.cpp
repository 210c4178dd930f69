#include "hydraulics/SagInlet.h"

#include <algorithm>
#include <cmath>

#include "hydraulics/GutterFlow.h"
#include "hydraulics/InletCatalog.h"
#include "model/Error.h"

namespace vorla {

namespace {

constexpr double kWeirExponent = 1.5;
constexpr int kSimpsonIntervals = 10;
// Curb opening: weir coefficient (kept also without a depression), the factor
// on the depressed width, orifice constant, and the depth (in opening heights)
// from which the opening runs as an orifice.
constexpr double kCurbWeirCoefficient = 2.3;
constexpr double kDepressionWidthFactor = 1.8;
constexpr double kCurbOrificeConstant = 5.38;
constexpr double kOrificeDepthRatio = 1.4;
// Slotted drain weir coefficient and orifice constant.
constexpr double kSlotWeirCoefficient = 3.0;
constexpr double kSlotOrificeConstant = 6.42;
// Spread bisection of the sump.
constexpr double kSumpSpreadLow = 0.0;
constexpr double kSumpSpreadHigh = 50.0;  // ft
constexpr double kSumpFlowTolerance = 0.001;  // cfs
constexpr int kSumpIterationLimit = 100;

// The gutter slope used in a sump: never flatter than the pavement.
double SumpGutterSlope(const Project& p, double Sx) {
    return p.GutterCrossSlope < Sx ? Sx : p.GutterCrossSlope;
}

struct GrateDepths {
    double d;   // at the curb
    double s;   // mean cross slope under the grate
    double de;  // at the grate's outer edge, 0 when the water does not reach it
};

GrateDepths DepthsAtGrate(const Project& p, double W, double Sx, double T) {
    const double Sg = SumpGutterSlope(p, Sx);
    const double Wg = p.GutterWidth;
    GrateDepths g{};
    g.d = CurbDepthFromSpread(T, Sx, Sg, Wg);
    g.s = W > Wg ? HydDivide(Sg * Wg + (W - Wg) * Sx, W) : Sg;
    g.de = HydChecked(g.d - W * g.s);
    if (g.de < 0) g.de = 0;
    return g;
}

// Curb-opening weir: 2.3 (Lc + 1.8 B) (T Sx)^1.5, B the depressed width under water.
double CurbWeir(double Lc, double T, double Sx, double Wd) {
    const double B = T > Wd ? Wd : T;
    return HydChecked(kCurbWeirCoefficient * (Lc + kDepressionWidthFactor * B) *
                      HydPower(HydChecked(T * Sx), kWeirExponent));
}

double CurbOrifice(double Lc, double h, double d) {
    return HydChecked(kCurbOrificeConstant * Lc * h * HydPower(d - h / 2, 0.5));
}

}  // namespace

double EndWeirFlow(double X, double s, double de, double Cw) {
    const double h = X / kSimpsonIntervals;
    double f[kSimpsonIntervals + 2] = {};
    for (int i = 1; i <= kSimpsonIntervals + 1; ++i)
        f[i] = HydPower(HydChecked(de + (i - 1) * h * s), kWeirExponent);
    const double sum = f[1] + f[11] + 4 * (f[2] + f[4] + f[6] + f[8] + f[10]) +
                       2 * (f[3] + f[5] + f[7] + f[9]);
    return HydChecked(h * sum / 3 * Cw);
}

double GrateWeirCapacitySag(const Project& p, double Cw, double W, double L, double Sx,
                            double T, double cg) {
    const GrateDepths g = DepthsAtGrate(p, W, Sx, T);
    // The two transverse edges run across the spread when the water stops short
    // of the grate's outer edge.
    const double X = g.de > 0 ? W : T;
    // Clogged from the curb (HEC-22 4th ed., Ex 7.5: "50 percent clogging from
    // the curb"): the blocked strip cg W next to the curb takes nothing, so each
    // transverse edge works over its open part only, from its outer end; the
    // outer longitudinal edge stays open.
    const double open = cg > 0 ? std::max(0.0, X - cg * W) : X;
    const double F = EndWeirFlow(open, g.s, g.de, Cw);
    return HydChecked(2 * F + Cw * L * HydPower(g.de, kWeirExponent));
}

double GrateOrificeCapacitySag(const Project& p, int grateType, double Co, double W, double L,
                               double Sx, double T, double cg) {
    const double r = GrateConstantsOf(grateType).openingRatio;
    const GrateDepths g = DepthsAtGrate(p, W, Sx, T);
    // Clogging blocks the fraction cg of the clear opening area (HEC-22 4th
    // ed., grate orifice in a sag with the clogging allowance on the area).
    const double open = 1 - cg;
    if (g.de > 0) return HydChecked(W * Co * L * r * HydSqrt(kTwoG * (g.de + g.d) / 2) * open);
    return HydChecked(W * Co * T * r * HydSqrt(kTwoG * g.d / 2) * open);
}

double GrateCapacitySag(const Project& p, int grateType, double L, double W, double Sx,
                        double T, double cg) {
    const double weir = GrateWeirCapacitySag(p, kGrateWeirCoefficient, W, L, Sx, T, cg);
    const double orifice =
        GrateOrificeCapacitySag(p, grateType, kGrateOrificeCoefficient, W, L, Sx, T, cg);
    return orifice < weir ? orifice : weir;
}

double CurbOpeningCapacitySag(const Project& p, double Lc0, double h, double Sx, double T,
                              double cc) {
    // A clogged opening works with its open length (1 - cc) Lc in every regime,
    // weir, transition and orifice; the depression term 1.8 B of the weir is
    // not clogged (HEC-22 4th ed., curb-opening inlets in a sag, with the
    // clogging allowance on the length).
    const double Lc = (1 - cc) * Lc0;
    const double Sw = p.GutterCrossSlope;
    const double Wg = p.GutterWidth;
    // A gutter no steeper than the pavement is no depression: a uniform section.
    const bool uniform = Sx >= Sw;
    const double Sg = uniform ? Sx : Sw;
    const double Wd = uniform ? 0.0 : Wg;
    const double d = CurbDepthFromSpread(T, Sx, Sg, Wd);
    const double dw = h + 2 * Wg * (Sg - Sx);  // weir limit depth
    const double dOrifice = kOrificeDepthRatio * h;
    if (d <= dw) return CurbWeir(Lc, T, Sx, Wd);
    if (d >= dOrifice) return CurbOrifice(Lc, h, d);
    // Transition: a straight line in the depth from the weir at dw to the orifice at 1.4 h.
    const double Tw = SpreadFromCurbDepth(dw, Sx, Sg, Wd);
    const double Qw = CurbWeir(Lc, Tw, Sx, Wd);
    const double Qo = CurbOrifice(Lc, h, dOrifice);
    return HydChecked(Qw + HydDivide((d - dw) * (Qo - Qw), dOrifice - dw));
}

double SlottedDrainCapacitySag(const Project& p, double L0, double W, double Sx, double T,
                               double cc) {
    // A clogged slot works with its open length (1 - cc) L, as weir and orifice.
    const double L = (1 - cc) * L0;
    const double d = CurbDepthFromSpread(T, Sx, SumpGutterSlope(p, Sx), p.GutterWidth);
    const double weir = HydChecked(kSlotWeirCoefficient * L * HydPower(d, kWeirExponent));
    const double orifice = HydChecked(kSlotOrificeConstant * HydSqrt(d) * W * L);
    return orifice < weir ? orifice : weir;
}

double CombinationCapacitySag(const Project& p, int grateType, double L, double W, double Lc,
                              double h, double Sx, double T, double cg, double cc, bool grateBlocked) {
    // With its grate fully blocked the combination is its curb opening alone
    // (HEC-22 4th ed., Ex 7.8: the combination checked with the grate clogged).
    if (grateBlocked) return CurbOpeningCapacitySag(p, Lc, h, Sx, T, cc);
    // Clogged part by part: the grate with cg, the curb opening with cc; the
    // test of a curb opening beyond the grate takes the clean lengths.
    double weir = GrateWeirCapacitySag(p, kGrateWeirCoefficient, W, L, Sx, T, cg);
    if (Lc > L) weir += CurbOpeningCapacitySag(p, Lc - L, h, Sx, T, cc);  // the length beyond the grate
    const double orifice =
        GrateOrificeCapacitySag(p, grateType, kGrateOrificeCoefficient, W, L, Sx, T, cg) +
        CurbOpeningCapacitySag(p, Lc, h, Sx, T, cc);
    return HydChecked(orifice < weir ? orifice : weir);
}

double SumpInletCapacity(const Project& p, int code, double Sx, double T) {
    const double L = p.SumpGrateLength;
    const double W = p.SumpGrateWidth;
    const double Lc = p.SumpCurbLength;
    const double h = p.SumpCurbHeight;
    const double cg = p.ClogGrateSag;
    const double cc = p.ClogCurbSag;
    switch (InletKindOf(code)) {
        case InletKind::Grate: return GrateCapacitySag(p, code, L, W, Sx, T, cg);
        case InletKind::CurbOpening: return CurbOpeningCapacitySag(p, Lc, h, Sx, T, cc);
        case InletKind::SlottedDrain: return SlottedDrainCapacitySag(p, L, W, Sx, T, cc);
        case InletKind::Combination:
            return CombinationCapacitySag(p, GrateTypeOf(code), L, W, Lc, h, Sx, T, cg, cc,
                                          p.ClogComboGrateBlocked == 1);
    }
    ReportError(InvalidInletTypeMessage());
}

double FindSumpSpread(const Project& p, int code, double Sx, double Q) {
    double lo = kSumpSpreadLow;
    double hi = kSumpSpreadHigh;
    double T = 0;
    double Qc = 0;
    int counter = 0;
    do {
        T = (lo + hi) / 2;
        ++counter;
        Qc = SumpInletCapacity(p, code, Sx, T);
        if (Qc > Q) hi = T;
        else lo = T;
    } while (std::fabs(Qc - Q) >= kSumpFlowTolerance && counter < kSumpIterationLimit);
    if (counter >= kSumpIterationLimit) ReportError("iterration not converge in FindSumpSpread");
    return T;
}

}  // namespace vorla
