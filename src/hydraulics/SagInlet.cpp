#include "hydraulics/SagInlet.h"

#include <algorithm>
#include <cmath>

#include "hydraulics/GutterFlow.h"
#include "hydraulics/InletCatalog.h"
#include "model/Error.h"

namespace vorla {

namespace {

// References: HEC-22 is FHWA's Urban Drainage Design Manual, 4th edition
// (2024, FHWA-HIF-24-006), chapter on inlets in sag locations; equations are
// named as the manual names them (their numbers could not be confirmed here).

constexpr double kWeirExponent = 1.5;
constexpr int kSimpsonIntervals = 10;
// Curb opening in a sag (HEC-22 "curb-opening inlets in sag"): the weir of a
// depressed opening Q = Cw (L + 1.8 W) d^1.5 with Cw = 2.3 in US units and d
// = T Sx measured from the normal cross slope, kept also without a depression,
// where the manual gives its undepressed weir relation (a departure);
// the orifice Q = Co h L (2 g do)^0.5 with Co = 0.67, i.e. 0.67 (64.4)^0.5 =
// 5.38 on the depth do = d - h/2; weir up to d = h (+ the depression), orifice
// from d = 1.4 h.
constexpr double kCurbWeirCoefficient = 2.3;
constexpr double kDepressionWidthFactor = 1.8;
constexpr double kCurbOrificeConstant = 5.38;
constexpr double kOrificeDepthRatio = 1.4;
// Slotted drain in a sag (HEC-22 "slotted inlets in sag"): weir Q = Cw L d^1.5
// with Cw = 3.0 below; orifice Q = 0.8 L W (2 g d)^0.5 = 6.42 L W d^0.5
// (0.8 times 64.4^0.5).
constexpr double kSlotWeirCoefficient = 3.0;
constexpr double kSlotOrificeConstant = 6.42;
// Spread bisection of the sump.
constexpr double kSumpSpreadLow = 0.0;
constexpr double kSumpSpreadHigh = 50.0;  // ft
constexpr double kSumpFlowTolerance = 0.001;  // cfs
constexpr int kSumpIterationLimit = 100;

// The gutter slope used in a sump: never flatter than the pavement.
double SumpGutterSlope(const GutterSection& g) { return g.Sw < g.Sx ? g.Sx : g.Sw; }

struct GrateDepths {
    double d;   // at the curb
    double s;   // mean cross slope under the grate
    double de;  // at the grate's outer edge, 0 when the water does not reach it
};

GrateDepths DepthsAtGrate(const GutterSection& gutter, double W, double T) {
    const double Sx = gutter.Sx;
    const double Sg = SumpGutterSlope(gutter);
    const double Wg = gutter.Wg;
    GrateDepths g{};
    g.d = CurbDepthFromSpread(T, Sx, Sg, Wg);
    g.s = W > Wg ? HydDivide(Sg * Wg + (W - Wg) * Sx, W) : Sg;
    g.de = HydChecked(g.d - W * g.s);
    if (g.de < 0) g.de = 0;
    return g;
}

// Curb-opening weir: 2.3 (Lc + 1.8 B) (T Sx)^1.5, B the depressed width under
// water (the manual's W, here no wider than the spread).
double CurbWeir(double Lc, double T, double Sx, double Wd) {
    const double B = T > Wd ? Wd : T;
    return HydChecked(kCurbWeirCoefficient * (Lc + kDepressionWidthFactor * B) *
                      HydPower(HydChecked(T * Sx), kWeirExponent));
}

// Curb-opening orifice on the depth at the opening's centroid, d - h/2.
double CurbOrifice(double Lc, double h, double d) {
    return HydChecked(kCurbOrificeConstant * Lc * h * HydPower(d - h / 2, 0.5));
}

}  // namespace

// The weir of one transverse grate edge across the sloping water surface,
// integral of Cw y^1.5 over the edge by Simpson's rule. The manual's sag grate
// weir Q = Cw P d^1.5 takes one mean depth over the whole perimeter; this
// integration is this method's departure.
double EndWeirFlow(double X, double s, double de, double Cw) {
    const double h = X / kSimpsonIntervals;
    double f[kSimpsonIntervals + 2] = {};
    for (int i = 1; i <= kSimpsonIntervals + 1; ++i)
        f[i] = HydPower(HydChecked(de + (i - 1) * h * s), kWeirExponent);
    const double sum = f[1] + f[11] + 4 * (f[2] + f[4] + f[6] + f[8] + f[10]) +
                       2 * (f[3] + f[5] + f[7] + f[9]);
    return HydChecked(h * sum / 3 * Cw);
}

// Sag grate weir (HEC-22 "grate inlets in sag", weir Q = Cw P d^1.5 with
// Cw = 3.0 in US units): the two transverse edges integrated, the outer edge
// at the depth of the grate's outer edge de, the curb side none. The manual
// takes the mean depth over the grate for the whole perimeter 2W + L: this
// method departs from it (its spread is wider for the same flow).
double GrateWeirCapacitySag(double Cw, double L, double W, const GutterSection& gutter, double T,
                            double cg) {
    const GrateDepths g = DepthsAtGrate(gutter, W, T);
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

// Sag grate orifice (HEC-22 "grate inlets in sag", orifice Q = Co A (2 g d)^0.5
// with Co = 0.67 and A the clear opening area W L times the grate's opening
// ratio), on the mean of the depths at the curb and at the outer edge; short
// of the outer edge on half the curb depth over the wetted width.
double GrateOrificeCapacitySag(int grateType, double Co, double L, double W,
                               const GutterSection& gutter, double T, double cg) {
    const double r = GrateConstantsOf(grateType).openingRatio;
    const GrateDepths g = DepthsAtGrate(gutter, W, T);
    // Clogging blocks the fraction cg of the clear opening area (HEC-22 4th
    // ed., grate orifice in a sag with the clogging allowance on the area).
    const double open = 1 - cg;
    if (g.de > 0) return HydChecked(W * Co * L * r * HydSqrt(kTwoG * (g.de + g.d) / 2) * open);
    return HydChecked(W * Co * T * r * HydSqrt(kTwoG * g.d / 2) * open);
}

double GrateCapacitySag(const InletGeometry& inlet, const GutterSection& g, double T) {
    const int grateType = GrateTypeOf(inlet.type);
    const double cg = inlet.clogGrate;
    const double weir = GrateWeirCapacitySag(kGrateWeirCoefficient, inlet.L, inlet.W, g, T, cg);
    const double orifice =
        GrateOrificeCapacitySag(grateType, kGrateOrificeCoefficient, inlet.L, inlet.W, g, T, cg);
    return orifice < weir ? orifice : weir;
}

double CurbOpeningCapacitySag(double Lc0, double h, const GutterSection& g, double T, double cc) {
    // A clogged opening works with its open length (1 - cc) Lc in every regime,
    // weir, transition and orifice; the depression term 1.8 B of the weir is
    // not clogged (HEC-22 4th ed., curb-opening inlets in a sag, with the
    // clogging allowance on the length).
    const double Lc = (1 - cc) * Lc0;
    const double Sx = g.Sx;
    const double Sw = g.Sw;
    const double Wg = g.Wg;
    // A gutter no steeper than the pavement is no depression: a uniform section.
    const bool uniform = Sx >= Sw;
    const double Sg = uniform ? Sx : Sw;
    const double Wd = uniform ? 0.0 : Wg;
    const double d = CurbDepthFromSpread(T, Sx, Sg, Wd);
    const double dw = h + 2 * Wg * (Sg - Sx);  // weir limit depth
    const double dOrifice = kOrificeDepthRatio * h;
    if (d <= dw) return CurbWeir(Lc, T, Sx, Wd);
    if (d >= dOrifice) return CurbOrifice(Lc, h, d);
    // Transition: a straight line in the depth from the weir at dw to the
    // orifice at 1.4 h. The manual leaves the transition to judgement; this
    // linear interpolation is this method's departure.
    const double Tw = SpreadFromCurbDepth(dw, Sx, Sg, Wd);
    const double Qw = CurbWeir(Lc, Tw, Sx, Wd);
    const double Qo = CurbOrifice(Lc, h, dOrifice);
    return HydChecked(Qw + HydDivide((d - dw) * (Qo - Qw), dOrifice - dw));
}

double SlottedDrainCapacitySag(double L0, double W, const GutterSection& g, double T, double cc) {
    // A clogged slot works with its open length (1 - cc) L, as weir and orifice.
    const double L = (1 - cc) * L0;
    const double d = CurbDepthFromSpread(T, g.Sx, SumpGutterSlope(g), g.Wg);
    const double weir = HydChecked(kSlotWeirCoefficient * L * HydPower(d, kWeirExponent));
    const double orifice = HydChecked(kSlotOrificeConstant * HydSqrt(d) * W * L);
    return orifice < weir ? orifice : weir;
}

// Combination in a sag (HEC-22 "combination inlets in sag"): as a weir the
// grate plus the curb opening beyond the grate's length, as an orifice the
// grate and the whole curb opening.
double CombinationCapacitySag(const InletGeometry& inlet, const GutterSection& g, double T) {
    const int grateType = GrateTypeOf(inlet.type);
    const double L = inlet.L, W = inlet.W, Lc = inlet.Lc, h = inlet.h;
    const double cg = inlet.clogGrate, cc = inlet.clogCurb;
    // With its grate fully blocked the combination is its curb opening alone
    // (HEC-22 4th ed., Ex 7.8: the combination checked with the grate clogged).
    if (inlet.grateBlocked) return CurbOpeningCapacitySag(Lc, h, g, T, cc);
    // Clogged part by part: the grate with cg, the curb opening with cc; the
    // test of a curb opening beyond the grate takes the clean lengths.
    double weir = GrateWeirCapacitySag(kGrateWeirCoefficient, L, W, g, T, cg);
    if (Lc > L) weir += CurbOpeningCapacitySag(Lc - L, h, g, T, cc);  // the length beyond the grate
    const double orifice =
        GrateOrificeCapacitySag(grateType, kGrateOrificeCoefficient, L, W, g, T, cg) +
        CurbOpeningCapacitySag(Lc, h, g, T, cc);
    return HydChecked(orifice < weir ? orifice : weir);
}

double SumpInletCapacity(const InletGeometry& inlet, const GutterSection& g, double T) {
    switch (InletKindOf(inlet.type)) {
        case InletKind::Grate: return GrateCapacitySag(inlet, g, T);
        case InletKind::CurbOpening: return CurbOpeningCapacitySag(inlet.Lc, inlet.h, g, T, inlet.clogCurb);
        case InletKind::SlottedDrain: return SlottedDrainCapacitySag(inlet.L, inlet.W, g, T, inlet.clogCurb);
        case InletKind::Combination: return CombinationCapacitySag(inlet, g, T);
    }
    ReportError(InvalidInletTypeMessage());
}

double FindSumpSpread(const InletGeometry& inlet, const GutterSection& g, double Q) {
    double lo = kSumpSpreadLow;
    double hi = kSumpSpreadHigh;
    double T = 0;
    double Qc = 0;
    int counter = 0;
    do {
        T = (lo + hi) / 2;
        ++counter;
        Qc = SumpInletCapacity(inlet, g, T);
        if (Qc > Q) hi = T;
        else lo = T;
    } while (std::fabs(Qc - Q) >= kSumpFlowTolerance && counter < kSumpIterationLimit);
    if (counter >= kSumpIterationLimit) ReportError("iterration not converge in FindSumpSpread");
    return T;
}

}  // namespace vorla
