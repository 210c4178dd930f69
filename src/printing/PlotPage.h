// A plot printed at a true scale: the drawing painted onto one recorded page
// at S world units (feet or metres) per inch of paper, with a header line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/Drawing.h"
#include "graphics/Geometry.h"
#include "graphics/Plots.h"
#include "printing/CairoTextMetrics.h"
#include "printing/PrinterPage.h"
#include "printing/TlmfImage.h"

namespace vorla {

// How a plot goes to paper; passed to each job, never kept between jobs.
struct PlotPrintJob {
    double Scale = 100;        // world units per inch of paper
    GPoint Centre;             // the world point at the centre of the page
    bool Color = false;        // colours kept; otherwise black and white
    int ScreenDpi = 96;        // line widths grow by trunc(printer dpi / screen dpi)
    std::string Header;        // empty: no header line
    std::string Date;          // printed right-aligned in the header line
};

// The header of a plot page: "File:" NAME " Horiz. Scale: 1\"=" S "'," ...
// `unit` follows the scale: the foot mark, or " m" for a plot in metres.
std::string PlotHeaderText(const std::string& fileName, double hScale, double angle,
                           const std::string& extra, const std::string& unit = "'");

// The header of a plot drawn at one scale (the plot window's print):
// "File:" NAME " Scale: 1\"=" S "', Rotation:" A "°".
std::string SingleScaleHeaderText(const std::string& fileName, double scale, double angle,
                                  const std::string& unit = "'");

// The print scale at which the present view of a panel (its client size in
// pixels and world units per pixel) fills the page: in landscape the larger
// of the width and height ratios, in portrait the height ratio alone.
double DefaultPrintScale(int panelWidth, int panelHeight, double worldPerPixel,
                         const PrinterPage& page, bool landscape);
// A print scale as the plot info dialog offers it: a whole number above 0.5,
// four decimals below.
std::string PrintScaleText(double scale);

// Records the drawing on one page of the printer's size. The drawing's own
// graphics state is left as it was.
std::unique_ptr<TlmfImage> PrintPlotPage(TDrawing& drawing, const PrinterPage& printer,
                                         const PlotPrintJob& job,
                                         const CairoTextMetrics& metrics = PrintTextMetrics());

// The standard engineering scales, feet (or metres) per inch, ascending:
// 1, 2, 4, 5, 10, 20, 40, 50, 100, ... 500000.
const std::vector<double>& StandardPlotScales();

// Room around a plot on its page, inches on every side.
inline constexpr double kPlotMarginInches = 0.5;

// A plot built at the most detailed standard scales at which it fits the page
// inside the margins: the smallest horizontal scale for which some vertical
// scale (never larger than the horizontal one) fits, and the smallest such
// vertical scale. `prepared` holds the plot's first steps (PreparePlot).
struct FittedPlot {
    double HScale = 0, VScale = 0;
    PlotSettings Settings;
    std::unique_ptr<TDrawing> Drawing;
};
FittedPlot FitPlotToPage(const Project& p, const PlotSettings& prepared, GraphicsState& state,
                         const PrinterPage& printer);

}  // namespace vorla
