/*
 * Turns a paper size in points into a page size in dots, swapping the sides for landscape.
 */
#include "printing/PrinterPage.h"

#include <cmath>

namespace vorla {

namespace {
constexpr double kPointsPerInch = 72;
}

PaperSize OrientedPaper(PaperSize paper, bool landscape) {
    return landscape ? PaperSize{paper.HeightPoints, paper.WidthPoints} : paper;
}

PrinterPage PageOfPaper(PaperSize paper, bool landscape, int dpi) {
    const PaperSize p = OrientedPaper(paper, landscape);
    PrinterPage page;
    // Letter at 600 dpi gives 612 / 72 * 600 = 5100 by 6600 dots, each rounded to the nearest dot.
    page.Width = static_cast<int>(std::lround(p.WidthPoints / kPointsPerInch * dpi));
    page.Height = static_cast<int>(std::lround(p.HeightPoints / kPointsPerInch * dpi));
    page.XDpi = page.YDpi = dpi;
    return page;
}

}  // namespace vorla
