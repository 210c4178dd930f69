/*
 * Tests the DXF and script writers by building small drawings in a TDrawing, writing them with
 * WriteDXF and WriteScript into string streams, and comparing the text with golden files or with
 * literal strings. Helpers cut the ENTITIES section out of a DXF text and split it into records of
 * group code and value, so two drawings can be compared with a numeric tolerance. Other tests
 * check that output ignores the locale, the layer and colour rules of lines, and the DxfState left
 * after writing. They also check error reporting and that a failed file write keeps the old file.
 * Each test builds its own GraphicsState and TDrawing, so no writer state carries from one test to
 * the next.
 */
#include "graphics/DxfScript.h"

#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "model/Error.h"

namespace vorla {
namespace {

// Reads in binary so line endings are compared byte for byte; a file that cannot be opened gives
// an empty string, so a golden comparison fails instead of throwing.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Entities(const std::string& dxf) {
    const auto start = dxf.find("ENTITIES\n");
    // 9 is the length of "ENTITIES\n", so the result starts on the line after it, e.g. "
    // 2\nENTITIES\n  0\nLINE" gives "  0\nLINE"; without that line the result is empty.
    return start == std::string::npos ? "" : dxf.substr(start + 9);
}

// The records of the entities section: kind, then (group code, value) pairs.
struct DxfEntity {
    std::string kind;
    std::vector<std::pair<int, std::string>> groups;
};

std::vector<DxfEntity> ParseEntities(const std::string& dxf) {
    std::istringstream in(Entities(dxf));
    std::vector<DxfEntity> entities;
    std::string code, value;
    // Lines are read in pairs, code then value; std::stoi skips the leading spaces of codes such
    // as "  0", and throws on a code line that is not a number.
    while (std::getline(in, code) && std::getline(in, value)) {
        const int c = std::stoi(code);
        // Group code 0 opens a new record named by its value, and ENDSEC ends the section; groups
        // before the first record have no entity and are dropped.
        if (c == 0) {
            if (value == "ENDSEC") break;
            entities.push_back({value, {}});
        } else if (!entities.empty()) {
            entities.back().groups.emplace_back(c, value);
        }
    }
    return entities;
}

// Entity by entity, the same groups in the same order; coordinates, heights
// and angles within 1e-6, every other value the same text.
void ExpectSameEntities(const std::vector<DxfEntity>& a, const std::vector<DxfEntity>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].kind, b[i].kind) << "entity " << i;
        ASSERT_EQ(a[i].groups.size(), b[i].groups.size()) << "entity " << i;
        for (std::size_t k = 0; k < a[i].groups.size(); ++k) {
            const auto& [code, value] = a[i].groups[k];
            ASSERT_EQ(code, b[i].groups[k].first) << "entity " << i;
            // Only these codes are parsed as numbers; any other group, such as a layer name or
            // colour, must match as text.
            if (code == 10 || code == 20 || code == 11 || code == 21 || code == 40 || code == 50) {
                double av = std::stod(value), bv = std::stod(b[i].groups[k].second);
                // An angle a hair below a whole turn is no turn.
                if (code == 50 && std::fabs(std::fabs(av - bv) - 360) < 1e-6) bv = av;
                // Example: av 0 and bv 359.9999999 differ by 360 within 1e-6, so bv is set to av
                // and the check passes.
                EXPECT_NEAR(av, bv, 1e-6) << "entity " << i << " group " << code;
            } else {
                EXPECT_EQ(value, b[i].groups[k].second) << "entity " << i << " group " << code;
            }
        }
    }
}

// A fresh DxfState per call keeps attribute state from one drawing's output out of another's.
std::string DxfOf(const TDrawing& d) {
    std::ostringstream out;
    DxfState ds;
    WriteDXF(out, d, ds);
    return out.str();
}

// The small drawing of the golden files: a profile piece, a dotted line, a
// marker, a wide line, a circle and both axes.
void SmallDrawing(TDrawing& d) {
    // The order of these calls is part of the golden files, which are compared byte for byte, so
    // adding or moving an object changes both files.
    StartPicture(d);
    d.AddLine(1, true, true, 0, 100, 50, 110);
    d.AddColor(kRed, 1);
    d.AddSolidCircle(1, true, true, 50, 110, 2);
    d.AddLineStyle(kPenDot, 1, false, 1);
    d.AddLine(1, false, false, 0, 100, 50, 100);
    d.AddLineStyle(kPenSolid, 3, false, 1);
    d.AddColor(kYellow, 1);
    d.AddCircle(1, false, false, 25, 105, 1.5, 0);
    d.AddLineStyle(kPenSolid, 1, false, 1);
    d.AddColor(kCyan, 1);
    d.AddHorizAxis("STATION (+00)", 2, 0, 95, 100, 50, 1.5, 1.5, 2, 1, 1, 1, 0);
    d.AddVertAxis("ELEVATION", -1, 0, 95, 115, 10, 1.5, 1.5, 2, 1, 2, 1, 1, 0);
}

TEST(DxfScript, GoldenDxfAndScript) {
    GraphicsState st;
    TDrawing d(st);
    SmallDrawing(d);
    std::ostringstream dxf;
    DxfState ds;
    WriteDXF(dxf, d, ds);
    // The golden files live under VORLA_TEST_DATA; the script is written from the same drawing
    // after the DXF.
    EXPECT_EQ(dxf.str(), ReadFile(VORLA_TEST_DATA "/graphics/small.dxf"));
    std::ostringstream scr;
    WriteScript(scr, d, st);
    EXPECT_EQ(scr.str(), ReadFile(VORLA_TEST_DATA "/graphics/small.scr"));
    // The attribute state is left as the last objects set it.
    EXPECT_EQ(ds.Color, 4);
    EXPECT_EQ(ds.LineType, 1);
    EXPECT_EQ(ds.Width, 1);
}

// A German-like C++ locale: decimal comma and grouped thousands.
struct GermanPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Grouping "\3" puts a separator every three digits, so a writer that used this locale would
    // print 1234.5 as "1.234,5".
    std::string do_grouping() const override { return "\3"; }
};

// A turned axis is its line, its ticks and its texts: turned by 90 degrees
// and back, the file holds the records of the axis as it was drawn, and at
// any angle its texts turn with it.
TEST(DxfScript, TurnedAxesKeepTheirTexts) {
    GraphicsState st;
    TDrawing d(st);
    SmallDrawing(d);
    const std::vector<DxfEntity> original = ParseEntities(DxfOf(d));
    const auto texts = [](const std::vector<DxfEntity>& entities) {
        std::vector<const DxfEntity*> found;
        for (const DxfEntity& e : entities)
            if (e.kind == "TEXT") found.push_back(&e);
        return found;
    };
    ASSERT_EQ(texts(original).size(), 3u + 1 + 3 + 1);  // labels and title of each axis

    // Turning right and back must reproduce the original records within the tolerance of
    // ExpectSameEntities, which also lets an angle come back as 360 instead of 0.
    const auto right = RotatedDrawing(d, -90);
    const auto back = RotatedDrawing(*right, 90);
    ExpectSameEntities(ParseEntities(DxfOf(*back)), original);

    // At 30 degrees about (10, 20) every text is there, turned by 30 degrees
    // about that point.
    const auto turned = RotatedDrawing(d, 30, 10, 20);
    const std::vector<DxfEntity> t = ParseEntities(DxfOf(*turned));
    ASSERT_EQ(texts(t).size(), texts(original).size());
    // Texts are matched by their order, so the turned drawing must write its texts in the same
    // sequence as the original.
    for (std::size_t i = 0; i < texts(t).size(); ++i) {
        const auto group = [](const DxfEntity& e, int code) {
            for (const auto& [c, v] : e.groups)
                if (c == code) return v;
            // A missing group gives an empty string, on which std::stod throws and fails the test.
            return std::string();
        };
        const DxfEntity& before = *texts(original)[i];
        const DxfEntity& after = *texts(t)[i];
        EXPECT_EQ(group(after, 1), group(before, 1));
        EXPECT_EQ(group(after, 40), group(before, 40));
        // The fmod keeps the expected angle below 360, e.g. 350 + 30 gives 20.
        EXPECT_NEAR(std::stod(group(after, 50)), std::fmod(std::stod(group(before, 50)) + 30, 360), 1e-9);
        // The point is moved so the pivot (10, 20) is the origin, turned there, and moved back
        // when checked below.
        const GPoint p = RotatePoint({std::stod(group(before, 10)) - 10, std::stod(group(before, 20)) - 20}, 30);
        EXPECT_NEAR(std::stod(group(after, 10)), p.X + 10, 1e-6);
        EXPECT_NEAR(std::stod(group(after, 20)), p.Y + 20, 1e-6);
    }
    // The script writes each text with its point, height, angle and alignment.
    std::ostringstream scr;
    // Only the presence of a text command and of the axis title on its own line is checked, not
    // the numbers.
    WriteScript(scr, *RotatedDrawing(d, 90), st);
    EXPECT_NE(scr.str().find("text\n"), std::string::npos);
    EXPECT_NE(scr.str().find("\nSTATION (+00)\n"), std::string::npos);
}

TEST(DxfScript, NumbersIgnoreTheLocale) {
    // The pointer setlocale returns can be overwritten by the next call, so the name is copied
    // into a string before the locale is changed.
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    // If that locale is not installed, setlocale returns null and the C locale stays; the global
    // C++ locale below still gives a decimal comma.
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // when installed
    const std::locale oldGlobal =
        std::locale::global(std::locale(std::locale::classic(), new GermanPunct));
    GraphicsState st;
    TDrawing d(st);
    SmallDrawing(d);
    std::ostringstream dxf, scr;
    DxfState ds;
    WriteDXF(dxf, d, ds);
    WriteScript(scr, d, st);
    // Both locales are restored before any check, so a failure here cannot leave later tests in
    // the German locale.
    std::locale::global(oldGlobal);
    std::setlocale(LC_ALL, saved.c_str());
    // The same golden files as GoldenDxfAndScript: numbers must keep a decimal point and no
    // thousands separators whatever the locale.
    EXPECT_EQ(dxf.str(), ReadFile(VORLA_TEST_DATA "/graphics/small.dxf"));
    EXPECT_EQ(scr.str(), ReadFile(VORLA_TEST_DATA "/graphics/small.scr"));
}

TEST(DxfScript, SolidCircleFlavours) {
    GraphicsState st;
    TDrawing d(st);
    d.AddSolidCircle(1, true, true, 10, 20, 4);
    std::ostringstream autocad, microstation;
    DxfState a;
    WriteDXF(autocad, d, a);
    DxfState m;
    // With this flag off, the solid circle is written as a single CIRCLE entity instead of a
    // polyline.
    m.SolidCirclesAsPolylines = false;
    WriteDXF(microstation, d, m);
    // The polyline's two vertices lie at x minus and plus the radius, 10 - 4 = 8 and 10 + 4 = 12;
    // a bulge of 1.0 makes each segment a half circle, and both widths 40 and 41 equal the radius.
    EXPECT_EQ(Entities(autocad.str()),
              "  0\nPOLYLINE\n  8\n1\n 62\n  7\n 66\n1\n 70\n1\n"
              " 40\n4.000000\n 41\n4.000000\n"
              "  0\nVERTEX\n  8\n1\n 10\n8.000000\n 20\n20.000000\n 42\n1.0\n"
              "  0\nVERTEX\n  8\n1\n 10\n12.000000\n 20\n20.000000\n 42\n1.0\n"
              "  0\nSEQEND\n  0\nENDSEC\n  0\nEOF\n");
    EXPECT_EQ(Entities(microstation.str()),
              "  0\nCIRCLE\n  8\n1\n 39\n0.000000\n 10\n10.000000\n 20\n20.000000\n"
              " 40\n4.000000\n  0\nENDSEC\n  0\nEOF\n");
}

TEST(DxfScript, LayerAndColourRulesOfLines) {
    struct Case {
        int style, width, layer;
        bool byLayerColor, byLayerStyle;
        const char* expected;
    } cases[] = {
        {kPenSolid, 1, 1, true, true, "  0\nLINE\n  8\n1\n 62\n  1\n"},
        {kPenDot, 1, 1, true, true, "  0\nLINE\n  8\nHIDE2\n 62\n  1\n"},
        {kPenDash, 1, 1, true, false, "  0\nLINE\n  8\nHID\n  6\nHIDDEN\n 62\n  1\n"},
        {kPenDashDot, 1, 1, true, true, "  0\nLINE\n  8\nCEN2\n 62\n  1\n"},
        {kPenDashDotDot, 1, 1, true, true, "  0\nLINE\n  8\nSTREAM\n 62\n  1\n"},
        {kPenSolid, 3, 1, false, true, "  0\nLINE\n  8\n1\n 62\n  5\n"},
        {kPenSolid, 2, 1, false, true, "  0\nLINE\n  8\n1\n 62\n  6\n"},
        {kPenSolid, 1, 59, true, true, "  0\nLINE\n  8\nHIDE2\n 10\n"},      // a named layer's colour
        {kPenSolid, 1, 59, false, false, "  0\nLINE\n  8\nHIDE2\n  6\nCONTINUOUS\n 62\n  1\n"},
    };
    for (const Case& c : cases) {
        GraphicsState st;
        TDrawing d(st);
        // The layer is switched on so that the line on it is written.
        d.SetLayerOn(c.layer, true);
        d.AddColor(kRed, 1);
        d.AddLineStyle(c.style, c.width, true, 1);
        d.AddLine(c.layer, c.byLayerColor, c.byLayerStyle, 1, 2, 3, 4);
        std::ostringstream out;
        DxfState ds;
        WriteDXF(out, d, ds);
        // rfind with position 0 is a prefix check: only the leading groups of the line (kind,
        // layer, optional 6 line type and 62 colour) are compared, and later groups may be
        // anything.
        EXPECT_EQ(Entities(out.str()).rfind(c.expected, 0), 0u)
            << c.style << " " << c.width << " " << c.layer << "\n"
            << Entities(out.str());
    }
}

TEST(DxfScript, OnlyAttributesGiveAnEmptyEntitiesSection) {
    GraphicsState st;
    TDrawing d(st);
    d.AddColor(kRed, 1);
    d.AddLineStyle(kPenDot, 2, false, 1);
    std::ostringstream out;
    DxfState ds;
    WriteDXF(out, d, ds);
    EXPECT_EQ(Entities(out.str()), "  0\nENDSEC\n  0\nEOF\n");
    // The file must begin with the HEADER section and its version record.
    EXPECT_EQ(out.str().rfind("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n", 0), 0u);
    // Empty extents are written as they are.
    EXPECT_NE(out.str().find("$EXTMIN\n 10\n10000000000.0000\n 20\n10000000000.0000\n"),
              std::string::npos);
    // The attribute objects still update the DxfState, although no entity is written.
    EXPECT_EQ(ds.Color, 1);
    EXPECT_EQ(ds.LineType, 2);
    EXPECT_EQ(ds.Width, 2);
}

TEST(DxfScript, ScriptSkipsAttributesFollowedByTheirKind) {
    GraphicsState st;
    TDrawing d(st);
    d.SetLayerOn(5, true);
    d.AddColor(kRed, 1);
    d.AddColor(kYellow, 1);               // only this colour is written
    d.AddLineStyle(kPenDot, 1, false, 1);
    d.AddLineStyle(kPenSolid, 2, false, 1);  // only this style
    d.AddLine(5, false, false, 0, 0, 1, 1);  // layer switch
    d.AddLine(5, false, false, 1, 1, 2, 2);
    d.AddColor(kCyan, 1);                    // back to layer 1
    d.AddSolidCircle(1, true, true, 3, 4, 0.5);
    d.AddLine(6, false, false, 9, 9, 8, 8);  // layer off: not written
    std::ostringstream out;
    WriteScript(out, d, st);
    // Each command is followed by its arguments on separate lines; the line on layer 6 is absent
    // because that layer was never switched on.
    EXPECT_EQ(out.str(),
              "color\n65535\n"
              "linestyle\nsolid\n2.0000\n"
              "layer\n5\n"
              "line\n0.0000,0.0000\n1.0000,1.0000\n\n"
              "line\n1.0000,1.0000\n2.0000,2.0000\n\n"
              "layer\n1\n"
              "color\n16776960\n"
              "solid circle\n3.0000,4.0000\n0.5000\n");
    // The script layer carries over to the next file.
    EXPECT_EQ(st.CurrentScriptLayer, 1);
}

// An object that cannot write itself.
class Broken : public TGObject {
public:
    // The ID is taken from the state, so it follows the ID of any object built before it.
    explicit Broken(GraphicsState& st) {
        Kind = 99;
        Layer = 1;
        ID = st.NextId();
    }
    // Writing reports an error, which the test below expects to come out of WriteDXF as an Error.
    void WriteDXFEntity(DxfWriter&) const override { ReportError("broken"); }
};

TEST(DxfScript, WriteErrorNamesTheItemAndKeepsTheOldFile) {
    GraphicsState st;
    TDrawing d(st);
    d.AddLine(1, false, false, 0, 0, 1, 1);
    d.Append(std::make_unique<Broken>(st));
    std::ostringstream out;
    DxfState ds;
    try {
        WriteDXF(out, d, ds);
        FAIL();
    } catch (const Error& e) {
        // The message gives the failing item's position in the drawing, the Kind set in Broken
        // (99), and a handle.
        EXPECT_EQ(std::string(e.what()), "Error in write DXF for item: 1 ObjectID=99 Handle=2");
    }
    // The process ID in the directory name keeps parallel test runs apart.
    const auto dir = std::filesystem::temp_directory_path() / ("vorla_dxf_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string name = (dir / "old.dxf").string();
    { std::ofstream(name) << "old"; }
    EXPECT_THROW(WriteDXFFile(name, d, ds), Error);
    // A failed write leaves the old content in place and no ".tmp" file behind.
    EXPECT_EQ(ReadFile(name), "old");
    EXPECT_FALSE(std::filesystem::exists(name + ".tmp"));
    // A path under directories that do not exist must also raise an Error.
    EXPECT_THROW(WriteScriptFile((dir / "no" / "such" / "x.scr").string(), d, st), Error);
    std::filesystem::remove_all(dir);
}

TEST(DxfScript, NameTables) {
    EXPECT_EQ(DxfLineTypeName(1), "CONTINUOUS");
    EXPECT_EQ(DxfLineTypeName(12), "3DASH1DOT");
    EXPECT_EQ(DxfLineTypeName(18), "SHTCEN");
    // A type number outside the table falls back to CONTINUOUS, as 19 does here.
    EXPECT_EQ(DxfLineTypeName(19), "CONTINUOUS");
    EXPECT_EQ(DxfTickLineTypeName(3), "DASHDOT");
    EXPECT_EQ(DxfTickLineTypeName(7), "CONTINUOUS");
    EXPECT_EQ(DxfLayerName(61, 2), "TEXT");
    EXPECT_EQ(DxfLayerName(42, 1), "COGOTEXT");
    EXPECT_EQ(DxfLayerName(41, 3), "CEN2");
    // A layer without a name in the table is written as its number.
    EXPECT_EQ(DxfLayerName(62, 1), "62");
}

}  // namespace
}  // namespace vorla
