/*
 * Lays text lines onto recorded pages with a header on each page. PageWriter owns the canvas of
 * the current page and the running page number. BuildTextPages moves down one line height per line
 * and starts a new page at each page-break line. Lines are converted to UTF-8 and lose their
 * registered marks before drawing.
 */
#include "printing/TextPages.h"

#include <cmath>

#include "printing/CairoTextMetrics.h"
#include "printing/TlmfCanvas.h"
#include "report/Report.h"

namespace vorla {

namespace {

// Room is kept for three-digit page numbers, so the header's date starts at
// the same place on every page.
constexpr const char* kPageNumberRoom = " Page:999";
constexpr const char* kRegisteredMark = "\xC2\xAE";  // character 174

// The line as printed: UTF-8, without the registered marks.
std::string PrintedLine(const std::string& line) {
    // The conversion to UTF-8 comes first, so that the mark is searched for in its UTF-8 form.
    std::string s = DisplayText(line);
    // After an erase the search resumes at the same offset, so adjacent marks are all removed.
    for (std::size_t at = s.find(kRegisteredMark); at != std::string::npos;
         at = s.find(kRegisteredMark, at))
        s.erase(at, 2);
    return s;
}

// Keeps references to its constructor's arguments and must not outlive them. The images belong to
// `pages_`, and the canvas draws into the last one.
class PageWriter {
public:
    PageWriter(std::vector<std::unique_ptr<TlmfImage>>& pages, const PrinterPage& printer,
               const TextMetrics& metrics, const TextFont& font, const std::string& title,
               const std::string& date)
        : pages_(pages), printer_(printer), metrics_(metrics), font_(font), title_(title),
          date_(date) {}

    // A new page with its header; the canvas of the page before is freed.
    void StartPage() {
        canvas_.reset();
        pages_.push_back(std::make_unique<TlmfImage>(printer_.Width, printer_.Height));
        canvas_ = std::make_unique<TlmfCanvas>(*pages_.back(), metrics_);
        canvas_->fontName = font_.Name;
        canvas_->fontHeight = PageFontHeight(font_.Points, printer_.XDpi, font_.Ppi);
        canvas_->fontColor = kBlack;
        ++number_;
        canvas_->TextOut(0, 0, title_);
        // The date needs the canvas and its font in place, because HeaderX measures with them.
        canvas_->TextOut(HeaderX(), 0, date_ + " Page:" + std::to_string(number_));
    }

    int LineHeight() const { return std::abs(canvas_->TextHeight("I")); }
    TlmfCanvas& Canvas() { return *canvas_; }

private:
    int HeaderX() const {
        // On a 5100-dot page with 60-dot lines, the date starts at 5100 - 120 - the width of the
        // date plus " Page:999".
        return printer_.Width - 2 * LineHeight() - canvas_->TextWidth(date_ + kPageNumberRoom);
    }

    std::vector<std::unique_ptr<TlmfImage>>& pages_;
    const PrinterPage& printer_;
    const TextMetrics& metrics_;
    const TextFont& font_;
    const std::string& title_;
    const std::string& date_;
    std::unique_ptr<TlmfCanvas> canvas_;
    int number_ = 0;
};

}  // namespace

int PageFontHeight(double points, int xDpi, int ppi) {
    // Ten points at 600 dpi with a ppi of 72 gives 83 dots. A negative point size gives the same
    // height as a positive one.
    return static_cast<int>(std::nearbyint(std::abs(points) * xDpi / ppi));
}

std::vector<std::unique_ptr<TlmfImage>> BuildTextPages(const std::vector<std::string>& lines,
                                                        const std::string& title,
                                                        double leftMarginInches,
                                                        const std::string& date,
                                                        const PrinterPage& printer,
                                                        const TextMetrics& metrics,
                                                        const TextFont& font) {
    std::vector<std::unique_ptr<TlmfImage>> pages;
    PageWriter writer(pages, printer, metrics, font, title, date);
    writer.StartPage();
    const int h = writer.LineHeight();
    // A negative margin means two line heights, the margin that BuildLinePages asks for. A margin
    // of 0.5 inch at 600 dpi is 300 dots.
    const int x0 = leftMarginInches >= 0
                       ? static_cast<int>(std::nearbyint(leftMarginInches * printer.XDpi))
                       : 2 * h;
    // The first line lands at two line heights, below the header line and a blank one.
    int y = h;
    for (const std::string& line : lines) {
        y += h;
        // Any line that contains the break marker starts a new page and is not printed itself.
        if (!line.empty() && line.find(kPageBreakLine) != std::string::npos) {
            writer.StartPage();
            y = 2 * h;
            continue;
        }
        writer.Canvas().TextOut(x0, y, PrintedLine(line));
    }
    return pages;
}

}  // namespace vorla
