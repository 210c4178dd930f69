#include "hydraulics/SagInlet.h"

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

double GrateWeirCapacitySag(double Cw, double L, double W, const GutterSection& gutter, double T) {
    const GrateDepths g = DepthsAtGrate(gutter, W, T);
    // The two transverse edges run across the spread when the water stops short
    // of the grate's outer edge.
    const double F = EndWeirFlow(g.de > 0 ? W : T, g.s, g.de, Cw);
    return HydChecked(2 * F + Cw * L * HydPower(g.de, kWeirExponent));
}

double GrateOrificeCapacitySag(int grateType, double Co, double L, double W,
                               const GutterSection& gutter, double T) {
    const double r = GrateConstantsOf(grateType).openingRatio;
    const GrateDepths g = DepthsAtGrate(gutter, W, T);
    if (g.de > 0) return HydChecked(W * Co * L * r * HydSqrt(kTwoG * (g.de + g.d) / 2));
    return HydChecked(W * Co * T * r * HydSqrt(kTwoG * g.d / 2));
}

double GrateCapacitySag(const InletGeometry& inlet, const GutterSection& g, double T) {
    const int grateType = GrateTypeOf(inlet.type);
    const double weir = GrateWeirCapacitySag(kGrateWeirCoefficient, inlet.L, inlet.W, g, T);
    const double orifice =
        GrateOrificeCapacitySag(grateType, kGrateOrificeCoefficient, inlet.L, inlet.W, g, T);
    return orifice < weir ? orifice : weir;
}

double CurbOpeningCapacitySag(double Lc, double h, const GutterSection& g, double T) {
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
    // Transition: a straight line in the depth from the weir at dw to the orifice at 1.4 h.
    const double Tw = SpreadFromCurbDepth(dw, Sx, Sg, Wd);
    const double Qw = CurbWeir(Lc, Tw, Sx, Wd);
    const double Qo = CurbOrifice(Lc, h, dOrifice);
    return HydChecked(Qw + HydDivide((d - dw) * (Qo - Qw), dOrifice - dw));
}

double SlottedDrainCapacitySag(double L, double W, const GutterSection& g, double T) {
    const double d = CurbDepthFromSpread(T, g.Sx, SumpGutterSlope(g), g.Wg);
    const double weir = HydChecked(kSlotWeirCoefficient * L * HydPower(d, kWeirExponent));
    const double orifice = HydChecked(kSlotOrificeConstant * HydSqrt(d) * W * L);
    return orifice < weir ? orifice : weir;
}

double CombinationCapacitySag(const InletGeometry& inlet, const GutterSection& g, double T) {
    const int grateType = GrateTypeOf(inlet.type);
    const double L = inlet.L, W = inlet.W, Lc = inlet.Lc, h = inlet.h;
    double weir = GrateWeirCapacitySag(kGrateWeirCoefficient, L, W, g, T);
    if (Lc > L) weir += CurbOpeningCapacitySag(Lc - L, h, g, T);  // the length beyond the grate
    const double orifice =
        GrateOrificeCapacitySag(grateType, kGrateOrificeCoefficient, L, W, g, T) +
        CurbOpeningCapacitySag(Lc, h, g, T);
    return HydChecked(orifice < weir ? orifice : weir);
}

double SumpInletCapacity(const InletGeometry& inlet, const GutterSection& g, double T) {
    switch (InletKindOf(inlet.type)) {
        case InletKind::Grate: return GrateCapacitySag(inlet, g, T);
        case InletKind::CurbOpening: return CurbOpeningCapacitySag(inlet.Lc, inlet.h, g, T);
        case InletKind::SlottedDrain: return SlottedDrainCapacitySag(inlet.L, inlet.W, g, T);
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
