/*
 * Prints a plot at a true scale and builds the texts around it. PrintPlotPage copies the drawing's
 * graphics state, sets the print flags on the copy and records a header line. It then maps the
 * page to world coordinates through a GView on a TlmfCanvas and draws every visible object.
 * FitPlotToPage rebuilds the plot at ascending pairs of standard scales until one fits the page
 * inside the margins.
 */
#include "printing/PlotPage.h"

#include <algorithm>
#include <cmath>

#include "graphics/View.h"
#include "model/Error.h"
#include "model/Format.h"
#include "printing/TlmfCanvas.h"

namespace vorla {

namespace {

constexpr double kHeaderPoints = 8;
constexpr double kPointsPerInch = 72;
constexpr const char* kDegreeSign = "\xC2\xB0";

// The drawing's width in world units divided by the scale gives inches of paper. At 600 dpi a
// 5100-dot page holds 8.5 - 1 = 7.5 inches, so a 700-foot plot at 100 feet per inch (7 inches)
// fits. A drawing with no width never fits.
bool FitsWidth(const TDrawing& d, double hScale, const PrinterPage& printer) {
    const double widthIn = static_cast<double>(printer.Width) / printer.XDpi - 2 * kPlotMarginInches;
    return d.XMax > d.XMin && (d.XMax - d.XMin) / hScale <= widthIn;
}

bool FitsHeight(const TDrawing& d, double hScale, const PrinterPage& printer) {
    const double heightIn =
        static_cast<double>(printer.Height) / printer.YDpi - 2 * kPlotMarginInches;
    // A drawing with no height still fits, unlike one with no width.
    return d.YMax >= d.YMin && (d.YMax - d.YMin) / hScale <= heightIn;
}

}  // namespace

std::string PlotHeaderText(const std::string& fileName, double hScale, double angle,
                           const std::string& extra, const std::string& unit) {
    return "File:" + fileName + " Horiz. Scale: 1\"=" + FormatTrimmed(10, 4, hScale) + unit + "," +
           " Rotation:" + FormatTrimmed(10, 4, angle) + kDegreeSign + extra;
}

std::string SingleScaleHeaderText(const std::string& fileName, double scale, double angle,
                                  const std::string& unit) {
    return "File:" + fileName + " Scale: 1\"=" + FormatTrimmed(10, 4, scale) + unit + "," +
           " Rotation:" + FormatTrimmed(10, 4, angle) + kDegreeSign;
}

double DefaultPrintScale(int panelWidth, int panelHeight, double worldPerPixel,
                         const PrinterPage& page, bool landscape) {
    // Panel pixels per page dot, times world units per panel pixel, times dots per inch, gives
    // world units per inch. A 600-pixel-high panel at one unit per pixel on a 6600-dot page at 600
    // dpi gives about 54.5.
    const double heightRatio = static_cast<double>(panelHeight) / page.Height;
    const double f = landscape
                         ? std::max(static_cast<double>(panelWidth) / page.Width, heightRatio)
                         : heightRatio;
    return f * worldPerPixel * page.XDpi;
}

std::string PrintScaleText(double scale) {
    constexpr double kWholeNumbersBelow = 1e15;  // beyond, the general notation
    // Scales are rounded to the nearest whole number, so 99.6 prints as "100".
    if (scale > 0.5 && scale < kWholeNumbersBelow) return std::to_string(static_cast<long long>(std::nearbyint(scale)));
    return FormatNumber(10, 4, scale);
}

std::unique_ptr<TlmfImage> PrintPlotPage(TDrawing& drawing, const PrinterPage& printer,
                                         const PlotPrintJob& job,
                                         const CairoTextMetrics& metrics) {
    // A NaN scale also fails the `> 0` test and is rejected.
    if (!(job.Scale > 0) || !std::isfinite(job.Scale)) ReportError("Input error");
    const int pw = printer.Width, ph = printer.Height;
    auto page = std::make_unique<TlmfImage>(pw, ph);
    TlmfCanvas canvas(*page, metrics);

    if (!job.Header.empty()) {
        // 8 points of character height; the canvas font is given by its cell.
        const double em = std::nearbyint(printer.YDpi * kHeaderPoints / kPointsPerInch);
        canvas.fontHeight =
            static_cast<int>(std::nearbyint(em * metrics.Extents(canvas.fontName).Cell()));
        canvas.fontColor = kBlack;
        const int t = canvas.TextHeight("I");
        // The title is indented two line heights and the date ends two line heights from the right
        // edge, both half a line below the top.
        canvas.TextOut(2 * t, t / 2, job.Header);
        canvas.TextOut(pw - canvas.TextWidth(job.Date) - 2 * t, t / 2, job.Date);
    }

    // The print flags belong to this job alone.
    GraphicsState state = drawing.State();
    state.BlackWhitePrinting = !job.Color;
    state.ColorPrinting = job.Color;
    state.PrintJobRunning = true;
    // The line-width factor uses integer division, so 600 / 96 gives 6, and it is at least 1. A
    // screen dpi of zero is read as 1.
    state.PrinterPixelFactor = std::max(1, printer.XDpi / std::max(1, job.ScreenDpi));

    GView view(drawing, state, pw, ph);
    view.Background = kWhite;
    view.T.Left = 0;
    view.T.Top = 0;
    view.T.Right = pw;
    view.T.Bottom = ph;
    // At a scale of 100 and 600 dpi, one dot is 1/6 world unit. The origin then lies 2550 dots,
    // about 425 units, left of the centre on a 5100-dot page.
    view.T.WorldPerPixel = job.Scale / printer.XDpi;
    view.T.OriginX = job.Centre.X - pw / 2.0 * view.T.WorldPerPixel;
    view.T.OriginY = job.Centre.Y - ph / 2.0 * view.T.WorldPerPixel;
    view.ComputeView();
    view.SetCanvas(0, &canvas);
    canvas.penColor = kBlack;
    for (int i = 0; i < drawing.Count(); ++i) {
        TGObject& o = drawing.Item(i);
        if (o.Erased() || !drawing.LayerOn(o.Layer)) continue;
        // Black-and-white prints leave out objects of the colour kind.
        if (state.BlackWhitePrinting && o.Kind == kKindColor) continue;
        try {
            o.Draw(view, 0);
        } catch (const Error&) {
            // An error while drawing one object is reported with its kind and index.
            ReportError("Error in Object ID=" + std::to_string(o.Kind) + " element no. " +
                        std::to_string(i));
        }
    }
    return page;
}

const std::vector<double>& StandardPlotScales() {
    // The list is built once: six decades from 1 to 100000 with four multiples each, 24 scales
    // ending at 500000.
    static const std::vector<double> scales = [] {
        std::vector<double> s;
        for (double decade = 1; decade <= 100000; decade *= 10)
            for (double m : {1.0, 2.0, 4.0, 5.0}) s.push_back(m * decade);
        return s;
    }();
    return scales;
}

FittedPlot FitPlotToPage(Project& p, const PlotSettings& prepared, GraphicsState& state,
                         const PrinterPage& printer) {
    // The scales are tried from the smallest up, so the first pair that fits is the most detailed.
    // Each pair builds a fresh drawing from `prepared`.
    for (double h : StandardPlotScales()) {
        for (double v : StandardPlotScales()) {
            if (v > h) break;
            FittedPlot fit;
            fit.Settings = prepared;
            fit.Drawing = std::make_unique<TDrawing>(state);
            StartPicture(*fit.Drawing);
            FinishPlot(p, h, v, fit.Settings, *fit.Drawing);
            // While the vertical scale is not the larger one, it changes
            // only the height of the picture.
            if (!FitsWidth(*fit.Drawing, h, printer)) break;
            if (!FitsHeight(*fit.Drawing, h, printer)) continue;
            fit.HScale = h;
            fit.VScale = v;
            return fit;
        }
    }
    // Reached only when no horizontal scale up to 500000 fits.
    ReportError("The plot does not fit on the page at any standard scale");
}

}  // namespace vorla
