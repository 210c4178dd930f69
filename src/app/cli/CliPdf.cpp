// vorla-cli pdf: the printed report, and with --plots the three plots, as a
// PDF file, made without a display from the same recorded pages the preview
// window prints.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/cli/CliCommands.h"
#include "graphics/Plots.h"
#include "model/Error.h"
#include "model/Format.h"
#include "model/ProjectFile.h"
#include "printing/PdfCanvas.h"
#include "printing/PlotPage.h"
#include "printing/PrinterPage.h"
#include "printing/TextPages.h"
#include "report/Report.h"

namespace vorla::cli {

namespace {

constexpr double kReportMargin = -1;  // two line heights, as "Print Results" prints

struct PdfOptions {
    std::string file, out, answers, paper = "letter", timeStamp;
    bool flatBridge = false, plots = false;
};

struct PlotKind {
    int Code;
    const char* Name;
};
constexpr PlotKind kPlotKinds[] = {
    {kPlotInput, "Input Profile"}, {kPlotProfile, "Results Profile"}, {kPlotSpread, "Spread"}};

// The plot of one kind on a landscape page at the most detailed standard
// scales that fit it.
std::unique_ptr<TlmfImage> PlotPage(const Project& source, PlotKind kind,
                                    const std::string& fileName, const std::string& date,
                                    const PrinterPage& page) {
    auto p = std::make_unique<Project>(source);  // plots change the model's working fields
    GraphicsState state;
    PlotSettings prepared;
    PreparePlot(*p, kind.Code, prepared);
    const FittedPlot fit = FitPlotToPage(*p, prepared, state, page);
    const TDrawing& d = *fit.Drawing;
    PlotPrintJob job;
    job.Scale = fit.HScale;
    job.Centre = {(d.XMin + d.XMax) / 2, (d.YMin + d.YMax) / 2};
    job.Date = date;
    // A metric plot is drawn in metres: its scales are metres per inch.
    const std::string unit = fit.Settings.PlotUnitIndex == kPlotMetric ? " m" : "'";
    job.Header = PlotHeaderText(
        fileName, fit.HScale, 0,
        " Vert. Scale: 1\"=" + FormatTrimmed(10, 4, fit.VScale) + unit + "  " + kind.Name, unit);
    return PrintPlotPage(*fit.Drawing, page, job);
}

int RunPdf(const PdfOptions& o, bool hasTimeStamp) {
    auto input = std::make_unique<Project>();
    ReadProjectFile(o.file, *input);
    const std::string stamp = hasTimeStamp ? o.timeStamp : CurrentTimeStamp();
    const auto run = DesignInputs(*input, o.flatBridge ? kRunFlatBridge : kRunPavement, o.answers, stamp);
    if (!run) return kExitAborted;

    const std::filesystem::path path = std::filesystem::absolute(o.file).lexically_normal();
    const std::string title = path.string();
    const PaperSize paper = o.paper == "a4" ? kA4Paper : kLetterPaper;

    const PrinterPage portrait = PageOfPaper(paper, false);
    std::vector<std::unique_ptr<TlmfImage>> pages = BuildTextPages(
        run->reportLines, title, kReportMargin, stamp, portrait, PrintTextMetrics());
    std::vector<PdfPage> pdf;
    for (const auto& page : pages) pdf.push_back({page.get(), paper.WidthPoints, paper.HeightPoints});

    if (o.plots) {
        const PrinterPage landscape = PageOfPaper(paper, true);
        const PaperSize sheet = OrientedPaper(paper, true);
        // The input plot shows the project as read, converted for a run.
        ConvertForRun(*input);
        for (const PlotKind& kind : kPlotKinds) {
            const Project& source = kind.Code == kPlotInput ? *input : *run->project;
            pages.push_back(PlotPage(source, kind, path.filename().string(), stamp, landscape));
            pdf.push_back({pages.back().get(), sheet.WidthPoints, sheet.HeightPoints});
        }
    }
    WritePdfFile(o.out, pdf, title);
    return kExitOk;
}

}  // namespace

void RegisterPdfCommands(CLI::App& app, int& status) {
    auto* cmd = app.add_subcommand(
        "pdf", "Design a project and write its printed report (and plots) as a PDF file");
    auto o = std::make_shared<PdfOptions>();
    cmd->add_option("FILE", o->file, "Project file (.dat)")->required();
    cmd->add_option("OUT", o->out, "PDF file to write")->required();
    cmd->add_flag("--flat-bridge", o->flatBridge, "Run the flat bridge case");
    cmd->add_option("--answers", o->answers, "Answers of the run's questions (JSON)");
    cmd->add_flag("--plots", o->plots, "Add the input, results-profile and spread plots");
    cmd->add_option("--paper", o->paper, "Paper size: letter (default) or a4")
        ->check(CLI::IsMember({"letter", "a4"}));
    auto* ts = cmd->add_option("--time-stamp", o->timeStamp,
                               "Text after \"Time Stamp:\" and the date of the page headers");
    cmd->callback([o, ts, &status] { status = RunPdf(*o, ts->count() > 0); });
}

}  // namespace vorla::cli
