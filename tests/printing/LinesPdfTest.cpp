// Our own text lines on pages: page breaks between paragraphs, never past
// the bottom of a page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/LinesPdf.h"
#include "report/Report.h"

namespace vorla {
namespace {

// The pages of the paginated lines, each a list of lines.
std::vector<std::vector<std::string>> Pages(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> pages(1);
    for (const std::string& l : lines) {
        if (l == kPageBreakLine)
            pages.emplace_back();
        else
            pages.back().push_back(l);
    }
    return pages;
}

TEST(LinesPdf, PagesBreakBetweenParagraphsAndNeverOverflow) {
    std::vector<std::string> lines;
    for (int p = 0; p < 6; ++p) {
        if (p) lines.push_back("");
        for (int i = 0; i < 4; ++i) lines.push_back("p" + std::to_string(p) + "l" + std::to_string(i));
    }
    const auto pages = Pages(PaginatedLines(lines, 10));
    // Two paragraphs and the blank between them fill 9 lines; a third would not fit.
    ASSERT_EQ(pages.size(), 3u);
    for (const auto& page : pages) {
        EXPECT_EQ(page.size(), 9u);
        EXPECT_FALSE(page.front().empty());
        EXPECT_FALSE(page.back().empty());
    }
    EXPECT_EQ(pages[1].front(), "p2l0");
    // A paragraph longer than a page is split at the page's end.
    const auto split = Pages(PaginatedLines({"a", "b", "c", "d", "e"}, 2));
    ASSERT_EQ(split.size(), 3u);
    EXPECT_EQ(split[2], std::vector<std::string>{"e"});
}

TEST(LinesPdf, ALetterPageHoldsAboutAHundredLines) {
    const int n = LinesPerPage(PageOfPaper(kLetterPaper, false), PrintTextMetrics());
    EXPECT_GT(n, 90);
    EXPECT_LT(n, 106);  // 6600 dots at 62 a line, less the header and the bottom margin
}

}  // namespace
}  // namespace vorla
