// Text lines of our own (not a design report) as printed pages: portrait, in
// the report's font, with the title and the date at the top of every page.
// A page ends at a blank line, so a paragraph stays on one page unless it is
// longer than a page.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "printing/CairoTextMetrics.h"
#include "printing/PdfCanvas.h"
#include "printing/PrinterPage.h"
#include "printing/TlmfImage.h"

namespace vorla {

// How many lines of the report's font one page holds below its header.
int LinesPerPage(const PrinterPage& page, const TextMetrics& metrics);

// The lines with page-break lines put in: each page at most LinesPerPage
// lines, broken at blank lines where possible (the blank line is dropped).
std::vector<std::string> PaginatedLines(const std::vector<std::string>& lines, int linesPerPage);

std::vector<std::unique_ptr<TlmfImage>> BuildLinePages(const std::vector<std::string>& lines,
                                                        const std::string& title, const std::string& date,
                                                        const PrinterPage& page,
                                                        const TextMetrics& metrics = PrintTextMetrics());

// The same pages as a PDF file on portrait paper, replaced atomically.
void WriteLinesPdf(const std::string& file, const std::vector<std::string>& lines, const std::string& title,
                   const std::string& date, PaperSize paper = kLetterPaper);

}  // namespace vorla
