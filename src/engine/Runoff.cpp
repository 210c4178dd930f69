#include "engine/Runoff.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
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

// CA of the first division up to x, linear from the start station r.
double FromStart(const Project& p, double r, double firstCA, double x) {
    return HydChecked(HydDivide(firstCA, p.DrainStation[1] - r) * (x - r));
}

double Interpolate(double y1, double y2, double x1, double x2, double x) {
    return HydChecked(y1 + HydDivide(y2 - y1, x2 - x1) * (x - x1));
}

// The first pair k (1..n-1) of division stations with s[k] <= x <= s[k+1], or
// 0. s[1..ascending] ascend (0: unknown): the pairs of that run holding x
// follow each other, the first one ending at the first station not below x,
// so the run is bisected and only the stations after it are searched in order.
int FirstPair(const RealList& s, int n, int ascending, double x) {
    int k = 1;
    if (ascending >= 2) {
        const double* last = s.data() + ascending + 1;
        const double* end = std::lower_bound(s.data() + 2, last, x);
        if (end != last && end[-1] <= x) return static_cast<int>(end - s.data()) - 1;
        k = ascending;
    }
    for (; k < n; ++k)
        if (s[k] <= x && x <= s[k + 1]) return k;
    return 0;
}

// CumulativeCAAt(p, x), k being the first pair holding x, r the start station.
double WithInflowAt(const Project& p, double r, int n, double x, int k) {
    const auto& s = p.DrainStation;
    const auto& ca = p.CumulativeCA;
    if (n <= 1) return s[1] > x ? FromStart(p, r, ca[1], x) : ca[std::max(n, 1)];
    if (s[1] > x) return FromStart(p, r, ca[1], x);
    if (k == 0) return ca[n];
    // The point inflow at DrainStation[k] counts for every station past it.
    const double base = kInflowAreaUnit * p.InflowArea[k] * p.InflowC[k] + ca[k];
    return Interpolate(base, ca[k + 1], s[k], s[k + 1], x);
}

// CumulativeSurfaceCAAt(p, x), k being the first pair holding x, r the start station.
double SurfaceAt(const Project& p, double r, int n, double x, int k) {
    const auto& s = p.DrainStation;
    const auto& ca = p.CumulativeSurfaceCA;
    if (n <= 1) return x <= s[1] ? FromStart(p, r, ca[1], x) : ca[std::max(n, 1)];
    if (s[1] > x) return FromStart(p, r, ca[1], x);
    if (k == 0) return ca[n];
    return Interpolate(ca[k], ca[k + 1], s[k], s[k + 1], x);
}

// DivisionIndexOf(p, x), k being the first pair holding x.
std::int16_t IndexOf(const Project& p, int n, double x, int k) {
    if (k > 0) return static_cast<std::int16_t>(k + 1);
    return static_cast<std::int16_t>(n >= 1 && x < p.DrainStation[1] ? 1 : n);
}

// Bit-for-bit equality: a remembered value stands only for the very same data.
bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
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

// Constants of the kinematic wave.
constexpr double kOverland = 0.93;      // kinematic wave overland flow time
constexpr double kGutter = 1.03;        // gutter flow travel time factor
constexpr double kStartHigh = 10.0;     // minutes: the trials start between 0 and this
constexpr double kFirstTrial = (0.0 + kStartHigh) / 2.0;
constexpr double kMinimumTc = 5.0;      // minutes
constexpr double kSecondsPerHour = 3600.0;
constexpr double kInchesPerFoot = 12.0;

// Overland flow time factor Tov of a division: the larger of the adjacent
// area's and the point inflow's.
double OverlandFactorOf(const Project& p, int row) {
    const double to = HydDivide(kOverland * HydPower(p.AdjacentN[row] * p.AdjacentWidth[row], 0.6),
                                HydPower(p.AdjacentSlope[row], 0.3));
    double tp = 0.0;
    if (p.InflowArea[row] > 0)
        tp = HydDivide(kOverland * HydPower(p.InflowN[row] * p.InflowLength[row], 0.6),
                       HydPower(p.InflowSlope[row], 0.3));
    return std::max(to, tp);
}

// Gutter travel time factor Kg at slope s (the minimum slope applied).
double GutterFactorOf(const Project& p, double s) {
    return HydDivide(HydDivide(kGutter * HydPower(p.ManningN, 0.75), HydPower(s, 0.375)),
                     HydPower(p.PavementCrossSlope, 0.5025));
}

// A base whose powers 0.75 and 0.5025 are finite and raise nothing.
bool PlainBase(double x) { return std::isfinite(x) && x >= 0.0; }

}  // namespace

// What the flow paths to one station share: the gutter factor (at the
// station's slope) and the power 0.25 of the flow of the first trial.
struct RunoffContext::Station {
    double kg = 0;
    double firstFlowPower = 0;
    bool knowsKg = false, knowsFirstFlowPower = false;
};

int RunoffContext::Refresh(const Project& p) {
    const int n = DivisionCount(p);
    const auto bytes = static_cast<std::size_t>(std::max(n, 0)) * sizeof(double);
    if (n == count_ && std::memcmp(&stations_[1], &p.DrainStation[1], bytes) == 0) return n;
    count_ = n;
    std::memcpy(&stations_[1], &p.DrainStation[1], bytes);
    ascending_ = 0;
    if (n >= 2) {
        ascending_ = 1;
        while (ascending_ < n && stations_[ascending_] <= stations_[ascending_ + 1]) ++ascending_;
    }
    return n;
}

int RunoffContext::PairOf(double x) const { return FirstPair(stations_, count_, ascending_, x); }

double RunoffContext::DrainedCA(const Project& p, double start, double a, double b) {
    const int n = Refresh(p);
    const double caA = WithInflowAt(p, start, n, a, PairOf(a));
    const double caB = WithInflowAt(p, start, n, b, PairOf(b));
    return std::fabs(HydChecked(caA - caB));
}

double RunoffContext::OverlandFactor(const Project& p, int row) {
    const std::array<double, 7> from = {p.AdjacentN[row],      p.AdjacentWidth[row],
                                        p.AdjacentSlope[row],  p.InflowArea[row] > 0 ? 1.0 : 0.0,
                                        p.InflowN[row],        p.InflowLength[row],
                                        p.InflowSlope[row]};
    Overland& o = overland_[static_cast<std::size_t>(row)];
    if (o.known && std::memcmp(o.from.data(), from.data(), sizeof from) == 0) return o.tov;
    o.known = false;
    o.tov = OverlandFactorOf(p, row);
    o.from = from;
    o.known = true;
    return o.tov;
}

double RunoffContext::GutterFactor(const Project& p, double s) {
    const double n = p.ManningN, sx = p.PavementCrossSlope;
    if (!PlainBase(n) || !PlainBase(sx)) return GutterFactorOf(p, s);
    if (!gutter_.known || !SameBits(gutter_.n, n) || !SameBits(gutter_.sx, sx))
        gutter_ = {n, sx, HydPower(n, 0.75), HydPower(sx, 0.5025), true};
    return HydDivide(HydDivide(kGutter * gutter_.nPower, HydPower(s, 0.375)), gutter_.sxPower);
}

double RunoffContext::FirstIntensity(const Project& p) {
    if (first_.known && SameBits(first_.k1, p.IdfK1) && SameBits(first_.k2, p.IdfK2) &&
        SameBits(first_.k3, p.IdfK3))
        return first_.i;
    first_.known = false;
    const double i = IterationIntensity(p, kFirstTrial);
    first_ = {p.IdfK1, p.IdfK2, p.IdfK3, i, 0.0, true, false};
    return i;
}

// The power 0.4 of the first trial's intensity i (just taken from FirstIntensity).
double RunoffContext::FirstIntensityPower(double i) {
    if (first_.knowsPower) return first_.iPower;
    first_.iPower = HydPower(i, 0.4);
    first_.knowsPower = true;
    return first_.iPower;
}

// What the trials of one flow path share.
struct RunoffContext::Trial {
    double k1 = 0, k2 = 0, k3 = 0;  // the I-D-F parameters
    double a1 = 0, a2 = 0, qb = 0;  // drained areas and the bypass arriving
    double kgL = 0;                 // Kg / 60 L
    double tov = 0;                 // the overland time factor
};

namespace {
constexpr double kFullPath = 0.0001;  // the path drains almost all the flow
}  // namespace

// One trial of the Tc iteration in plain arithmetic. False where a value
// leaves the ordinary range: positive bases and intensities, finite values.
// Otherwise i and tc are those of the guarded trial bit for bit (the same
// operations in the same order) and none of its guards would have raised.
inline bool RunoffContext::PlainTrial(const Trial& d, double tt, double& iOut, double& tcOut) {
    // A sum of numbers is finite only if each of them is: every value the
    // guards would test is added to `all`, which is tested once at the end.
    const double base = tt + d.k2;
    if (!(base > 0.0)) return false;
    const double den = d.k3 == 0.0 ? 1.0 : PowerOfPositive(base, d.k3);
    const double i = d.k1 / den;
    if (!(i > 0.0)) return false;
    const double qt = i * d.a2 / kInchesPerFoot / kSecondsPerHour + d.qb;
    if (!(qt > 0.0)) return false;
    const double drained = i * d.a1 / kInchesPerFoot / kSecondsPerHour;
    const double ratio = drained / qt;
    const double r = std::fabs(1.0 - ratio);
    double all = den + i + qt + drained + ratio;
    const double qt4 = PowerOfPositive(qt, 0.25);
    double tg = 0;
    if (1.0 - r <= kFullPath) {
        tg = d.kgL / qt4;
    } else {
        double rPower = 0.0;  // 0^0.75
        if (r > 0.0)
            rPower = PowerOfPositive(r, 0.75);
        else if (r != 0.0)
            return false;
        const double numerator = d.kgL * (1.0 - rPower);
        const double divisor = (1.0 - r) * qt4;  // never 0: 1 - r > kFullPath and qt4 > 0
        tg = numerator / divisor;
        all += rPower + numerator + divisor;
    }
    all += qt4 + tg;
    const double overland = d.tov / PowerOfPositive(i, 0.4);  // i^0.4 > 0 for i > 0
    const double tc = tg + overland;
    if (!std::isfinite(all + overland + tc)) return false;
    iOut = i;
    tcOut = tc;
    return true;
}

// One trial with every guard. The first trial (tt = 5 min) takes the
// intensity and its power from the context and the power of the flow from
// the station: the same for every path.
void RunoffContext::GuardedTrial(const Project& p, const Trial& d, double tt, bool first,
                                 Station& at, double& iOut, double& tcOut) {
    const double i = first ? FirstIntensity(p) : IterationIntensity(p, tt);
    const double qt = HydChecked(i * d.a2 / kInchesPerFoot / kSecondsPerHour + d.qb);
    const double r = std::fabs(1.0 - HydDivide(i * d.a1 / kInchesPerFoot / kSecondsPerHour, qt));
    double qt4 = 0;
    if (!first) {
        qt4 = HydPower(qt, 0.25);
    } else if (at.knowsFirstFlowPower) {
        qt4 = at.firstFlowPower;
    } else {
        qt4 = at.firstFlowPower = HydPower(qt, 0.25);
        at.knowsFirstFlowPower = true;
    }
    double tg = 0;
    if (1.0 - r <= kFullPath)
        tg = HydDivide(d.kgL, qt4);
    else
        tg = HydDivide(d.kgL * (1.0 - HydPower(r, 0.75)), (1.0 - r) * qt4);
    const double i4 = first ? FirstIntensityPower(i) : HydPower(i, 0.4);
    iOut = i;
    tcOut = HydChecked(tg + HydDivide(d.tov, i4));
}

RunoffContext::Path RunoffContext::TcOfPath(const Project& p, double slope, int j, double qb,
                                            double length, double a1, double a2, Station& at) {
    constexpr double kShortestPath = 0.0001;  // ft
    constexpr int kIterationLimit = 100;
    constexpr double kTolerance = 0.01;       // minutes

    if (length < kShortestPath) return {};
    const int row = DivisionRow(j);
    const double s = std::max(slope, kMinimumSlope);
    const double tov = OverlandFactor(p, row);
    if (!at.knowsKg) {
        at.kg = GutterFactor(p, s);
        at.knowsKg = true;
    }
    const Trial d{p.IdfK1, p.IdfK2, p.IdfK3, a1, a2, qb, at.kg / 60.0 * length, tov};
    const bool plain = std::isfinite(d.k1 + d.k2 + d.k3 + d.a1 + d.a2 + d.qb + d.kgL + d.tov);

    // The first trial is the mean of 0 and kStartHigh, each next one the mean
    // of the last trial and its computed value.
    double tt = kFirstTrial, i = 0, tc = 0;
    GuardedTrial(p, d, tt, true, at, i, tc);
    for (int count = 1;; ++count) {
        if (count > kIterationLimit) ReportError("****ERROR Tc not converge after 100 cycles");
        if (std::fabs(tt - tc) < kTolerance) return {tt, i, true};
        tt = (std::min(tc, tt) + std::max(tc, tt)) / 2.0;
        if (!plain || !PlainTrial(d, tt, i, tc)) GuardedTrial(p, d, tt, false, at, i, tc);
    }
}

double RunoffContext::PathTc(const Project& p, double slope, int j, double qb, double length,
                             double a1, double a2) {
    Station at;
    return TcOfPath(p, slope, j, qb, length, a1, a2, at).tc;
}

// The I-D-F intensity at tc, taken from the trial that computed it where the
// curve itself would raise nothing: the same division of the same numbers.
double RunoffContext::IntensityAtTc(const Project& p, double tc, const Path& at) {
    if (std::isfinite(p.IdfK1) && std::isfinite(tc + p.IdfK2)) {
        if (at.knowsIntensity && SameBits(at.tc, tc)) return at.intensity;
        if (tc == kFirstTrial && first_.known && SameBits(first_.k1, p.IdfK1) &&
            SameBits(first_.k2, p.IdfK2) && SameBits(first_.k3, p.IdfK3))
            return first_.i;
    }
    return IdfIntensity(p, tc);
}

Discharge RunoffContext::Kinematic(const Project& p, const FlowOrigin& o, double x, int side) {
    double s0 = 0, qb = 0;
    if (side < 0 && (o.rightCount == 0 || o.rightCount == 1)) {
        s0 = o.secondCrest;
    } else {
        InletIndex(o.lastInlet);
        s0 = o.lastStation;
        qb = o.lastBypass;
    }
    const double r = o.areaStart;
    const int n = Refresh(p);
    const int pairS0 = PairOf(s0);
    const int pairX = PairOf(x);
    const int kStart = IndexOf(p, n, s0, pairS0);
    int k1 = kStart;
    int k2 = IndexOf(p, n, x, pairX);
    if (side < 0) std::swap(k1, k2);

    double tMax = kMinimumTc;
    Path atMax;
    const double surfaceS0 = SurfaceAt(p, r, n, s0, pairS0);
    const double surfaceX = SurfaceAt(p, r, n, x, pairX);
    const double a2 = std::fabs(HydChecked(surfaceS0 - surfaceX));
    Station at;
    for (int j = k1; j <= k2; ++j) {
        // Each path starts at the side's start, or at its division's upstream end.
        double length = x - s0;
        if (j != kStart) length = x - p.DrainStation[DivisionRow(side < 0 ? j : j - 1)];
        const double from = x - length;
        const double surfaceFrom =
            SameBits(from, s0) ? surfaceS0 : SurfaceAt(p, r, n, from, PairOf(from));
        const double a1 = std::fabs(HydChecked(surfaceX - surfaceFrom));
        const Path path = TcOfPath(p, o.slope, j, qb, std::fabs(length), a1, a2, at);
        if (path.tc >= tMax) {
            tMax = path.tc;
            atMax = path;
        }
    }
    const double i = IntensityAtTc(p, tMax, atMax);

    // The area drained from the start of the flow: x and s0 were looked up above.
    auto drainedFrom = [&](double start, double carried) {
        Discharge d;
        d.Intensity = i;
        const double caX = WithInflowAt(p, r, n, x, pairX);
        const double caStart = SameBits(start, s0) ? WithInflowAt(p, r, n, s0, pairS0)
                                                   : WithInflowAt(p, r, n, start, PairOf(start));
        d.CA = std::fabs(HydChecked(caX - caStart));
        d.Q = HydChecked(i * d.CA / RationalDivisor(p) + carried);
        return d;
    };
    if (side > 0 && o.leftCount == 1) return drainedFrom(o.firstCrest, 0.0);
    if (side < 0 && o.rightCount == 1) return drainedFrom(o.secondCrest, 0.0);
    return drainedFrom(s0, qb);
}

Discharge RunoffContext::Rational(const Project& p, const FlowOrigin& o, double x, int side) {
    const double i = RainfallIntensityAt(p, side, x);
    InletIndex(o.lastInlet);
    auto fromStation = [&](double from, double carried) {
        Discharge d;
        d.Intensity = i;
        d.CA = DrainedCA(p, o.areaStart, x, from);
        d.Q = HydChecked(i * d.CA / RationalDivisor(p) + carried);
        return d;
    };
    auto fromLastInlet = [&] { return fromStation(o.lastStation, o.lastBypass); };
    const bool given = p.LocationMethod == kLocationGiven;
    if (side > 0 && (o.leftCount == 0 || o.leftCount == 1)) {
        if (given && o.lastInlet > 0) return fromLastInlet();
        return fromStation(o.firstCrest, 0.0);
    }
    if (side < 0 && (o.rightCount == 0 || o.rightCount == 1)) {
        if (given && o.leftCount + o.rightCount == o.lastInlet) return fromLastInlet();
        return fromStation(o.secondCrest, 0.0);
    }
    return fromLastInlet();
}

Discharge RunoffContext::DischargeAt(const Project& p, const FlowOrigin& o, double x, int side) {
    if (p.RunError != 0) return {};
    if (p.RunoffMethod == kRunoffKinematic) return Kinematic(p, o, x, side);
    return Rational(p, o, x, side);
}

Discharge RunoffContext::DischargeAt(const Project& p, double x, int side) {
    if (p.RunError != 0) return {};
    return DischargeAt(p, FlowOriginOf(p), x, side);
}

FlowOrigin FlowOriginOf(const Project& p) {
    FlowOrigin o;
    o.lastInlet = p.LastInlet;
    // An index outside the tables is refused where the discharge needs it.
    if (o.lastInlet >= 0 && o.lastInlet <= kListCapacity + 1) {
        o.lastStation = p.InletStation[static_cast<std::size_t>(o.lastInlet)];
        o.lastBypass = p.InletBypass[static_cast<std::size_t>(o.lastInlet)];
    }
    o.leftCount = p.LeftCount;
    o.rightCount = p.RightCount;
    o.firstCrest = FirstCrestStation(p);
    o.secondCrest = SecondCrestStation(p);
    o.areaStart = StartStation(p);
    o.slope = p.CurrentSlope;
    return o;
}

void AccumulateDrainage(Project& p) { Accumulate(p, p.CumulativeCA, true); }

void AccumulateSurfaceDrainage(Project& p) { Accumulate(p, p.CumulativeSurfaceCA, false); }

double CumulativeCAAt(const Project& p, double x) {
    const int n = DivisionCount(p);
    return WithInflowAt(p, StartStation(p), n, x, FirstPair(p.DrainStation, n, 0, x));
}

double CumulativeSurfaceCAAt(const Project& p, double x) {
    const int n = DivisionCount(p);
    return SurfaceAt(p, StartStation(p), n, x, FirstPair(p.DrainStation, n, 0, x));
}

double DrainedCA(const Project& p, double a, double b) {
    return std::fabs(HydChecked(CumulativeCAAt(p, a) - CumulativeCAAt(p, b)));
}

double DrainedSurfaceCA(const Project& p, double a, double b) {
    return std::fabs(HydChecked(CumulativeSurfaceCAAt(p, a) - CumulativeSurfaceCAAt(p, b)));
}

std::int16_t DivisionIndexOf(const Project& p, double x) {
    const int n = DivisionCount(p);
    return IndexOf(p, n, x, FirstPair(p.DrainStation, n, 0, x));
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
    RunoffContext context;
    return context.PathTc(p, p.CurrentSlope, j, qb, length, a1, a2);
}

Discharge DischargeAtStation(const Project& p, double x, int side) {
    RunoffContext context;
    return context.DischargeAt(p, x, side);
}

Discharge DischargeAtStation(const Project& p, const FlowOrigin& o, double x, int side) {
    RunoffContext context;
    return context.DischargeAt(p, o, x, side);
}

}  // namespace vorla
