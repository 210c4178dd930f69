#include "hydraulics/Runoff.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "hydraulics/GutterFlow.h"
#include "model/Error.h"
#include "model/MathUtil.h"

namespace vorla {

namespace {

constexpr double kInflowAreaUnit = 1000.0;  // point inflow areas are entered in 1000 ft^2
constexpr double kAcreDivisor = kSquareFeetPerAcre;  // the customary Q = CiA
constexpr double kExactDivisor = 43200.0;   // in/hr x ft^2 to cfs: 12 in x 3600 s
constexpr double kInletTolerance = 0.01;    // a station this close to an inlet belongs to its pair

int DivisionCount(const Project& p) {
    const int n = p.DrainCount;
    if (n > kListCapacity)
        ReportError("Number of drainage area divisions exceeds " + std::to_string(kListCapacity));
    return n;
}

int InletIndex(int k) {
    if (k < 0 || k > kListCapacity + 1) ReportError("Inlet No." + std::to_string(k) + " does not exist");
    return k;
}

int CurveIndex(int v) {
    if (v > kListCapacity) ReportError("Vertical curve " + std::to_string(v) + " does not exist");
    return v;
}

double FirstCrestStation(const Project& p) { return p.VertexStation[CurveIndex(p.FirstCrest)]; }
double SecondCrestStation(const Project& p) { return p.VertexStation[CurveIndex(p.SecondCrest)]; }

// Where the drained area of the first division starts.
double StartStation(const Project& p) {
    return p.ProfileCase == kCrestCase ? p.LowEndStation1 : FirstCrestStation(p);
}

// CA of the first division up to x, linear from the start station.
double FromStart(const Project& p, double firstCA, double x) {
    const double r = StartStation(p);
    return HydChecked(HydDivide(firstCA, p.DrainStation[1] - r) * (x - r));
}

void Accumulate(Project& p, RealList& ca, bool withInflow) {
    const int n = DivisionCount(p);
    for (int k = 1; k <= n; ++k) {
        if (k == 1) {
            const double d = p.DrainStation[1] - FirstCrestStation(p);
            // A first division ending before the start: a negative area with the
            // second division's strips, so that CA[2] counts from the start.
            const int row = d >= 0 ? 1 : 2;
            ca[1] = HydChecked(d * p.PavementWidth[row] * p.PavementC[row] +
                               d * p.AdjacentWidth[row] * p.AdjacentC[row]);
            continue;
        }
        const double length = p.DrainStation[k] - p.DrainStation[k - 1];
        double value = length * p.PavementWidth[k] * p.PavementC[k] + ca[k - 1] +
                       length * p.AdjacentWidth[k] * p.AdjacentC[k];
        // A point inflow enters at the end of its division: counted from the next one on.
        if (withInflow) value += kInflowAreaUnit * p.InflowArea[k - 1] * p.InflowC[k - 1];
        ca[k] = HydChecked(value);
    }
}

double Interpolate(double y1, double y2, double x1, double x2, double x) {
    return HydChecked(y1 + HydDivide(y2 - y1, x2 - x1) * (x - x1));
}

// The I-D-F curve i = K1 / (Tc + K2)^K3.
double IdfIntensity(const Project& p, double tc) {
    return HydDivide(p.IdfK1, HydPower(tc + p.IdfK2, p.IdfK3));
}

// The per-inlet input value at x: interpolated between the two inlets around
// it, never across the sag, the nearest end inlet's outside their span.
double InletValueAt(const Project& p, const InletRealList& values, int side, double x) {
    const int n = p.InletCount;
    if (n < 0 || n > kListCapacity) ReportError("Number of inlets exceeds " + std::to_string(kListCapacity));
    if (n <= 1) return values[1];
    const auto& s = p.InletStation;
    const double sag = p.VertexStation[CurveIndex(p.SagCurve)];
    for (int k = 1; k < n; ++k) {
        if (s[k] - kInletTolerance <= x && x <= s[k + 1] + kInletTolerance) {
            // Never interpolated across the sag (or the crest of a single
            // crest): each side takes the value of its own inlet there.
            if (s[k] < sag && sag < s[k + 1]) {
                const bool takesLower = p.ProfileCase == kCrestCase ? side <= 0 : side > 0;
                return takesLower ? values[k] : values[k + 1];
            }
            return Interpolate(values[k], values[k + 1], s[k], s[k + 1], x);
        }
    }
    return x < s[1] ? values[1] : values[n];
}

// The I-D-F intensity inside the Tc iteration: an arithmetic fault is the
// parameters' fault; a negative base keeps Power's own message.
double IterationIntensity(const Project& p, double tc) {
    const double denominator = Power(tc + p.IdfK2, p.IdfK3);
    const double i = p.IdfK1 / denominator;
    if (!std::isfinite(denominator) || denominator == 0.0 || !std::isfinite(i))
        ReportError("Rainfall I-D-F Parameters (K1,K2,K3) create Floating Point Overflow error");
    return i;
}

int DivisionRow(int j) {
    if (j < 0 || j > kListCapacity)
        ReportError("Drainage area division " + std::to_string(j) + " does not exist");
    return j;
}

Discharge FromStation(const Project& p, double x, double from, double intensity, double carried) {
    Discharge d;
    d.Intensity = intensity;
    d.CA = DrainedCA(p, x, from);
    d.Q = HydChecked(intensity * d.CA / RationalDivisor(p) + carried);
    return d;
}

Discharge KinematicDischarge(const Project& p, double x, int side) {
    double s0 = 0, qb = 0;
    if (side < 0 && (p.RightCount == 0 || p.RightCount == 1)) {
        s0 = SecondCrestStation(p);
    } else {
        const int last = InletIndex(p.LastInlet);
        s0 = p.InletStation[last];
        qb = p.InletBypass[last];
    }
    const int kStart = DivisionIndexOf(p, s0);
    int k1 = kStart;
    int k2 = DivisionIndexOf(p, x);
    if (side < 0) std::swap(k1, k2);

    constexpr double kMinimumTc = 5.0;  // minutes
    double tMax = kMinimumTc;
    const double a2 = DrainedSurfaceCA(p, s0, x);
    for (int j = k1; j <= k2; ++j) {
        // Each path starts at the side's start, or at its division's upstream end.
        double length = x - s0;
        if (j != kStart) length = x - p.DrainStation[DivisionRow(side < 0 ? j : j - 1)];
        const double a1 = DrainedSurfaceCA(p, x, x - length);
        const double tc = KinematicWaveTc(p, j, qb, std::fabs(length), a1, a2);
        if (tc >= tMax) tMax = tc;
    }
    const double i = IdfIntensity(p, tMax);
    if (side > 0 && p.LeftCount == 1) return FromStation(p, x, FirstCrestStation(p), i, 0.0);
    if (side < 0 && p.RightCount == 1) return FromStation(p, x, SecondCrestStation(p), i, 0.0);
    return FromStation(p, x, s0, i, qb);
}

Discharge RationalDischarge(const Project& p, double x, int side) {
    const double i = RainfallIntensityAt(p, side, x);
    const int last = InletIndex(p.LastInlet);
    auto fromLastInlet = [&] { return FromStation(p, x, p.InletStation[last], i, p.InletBypass[last]); };
    const bool given = p.LocationMethod == kLocationGiven;
    if (side > 0 && (p.LeftCount == 0 || p.LeftCount == 1)) {
        if (given && p.LastInlet > 0) return fromLastInlet();
        return FromStation(p, x, FirstCrestStation(p), i, 0.0);
    }
    if (side < 0 && (p.RightCount == 0 || p.RightCount == 1)) {
        if (given && p.LeftCount + p.RightCount == p.LastInlet) return fromLastInlet();
        return FromStation(p, x, SecondCrestStation(p), i, 0.0);
    }
    return fromLastInlet();
}

}  // namespace

void AccumulateDrainage(Project& p) { Accumulate(p, p.CumulativeCA, true); }

void AccumulateSurfaceDrainage(Project& p) { Accumulate(p, p.CumulativeSurfaceCA, false); }

double CumulativeCAAt(const Project& p, double x) {
    const int n = DivisionCount(p);
    const auto& s = p.DrainStation;
    const auto& ca = p.CumulativeCA;
    if (n <= 1) return s[1] > x ? FromStart(p, ca[1], x) : ca[std::max(n, 1)];
    if (s[1] > x) return FromStart(p, ca[1], x);
    for (int k = 1; k < n; ++k) {
        if (s[k] <= x && x <= s[k + 1]) {
            // The point inflow at DrainStation[k] counts for every station past it.
            const double base = kInflowAreaUnit * p.InflowArea[k] * p.InflowC[k] + ca[k];
            return Interpolate(base, ca[k + 1], s[k], s[k + 1], x);
        }
    }
    return ca[n];
}

double CumulativeSurfaceCAAt(const Project& p, double x) {
    const int n = DivisionCount(p);
    const auto& s = p.DrainStation;
    const auto& ca = p.CumulativeSurfaceCA;
    if (n <= 1) return x <= s[1] ? FromStart(p, ca[1], x) : ca[std::max(n, 1)];
    if (s[1] > x) return FromStart(p, ca[1], x);
    for (int k = 1; k < n; ++k)
        if (s[k] <= x && x <= s[k + 1]) return Interpolate(ca[k], ca[k + 1], s[k], s[k + 1], x);
    return ca[n];
}

double DrainedCA(const Project& p, double a, double b) {
    return std::fabs(HydChecked(CumulativeCAAt(p, a) - CumulativeCAAt(p, b)));
}

double DrainedSurfaceCA(const Project& p, double a, double b) {
    return std::fabs(HydChecked(CumulativeSurfaceCAAt(p, a) - CumulativeSurfaceCAAt(p, b)));
}

std::int16_t DivisionIndexOf(const Project& p, double x) {
    const int n = DivisionCount(p);
    const auto& s = p.DrainStation;
    for (int k = 1; k < n; ++k)
        if (s[k] <= x && x <= s[k + 1]) return static_cast<std::int16_t>(k + 1);
    return static_cast<std::int16_t>(n >= 1 && x < s[1] ? 1 : n);
}

double RationalDivisor(const Project& p) { return p.UnitOption == kUnitsEnglish ? kAcreDivisor : kExactDivisor; }

double RainfallIntensityAt(const Project& p, int side, double x) {
    if (p.RunoffMethod != kRunoffRational) return 0.0;
    const bool constant = p.RainfallInputOption == kRainfallConstant;
    if (p.RainfallOption == kRainfallIntensity)
        return constant ? p.InletIntensity[1] : InletValueAt(p, p.InletIntensity, side, x);
    const double tc = constant ? p.InletTc[1] : InletValueAt(p, p.InletTc, side, x);
    return IdfIntensity(p, tc);
}

double KinematicWaveTc(const Project& p, int j, double qb, double length, double a1, double a2) {
    constexpr double kShortestPath = 0.0001;  // ft
    constexpr double kOverland = 0.93;        // kinematic wave overland flow time
    constexpr double kGutter = 1.03;          // gutter flow travel time factor
    constexpr int kIterationLimit = 100;
    constexpr double kTolerance = 0.01;       // minutes
    constexpr double kStartHigh = 10.0;       // minutes
    constexpr double kSecondsPerHour = 3600.0;
    constexpr double kInchesPerFoot = 12.0;
    constexpr double kFullPath = 0.0001;      // the path drains almost all the flow

    if (length < kShortestPath) return 0.0;
    const int row = DivisionRow(j);
    const double s = std::max(p.CurrentSlope, kMinimumSlope);

    const double to = HydDivide(kOverland * HydPower(p.AdjacentN[row] * p.AdjacentWidth[row], 0.6),
                                HydPower(p.AdjacentSlope[row], 0.3));
    double tp = 0.0;
    if (p.InflowArea[row] > 0)
        tp = HydDivide(kOverland * HydPower(p.InflowN[row] * p.InflowLength[row], 0.6),
                       HydPower(p.InflowSlope[row], 0.3));
    const double tov = std::max(to, tp);
    const double kg = HydDivide(HydDivide(kGutter * HydPower(p.ManningN, 0.75), HydPower(s, 0.375)),
                                HydPower(p.PavementCrossSlope, 0.5025));

    double lo = 0.0, hi = kStartHigh;
    for (int count = 1;; ++count) {
        const double tt = (lo + hi) / 2.0;
        const double i = IterationIntensity(p, tt);
        const double qt = HydChecked(i * a2 / kInchesPerFoot / kSecondsPerHour + qb);
        const double r = std::fabs(1.0 - HydDivide(i * a1 / kInchesPerFoot / kSecondsPerHour, qt));
        const double qt4 = HydPower(qt, 0.25);
        double tg = 0;
        if (1.0 - r <= kFullPath)
            tg = HydDivide(kg / 60.0 * length, qt4);
        else
            tg = HydDivide(kg / 60.0 * length * (1.0 - HydPower(r, 0.75)), (1.0 - r) * qt4);
        const double tc = HydChecked(tg + HydDivide(tov, HydPower(i, 0.4)));
        if (count > kIterationLimit) ReportError("****ERROR Tc not converge after 100 cycles");
        if (std::fabs(tt - tc) < kTolerance) return tt;
        // The next trial is the mean of this trial and its computed value.
        lo = std::min(tc, tt);
        hi = std::max(tc, tt);
    }
}

Discharge DischargeAtStation(const Project& p, double x, int side) {
    if (p.RunError != 0) return {};
    if (p.RunoffMethod == kRunoffKinematic) return KinematicDischarge(p, x, side);
    return RationalDischarge(p, x, side);
}

}  // namespace vorla
