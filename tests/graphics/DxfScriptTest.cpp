#include "graphics/DxfScript.h"

#include <clocale>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "model/Error.h"

namespace vorla {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Entities(const std::string& dxf) {
    const auto start = dxf.find("ENTITIES\n");
    return start == std::string::npos ? "" : dxf.substr(start + 9);
}

// The small drawing of the golden files: a profile piece, a dotted line, a
// marker, a wide line, a circle and both axes.
void SmallDrawing(TDrawing& d) {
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
    std::string do_grouping() const override { return "\3"; }
};

TEST(DxfScript, NumbersIgnoreTheLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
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
    std::locale::global(oldGlobal);
    std::setlocale(LC_ALL, saved.c_str());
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
    m.SolidCirclesAsPolylines = false;
    WriteDXF(microstation, d, m);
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
        d.SetLayerOn(c.layer, true);
        d.AddColor(kRed, 1);
        d.AddLineStyle(c.style, c.width, true, 1);
        d.AddLine(c.layer, c.byLayerColor, c.byLayerStyle, 1, 2, 3, 4);
        std::ostringstream out;
        DxfState ds;
        WriteDXF(out, d, ds);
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
    EXPECT_EQ(out.str().rfind("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n", 0), 0u);
    // Empty extents are written as they are.
    EXPECT_NE(out.str().find("$EXTMIN\n 10\n10000000000.0000\n 20\n10000000000.0000\n"),
              std::string::npos);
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
    explicit Broken(GraphicsState& st) {
        Kind = 99;
        Layer = 1;
        ID = st.NextId();
    }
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
        EXPECT_EQ(std::string(e.what()), "Error in write DXF for item: 1 ObjectID=99 Handle=2");
    }
    const auto dir = std::filesystem::temp_directory_path() / ("vorla_dxf_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string name = (dir / "old.dxf").string();
    { std::ofstream(name) << "old"; }
    EXPECT_THROW(WriteDXFFile(name, d, ds), Error);
    EXPECT_EQ(ReadFile(name), "old");
    EXPECT_FALSE(std::filesystem::exists(name + ".tmp"));
    EXPECT_THROW(WriteScriptFile((dir / "no" / "such" / "x.scr").string(), d, st), Error);
    std::filesystem::remove_all(dir);
}

TEST(DxfScript, NameTables) {
    EXPECT_EQ(DxfLineTypeName(1), "CONTINUOUS");
    EXPECT_EQ(DxfLineTypeName(12), "3DASH1DOT");
    EXPECT_EQ(DxfLineTypeName(18), "SHTCEN");
    EXPECT_EQ(DxfLineTypeName(19), "CONTINUOUS");
    EXPECT_EQ(DxfTickLineTypeName(3), "DASHDOT");
    EXPECT_EQ(DxfTickLineTypeName(7), "CONTINUOUS");
    EXPECT_EQ(DxfLayerName(61, 2), "TEXT");
    EXPECT_EQ(DxfLayerName(42, 1), "COGOTEXT");
    EXPECT_EQ(DxfLayerName(41, 3), "CEN2");
    EXPECT_EQ(DxfLayerName(62, 1), "62");
}

}  // namespace
}  // namespace vorla
