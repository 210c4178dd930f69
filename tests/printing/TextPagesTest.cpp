/*
 * Checks how report lines become printed pages: the page font height in dots, the split of lines
 * into numbered pages with a header on each, the margin and dropped marks, widths measured with
 * the real font, and the conversion of stored bytes into displayable UTF-8. Most cases use the
 * even test metrics so positions can be worked out by hand; one uses the Cairo metrics of the
 * report font.
 */
#include <gtest/gtest.h>

#include "PrintTestSupport.h"
#include "printing/CairoTextMetrics.h"
#include "printing/TextPages.h"
#include "report/Report.h"

namespace vorla {
namespace {

using test::EvenMetrics;
using test::TextsOf;

// A fixed stamp keeps the header text the same on every run, and with it the x of the right-hand
// header text.
constexpr const char* kDate = "2000-01-01 00:00:00";
// Letter paper as a printer page; its size is checked below as 5100 by 6600 dots, which is 8.5 by
// 11 inches at 600 dots per inch.
const PrinterPage kLetter600 = PageOfPaper(kLetterPaper, false);

TEST(PageFontHeight, IsTheExactProductRoundedHalfToEven) {
    struct Case {
        double points;
        int dpi, ppi, dots;
    } cases[] = {{10, 300, 96, 31}, {12, 600, 96, 75}, {10, 600, 96, 62}, {-10, 300, 96, 31}};
    for (const Case& c : cases)
        EXPECT_EQ(PageFontHeight(c.points, c.dpi, c.ppi), c.dots) << c.points << " pt " << c.dpi;
}

TEST(BuildTextPages, SplitsOnlyAtPageBreakLinesAndNumbersThePages) {
    const std::string brk = kPageBreakLine;
    // Four pages are expected. The whole break line after second ends page 1. The line holding the
    // break text between x and y ends page 2 and is not printed. The trailing break leaves a
    // fourth page with only its header.
    const std::vector<std::string> lines = {"first", "", "second", brk, "third",
                                            "x" + brk + "y", "fourth", brk};
    EvenMetrics metrics;
    const auto pages = BuildTextPages(lines, "/p/a.dat", -1, kDate, kLetter600, metrics);
    ASSERT_EQ(pages.size(), 4u);
    const int h = 62;  // the cell of the page font
    // Worked: the date has 19 characters, so 28 * 30 = 840 dots of even-metric width, and the
    // right header text starts at 5100 - 124 - 840 = 4136.
    const int xr = 5100 - 2 * h - 30 * static_cast<int>(std::string(kDate).size() + 9);
    // Page 1's lines start two font cells down, at 124. After each break the first line starts at
    // 3h, which is 186. The empty line still takes its row and a text entry.
    const std::vector<std::vector<test::PlacedText>> expected = {
        {{0, 0, "/p/a.dat"}, {xr, 0, std::string(kDate) + " Page:1"}, {2 * h, 2 * h, "first"},
         {2 * h, 3 * h, ""}, {2 * h, 4 * h, "second"}},
        {{0, 0, "/p/a.dat"}, {xr, 0, std::string(kDate) + " Page:2"}, {2 * h, 3 * h, "third"}},
        {{0, 0, "/p/a.dat"}, {xr, 0, std::string(kDate) + " Page:3"}, {2 * h, 3 * h, "fourth"}},
        {{0, 0, "/p/a.dat"}, {xr, 0, std::string(kDate) + " Page:4"}}};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i]->Width(), 5100);
        EXPECT_EQ(pages[i]->Height(), 6600);
        const auto texts = TextsOf(*pages[i]);
        ASSERT_EQ(texts.size(), expected[i].size()) << "page " << i + 1;
        for (std::size_t k = 0; k < texts.size(); ++k) {
            EXPECT_EQ(texts[k].x, expected[i][k].x) << "page " << i + 1 << " text " << k;
            EXPECT_EQ(texts[k].y, expected[i][k].y) << "page " << i + 1 << " text " << k;
            EXPECT_EQ(texts[k].text, expected[i][k].text);
        }
    }
}

TEST(BuildTextPages, EmptyTextGivesOneHeaderPage) {
    EvenMetrics metrics;
    // Even with no lines, one page is produced, carrying only the file name and the date-and-page
    // header.
    const auto pages = BuildTextPages({}, "t", -1, kDate, kLetter600, metrics);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(TextsOf(*pages[0]).size(), 2u);
}

TEST(BuildTextPages, GivenMarginLongLinesAndRegisteredMarks) {
    EvenMetrics metrics;
    const std::string longLine(300, 'w');  // runs off the page: never wrapped
    // A margin of 0.5 replaces the default two-cell indent, so x becomes 300 dots, half an inch at
    // 600 dpi. Both forms of the registered mark, the single byte and the two-byte UTF-8 sequence,
    // are removed and the rest of the line is kept.
    const auto pages = BuildTextPages({"Inlet\xAE A", "Inlet\xC2\xAE B", longLine}, "t", 0.5,
                                      kDate, kLetter600, metrics);
    ASSERT_EQ(pages.size(), 1u);
    const auto texts = TextsOf(*pages[0]);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[2].x, 300);
    EXPECT_EQ(texts[2].text, "Inlet A");
    EXPECT_EQ(texts[3].text, "Inlet B");
    EXPECT_EQ(texts[4].text, longLine);
}

// The line height is the cell of DejaVu Sans Mono (ascent plus descent);
// its advance is the same for every character.
TEST(BuildTextPages, MeasuresTheReportFontWithCairo) {
    const CairoTextMetrics& m = PrintTextMetrics();
    EXPECT_EQ(m.Extent("I", kReportFontName, 62).cy, 62);
    const int one = m.Extent("M", kReportFontName, 62).cx;
    // 88 characters measure within one dot of 88 * 32.07 = 2822.2, not 88 * 32 = 2816, so the
    // advance is summed with its fraction rather than rounded for each character.
    EXPECT_NEAR(m.Extent(std::string(88, 'M'), kReportFontName, 62).cx, 88 * 32.07, 1.0);
    EXPECT_EQ(one, 32);
    // A narrow and a wide letter give equal widths, as a monospaced font should.
    EXPECT_EQ(m.Extent("iiii", kReportFontName, 62).cx, m.Extent("MMMM", kReportFontName, 62).cx);
    const auto pages = BuildTextPages({"a"}, "t", -1, kDate, kLetter600, m);
    const auto texts = TextsOf(*pages[0]);
    // With the real metrics the body still starts two cells in, 2 * 62 = 124, in both x and y.
    EXPECT_EQ(texts[2].x, 124);
    EXPECT_EQ(texts[2].y, 124);
}

TEST(DisplayText, KeepsUtf8AndReadsOtherBytesAsWindows1252) {
    // Valid UTF-8 passes through unchanged; each stray byte is replaced by its UTF-8 form, so one
    // input byte can become two or three.
    EXPECT_EQ(DisplayText("abc \xC2\xB0"), "abc \xC2\xB0");
    EXPECT_EQ(DisplayText("\xB0 \x80"), "\xC2\xB0 \xE2\x82\xAC");
    // A tab becomes a single space, and a byte with no mapping becomes a question mark.
    EXPECT_EQ(DisplayText("a\tb\x81"), "a b?");
}

}  // namespace
}  // namespace vorla
