// The printed report: the report's lines laid out on recorded pages, one page
// per page-break line of the report, with the title and the date and page
// number at the top of every page. Lines are never wrapped or cut.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/Canvas.h"
#include "printing/PrinterPage.h"
#include "printing/TlmfImage.h"

namespace vorla {

// The font of the report text, on the screen and on paper.
inline constexpr const char* kReportFontName = "DejaVu Sans Mono";
inline constexpr double kReportFontPoints = 10;
// Pixels per inch of the screen in the font rule of the printed report.
inline constexpr int kReportFontPpi = 96;

struct TextFont {
    std::string Name = kReportFontName;
    double Points = kReportFontPoints;
    int Ppi = kReportFontPpi;  // pixels per inch of the screen font
};

// The page font height in dots: round(|points| x Xdpi / Ppi), halves to even.
int PageFontHeight(double points, int xDpi, int ppi);

// The report's lines as printed pages. `leftMarginInches` < 0 means two line
// heights; `date` is printed before " Page:" in every header.
std::vector<std::unique_ptr<TlmfImage>> BuildTextPages(const std::vector<std::string>& lines,
                                                        const std::string& title,
                                                        double leftMarginInches,
                                                        const std::string& date,
                                                        const PrinterPage& printer,
                                                        const TextMetrics& metrics,
                                                        const TextFont& font = {});

}  // namespace vorla
