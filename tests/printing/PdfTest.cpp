// The PDF as a reader sees it: pages, paper, text and lengths on paper,
// through poppler's command-line tools.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "../TestSupport.h"
#include "PrintTestSupport.h"
#include "graphics/Drawing.h"
#include "model/ProjectFile.h"
#include "printing/PdfCanvas.h"
#include "printing/PlotPage.h"
#include "printing/TlmfCanvas.h"
#include "report/Report.h"

namespace vorla {
namespace {

namespace fs = std::filesystem;
using test::RunCli;
using test::ScratchDir;
using test::Slurp;

constexpr const char* kStamp = "2000-01-01 00:00:00";
const fs::path kExamples = fs::path(VORLA_SOURCE_DIR) / "examples";

// Standard output of a shell command.
std::string Shell(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    return out;
}

std::string PdfInfo(const fs::path& pdf, const std::string& key) {
    const std::string info = Shell("pdfinfo " + test::Quote(pdf.string()) + " 2>&1");
    std::smatch m;
    if (!std::regex_search(info, m, std::regex(key + ":\\s*([^\\n]*)"))) return "";
    return m[1];
}

// Runs of blanks become one blank, so the text can be compared however the
// reader spaces the columns.
std::string Squeezed(const std::string& s) {
    std::string out;
    for (char c : s) {
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
        if (blank) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::vector<std::string> ReportLines(const fs::path& report) {
    std::vector<std::string> lines;
    std::istringstream in(Slurp(report));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The arguments an example needs besides its file (its NAME.args).
std::vector<std::string> ExampleArgs(const std::string& name) {
    std::vector<std::string> extra;
    std::ifstream args(kExamples / (name + ".args"));
    for (std::string a; args >> a;) extra.push_back(a);
    return extra;
}

// Every example: its report page by page, then the three plot pages.
TEST(CliPdf, EveryExampleHoldsItsReportPageByPageAndItsPlots) {
    int projects = 0;
    for (const auto& entry : fs::directory_iterator(kExamples)) {
        if (entry.path().extension() != ".dat") continue;
        ++projects;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const fs::path out = ScratchDir("pdf") / (name + ".pdf");
        std::vector<std::string> args = {"pdf", name + ".dat", out.string(), "--plots",
                                         "--time-stamp", kStamp};
        for (const std::string& a : ExampleArgs(name)) args.push_back(a);
        const auto r = RunCli(args, kExamples.string());
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");
        // One page per page-break line, and one more.
        std::vector<std::vector<std::string>> pages(1);
        for (const std::string& line : ReportLines(kExamples / (name + ".report.txt"))) {
            if (line.find(kPageBreakLine) != std::string::npos) pages.emplace_back();
            else pages.back().push_back(line);
        }
        ASSERT_EQ(PdfInfo(out, "Pages"), std::to_string(pages.size() + 3));
        EXPECT_NE(PdfInfo(out, "Page size").find("612 x 792"), std::string::npos);
        const std::string title = entry.path().lexically_normal().string();
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            const std::string text = Squeezed(Shell("pdftotext -layout -f " + n + " -l " + n +
                                                    " " + test::Quote(out.string()) + " -"));
            EXPECT_NE(text.find(title), std::string::npos) << "page " << n;
            EXPECT_NE(text.find(std::string(kStamp) + " Page:" + n), std::string::npos);
            // The page's lines in order, each whole.
            std::size_t at = 0;
            for (const std::string& line : pages[i]) {
                const std::string s = Squeezed(line);
                if (s.empty()) continue;
                const std::size_t found = text.find(s, at);
                ASSERT_NE(found, std::string::npos) << "page " << n << " lacks: " << line;
                at = found + s.size();
            }
        }
        // Every font is embedded (pdffonts: the "emb" column says yes).
        const std::string fonts = Shell("pdffonts " + test::Quote(out.string()));
        EXPECT_NE(fonts.find("DejaVuSansMono"), std::string::npos) << fonts;
        EXPECT_EQ(fonts.find(" no  "), std::string::npos) << fonts;
    }
    EXPECT_GE(projects, 18);
}

// Where poppler finds a word on page 1: its box's left and top, in points.
struct WordBox {
    double x = -1, y = -1;
};
WordBox FirstWord(const fs::path& pdf, const std::string& word) {
    const std::string boxes = Shell("pdftotext -bbox -f 1 -l 1 " + test::Quote(pdf.string()) + " -");
    std::smatch m;
    const std::regex re("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>" + word + "<");
    if (!std::regex_search(boxes, m, re)) return {};
    return {std::stod(m[1]), std::stod(m[2])};
}

// The header and the first line stand where the page layout puts them: at
// 600 dots per inch the line height is 62 dots, the text starts two line
// heights in, and the date starts 2h + the width of the date and " Page:999"
// (28 characters of DejaVu Sans Mono) from the right edge.
TEST(CliPdf, HeaderAndLinesStandAtTheirPlaces) {
    const fs::path out = ScratchDir("pdf") / "places.pdf";
    const auto r = RunCli({"pdf", "crest-sag-crest.dat", out.string(), "--time-stamp", kStamp},
                          kExamples.string());
    ASSERT_EQ(r.status, 0) << r.err;
    const double pointsPerDot = 72.0 / 600;
    const WordBox title = FirstWord(out, "/[^<]*crest-sag-crest\\.dat");
    EXPECT_NEAR(title.x, 0, 0.05);
    EXPECT_NEAR(title.y, 0, 0.05);
    const WordBox date = FirstWord(out, "2000-01-01");
    EXPECT_NEAR(date.x, (5100 - 2 * 62 - 898) * pointsPerDot, 0.05);
    EXPECT_NEAR(date.y, 0, 0.05);
    const WordBox first = FirstWord(out, "VORLA");
    EXPECT_NEAR(first.x, 2 * 62 * pointsPerDot, 0.05);
    EXPECT_NEAR(first.y, 2 * 62 * pointsPerDot, 0.05);
}

TEST(CliPdf, PlotsAddThreeLandscapePagesAndA4IsHonoured) {
    const fs::path out = ScratchDir("pdf") / "plots.pdf";
    const auto r = RunCli({"pdf", "case3-sag-metric.dat", out.string(), "--plots", "--paper", "a4",
                           "--time-stamp", kStamp},
                          kExamples.string());
    ASSERT_EQ(r.status, 0) << r.err;
    int breaks = 0;
    for (const std::string& line : ReportLines(kExamples / "case3-sag-metric.report.txt"))
        breaks += line.find(kPageBreakLine) != std::string::npos;
    ASSERT_EQ(PdfInfo(out, "Pages"), std::to_string(breaks + 1 + 3));
    const std::string n = std::to_string(breaks + 2);
    const std::string sizes =
        Shell("pdfinfo -f 1 -l " + n + " " + test::Quote(out.string()) + " 2>&1");
    EXPECT_NE(sizes.find("595.276 x 841.89"), std::string::npos) << sizes;
    EXPECT_NE(sizes.find("841.89 x 595.276"), std::string::npos) << sizes;
    const std::string plot = Squeezed(Shell("pdftotext -f " + n + " -l " + n + " " +
                                            test::Quote(out.string()) + " -"));
    EXPECT_TRUE(std::regex_search(
        plot, std::regex("File:case3-sag-metric\\.dat Horiz\\. Scale: 1\"=[0-9]+ m, Rotation:0\xC2\xB0 "
                         "Vert\\. Scale: 1\"=[0-9]+ m Input Profile")))
        << plot;
    EXPECT_NE(plot.find("Input Profile"), std::string::npos);
    EXPECT_NE(plot.find("ELEVATION"), std::string::npos);
    EXPECT_NE(plot.find(kStamp), std::string::npos);
}

TEST(CliPdf, FailuresLeaveNoFile) {
    const fs::path dir = ScratchDir("pdf_fail");
    const fs::path out = dir / "none.pdf";
    auto r = RunCli({"pdf", (dir / "missing.dat").string(), out.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    r = RunCli({"pdf", "crest-sag-crest.dat", out.string(), "--paper", "legal"}, kExamples.string());
    EXPECT_EQ(r.status, 2);
    r = RunCli({"pdf", "one-by-one-sag.dat", out.string()}, kExamples.string());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "This run asks questions: give their answers with --answers ANSWERS.json\n");
    r = RunCli({"pdf", "crest-sag-crest.dat", (dir / "no-such-folder" / "x.pdf").string()},
               kExamples.string());
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(fs::exists(out));
    EXPECT_TRUE(fs::is_empty(dir));  // no temporary file left behind
}

// Black pixels of a gray PGM (P5) picture: first and last column of the
// darkest row band.
struct Span {
    int left = -1, right = -1, rows = 0;
};
Span BlackSpan(const std::string& pgm) {
    std::istringstream in(pgm);
    std::string magic;
    int w = 0, h = 0, max = 0;
    in >> magic >> w >> h >> max;
    in.get();
    Span s;
    std::vector<char> row(static_cast<std::size_t>(w));
    for (int y = 0; y < h && in.read(row.data(), w); ++y) {
        bool any = false;
        for (int x = 0; x < w; ++x) {
            if (static_cast<unsigned char>(row[static_cast<std::size_t>(x)]) < 128) {
                if (s.left < 0 || x < s.left) s.left = x;
                s.right = std::max(s.right, x);
                any = true;
            }
        }
        s.rows += any;
    }
    return s;
}

// A 100 ft line printed at 1" = 50' is 2 inches long on paper.
TEST(PlotPage, PrintsAtTheStatedScale) {
    GraphicsState state;
    TDrawing drawing(state);
    StartPicture(drawing);
    drawing.AddLine(1, true, true, 1000, 500, 1100, 500);
    const PrinterPage page = PageOfPaper(kLetterPaper, true);
    PlotPrintJob job;
    job.Scale = 50;
    job.Centre = {1050, 500};
    auto image = PrintPlotPage(drawing, page, job);

    int lineLeft = INT_MAX, lineRight = INT_MIN, width = 0;
    for (const auto& r : image->Records()) {
        if (const auto* pen = dynamic_cast<const TlmfPen*>(r.get())) width = pen->Width;
        if (const auto* l = dynamic_cast<const TlmfLine*>(r.get())) {
            lineLeft = std::min({lineLeft, l->X, l->X2});
            lineRight = std::max({lineRight, l->X, l->X2});
        }
    }
    EXPECT_EQ(lineRight - lineLeft, 1200);  // 2 inches at 600 dots per inch
    EXPECT_EQ(lineLeft, 6600 / 2 - 600);
    EXPECT_EQ(width, 6);  // one screen pixel grown for the printer

    const fs::path pdf = ScratchDir("pdf") / "scale.pdf";
    const PaperSize sheet = OrientedPaper(kLetterPaper, true);
    WritePdfFile(pdf.string(), {{image.get(), sheet.WidthPoints, sheet.HeightPoints}}, "scale");
    const fs::path stem = pdf.parent_path() / "scale";
    Shell("pdftoppm -r 100 -gray " + test::Quote(pdf.string()) + " " +
          test::Quote(stem.string()));
    const Span s = BlackSpan(Slurp(stem.string() + "-1.pgm"));
    ASSERT_GE(s.left, 0);
    EXPECT_NEAR(s.right - s.left + 1, 200, 2);  // 2 inches at 100 pixels per inch
    EXPECT_NEAR(s.left, 550 - 100, 2);
    EXPECT_LE(s.rows, 2);
}

// Every kind of record reaches the PDF; bytes that are not UTF-8 print as
// Windows-1252 characters instead of breaking the document.
TEST(WritePdf, DrawsEveryRecordAndKeepsForeignText) {
    TlmfImage page(5100, 6600);
    {
        TlmfCanvas rec(page, PrintTextMetrics());
        rec.fontName = "DejaVu Sans";
        rec.fontHeight = 100;
        rec.TextOut(600, 600, "Caf\xE9 \xB1 0.5\x94");
        rec.fontAngle = 90;
        rec.TextOut(600, 3000, "UPWARDS");
        rec.fontAngle = 0;
        rec.penWidth = 6;
        rec.penStyle = kPenDashDot;
        rec.Line(600, 1000, 3000, 1000);
        rec.penStyle = kPenSolid;
        rec.brushColor = kYellow;
        rec.Rectangle(600, 1200, 1200, 1800);
        rec.Ellipse(1400, 1200, 2000, 1800);
        rec.Ellipse(2100, 1200, 2100, 1800);  // no area: nothing drawn
        rec.Polygon({{2200, 1200}, {2800, 1200}, {2500, 1800}});
        rec.Polyline({{600, 2000}, {1200, 2100}, {1800, 2000}});
        rec.FillRect(600, 2200, 1200, 2300);
        rec.SetPixel(5, 5, kRed);
        rec.SetClipRect(0, 0, 2000, 6600);
        rec.TextOut(600, 2400, "clipped");
        rec.ResetClip();
    }
    const fs::path pdf = ScratchDir("pdf") / "records.pdf";
    WritePdfFile(pdf.string(), {{&page, 612, 792}}, "records");
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
    const std::string text = Shell("pdftotext " + test::Quote(pdf.string()) + " -");
    EXPECT_NE(text.find("Caf\xC3\xA9 \xC2\xB1 0.5\xE2\x80\x9D"), std::string::npos) << text;
    EXPECT_NE(text.find("UPWARDS"), std::string::npos) << text;
}

// Black and white prints every pen black; colour keeps colours and prints
// white grey. Either way the drawing's own state is left alone.
TEST(PlotPage, BlackAndWhiteOrColour) {
    GraphicsState state;
    TDrawing drawing(state);
    StartPicture(drawing);  // white
    drawing.AddLine(1, false, false, 0, 0, 100, 0);
    drawing.AddColor(kRed, 1);
    drawing.AddLine(1, false, false, 0, 10, 100, 10);
    const PrinterPage page = PageOfPaper(kLetterPaper, true);
    for (bool colour : {false, true}) {
        PlotPrintJob job;
        job.Scale = 50;
        job.Centre = {50, 5};
        job.Color = colour;
        const auto image = PrintPlotPage(drawing, page, job);
        std::vector<Color> lineColors;
        Color pen = kBlack;
        for (const auto& r : image->Records()) {
            if (const auto* p = dynamic_cast<const TlmfPen*>(r.get())) pen = p->PenColor;
            if (dynamic_cast<const TlmfLine*>(r.get())) lineColors.push_back(pen);
        }
        ASSERT_EQ(lineColors.size(), 2u);
        EXPECT_EQ(lineColors[0], colour ? kGrey : kBlack);
        EXPECT_EQ(lineColors[1], colour ? kRed : kBlack);
    }
    EXPECT_FALSE(state.BlackWhitePrinting);
    EXPECT_FALSE(state.PrintJobRunning);
    EXPECT_EQ(state.PrinterPixelFactor, 1);
}

TEST(PlotPage, HeaderNamesTheFileScaleAndRotation) {
    EXPECT_EQ(PlotHeaderText("a.dat", 50, 0, " Vert. Scale: 1\"=5'"),
              "File:a.dat Horiz. Scale: 1\"=50', Rotation:0\xC2\xB0 Vert. Scale: 1\"=5'");
    EXPECT_EQ(PlotHeaderText("b.dat", 12.5, 90, "", " m"),
              "File:b.dat Horiz. Scale: 1\"=12.5 m, Rotation:90\xC2\xB0");
    EXPECT_EQ(SingleScaleHeaderText("c.dat", 40, -12.25),
              "File:c.dat Scale: 1\"=40', Rotation:-12.25\xC2\xB0");
}

// The plot info dialog's default: the scale at which the view fills the
// page, whole above 0.5 (halves to even), four decimals below.
TEST(PlotPage, DefaultPrintScale) {
    const PrinterPage landscape = PageOfPaper(kLetterPaper, true);  // 6600 x 5100 dots
    const PrinterPage portrait = PageOfPaper(kLetterPaper, false);
    // A view 660 pixels wide and 255 high at 2 ft per pixel: the width ratio
    // (0.1) is the larger; in portrait only the height ratio counts.
    EXPECT_DOUBLE_EQ(DefaultPrintScale(660, 255, 2, landscape, true), 0.1 * 2 * 600);
    EXPECT_DOUBLE_EQ(DefaultPrintScale(660, 255, 2, landscape, false), 0.05 * 2 * 600);
    EXPECT_DOUBLE_EQ(DefaultPrintScale(660, 660, 2, portrait, false), 0.1 * 2 * 600);
    const struct {
        double scale;
        const char* text;
    } cases[] = {{120, "120"}, {2.5, "2"}, {3.5, "4"}, {49.6, "50"}, {0.51, "1"},
                 {0.5, "0.5000"}, {0.01234, "0.0123"}};
    for (const auto& c : cases) EXPECT_EQ(PrintScaleText(c.scale), c.text) << c.scale;
}

// The fitted scale is the most detailed standard one: at the next smaller
// horizontal scale the plot is wider than the page.
TEST(PlotPage, FitsAtTheMostDetailedStandardScale) {
    Project p;
    ReadProjectFile((kExamples / "crest-sag-crest.dat").string(), p);
    ConvertForRun(p);
    GraphicsState state;
    PlotSettings prepared;
    PreparePlot(p, kPlotInput, prepared);
    const PrinterPage page = PageOfPaper(kLetterPaper, true);
    const FittedPlot fit = FitPlotToPage(p, prepared, state, page);
    const auto& scales = StandardPlotScales();
    const auto at = std::find(scales.begin(), scales.end(), fit.HScale);
    ASSERT_NE(at, scales.end());
    ASSERT_NE(at, scales.begin());
    const double usable = 11 - 2 * kPlotMarginInches;
    EXPECT_LE((fit.Drawing->XMax - fit.Drawing->XMin) / fit.HScale, usable);
    EXPECT_LE((fit.Drawing->YMax - fit.Drawing->YMin) / fit.HScale, 8.5 - 2 * kPlotMarginInches);
    PlotSettings finer = prepared;
    TDrawing d(state);
    StartPicture(d);
    FinishPlot(p, *(at - 1), *(at - 1), finer, d);
    EXPECT_GT((d.XMax - d.XMin) / *(at - 1), usable);
    EXPECT_LE(fit.VScale, fit.HScale);
}

}  // namespace
}  // namespace vorla
