#include "graphics/Plots.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "hydraulics/GutterFlow.h"
#include "engine/HydraulicEntries.h"
#include "engine/Profile.h"
#include "engine/Runoff.h"
#include "model/Error.h"

namespace vorla {

namespace {

constexpr double kRangeMargin = 0.05;      // stations beyond the first and last PI
constexpr double kValueMargin = 0.1;       // of the value range, above and below
constexpr double kRangeStart = 999999;     // start of the min/max search
constexpr double kNoSpread = 99.0;         // a spread that cannot be computed
constexpr double kSpreadLimit = 100000000; // beyond this a spread is not computed
constexpr double kSpreadIgnored = 98.9;    // samples from here on are left out
constexpr double kSpreadNextIgnored = 98.8;
// A sample outside the designed reach has no spread.
constexpr double kNotDesigned = std::numeric_limits<double>::quiet_NaN();
constexpr double kCurveFitArea = kSquareFeetPerAcre;  // the spread curve's Q = CiA
constexpr double kMarkerInches = 0.04;     // radius of the curve-fit point markers
constexpr double kSymbolInches = 0.125;    // depth of the inlet symbols
constexpr double kLabelPoints = 10, kTitlePoints = 12, kPointsPerInch = 72;
constexpr int kLayer = 1;

double Round(double x) { return std::nearbyint(x); }

int CheckedCount(int count, int capacity, const char* what) {
    if (count < 0 || count > capacity) ReportError(std::string("Invalid ") + what);
    return count;
}

// The first and last PI stations of the project.
void ProfileEnds(const Project& p, double& s1, double& sN) {
    const int n = CheckedCount(p.PICount, kListCapacity, "PI point count");
    if (n < 2) ReportError("Input at least 2 PI points");
    s1 = p.PIStation[1];
    sN = p.PIStation[static_cast<std::size_t>(n)];
}

double SampleStation(double s1, double sN, int i) { return s1 + i * (sN - s1) / kPlotSamples; }

void SetUnits(const Project& p, PlotSettings& s) {
    s.PlotUnitIndex = p.UnitOption == kUnitsEnglish ? 1 : 2;
    s.UnitFactor = s.PlotUnitIndex == 1 ? 1.0 : kLengthFactor;
}

// Range of the samples of `value` between s1 and sN and of the `extras`.
void SetRange(PlotSettings& s, double s1, double sN, const std::function<double(int)>& value,
              const std::vector<double>& extras) {
    const double length = sN - s1;
    s.PlotXMin = s1 - kRangeMargin * length;
    s.PlotXMax = sN + kRangeMargin * length;
    double hi = -kRangeStart, lo = kRangeStart;
    for (int i = 0; i <= kPlotSamples; ++i) {
        const double v = value(i);
        if (std::isnan(v)) continue;
        hi = std::max(hi, v);
        lo = std::min(lo, v);
    }
    for (double v : extras) {
        hi = std::max(hi, v);
        lo = std::min(lo, v);
    }
    s.PlotYMin = Round(lo - kValueMargin * (hi - lo));
    s.PlotYMax = hi + kValueMargin * (hi - lo);
    s.PlotXMin *= s.UnitFactor;
    s.PlotXMax *= s.UnitFactor;
    s.PlotYMin *= s.UnitFactor;
    s.PlotYMax *= s.UnitFactor;
}

void SetScales(PlotSettings& s, double hScale, double vScale) {
    if (!(hScale > 0) || !(vScale > 0) || !std::isfinite(hScale) || !std::isfinite(vScale))
        ReportError("Input error");
    s.PlotHScale = hScale;
    s.PlotVScale = vScale;
    s.PlotVE = hScale / vScale;
}

void SetTickSteps(PlotSettings& s) {
    s.PlotXStep = HorizontalTickStep(s.PlotXMin, s.PlotXMax);
    const double xs = s.PlotXStep;
    s.PlotXMin = s.PlotXMin > 0 ? std::trunc(s.PlotXMin / xs) * xs : Round(s.PlotXMin / xs) * xs;
    s.PlotXMax = (std::trunc(s.PlotXMax / xs) + 1) * xs;
    s.PlotYStep = VerticalTickStep(s.PlotYMin, s.PlotYMax, s.PlotVScale);
    const double ys = s.PlotYStep;
    s.PlotYMin = (std::trunc(s.PlotYMin / ys) - 1) * ys;
    s.PlotYMax = (std::trunc(s.PlotYMax / ys) + 1) * ys;
}

GPoint World(const PlotSettings& s, double station, double value) {
    return {station * s.UnitFactor, value * s.PlotVE * s.UnitFactor};
}

void AddWorldLine(TDrawing& d, bool byLayer, GPoint a, GPoint b) {
    d.AddLine(kLayer, byLayer, byLayer, a.X, a.Y, b.X, b.Y);
}

// The curve as 200 straight pieces between s1 and sN.
void AddCurve(TDrawing& d, const PlotSettings& s, double s1, double sN,
              const std::function<double(double)>& elevation) {
    d.AddColor(kWhite, kLayer);
    GPoint last = World(s, s1, elevation(s1));
    for (int i = 1; i <= kPlotSamples; ++i) {
        const double x = SampleStation(s1, sN, i);
        const GPoint next = World(s, x, elevation(x));
        AddWorldLine(d, true, last, next);
        last = next;
    }
}

// Red dots at the project's points when they are points for curve fitting.
void AddPointMarkers(TDrawing& d, const Project& p, const PlotSettings& s) {
    if (p.ProfileMethod != kProfileFitted) return;
    d.AddColor(kRed, kLayer);
    const int n = CheckedCount(p.PICount, kListCapacity, "PI point count");
    for (int i = 1; i <= n; ++i) {
        const GPoint c = World(s, p.PIStation[static_cast<std::size_t>(i)],
                               p.PIElevation[static_cast<std::size_t>(i)]);
        d.AddSolidCircle(kLayer, true, true, c.X, c.Y, kMarkerInches * s.PlotHScale * s.UnitFactor);
    }
}

// An open box hanging below the profile over the inlet's length.
void AddInletSymbol(TDrawing& d, const Project& p, const PlotSettings& s, double station,
                    double length) {
    const double a = station - length / 2, b = station + length / 2;
    const double depth = kSymbolInches * s.PlotHScale;
    const GPoint ta = World(s, a, ElevationAt(p, a)), tb = World(s, b, ElevationAt(p, b));
    const GPoint la{ta.X, ta.Y - depth}, lb{tb.X, tb.Y - depth};
    AddWorldLine(d, false, ta, la);
    AddWorldLine(d, false, tb, lb);
    AddWorldLine(d, false, la, lb);
}

void AddInletSymbols(TDrawing& d, const Project& p, const PlotSettings& s) {
    d.AddColor(kYellow, kLayer);
    const int n = CheckedCount(p.InletCount, kListCapacity, "inlet count");
    for (int k = 1; k <= n; ++k) {
        const InletGeometry inlet = OnGradeInlet(p, k);
        AddInletSymbol(d, p, s, p.InletStation[static_cast<std::size_t>(k)], std::max(inlet.L, inlet.Lc));
    }
    const bool sump = (p.ProfileCase == kTwoCrestCase && p.SagCurve != 0) || p.ProfileCase == kSagCase;
    if (sump) {
        CheckedCount(p.SagCurve, kListCapacity, "sag curve");
        AddInletSymbol(d, p, s, p.VertexStation[p.SagCurve],
                       std::max(p.SumpGrateLength, p.SumpCurbLength));
    }
}

void AddSpreadPicture(TDrawing& d, const Project& p, const PlotSettings& s) {
    d.AddColor(kWhite, kLayer);
    // The points of the line in station order; samples of no spread are left out.
    struct Point {
        double station, spread;
    };
    std::vector<Point> points;
    points.reserve(kPlotSamples + 3);
    if (s.CrestsOnly) points.push_back({s.CrestStation[0], s.CrestSpread[0]});
    for (int i = 1; i <= kPlotSamples + 1; ++i) {
        const auto j = static_cast<std::size_t>(i);
        if (!std::isnan(s.SpreadValue[j])) points.push_back({s.SpreadStation[j], s.SpreadValue[j]});
    }
    if (s.CrestsOnly) points.push_back({s.CrestStation[1], s.CrestSpread[1]});
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point& a = points[i - 1];
        const Point& b = points[i];
        if (a.spread < kSpreadIgnored && b.spread < kSpreadNextIgnored)
            AddWorldLine(d, true, World(s, a.station, a.spread), World(s, b.station, b.spread));
    }
    d.AddColor(kRed, kLayer);
    d.AddLineStyle(kPenSolid, 1, false, kLayer);
    AddWorldLine(d, false, World(s, s.SpreadStation[1], p.DesignSpread),
                 World(s, s.SpreadStation[kPlotSamples + 1], p.DesignSpread));
    d.AddLineStyle(kPenSolid, 1, false, kLayer);
}

void AddAxes(TDrawing& d, PlotSettings& s, bool spread) {
    // The titles carry the unit of the values.
    const std::string unit = s.PlotUnitIndex == kPlotEnglish ? " (ft)" : " (m)";
    const std::string title = "STATION" + unit;
    // A spread is never negative: its axis starts at 0.
    if (spread && s.PlotYMin < 0) s.PlotYMin = 0;
    s.PlotXOrigin = Round(Round(s.PlotXMin) / s.PlotXStep) * Round(s.PlotXStep);
    s.PlotYOrigin = Round(Round(s.PlotYMin) / s.PlotYStep) * Round(s.PlotYStep);
    // Text sizes in points on paper at the larger scale.
    const double h = std::max(s.PlotHScale, s.PlotVScale);
    const double label = kLabelPoints / kPointsPerInch * h;
    const double titleHeight = kTitlePoints / kPointsPerInch * h;
    d.AddColor(kCyan, kLayer);
    d.AddHorizAxis(title, s.PlotUnitIndex + 1, s.PlotXOrigin, s.PlotYOrigin * s.PlotVE,
                   s.PlotXMax, s.PlotXStep, label, label, titleHeight, 1, kLayer, 1, 0);
    d.AddVertAxis((spread ? "SPREAD" : "ELEVATION") + unit, -1, s.PlotXOrigin, s.PlotYOrigin, s.PlotYMax,
                  s.PlotYStep, label, label, titleHeight, s.PlotVE, 2, kLayer, 1, 0);
    s.YDivisor = s.PlotVE;
}

}  // namespace

double HorizontalTickStep(double xMin, double xMax) {
    const double n = Round((xMax - xMin) / 15);
    for (double step : {10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0}) {
        if (n <= step) return step;
    }
    return std::trunc(n / 1000) * 1000;
}

double VerticalTickStep(double yMin, double yMax, double vScale) {
    double m = Round((yMax - yMin) / 10);
    // Ticks never closer than about an eighth of an inch on paper.
    if (m < 0.125 * vScale) m = Round(0.125 * vScale);
    if (m <= 1) return 1;
    for (double step : {2.0, 5.0, 10.0, 20.0, 50.0}) {
        if (m <= step) return step;
    }
    return std::trunc(m / 50) * 50;
}

namespace {

// The spread at station x for the designed inlets (0 outside the drained
// reach). rightCount is the right side's counter as the samples see it: with
// the kinematic wave a sample at the right side's start clears it for the
// samples after it.
double SpreadAtStation(const Project& p, double x, int& rightCount) {
    const auto first = p.FirstCrest, second = p.SecondCrest, sag = p.SagCurve;
    const double slope = SlopeAt(p, x);
    const double sx = CrossSlopeAt(p, x);
    double q = 0;
    if (x >= p.VertexStation[first] && x <= p.VertexStation[second]) {
        const StationSideResult at = StationSide(p, p.LeftCount, rightCount, x);
        int k = std::max(0, at.Index);
        if (k > kListCapacity + 1) ReportError("Invalid inlet index");
        const double kStation = p.InletStation[static_cast<std::size_t>(k)];
        if (p.ProfileCase == kCrestCase && ((at.Side == 1 && kStation < p.VertexStation[sag]) ||
                                   (at.Side == -1 && kStation > p.VertexStation[sag])))
            k = 0;
        // Between two crests an entered inlet beyond a crest drains no side:
        // the flow starts at the crest.
        if (p.ProfileCase == kTwoCrestCase && k != 0 &&
            ((at.Side == 1 && kStation < p.VertexStation[first]) ||
             (at.Side == -1 && kStation > p.VertexStation[second])))
            k = 0;
        double start = p.InletStation[static_cast<std::size_t>(k)];
        if (k == 0) {
            start = at.Side == 1 ? p.VertexStation[first] : p.VertexStation[second];
            if (p.ProfileCase == kCrestCase) start = p.VertexStation[sag];
        }
        if (p.RunoffMethod == kRunoffKinematic) {
            if (at.Side == -1 && k == 0) rightCount = 0;
            FlowOrigin o = FlowOriginOf(p);
            o.lastInlet = k;
            o.lastStation = p.InletStation[static_cast<std::size_t>(k)];
            o.lastBypass = p.InletBypass[static_cast<std::size_t>(k)];
            o.rightCount = rightCount;
            o.slope = slope;
            // The discharge starts a side at its crest entry: on a crest those
            // entries now hold the profile ends; the run left them at the
            // crest station.
            if (p.ProfileCase == kCrestCase) o.firstCrest = o.secondCrest = p.VertexStation[sag];
            q = DischargeAtStation(p, o, x, at.Side).Q;
        } else {
            q = RainfallIntensityAt(p, at.Side, x) * DrainedCA(p, start, x) / kCurveFitArea +
                p.InletBypass[static_cast<std::size_t>(k)];
        }
    }
    return GutterSpread(p, q, slope, sx, kMinimumSlope);
}

double PlottedSpread(double t) { return t > kSpreadLimit ? kNoSpread : t; }

// The input plot draws the profile as entered: analysed here, on a copy.
std::unique_ptr<Project> AnalysedProfile(const Project& p) {
    auto analysed = std::make_unique<Project>(p);
    AnalyzeProfile(*analysed);
    return analysed;
}

}  // namespace

void ComputeSpreadCurve(const Project& designed, PlotSettings& s) {
    double s1 = 0, sN = 0;
    ProfileEnds(designed, s1, sN);
    const auto first = designed.FirstCrest, second = designed.SecondCrest, sag = designed.SagCurve;
    CheckedCount(first, kListCapacity, "crest");
    CheckedCount(second, kListCapacity, "crest");
    CheckedCount(sag, kListCapacity, "sag curve");
    // A crest run writes the crest station over the profile ends: the curve
    // is drawn on a copy with the ends put back.
    std::unique_ptr<Project> restored;
    if (designed.ProfileCase == kCrestCase) {
        restored = std::make_unique<Project>(designed);
        restored->VertexStation[first] = s1;
        restored->VertexStation[second] = sN;
    }
    const Project& p = restored ? *restored : designed;
    // Samples of the right side's start clear the right side's counter for
    // the discharge of the samples after them.
    int rightCount = p.RightCount;
    // Two crests and one sag: only the reach between the crests is designed.
    // Its line runs from the first crest's high point through the samples
    // between the crests to the second crest's; outside there is no spread.
    s.CrestsOnly = p.ProfileCase == kTwoCrestCase;
    const double crest1 = p.VertexStation[first], crest2 = p.VertexStation[second];
    for (int i = 0; i <= kPlotSamples; ++i) {
        const double x = SampleStation(s1, sN, i);
        const auto j = static_cast<std::size_t>(i + 1);
        s.SpreadStation[j] = x;
        s.SpreadValue[j] = s.CrestsOnly && !(x > crest1 && x < crest2) ? kNotDesigned
                                                                       : PlottedSpread(SpreadAtStation(p, x, rightCount));
    }
    if (s.CrestsOnly) {
        s.CrestStation = {crest1, crest2};
        const double spread1 = PlottedSpread(SpreadAtStation(p, crest1, rightCount));
        s.CrestSpread = {spread1, PlottedSpread(SpreadAtStation(p, crest2, rightCount))};
    }
}

void PreparePlot(const Project& source, int kind, PlotSettings& s) {
    if (kind < kPlotInput || kind > kPlotSpread) ReportError("Invalid plot kind");
    s.PlotKind = kind;
    SetUnits(source, s);
    const std::unique_ptr<Project> analysed = kind == kPlotInput ? AnalysedProfile(source) : nullptr;
    const Project& p = analysed ? *analysed : source;
    if (kind == kPlotSpread) {
        // The spread curve is computed also after a run that was stopped.
        if (p.RunError == 0) {
            ComputeSpreadCurve(p, s);
        } else {
            Project cleared = p;
            cleared.RunError = 0;
            ComputeSpreadCurve(cleared, s);
        }
    }
    double s1 = 0, sN = 0;
    ProfileEnds(p, s1, sN);
    if (kind == kPlotSpread) {
        std::vector<double> extras{p.DesignSpread};
        if (s.CrestsOnly) {
            for (double v : s.CrestSpread)
                if (v < kSpreadIgnored) extras.push_back(v);
        }
        SetRange(s, s1, sN,
                 [&](int i) {
                     const double v = s.SpreadValue[static_cast<std::size_t>(i + 1)];
                     return v >= kSpreadIgnored ? std::nan("") : v;
                 },
                 extras);
    } else {
        SetRange(s, s1, sN, [&](int i) { return ElevationAt(p, SampleStation(s1, sN, i)); },
                 {});
    }
}

void FinishPlot(const Project& source, double hScale, double vScale, PlotSettings& s,
                TDrawing& drawing) {
    const std::unique_ptr<Project> analysed = s.PlotKind == kPlotInput ? AnalysedProfile(source) : nullptr;
    const Project& p = analysed ? *analysed : source;
    SetScales(s, hScale, vScale);
    SetTickSteps(s);
    double s1 = 0, sN = 0;
    ProfileEnds(p, s1, sN);
    if (s.PlotKind == kPlotSpread) {
        AddSpreadPicture(drawing, p, s);
    } else {
        AddCurve(drawing, s, s1, sN, [&](double x) { return ElevationAt(p, x); });
        AddPointMarkers(drawing, p, s);
        if (s.PlotKind == kPlotProfile || p.LocationMethod == kLocationGiven) AddInletSymbols(drawing, p, s);
    }
    AddAxes(drawing, s, s.PlotKind == kPlotSpread);
}

void BuildPlot(const Project& p, int kind, double hScale, double vScale, PlotSettings& s,
               TDrawing& drawing) {
    PreparePlot(p, kind, s);
    FinishPlot(p, hScale, vScale, s, drawing);
}

void PrepareCurveFitPlot(const Project& p, const TVCurve& curve, PlotSettings& s) {
    if (curve.PointCount < 2 || curve.PointCount > TVCurve::kMaxPoints)
        ReportError("Input at least 2 PI points");
    s.PlotKind = kPlotInput;
    SetUnits(p, s);
    const double s1 = curve.Station[1];
    const double sN = curve.Station[static_cast<std::size_t>(curve.PointCount)];
    SetRange(s, s1, sN, [&](int i) { return curve.ElevationAt(SampleStation(s1, sN, i)); },
             {});
}

void FinishCurveFitPlot(const Project& p, const TVCurve& curve, double hScale, double vScale,
                        PlotSettings& s, TDrawing& drawing) {
    SetScales(s, hScale, vScale);
    SetTickSteps(s);
    const double s1 = curve.Station[1];
    const double sN = curve.Station[static_cast<std::size_t>(curve.PointCount)];
    AddCurve(drawing, s, s1, sN, [&](double x) { return curve.ElevationAt(x); });
    AddPointMarkers(drawing, p, s);
    drawing.AddColor(kRed, kLayer);
    drawing.AddLineStyle(kPenDot, 1, false, kLayer);
    for (int i = 1; i < curve.PointCount; ++i) {
        const auto a = static_cast<std::size_t>(i);
        AddWorldLine(drawing, false, World(s, curve.Station[a], curve.Elevation[a]),
                     World(s, curve.Station[a + 1], curve.Elevation[a + 1]));
    }
    drawing.AddLineStyle(kPenSolid, 1, false, kLayer);
    AddAxes(drawing, s, false);
}

void BuildCurveFitPlot(const Project& p, const TVCurve& curve, double hScale, double vScale,
                       PlotSettings& s, TDrawing& drawing) {
    PrepareCurveFitPlot(p, curve, s);
    FinishCurveFitPlot(p, curve, hScale, vScale, s, drawing);
}

PlotScales DefaultPlotScales(const PlotSettings& s, int clientWidth, int clientHeight,
                             int screenPpi) {
    if (clientWidth <= 0 || clientHeight <= 0 || screenPpi <= 0) return {};
    return {(s.PlotXMax - s.PlotXMin) / (static_cast<double>(clientWidth) / screenPpi),
            (s.PlotYMax - s.PlotYMin) / (static_cast<double>(clientHeight) / screenPpi)};
}

}  // namespace vorla
