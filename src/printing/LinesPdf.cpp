#include "printing/LinesPdf.h"

#include <cstdlib>

#include "printing/TextPages.h"
#include "report/Report.h"

namespace vorla {

int LinesPerPage(const PrinterPage& page, const TextMetrics& metrics) {
    const TextFont font;
    const int h = std::abs(metrics.Extent("I", font.Name, PageFontHeight(font.Points, page.XDpi, font.Ppi)).cy);
    if (h <= 0) return 1;
    // The header takes the first line and one blank line; the first text line
    // stands at two line heights. Two line heights stay free at the bottom.
    const int lines = page.Height / h - 5;
    return lines > 0 ? lines : 1;
}

std::vector<std::string> PaginatedLines(const std::vector<std::string>& lines, int linesPerPage) {
    if (linesPerPage < 1) linesPerPage = 1;
    std::vector<std::string> out;
    int used = 0;  // lines on the page being filled
    std::size_t i = 0;
    while (i < lines.size()) {
        // The next paragraph: up to the next blank line, without it.
        std::size_t end = i;
        while (end < lines.size() && !lines[end].empty()) ++end;
        const int size = static_cast<int>(end - i);
        const bool blank = i < lines.size() && lines[i].empty();
        if (blank) {
            // A blank line at the top of a page is dropped.
            if (used > 0 && used < linesPerPage) {
                out.push_back("");
                ++used;
            }
            ++i;
            continue;
        }
        if (used > 0 && used + size > linesPerPage) {
            if (!out.empty() && out.back().empty()) out.pop_back();
            out.push_back(kPageBreakLine);
            used = 0;
        }
        for (; i < end; ++i) {
            if (used == linesPerPage) {
                out.push_back(kPageBreakLine);
                used = 0;
            }
            out.push_back(lines[i]);
            ++used;
        }
    }
    return out;
}

std::vector<std::unique_ptr<TlmfImage>> BuildLinePages(const std::vector<std::string>& lines,
                                                        const std::string& title, const std::string& date,
                                                        const PrinterPage& page, const TextMetrics& metrics) {
    constexpr double kTwoLineHeights = -1;
    return BuildTextPages(PaginatedLines(lines, LinesPerPage(page, metrics)), title, kTwoLineHeights, date, page,
                          metrics);
}

void WriteLinesPdf(const std::string& file, const std::vector<std::string>& lines, const std::string& title,
                   const std::string& date, PaperSize paper) {
    const std::vector<std::unique_ptr<TlmfImage>> pages =
        BuildLinePages(lines, title, date, PageOfPaper(paper, false));
    std::vector<PdfPage> pdf;
    for (const auto& p : pages) pdf.push_back({p.get(), paper.WidthPoints, paper.HeightPoints});
    WritePdfFile(file, pdf, title);
}

}  // namespace vorla
