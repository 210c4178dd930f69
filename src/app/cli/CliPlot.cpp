// vorla-cli plot: the input, results-profile and spread plots of a project,
// written as a CAD script, a DXF drawing and/or an SVG picture.
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "app/cli/CliCommands.h"
#include "graphics/DxfScript.h"
#include "graphics/Plots.h"
#include "graphics/SvgCanvas.h"
#include "model/Error.h"
#include "model/Format.h"
#include "model/ProjectFile.h"

namespace vorla::cli {

namespace {

constexpr int kSvgWidth = 1000;  // pixels of the SVG picture; its height follows the plot

struct PlotOptions {
    std::string file, kind, answers, script, dxf, svg;
    double hScale = 0, vScale = 0;
    bool flatBridge = false, microstation = false;
};

// The IsMember check on --kind admits only input, profile or spread, so anything that reaches the
// last line is spread.
int KindCode(const std::string& kind) {
    if (kind == "input") return kPlotInput;
    if (kind == "profile") return kPlotProfile;
    return kPlotSpread;
}

// A caption line reads "caption: value", with the value formatted at width 15 and 4 decimals.
std::string Line(const char* caption, double value) {
    return std::string(caption) + ": " + FormatTrimmed(15, 4, value + 0.0) + "\n";  // no "-0"
}

int RunPlot(const PlotOptions& o) {
    const int kind = KindCode(o.kind);
    std::unique_ptr<Project> designed;
    // The input plot needs no design, so the file is only read and converted for a run, and
    // --flat-bridge and --answers have no effect on it.
    if (kind == kPlotInput) {
        designed = std::make_unique<Project>();
        ReadProjectFile(o.file, *designed);
        ConvertForRun(*designed);
    } else {
        auto run = DesignFile(o.file, o.flatBridge ? kRunFlatBridge : kRunPavement, o.answers);
        // An aborted run has already written its message in DesignInputs; only the exit status is
        // left to set.
        if (!run) return kExitAborted;
        // The designed project is moved out of the run result, which is discarded at the end of
        // this block.
        designed = std::move(run->project);
    }
    Project& p = *designed;
    GraphicsState graphics;
    // The drawing is bound to graphics, which is declared first so that it outlives the drawing.
    TDrawing drawing(graphics);
    StartPicture(drawing);
    PlotSettings s;
    // BuildPlot fills both the drawing and s; the ranges and steps printed below are the ones it
    // settled on.
    BuildPlot(p, kind, o.hScale, o.vScale, s, drawing);

    // The summary is collected here and printed only after every requested file is written, so a
    // writer that throws leaves stdout empty.
    std::ostringstream out;
    out << Line("Station range", s.PlotXMin) << Line("Station range end", s.PlotXMax)
        << Line("Value range", s.PlotYMin) << Line("Value range end", s.PlotYMax)
        << Line("Station tick step", s.PlotXStep) << Line("Value tick step", s.PlotYStep)
        << Line("Vertical exaggeration", s.PlotVE);
    if (!o.script.empty()) WriteScriptFile(o.script, drawing, graphics);
    if (!o.dxf.empty()) {
        DxfState dxf;
        // With --microstation, solid circles are not written as polylines, so filled circles come
        // out as plain circles.
        dxf.SolidCirclesAsPolylines = !o.microstation;
        WriteDXFFile(o.dxf, drawing, dxf);
    }
    // The picture is 1000 pixels wide, and its height is derived from the drawing's proportions at
    // that width.
    if (!o.svg.empty()) WriteDrawingSvgFile(o.svg, drawing, graphics, kSvgWidth,
                                                SvgPictureHeight(drawing, kSvgWidth));
    std::cout << out.str();
    std::cout.flush();
    return kExitOk;
}

}  // namespace

void RegisterPlotCommands(CLI::App& app, int& status) {
    auto* cmd = app.add_subcommand(
        "plot", "Build the input, results-profile or spread plot and write it to files");
    auto o = std::make_shared<PlotOptions>();
    cmd->add_option("FILE", o->file, "Project file (.dat)")->required();
    cmd->add_option("--kind", o->kind, "input, profile or spread")
        ->required()
        ->check(CLI::IsMember({"input", "profile", "spread"}));
    cmd->add_option("--hscale", o->hScale, "Horizontal scale: feet (metres) per inch")
        ->required()
        ->check(CLI::PositiveNumber);
    cmd->add_option("--vscale", o->vScale, "Vertical scale: feet (metres) per inch")
        ->required()
        ->check(CLI::PositiveNumber);
    cmd->add_flag("--flat-bridge", o->flatBridge, "Design the flat bridge case first");
    cmd->add_option("--answers", o->answers, "Answers of the run's questions (JSON)");
    cmd->add_option("--script", o->script, "Write the CAD script file");
    auto* dxf = cmd->add_option("--dxf", o->dxf, "Write the DXF drawing");
    // --microstation is accepted only together with --dxf, because the DXF writer is the only one
    // it changes.
    cmd->add_flag("--microstation", o->microstation, "DXF filled circles as plain circles")
        ->needs(dxf);
    cmd->add_option("--svg", o->svg, "Write the SVG picture");
    cmd->callback([o, &status] { status = RunPlot(*o); });
}

}  // namespace vorla::cli
