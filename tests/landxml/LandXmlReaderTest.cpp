// Reading LandXML files: what the listing shows, namespaces, encodings, and
// the messages of files that are not well-formed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TestSupport.h"
#include "landxml/LandXml.h"

namespace {

using namespace vorla;

// The path of a fixture under the test data's landxml folder.
std::string Data(const std::string& name) { return std::string(VORLA_TEST_DATA) + "/landxml/" + name; }

TEST(LandXmlReader, RealExports) {
    // OpenRoads: byte order mark, US survey feet, a Feature inside the ProfAlign.
    const LandXmlFile openRoads = ReadLandXmlFile(Data("indot_openroads.xml"));
    EXPECT_EQ(openRoads.namespaceUri, "http://www.landxml.org/schema/LandXML-1.2");
    EXPECT_EQ(openRoads.application, "OpenRoads Designer 10.09.00.91");
    EXPECT_EQ(openRoads.linearUnit, "USSurveyFoot");
    ASSERT_EQ(openRoads.alignments.size(), 1u);
    const Alignment& a = openRoads.alignments[0];
    EXPECT_EQ(a.name, "PR_Twin_Branch_section");
    // line is the line of the file on which the element starts.
    EXPECT_EQ(a.line, 9);
    EXPECT_DOUBLE_EQ(*a.staStart, 2103.7205600000002);
    EXPECT_DOUBLE_EQ(*a.length, 2796.6790253265699);
    ASSERT_EQ(a.profiles.size(), 1u);
    const ProfAlign& pa = a.profiles[0];
    // An empty fault means the profile was read without error.
    EXPECT_TRUE(pa.fault.empty()) << pa.fault;
    ASSERT_EQ(pa.points.size(), 6u);
    EXPECT_EQ(pa.points[0].kind, ProfilePointKind::PVI);
    EXPECT_EQ(pa.points[4].kind, ProfilePointKind::ParaCurve);
    EXPECT_DOUBLE_EQ(pa.points[4].length, 15.000000000000211);
    EXPECT_DOUBLE_EQ(pa.points[4].station, 4932.5000000000018);
    EXPECT_DOUBLE_EQ(pa.points[4].elevation, 714.47918750000042);
    EXPECT_EQ(pa.points[5].line, 41);

    // Novapoint: the Inframodel namespace, circular curves.
    const LandXmlFile nova = ReadLandXmlFile(Data("novapoint_inframodel_m14334.xml"));
    EXPECT_EQ(nova.linearUnit, "meter");
    const ProfAlign& np = nova.alignments.at(0).profiles.at(0);
    ASSERT_EQ(np.points.size(), 8u);
    EXPECT_EQ(np.points[1].kind, ProfilePointKind::CircCurve);
    // A CircCurve keeps both its radius and its length.
    EXPECT_DOUBLE_EQ(np.points[1].radius, 1300);
    EXPECT_DOUBLE_EQ(np.points[1].length, 18.119178);
}

TEST(LandXmlReader, ListingShowsPositionsSurfacesAndEquations) {
    const std::vector<std::string> lines = ListLandXml(ReadLandXmlFile(Data("feet_no_namespace.xml")));
    const std::string file = Data("feet_no_namespace.xml");
    const std::vector<std::string> expected = {
        file + ": LandXML without a namespace, written by Hand 1",
        "Units: linearUnit \"foot\" (line 7)",
        "Alignment 1 \"Main\" (line 11): start station 0, length 2000",
        "  ProfAlign 1 \"FG\" (line 18): 6 elements, stations 0 to 2000",
        "  ProfSurf 1 \"EG\" (line 14): 4 points, stations 0 to 2000 (listed only)",
        "Alignment 2 \"Main\" (line 29): start station 0, length 100",
        "  ProfAlign 1 \"FG\" (line 31): 2 elements, stations 0 to 100",
    };
    EXPECT_EQ(lines, expected);

    const std::vector<std::string> eq = ListLandXml(ReadLandXmlFile(Data("metres_equation_unsym.xml")));
    ASSERT_EQ(eq.size(), 5u);
    // The fifth line is the station equation, which is listed but marked as never applied.
    EXPECT_EQ(eq[4], "  StaEquation (line 11): internal station 2300, back 2300, ahead 2350, increasing (never applied)");
}

TEST(LandXmlReader, FaultsOfAProfileAreKeptAndListed) {
    // 1e999 overflows a double and counts as not a number; the INF after it is not reported, so
    // only the first fault of a profile is kept and the points before it remain.
    const std::string text =
        "<LandXML><Units><Metric linearUnit=\"meter\"/></Units><Alignments>\n"
        "<Alignment name=\"A\" staStart=\"x\" length=\"10\"><Profile>\n"
        "<ProfAlign name=\"bad\"><PVI>0 1</PVI>\n<PVI>5 1e999</PVI><PVI>9 INF</PVI></ProfAlign>\n"
        "<ProfAlign name=\"good\"><PVI>0 1</PVI><PVI>9 2</PVI></ProfAlign>\n"
        "</Profile></Alignment></Alignments></LandXML>";
    const LandXmlFile f = ParseLandXml(text, "f.xml");
    const Alignment& a = f.alignments.at(0);
    // An unreadable staStart leaves the value empty instead of failing the file, and the listing
    // shows it as "?".
    EXPECT_FALSE(a.staStart.has_value());
    EXPECT_EQ(a.profiles.at(0).fault, "f.xml, line 4: PVI: \"1e999\" is not a number");
    // A fault in one ProfAlign leaves its sibling untouched.
    EXPECT_TRUE(a.profiles.at(1).fault.empty());
    const std::vector<std::string> lines = ListLandXml(f);
    EXPECT_EQ(lines.at(2), "Alignment 1 \"A\" (line 2): start station ?, length 10");
    // The listing keeps the one point read before the fault and appends the fault itself.
    EXPECT_EQ(lines.at(3), "  ProfAlign 1 \"bad\" (line 3): 1 element, stations 0 to 0; cannot be imported: "
                           "f.xml, line 4: PVI: \"1e999\" is not a number");
}

TEST(LandXmlReader, MalformedFiles) {
    struct Case {
        std::string text, message;
    };
    // Messages give line and column for XML that is not well-formed, and only the line for a root
    // element that is not LandXML.
    const std::vector<Case> cases = {
        {"<LandXML><Alignments>\n<Alignment name=\"A\">\n", "f.xml, line 3, column 1: the XML is malformed (the file ends inside the element <Alignment>)"},
        {"<LandXML>\n<Units></Unit>\n</LandXML>", "f.xml, line 2, column 10: the XML is malformed (mismatched tag)"},
        {"", "f.xml, line 1, column 1: the XML is malformed (no element found)"},
        {"<?xml version=\"1.0\"?>\n<Project/>", "f.xml, line 2: the root element is <Project>, not <LandXML>: this is not a LandXML file"},
        {"<?xml version=\"1.0\" encoding=\"EBCDIC\"?><LandXML/>", "f.xml, line 1, column 31: the XML is malformed (unknown encoding)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        test::ExpectError([&] { ParseLandXml(c.text, "f.xml"); }, c.message);
    }
    // A file that cannot be opened fails with its path.
    test::ExpectError([] { ReadLandXmlFile("/nonexistent/f.xml"); }, "Cannot open /nonexistent/f.xml");
}

TEST(LandXmlReader, OlderEncodingsAndNamespaces) {
    // Windows-1252 (as older exports declare): 0xE9 is e acute, 0x80 the euro sign.
    const std::string cp1252 = "<?xml version=\"1.0\" encoding=\"Windows-1252\"?>"
                               "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.0\"><Alignments>"
                               "<Alignment name=\"Rout\xE9 \x80\"/></Alignments></LandXML>";
    const LandXmlFile f = ParseLandXml(cp1252, "f.xml");
    EXPECT_EQ(f.namespaceUri, "http://www.landxml.org/schema/LandXML-1.0");
    // Names come back in UTF-8 whatever the declared encoding.
    EXPECT_EQ(f.alignments.at(0).name, "Rout\xC3\xA9 \xE2\x82\xAC");
    // A file without a Units element reports hasUnits as false.
    EXPECT_FALSE(f.hasUnits);

    // A prefixed namespace: matched by local name all the same.
    const std::string prefixed = "<lx:LandXML xmlns:lx=\"urn:x\"><lx:Units><lx:Imperial linearUnit=\"mile\"/></lx:Units>"
                                 "<lx:Alignments><lx:Alignment name=\"A\"><lx:Profile><lx:ProfAlign name=\"P\">"
                                 "<lx:PVI>0 1</lx:PVI><lx:UnsymParaCurve lengthIn=\"1\" lengthOut=\"2\">5 2</lx:UnsymParaCurve>"
                                 "</lx:ProfAlign></lx:Profile></lx:Alignment></lx:Alignments></lx:LandXML>";
    // Elements are matched by local name under any prefix, and namespaceUri reports the URI bound
    // to that prefix.
    const LandXmlFile g = ParseLandXml(prefixed, "g.xml");
    EXPECT_EQ(g.namespaceUri, "urn:x");
    EXPECT_EQ(g.linearUnit, "mile");
    const ProfAlign& pa = g.alignments.at(0).profiles.at(0);
    ASSERT_EQ(pa.points.size(), 2u);
    EXPECT_EQ(pa.points[1].kind, ProfilePointKind::UnsymParaCurve);
    // An UnsymParaCurve keeps its separate lengths in and out.
    EXPECT_EQ(pa.points[1].lengthIn, 1);
    EXPECT_EQ(pa.points[1].lengthOut, 2);
}

TEST(LandXmlReader, LinearUnits) {
    EXPECT_EQ(MetresPerLinearUnit("foot"), 0.3048);
    // The US survey foot is exactly 1200 / 3937 m, slightly longer than the international 0.3048.
    EXPECT_EQ(MetresPerLinearUnit("USSurveyFoot"), 1200.0 / 3937.0);
    EXPECT_EQ(MetresPerLinearUnit("meter"), 1.0);
    EXPECT_EQ(MetresPerLinearUnit("millimeter"), 0.001);
    EXPECT_EQ(MetresPerLinearUnit("centimeter"), 0.01);
    EXPECT_EQ(MetresPerLinearUnit("kilometer"), 1000.0);
    EXPECT_EQ(MetresPerLinearUnit("inch"), 0.0254);
    EXPECT_EQ(MetresPerLinearUnit("mile"), 1609.344);
    // Unit names are matched case by case: "Meter" is unknown and gives 0.
    EXPECT_EQ(MetresPerLinearUnit("Meter"), 0.0);
}

}  // namespace
