/*
 * Tests reading and writing project files through in-memory strings and real files. Read, Write,
 * Slurp and ErrorOf wrap the stream functions, so each case can edit kGivenInlets, a small version
 * 3 text, by substring replacement. A case then compares the parsed fields or the error message.
 * The cases cover header version detection, which lines each version and option combination holds,
 * end of text reading as zeros and malformed values. They also cover failures leaving the target
 * project or file as it was, the field layout with CR LF line ends, and a write-read round trip
 * over every option combination.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "model/Error.h"
#include "model/Format.h"
#include "model/Project.h"
#include "model/ProjectFile.h"

namespace vorla {
namespace {

namespace fs = std::filesystem;

// Parses the text into a fresh Project under the name test.dat, the name a header error quotes; a
// failed read throws before any pointer is returned.
std::unique_ptr<Project> Read(const std::string& text) {
    auto p = std::make_unique<Project>();
    std::istringstream in(text);
    ReadProject(in, *p, "test.dat");
    return p;
}

std::string Write(const Project& p) {
    std::ostringstream out;
    WriteProject(out, p);
    return out.str();
}

// Reads in binary mode so the CR LF line ends reach the comparison unchanged.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Returns the message of a vorla Error, or the marker (read) when the text parsed; any other
// exception escapes and fails the test.
std::string ErrorOf(const std::string& text) {
    try {
        Read(text);
    } catch (const Error& e) {
        return e.what();
    }
    return "(read)";
}

// A small version 3 project: runoff method 1, given inlets, three PI points.
const char* const kGivenInlets =
    "VORLA.1995.V021\n"
    "Given inlets\n"
    "2\n"
    " 1  1  0\n"
    " 0\n"
    " 3\n"
    " 2\n"
    " 1\n"
    "0.02 0.08 2 0.016 8 0.7\n"
    "100 50\n"
    "300 52 40\n"
    "700 49\n"
    "3 2 2 0 0\n"
    "150 1 1.25\n"
    "250 1 0.75\n"
    "1 2.5\n";

TEST(ProjectFileVersion, FollowsTheHeaderRules) {
    const struct {
        const char* header;
        int version;
    } cases[] = {
        {"VORLA.1995.V01", 1},  {"VORLA.1995.V02", 2},   {"VORLA.1995.V021", 3}, {"VORLA.1995.V01 ", 3},
        {"VORLA.1995.V0", 2},   {"VORLA.1995.V0x", 2},   {"VORLA.1995.V00", 0},  {"VORLA.1995.V07", 7},
    };
    // As the table expects, a 15-character header is version 3 whatever its last character. A
    // 14-character one ending in a digit is that digit, even 0 or 7. The 13-character V0 and the
    // non-digit V0x fall to version 2.
    for (const auto& c : cases) EXPECT_EQ(ProjectFileVersion(c.header), c.version) << c.header;
}

TEST(ReadProject, OlderVersionsLeaveOutTheirLines) {
    // Version 1: two values on line 4 and no unit line.
    auto v1 = std::make_unique<Project>();
    // The fixture path is relative, so the tests must run from a directory that holds model/.
    ReadProjectFile("model/v1_rm2.dat", *v1);
    EXPECT_EQ(v1->ProjectDescription, "Old road, version 1");
    EXPECT_EQ(v1->RunoffMethod, 2);
    EXPECT_EQ(v1->ProfileMethod, 1);
    EXPECT_EQ(v1->CrossSlopeOption, 0);
    // Version 1 has no unit line, and UnitOption still comes out 0; the sump's ID and curb height
    // are copied from catalogue row 2 after the read.
    EXPECT_EQ(v1->UnitOption, 0);
    EXPECT_EQ(v1->InletIntensity[1], 4.5);
    EXPECT_EQ(v1->DrainStation[2], 2000.5);
    EXPECT_EQ(v1->InflowArea[2], 2.5);
    EXPECT_EQ(v1->TypeID[2], 12);
    EXPECT_EQ(v1->SumpType, 2);
    EXPECT_EQ(v1->SumpTypeID, 12);
    EXPECT_EQ(v1->SumpCurbHeight, 0.5);
    EXPECT_EQ(v1->CurveCount, 1);

    // Version 2 with runoff method 1: no unit line, English units.
    auto v2 = std::make_unique<Project>();
    v2->UnitOption = 2;  // left from an earlier project
    ReadProjectFile("model/v2_rm1.dat", *v2);
    // The reader sets UnitOption to 0 instead of keeping the 2 left in the object, so a missing
    // unit line yields English units.
    EXPECT_EQ(v2->UnitOption, 0);
    EXPECT_EQ(v2->InletCount, 2);
    EXPECT_EQ(v2->InletStation[2], 250.25);
    EXPECT_EQ(v2->InletRunoff[1], 1.25);
    EXPECT_EQ(v2->SumpQ, 2.5);

    // Versions above 3 read the unit line only for runoff methods 2 and 3.
    std::string v7 = kGivenInlets;
    // The 15-character V021 header becomes the 14-character V07, which reads as version 7.
    v7.replace(0, 15, "VORLA.1995.V07");
    // Removes the " 0" unit line, so the PI count 3 follows the method line directly, as a version
    // 7 file with runoff method 1 lays it out; PICount 3 and SumpQ 2.5 then show that no later
    // line shifted.
    v7.erase(v7.find(" 0\n 3\n"), 3);
    auto p7 = Read(v7);
    EXPECT_EQ(p7->PICount, 3);
    EXPECT_EQ(p7->SumpQ, 2.5);
}

TEST(ReadProject, RecordsByCase) {
    // Constant Tc and the three I-D-F parameters share one line; values may be
    // split over lines, separated by tabs, and followed by comments.
    auto tc = Read(
        "VORLA.1995.V021\r\n"
        "Tc and IDF\r\n"
        "1\r\n"
        "2 3 1\r\n"
        "2\r\n"
        "1\r\n"
        "0\r\n"
        "12.5\t96.6 0.788\r\n  -0.2 comment\r\n"
        "2\r\n"
        "1\r\n"
        "1\r\n"
        "0.02 0.08 2 0.016 8 0.7\r\n"
        "100 50 2 ignored\r\n"
        "300 52 1\r\n"
        "2\r\n"
        "100 0.02\r\n"
        "300 0.04\r\n"
        "300 24 0.9 10 0.4 0 0\r\n"
        "4 2 2 0 0\r\n"
        "1\r\n"
        "1\r\n");
    // Tc and the first two IDF parameters share a tab-separated line and K3 comes from the next
    // line, so values are taken one after another regardless of line breaks.
    EXPECT_EQ(tc->InletTc[1], 12.5);
    EXPECT_EQ(tc->IdfK1, 96.6);
    EXPECT_EQ(tc->IdfK3, -0.2);
    // Profile method 3 reads a point ID as the third value of each PI line instead of a curve
    // value; the trailing word is skipped.
    EXPECT_EQ(tc->PointID[1], 2);
    EXPECT_EQ(tc->PointID[2], 1);
    EXPECT_EQ(tc->SuperCount, 2);
    EXPECT_EQ(tc->SuperSlope[2], 0.04);
    EXPECT_EQ(tc->TypeID[1], 4);
    // Two PI points give no curve, since CurveCount is derived as the point count less two.
    EXPECT_EQ(tc->CurveCount, 0);

    // Varying intensity per given inlet: the type is stored for every inlet.
    auto varying = Read(
        "VORLA.1995.V021\n"
        "Varying\n"
        "2\n"
        "2 2 0\n"
        "1\n"
        "2\n"
        "0\n"
        "2\n"
        "1\n"
        "2\n"
        "2\n"
        "0.02 0.08 2 0.016 8 0.7\n"
        "100 50 9.5\n"
        "700 49 9.5\n"
        "700 24 0.9 10 0.4 0 0\n"
        "1 2 2 0 0\n"
        "8 0 0 5 0.5\n"
        "200 2 4.25\n"
        "400 1 5.5\n"
        "1\n");
    EXPECT_EQ(varying->InletType[1], 2);
    EXPECT_EQ(varying->InletType[2], 1);
    EXPECT_EQ(varying->InletIntensity[1], 4.25);
    EXPECT_EQ(varying->InletIntensity[2], 5.5);
    // The first and last PI carry no curve value even when one is written.
    EXPECT_EQ(varying->CurveValue[1], 0.0);
    EXPECT_EQ(varying->SumpTypeID, 1);
}

TEST(ReadProject, EndOfFileReadsAsZero) {
    auto old = std::make_unique<Project>();
    old->PavementCrossSlope = 0.05;
    old->PIStation[1] = 99;
    old->SumpType = 4;
    std::istringstream in(
        "VORLA.1995.V021\n"
        "Short\n"
        "1\n"
        " 2  1  0\n"
        " 1\n"
        " 1\n"
        " 0\n"
        " 5.0\n"
        " 3\n"
        " 2\n"
        " 4\n");
    ReadProject(in, *old);
    EXPECT_EQ(old->PICount, 3);
    EXPECT_EQ(old->DrainCount, 2);
    EXPECT_EQ(old->TypeCount, 4);
    // Every field past the end reads as zero and replaces the 0.05, 99 and 4 stored before, while
    // CurveCount still follows from the three PI points.
    EXPECT_EQ(old->PavementCrossSlope, 0.0);
    EXPECT_EQ(old->PIStation[1], 0.0);
    EXPECT_EQ(old->SumpType, 0);
    EXPECT_EQ(old->CurveCount, 1);
}

TEST(ReadProject, ReadFailures) {
    const std::string good = kGivenInlets;
    // Builds a variant of the good text with the first match replaced; the EXPECT_NE names any
    // pattern that is not in the text.
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    ASSERT_EQ(ErrorOf(good), "(read)");
    const std::string failures[] = {
        with("0.02 0.08", "0,02 0.08"),          // a comma is no decimal point
        with("0.02 0.08", "x 0.08"),             // not a number
        with("0.02 0.08", "1e400 0.08"),         // beyond a double
        with("0.02 0.08", "0.02\f0.08"),         // only blanks, tabs and line ends separate
        with(" 3\n 2\n 1\n", " 3.0\n 2\n 1\n"),  // a real where an integer is due
        with(" 3\n 2\n 1\n", " 101\n 2\n 1\n"),  // more PI points than the list holds
        with(" 3\n 2\n 1\n", " 3\n -1\n 1\n"),   // negative inlet count
        with(" 3\n 2\n 1\n", " 3\n 101\n 1\n"),  // more inlets than the list holds
        with(" 3\n 2\n 1\n", " 3\n 2\n 101\n"),  // more inlet types than the list holds
        with("\n2\n 1  1", "\n4\n 1  1"),        // location method out of range
        with(" 1  1  0\n", " 0  1  0\n"),        // runoff method out of range
        with(" 1  1  0\n", " 1  4  0\n"),        // profile method out of range
        with(" 1  1  0\n", " 1  1  2\n"),        // cross slope option out of range
        with(" 1  1  0\n 0\n", " 1  1  0\n 3\n"),  // unit option out of range
        with("3 2 2 0 0", "256 2 2 0 0"),        // an 8-bit field
        with("150 1 1.25", "150 -1 1.25"),       // an 8-bit field
        with("1 2.5\n", "1 2.5x\n"),             // a stray character in the last value
        "VORLA.1995.V021\nCut short\n",          // the location method the end turns into 0
    };
    // Each of these gives the same general message; only a wrong header names the file.
    for (const auto& text : failures) EXPECT_EQ(ErrorOf(text), "Error reading input file") << text;

    // Option codes of the rainfall are tested where they are read.
    const std::string rainfall = "VORLA.1995.V021\nR\n1\n2 1 0\n3\n1\n";
    // With runoff method 2 the code after the method line is a rainfall code: 3 is refused, and so
    // is a 1 followed by 0.
    EXPECT_EQ(ErrorOf(rainfall), "Error reading input file");
    EXPECT_EQ(ErrorOf("VORLA.1995.V021\nR\n1\n2 1 0\n1\n0\n"), "Error reading input file");
    // The cross slope table holds 16 points.
    EXPECT_EQ(ErrorOf("VORLA.1995.V021\nR\n1\n1 1 1\n0\n2\n1\n0.02 0.08 2 0.016 8 0.7\n0 1\n10 1\n17\n"),
              "Error reading input file");
    EXPECT_EQ(ErrorOf("VORLA.1995.V021\nR\n1\n1 1 1\n0\n2\n1\n0.02 0.08 2 0.016 8 0.7\n0 1\n10 1\n16\n"), "(read)");
}

TEST(ReadProject, WrongHeaderNamesTheFile) {
    // Empty text, a blank line, a cut-off header, a wrong letter, lower case and a leading blank
    // all fail the header check.
    for (const char* text : {"", "\n", "VORLA.1995.V", "VORLA.1995.X021\n", "vorla.1995.V021\n", " VORLA.1995.V021\n"}) {
        EXPECT_EQ(ErrorOf(text), "test.dat is not a legal input file!") << '"' << text << '"';
    }
    // V0 passes the header check as version 2, so its failure comes later, from a location method
    // that the end of text turns into 0.
    EXPECT_EQ(ErrorOf("VORLA.1995.V0\n"), "Error reading input file");  // version 2, location method 0
}

TEST(ReadProject, FailureLeavesTheProjectAsItWas) {
    auto p = Read(kGivenInlets);
    std::string broken = kGivenInlets;
    // Breaks the type of the second inlet after the first inlet line has parsed.
    broken.replace(broken.find("250 1"), 5, "250 x");
    std::istringstream in(broken);
    EXPECT_THROW(ReadProject(in, *p, "b.dat"), Error);
    // Neither inlet station changes, so nothing read before the failure reaches the project.
    EXPECT_EQ(p->ProjectDescription, "Given inlets");
    EXPECT_EQ(p->InletStation[1], 150.0);
    EXPECT_EQ(p->InletStation[2], 250.0);

    EXPECT_THROW(ReadProjectFile("model/no such file.dat", *p), Error);
    EXPECT_EQ(p->PICount, 3);
}

TEST(ReadProject, SumpTypePastTheCatalogueHasNoDimensions) {
    std::string text = kGivenInlets;
    text.replace(text.find("1 2.5\n"), 6, "200 2.5\n");
    auto p = Read(text);
    EXPECT_EQ(p->SumpType, 200);
    // The type number is kept as read, but the ID and sizes copied from the catalogue stay zero.
    EXPECT_EQ(p->SumpTypeID, 0);
    EXPECT_EQ(p->SumpGrateLength, 0.0);
}

// Every combination of the option codes, written and read back.
TEST(WriteProject, RoundTripReproducesEveryInput) {
    // The six loops cover 3 x 3 x 3 x 2 x 2 x 2 = 216 combinations of location, runoff and profile
    // method, cross slope option and the two rainfall codes.
    for (int lm = 1; lm <= 3; ++lm)
        for (int rm = 1; rm <= 3; ++rm)
            for (int pm = 1; pm <= 3; ++pm)
                for (int cso = 0; cso <= 1; ++cso)
                    for (int ro = 1; ro <= 2; ++ro)
                        for (int rio = 1; rio <= 2; ++rio) {
                            SCOPED_TRACE(testing::Message() << lm << rm << pm << cso << ro << rio);
                            auto p = std::make_unique<Project>();
                            p->ProjectDescription = "Round trip";
                            p->LocationMethod = static_cast<std::uint8_t>(lm);
                            p->RunoffMethod = static_cast<std::uint8_t>(rm);
                            p->ProfileMethod = static_cast<std::uint8_t>(pm);
                            p->CrossSlopeOption = static_cast<std::uint8_t>(cso);
                            // The rainfall codes are set only for runoff method 2; every other
                            // method keeps 0.
                            p->RainfallOption = static_cast<std::uint8_t>(rm == 2 ? ro : 0);
                            p->RainfallInputOption = static_cast<std::uint8_t>(rm == 2 ? rio : 0);
                            p->UnitOption = 2;
                            // Several inputs carry more decimals than the file keeps, so the
                            // read-back checks show the rounding: 96.61234 returns as 96.6123.
                            p->IdfK1 = 96.61234;
                            p->IdfK2 = 12.5;
                            p->IdfK3 = 0.7882;
                            p->PavementCrossSlope = 0.02;
                            p->GutterCrossSlope = 0.08333;
                            p->GutterWidth = 0.61;
                            p->ManningN = 0.016;
                            p->DesignSpread = 2.5;
                            p->DesignInterception = 0.75;
                            p->PICount = 4;
                            p->DrainCount = 2;
                            p->TypeCount = 3;
                            p->InletCount = 2;
                            p->SuperCount = 2;
                            for (int i = 1; i <= 4; ++i) {
                                // Station 3 is 3000.369 and is written with two decimals as
                                // 3000.37; elevation 4 is 30.4938.
                                p->PIStation[i] = 1000.123 * i;
                                p->PIElevation[i] = 30 + 0.12345 * i;
                                p->PointID[i] = static_cast<std::uint8_t>(1 + i % 2);
                            }
                            p->CurveValue[1] = 150.5;
                            // This value is wider than its field and round-trips only because wide
                            // values are written in full.
                            p->CurveValue[2] = 1234567.25;
                            for (int k = 1; k <= 2; ++k) {
                                p->SuperStation[k] = 500.0061 * k;
                                p->SuperSlope[k] = -0.02 * k;
                            }
                            for (int j = 1; j <= 2; ++j) {
                                p->DrainStation[j] = 2000.0 * j;
                                p->PavementWidth[j] = 7.2;
                                p->PavementC[j] = 0.9;
                                p->AdjacentWidth[j] = 3;
                                p->AdjacentC[j] = 0.4;
                                p->InflowArea[j] = 1.5 * j;
                                p->InflowC[j] = 0.5;
                                p->AdjacentSlope[j] = 0.05;
                                p->AdjacentN[j] = 0.24;
                                p->InflowLength[j] = 120;
                                p->InflowSlope[j] = 0.01;
                                p->InflowN[j] = 0.02;
                            }
                            for (int t = 1; t <= 3; ++t) {
                                // Types get IDs 8, 9 and 17, so sump type 3 must bring ID 17 back
                                // through the derivation on read.
                                p->TypeID[t] = static_cast<std::uint8_t>(t == 3 ? 17 : 7 + t);
                                p->GrateLength[t] = 0.6;
                                p->GrateWidth[t] = 0.6;
                                p->CurbLength[t] = 0.9;
                                p->CurbHeight[t] = 0.1524;
                            }
                            for (int i = 1; i <= 2; ++i) {
                                p->InletStation[i] = 1500.25 * i;
                                p->InletType[i] = static_cast<std::uint8_t>(i + 1);
                                p->InletRunoff[i] = 0.05 * i;
                                p->InletIntensity[i] = 110.5 + i;
                                p->InletTc[i] = 5 + i;
                            }
                            p->SumpType = 3;
                            p->SumpQ = 0.125;

                            const std::string text = Write(*p);
                            // rfind at position 0 matches only at the start, so the text must open
                            // with the version 3 header and then the description.
                            EXPECT_EQ(text.rfind("VORLA.1995.V021\r\nRound trip\r\n", 0), 0u);
                            // Every line ends with CR LF.
                            for (std::size_t at = text.find('\n'); at != std::string::npos;
                                 at = text.find('\n', at + 1)) {
                                ASSERT_GT(at, 0u);
                                ASSERT_EQ(text[at - 1], '\r');
                            }
                            auto back = Read(text);
                            // Writing the read-back project must reproduce the text byte for byte,
                            // so every value the writer emits goes back into the same field.
                            EXPECT_EQ(Write(*back), text);
                            EXPECT_EQ(back->LocationMethod, lm);
                            EXPECT_EQ(back->UnitOption, 2);
                            EXPECT_EQ(back->PIStation[3], 3000.37);  // 2 decimals
                            EXPECT_EQ(back->PIElevation[4], 30.4938);
                            EXPECT_EQ(back->GutterCrossSlope, 0.0833);
                            EXPECT_EQ(back->TypeID[3], 17);
                            EXPECT_EQ(back->CurbHeight[2], 0.1524);
                            EXPECT_EQ(back->SumpType, 3);
                            EXPECT_EQ(back->SumpTypeID, 17);
                            // Profile method 3 stores point IDs, where IDs alternate 2, 1, 2, 1;
                            // the other methods store curve values, here 1234567.25 for curve 2.
                            if (pm == 3) {
                                EXPECT_EQ(back->PointID[2], 1);
                            } else {
                                EXPECT_EQ(back->CurveValue[2], 1234567.25);
                            }
                            if (cso == 1) {
                                EXPECT_EQ(back->SuperStation[1], 500.01);
                            }
                            // Drainage data appear from runoff method 2 on, the adjacent Manning's
                            // n only for method 3, and the IDF values for method 3 or method 2
                            // with rainfall option 2.
                            if (rm >= 2) {
                                EXPECT_EQ(back->InflowArea[2], 3.0);
                            }
                            if (rm == 3) {
                                EXPECT_EQ(back->AdjacentN[2], 0.24);
                            }
                            if (rm == 3 || (rm == 2 && ro == 2)) {
                                EXPECT_EQ(back->IdfK1, 96.6123);
                            }
                            // Only location method 2 carries the inlet list; the other methods
                            // still keep a single inlet type.
                            if (lm == 2) {
                                EXPECT_EQ(back->InletCount, 2);
                                EXPECT_EQ(back->InletStation[2], 3000.5);
                                EXPECT_EQ(back->InletType[2], 3);
                                if (rm == 1) {
                                    EXPECT_EQ(back->InletRunoff[1], 0.05);
                                    EXPECT_EQ(back->SumpQ, 0.125);
                                }
                                // With rainfall input option 2 the value sits on each inlet line;
                                // with option 1 a single value is read into entry 1, as checked
                                // below.
                                if (rm == 2 && rio == 2) {
                                    EXPECT_EQ(ro == 1 ? back->InletIntensity[2] : back->InletTc[2],
                                              ro == 1 ? 112.5 : 7.0);
                                }
                            } else {
                                EXPECT_EQ(back->InletType[1], 2);
                            }
                            if (rm == 2 && rio == 1) {
                                EXPECT_EQ(ro == 1 ? back->InletIntensity[1] : back->InletTc[1],
                                          ro == 1 ? 111.5 : 6.0);
                            }
                        }
}

TEST(WriteProject, FieldWidths) {
    auto p = Read(kGivenInlets);
    p->PIStation[1] = 12345678.5;  // too wide for its field: written in full
    // A line break inside the description is written as a blank, so the record stays on one line.
    p->ProjectDescription = "two\nlines";
    const std::string text = Write(*p);
    EXPECT_NE(text.find("\r\ntwo lines\r\n2\r\n 1  1  0\r\n 0\r\n 3\r\n 2\r\n 1\r\n"), std::string::npos);
    // Reals are right-aligned in 10 characters with four decimals and joined by one blank; counts
    // and codes take two characters.
    EXPECT_NE(text.find("    0.0200     0.0800     2.0000     0.0160     8.0000     0.7000\r\n"), std::string::npos);
    // Stations take two decimals, and the station too wide for 10 characters is written in full
    // without padding.
    EXPECT_NE(text.find("\r\n12345678.50    50.0000\r\n    300.00    52.0000    40.0000\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n    150.00  1     1.2500\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n 1     2.5000\r\n"), std::string::npos);

    // 101 PI points exceed the 100-entry list, so writing throws instead of producing text.
    p->PICount = 101;
    EXPECT_THROW(Write(*p), Error);
}

TEST(WriteProjectFile, ReplacesTheTargetOnlyWhenComplete) {
    // The process id keeps concurrent runs apart, and remove_all clears anything an earlier run
    // left.
    const fs::path folder = fs::temp_directory_path() / ("vorla_write_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path target = folder / "road.dat";
    {
        std::ofstream old(target, std::ios::binary);
        old << "old contents";
    }
    auto p = Read(kGivenInlets);
    // The old file is replaced, and its bytes equal Write's text, CR LF included.
    WriteProjectFile(target.string(), *p);
    EXPECT_EQ(Slurp(target), Write(*p));

    // A project that cannot be written leaves the old file as it was.
    auto bad = Read(kGivenInlets);
    // InletCount 500 exceeds the list, so this write fails while the target exists, and the target
    // must still hold the previous write.
    bad->InletCount = 500;
    EXPECT_THROW(WriteProjectFile(target.string(), *bad), Error);
    EXPECT_EQ(Slurp(target), Write(*p));

    try {
        // The missing parent folder makes the write fail, and the message must begin with the
        // fixed prefix.
        WriteProjectFile((folder / "missing" / "x.dat").string(), *p);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Error writing file ", 0), 0u) << e.what();
    }
    // No temporary file is left behind.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace vorla
