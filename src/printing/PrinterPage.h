// The page a printed page is recorded for: its size in dots and its
// resolution. Pages of the report and of the plots are recorded at a fixed
// resolution, whatever printer they end on, so every output shows one layout.
#pragma once

#include "printing/PdfCanvas.h"

namespace vorla {

inline constexpr int kPageDotsPerInch = 600;

struct PrinterPage {
    int Width = 5100, Height = 6600;  // dots
    int XDpi = kPageDotsPerInch, YDpi = kPageDotsPerInch;
};

// The page of a paper at `dpi`, turned to landscape when asked.
PrinterPage PageOfPaper(PaperSize paper, bool landscape, int dpi = kPageDotsPerInch);
// The paper as it lies on the page (landscape swaps width and height).
PaperSize OrientedPaper(PaperSize paper, bool landscape);

}  // namespace vorla
