// The clogging line of the project file: read after the last record by the
// rules of every other record, written only when clogging is used.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "../TestSupport.h"
#include "model/Error.h"
#include "model/Project.h"
#include "model/ProjectFile.h"
#include "model/Validation.h"

namespace vorla {
namespace {

// A computer-selected sag project; its last record is the sump type line.
const std::string kBody =
    "Sag\n"
    "1\n"
    " 2  2  0\n"
    " 1\n"
    " 1\n"
    " 0\n"
    "    5.0000\n"
    " 3\n"
    " 3\n"
    " 2\n"
    "0.02 0.08 2 0.016 8 0.75\n"
    "1200 108.5\n"
    "2400 93 500\n"
    "3800 110\n"
    "1200 12 0.9 6 0.4 0 0\n"
    "2400 12 0.9 6 0.4 0 0\n"
    "3800 12 0.9 6 0.4 0 0\n"
    " 8 0 0 20 0.5\n"
    "11 3 2 20 0.5\n"
    " 1\n"
    " 2\n";
// The version 21 header, which the writer itself puts out; one case below also shows that a
// version 2 header accepts the clogging line.
const std::string kHeader = "VORLA.1995.V021\n";

// `start` is copied into the new project before reading. Tests can then check which of its values
// survive a read.
std::unique_ptr<Project> Read(const std::string& text, Project start = {}) {
    auto p = std::make_unique<Project>(start);
    std::istringstream in(text);
    ReadProject(in, *p, "test.dat");
    return p;
}

std::string Write(const Project& p) {
    std::ostringstream out;
    WriteProject(out, p);
    return out.str();
}

// The five clogging fields are gathered so each case can give its expected values in one brace
// list, in the order that `Of` fills them.
struct Clogging {
    double grateOnGrade, curbOnGrade, grateSag, curbSag;
    int blocked;
};

Clogging Of(const Project& p) {
    return {p.ClogGrateOnGrade, p.ClogCurbOnGrade, p.ClogGrateSag, p.ClogCurbSag, p.ClogComboGrateBlocked};
}

TEST(CloggingLine, ReadByTheRulesOfEveryRecord) {
    const struct {
        const char* name;
        std::string text;
        Clogging expected;
    } cases[] = {
        {"LF ends, free format", kHeader + kBody + "CLOGGING 0.5 .3 5e-1 0.1 1\n", {0.5, 0.3, 0.5, 0.1, 1}},
        {"CR LF ends, the writer's widths", kHeader + kBody + "CLOGGING     0.5000     0.0000     0.2500     0.0000  0\r\n",
         {0.5, 0, 0.25, 0, 0}},
        {"values continue on the next lines", kHeader + kBody + "CLOGGING 0.5\n\n  0.3 0.5\n0.1\n1\n", {0.5, 0.3, 0.5, 0.1, 1}},
        {"text after the fifth value", kHeader + kBody + "CLOGGING 0.1 0.2 0.3 0.4 0 per the county's manual\nmore\n",
         {0.1, 0.2, 0.3, 0.4, 0}},
        {"a version 2 header", "VORLA.1995.V02\n" + kBody + "CLOGGING 0.5 0 0 0 0\n", {0.5, 0, 0, 0, 0}},
        {"values missing at the end of the file", kHeader + kBody + "CLOGGING 0.5 0.3", {0.5, 0.3, 0, 0, 0}},
        {"the word alone", kHeader + kBody + "CLOGGING", {0, 0, 0, 0, 0}},
        {"the values from column 9 on", kHeader + kBody + "CLOGGING0.5 0 0 0 1\n", {0.5, 0, 0, 0, 1}},
        {"a switch the reader takes and validation refuses", kHeader + kBody + "CLOGGING 0 0 0 0 2\n", {0, 0, 0, 0, 2}},
        {"a negative switch", kHeader + kBody + "CLOGGING 0 0 0 0 -1\n", {0, 0, 0, 0, -1}},
        {"lower case is another line", kHeader + kBody + "clogging 0.5 0.3 0.5 0.1 1\n", {0, 0, 0, 0, 0}},
        {"not in column 1", kHeader + kBody + " CLOGGING 0.5 0.3 0.5 0.1 1\n", {0, 0, 0, 0, 0}},
        {"not directly after the last record", kHeader + kBody + "\nCLOGGING 0.5 0.3 0.5 0.1 1\n", {0, 0, 0, 0, 0}},
        {"any other line after the last record", kHeader + kBody + "notes 1 2 3\n", {0, 0, 0, 0, 0}},
        {"no line", kHeader + kBody, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = Read(c.text);
        const Clogging got = Of(*p);
        EXPECT_EQ(got.grateOnGrade, c.expected.grateOnGrade);
        EXPECT_EQ(got.curbOnGrade, c.expected.curbOnGrade);
        EXPECT_EQ(got.grateSag, c.expected.grateSag);
        EXPECT_EQ(got.curbSag, c.expected.curbSag);
        EXPECT_EQ(got.blocked, c.expected.blocked);
        // 2 is the last record of kBody (" 2"), so reading the extra line must leave it as read.
        EXPECT_EQ(p->SumpType, 2);  // the records before it are untouched
    }
}

TEST(CloggingLine, ReadFailures) {
    // Each line fails: a fraction or a word where the integer switch goes, a word among the
    // fractions, a switch beyond the int range, and a trailing S that lands in column 9 where the
    // first value should start.
    for (const char* line : {"CLOGGING 0.5 0.3 0.5 0.1 1.0\n", "CLOGGING 0.5 x 0.5 0.1 1\n", "CLOGGING 0.5 0.3 0.5 0.1 one\n",
                             "CLOGGING 0.5 0.3 0.5 0.1 99999999999\n", "CLOGGINGS 0 0 0 0 0\n"}) {
        SCOPED_TRACE(line);
        // Every one of these failures reports the same read error message.
        test::ExpectError([line] { Read(kHeader + kBody + line); }, kReadErrorMessage);
    }
}

TEST(CloggingLine, ReadingStartsFromNoClogging) {
    const auto clogged = Read(kHeader + kBody + "CLOGGING 0.5 0.3 0.5 0.1 1\n");
    ASSERT_TRUE(HasClogging(*clogged));
    // A file without the line read into a project that had clogging.
    const auto clean = Read(kHeader + kBody, *clogged);
    EXPECT_FALSE(HasClogging(*clean));
    // A failed read leaves the project as it was.
    Project kept = *clogged;
    std::istringstream bad(kHeader + kBody + "CLOGGING 0 0 0 0 1.0\n");
    EXPECT_THROW(ReadProject(bad, kept), Error);
    // 0.1 is the clogged project's ClogCurbSag. Keeping it shows the failed read changed nothing.
    EXPECT_EQ(kept.ClogCurbSag, 0.1);
}

TEST(CloggingLine, WrittenOnlyWhenUsedAndReadBackByteForByte) {
    const auto clean = Read(kHeader + kBody);
    const std::string cleanText = Write(*clean);
    EXPECT_EQ(cleanText.find("CLOGGING"), std::string::npos);

    Project p = *clean;
    p.ClogGrateOnGrade = 0.5;
    p.ClogCurbOnGrade = 0.3;
    p.ClogGrateSag = 0.5;
    p.ClogCurbSag = 0.1;
    p.ClogComboGrateBlocked = 1;
    const std::string text = Write(p);
    // The written line uses width 10 with four decimals for each fraction and width 3 for the
    // switch. It ends in CR LF like every other written line, as the header check below shows.
    EXPECT_EQ(text, cleanText + "CLOGGING     0.5000     0.3000     0.5000     0.1000  1\r\n");
    EXPECT_EQ(text.rfind("VORLA.1995.V021\r\n", 0), 0u);
    EXPECT_EQ(Write(*Read(text)), text);

    // The switch alone is enough; a fraction alone too.
    Project blocked = *clean;
    blocked.ClogComboGrateBlocked = 1;
    // Any nonzero clogging field is enough to make the writer emit the whole line, with zeros for
    // the rest.
    EXPECT_EQ(Write(blocked), cleanText + "CLOGGING     0.0000     0.0000     0.0000     0.0000  1\r\n");
    Project fraction = *clean;
    fraction.ClogCurbSag = 0.125;
    EXPECT_EQ(Write(fraction), cleanText + "CLOGGING     0.0000     0.0000     0.0000     0.1250  0\r\n");
    EXPECT_EQ(Write(*Read(Write(fraction))), Write(fraction));
}

TEST(CloggingLine, ReferenceProjectsRoundTrip) {
    for (const char* name : {"P55_sag_m1_grate_clog.dat", "P59_sag_m2_comb_switch.dat",
                             "P61_sag3pt_m1_clog_all_0_9.dat", "E28_clog_grate_on_grade_0_95.dat"}) {
        SCOPED_TRACE(name);
        // These reference files are already in the writer's exact layout, so reading and writing
        // each one reproduces it byte for byte.
        const std::string file = test::Slurp(std::string(VORLA_TEST_DATA) + "/reference/" + name);
        const auto p = Read(file);
        EXPECT_TRUE(HasClogging(*p));
        EXPECT_EQ(Write(*p), file);
    }
}

}  // namespace
}  // namespace vorla
