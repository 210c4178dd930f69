// The pictures of a project: the input profile, the designed profile with its
// inlets, the spread along the road, and the profile of the curve-fitting
// window. One world unit is one foot (or metre) along the road; vertical
// values are exaggerated by the ratio of the two plotting scales.
#pragma once

#include <array>

#include "graphics/Drawing.h"
#include "hydraulics/VCurve.h"
#include "model/Project.h"

namespace vorla {

inline constexpr int kPlotInput = 1;
inline constexpr int kPlotProfile = 2;
inline constexpr int kPlotSpread = 3;

// Units of a plot (PlotUnitIndex): metric plots are drawn in metres.
inline constexpr int kPlotEnglish = 1;
inline constexpr int kPlotMetric = 2;

inline constexpr int kPlotSamples = 200;  // straight pieces of a curve

struct PlotSettings {
    int PlotKind = kPlotInput;
    int PlotUnitIndex = kPlotEnglish;
    double UnitFactor = 1;   // feet to output units
    double PlotHScale = 0, PlotVScale = 0;  // output units per inch of paper
    double PlotVE = 1;       // vertical exaggeration
    double PlotXMin = 0, PlotXMax = 0, PlotYMin = 0, PlotYMax = 0;
    double PlotXStep = 0, PlotYStep = 0;
    double PlotXOrigin = 0, PlotYOrigin = 0;
    // The spread curve, 1..201 (entry 0 unused).
    std::array<double, kPlotSamples + 2> SpreadStation{}, SpreadValue{};
    // Two crests and one sag: only the reach between the crests is designed.
    // Samples outside it hold NaN (no spread, left out of line and range);
    // the line runs from the first crest's high point (CrestStation[0],
    // CrestSpread[0]) through the samples between to the second crest's.
    bool CrestsOnly = false;
    std::array<double, 2> CrestStation{}, CrestSpread{};
    double YDivisor = 1;     // the view's status-bar divisor after a build
};

// The first steps of a plot, before the scales are asked: unit index, the
// profile analysis (input plot, on a copy), the spread curve (spread plot),
// the range. The project is not changed.
void PreparePlot(const Project& p, int kind, PlotSettings& s);
// The rest once the scales are known: tick steps, the picture, the axes.
void FinishPlot(const Project& p, double hScale, double vScale, PlotSettings& s, TDrawing& drawing);
// Both, for scales given beforehand.
void BuildPlot(const Project& p, int kind, double hScale, double vScale, PlotSettings& s,
               TDrawing& drawing);

// The curve-fit picture of `curve`, with the project's points as markers.
void PrepareCurveFitPlot(const Project& p, const TVCurve& curve, PlotSettings& s);
void FinishCurveFitPlot(const Project& p, const TVCurve& curve, double hScale, double vScale,
                        PlotSettings& s, TDrawing& drawing);
void BuildCurveFitPlot(const Project& p, const TVCurve& curve, double hScale, double vScale,
                       PlotSettings& s, TDrawing& drawing);

// The scales the dialog offers: the range over the window's client size in inches.
struct PlotScales {
    double H = 0, V = 0;
};
PlotScales DefaultPlotScales(const PlotSettings& s, int clientWidth, int clientHeight,
                             int screenPpi);

// Steps of the tick rules, exposed for tests.
double HorizontalTickStep(double xMin, double xMax);
double VerticalTickStep(double yMin, double yMax, double vScale);

// The spread along the road at 201 stations (part of PreparePlot for spreads).
void ComputeSpreadCurve(const Project& p, PlotSettings& s);

}  // namespace vorla
