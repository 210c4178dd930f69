// The plots of the largest example: building the spread plot (201 spreads with
// their discharges) and exporting a drawing to DXF, script and SVG.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "engine/RunDesign.h"
#include "engine/ScriptedAsker.h"
#include "graphics/DxfScript.h"
#include "graphics/Plots.h"
#include "graphics/SvgCanvas.h"
#include "model/ProjectFile.h"

namespace {

using namespace vorla;

// Reads the largest bundled example, converts it and designs it with a ScriptedAsker built from an
// empty JSON array, so no scripted answers are available; this setup runs once per benchmark,
// outside the timing.
Project DesignedExample() {
    Project p;
    ReadProjectFile(std::string(VORLA_SOURCE_DIR) + "/examples/large-100-divisions-kinematic.dat", p);
    ConvertForRun(p);
    ScriptedAsker asker(nlohmann::json::array());
    RunDesign(p, kRunPavement, asker);
    return p;
}

void BM_BuildSpreadPlot(benchmark::State& state) {
    const Project designed = DesignedExample();
    GraphicsState gs;
    for (auto _ : state) {
        // Each round plots a fresh copy of the designed project so nothing one round leaves on it
        // reaches the next; the copy is inside the timed loop and counted.
        Project p = designed;
        TDrawing d(gs);
        PlotSettings s;
        BuildPlot(p, kPlotSpread, 200, 2, s, d);
        benchmark::DoNotOptimize(d.Count());
    }
}
BENCHMARK(BM_BuildSpreadPlot)->Unit(benchmark::kMillisecond);

void BM_ExportProfilePlot(benchmark::State& state) {
    Project p = DesignedExample();
    GraphicsState gs;
    // The drawing is built once before the loop, so only the DXF, script and SVG exports are
    // timed.
    TDrawing d(gs);
    StartPicture(d);
    PlotSettings s;
    BuildPlot(p, kPlotProfile, 200, 5, s, d);
    for (auto _ : state) {
        std::ostringstream dxf, scr, svg;
        DxfState ds;
        WriteDXF(dxf, d, ds);
        WriteScript(scr, d, gs);
        WriteDrawingSvg(svg, d, gs, 1000, 700);
        // The summed output sizes are passed to DoNotOptimize so none of the three exports can be
        // dropped as unused.
        benchmark::DoNotOptimize(dxf.str().size() + scr.str().size() + svg.str().size());
    }
}
BENCHMARK(BM_ExportProfilePlot)->Unit(benchmark::kMillisecond);

}  // namespace
