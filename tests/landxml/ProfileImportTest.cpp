// Importing a LandXML profile: the imported project's own profile grade,
// evaluated at every PI and at the quarter points of every curve, against
// elevations computed here from the files' numbers (tangents through the PIs,
// parabolas of the given lengths).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../TestSupport.h"
#include "engine/Profile.h"
#include "landxml/LandXml.h"
#include "landxml/ProfileImport.h"
#include "model/Error.h"
#include "model/Format.h"
#include "model/Project.h"
#include "model/ProjectFile.h"

namespace {

using namespace vorla;

constexpr double kFt = 0.3048;                   // metres per foot
constexpr double kSurveyFoot = 1200.0 / 3937.0;  // metres per US survey foot

// A PI of the expected profile: station, elevation, curve length (0: none).
struct Pi {
    double sta, z, L;
};

// The profile through the PIs: a symmetric parabola of length L at each inner
// PI, the straight tangents between them.
double ExpectedElevation(const std::vector<Pi>& pis, double x) {
    for (std::size_t i = 1; i + 1 < pis.size(); ++i) {
        const Pi& p = pis[i];
        if (p.L > 0 && std::fabs(x - p.sta) <= p.L / 2) {
            const double g1 = (p.z - pis[i - 1].z) / (p.sta - pis[i - 1].sta);
            const double g2 = (pis[i + 1].z - p.z) / (pis[i + 1].sta - p.sta);
            const double t = x - (p.sta - p.L / 2);
            return p.z - g1 * p.L / 2 + g1 * t + (g2 - g1) * t * t / (2 * p.L);
        }
    }
    for (std::size_t i = 0; i + 1 < pis.size(); ++i)
        if (pis[i].sta <= x && x <= pis[i + 1].sta)
            return pis[i].z + (pis[i + 1].z - pis[i].z) * (x - pis[i].sta) / (pis[i + 1].sta - pis[i].sta);
    ADD_FAILURE() << "station " << x << " outside the expected profile";
    return 0;
}

// The PIs scaled by `factor` (to feet); curve lengths too, except those
// already given in feet (grade breaks), which the caller sets afterwards.
std::vector<Pi> Scaled(std::vector<Pi> pis, double factor) {
    for (Pi& p : pis) p = {p.sta * factor, p.z * factor, p.L * factor};
    return pis;
}

std::string Data(const std::string& name) { return std::string(VORLA_TEST_DATA) + "/landxml/" + name; }

struct Imported {
    std::unique_ptr<Project> project = std::make_unique<Project>();
    ImportedProfile profile;
};

Imported Import(const LandXmlFile& file, const std::string& alignment, const std::string& profile, int unitOption,
                std::optional<double> from = {}, std::optional<double> to = {}) {
    ProfileImportRequest request;
    request.alignment = FindAlignment(file, alignment);
    request.profile = FindProfile(file, request.alignment, profile);
    request.unitOption = unitOption;
    request.from = from;
    request.to = to;
    Imported out;
    out.profile = ImportProfile(file, request);
    out.project->UnitOption = static_cast<std::uint8_t>(unitOption);
    ApplyImportedProfile(*out.project, out.profile);
    return out;
}

// Every PI and the quarter points of every curve of `expected` (in feet):
// the project's own profile (taken for a run, so in feet) agrees within 1e-6 ft.
void ExpectSameProfile(Project& p, const std::vector<Pi>& expected) {
    ASSERT_EQ(p.ProfileMethod, kProfileCurveLength);
    ASSERT_EQ(p.PICount, expected.size());
    ConvertForRun(p);
    AnalyzeProfile(p);
    std::vector<double> stations;
    for (const Pi& e : expected) {
        stations.push_back(e.sta);
        if (e.L == 0) continue;
        for (double q : {0.0, 0.25, 0.5, 0.75, 1.0}) stations.push_back(e.sta - e.L / 2 + q * e.L);
    }
    for (int i = 1; i <= p.PICount; ++i) {
        EXPECT_NEAR(p.PIStation[i], expected[i - 1].sta, 1e-6) << "PI " << i;
        if (i > 1 && i < p.PICount) {
            EXPECT_NEAR(p.CurveValue[i - 1], expected[i - 1].L, 1e-9) << "PI " << i;
        }
    }
    for (double x : stations) EXPECT_NEAR(ElevationAt(p, x), ExpectedElevation(expected, x), 1e-6) << "station " << x;
}

bool Mentions(const ImportedProfile& r, const std::string& text) {
    return std::any_of(r.summary.begin(), r.summary.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// ---- the real exports ----

// OpenRoads: US survey feet, a byte order mark, a Feature inside the ProfAlign.
const std::vector<Pi> kOpenRoads = {
    {2103.7224673486326, 796.56280347515894, 0},
    {2276.8612336743163, 797.16981264013839, 346.27753265136721},
    {3150.0000000000005, 783.52400000000023, 499.99999999999983},
    {3990.0000000000009, 808.32700000000057, 399.99999999999864},
    {4932.5000000000018, 714.47918750000042, 15.000000000000211},
    {4940.0000000000018, 713.75733171875027, 0},
};
// Aplitop: metres, parabolas.
const std::vector<Pi> kAplitop = {{0, 365.8, 0}, {79, 372, 129.487}, {467, 346, 47.922}, {507.067, 350.7, 0}};
// Novapoint: metres, circular curves (imported as parabolas of the same length).
const std::vector<Pi> kNovapointY3 = {
    {-1.544812, 126.944412, 0}, {26.759653, 126.063716, 9.901082}, {35.958170, 126.005283, 0}};
// ... and two interior PVIs (grade breaks, L set per project below).
const std::vector<Pi> kNovapointM14334 = {
    {135.557000, 125.687614, 0},         {155.453895, 126.367318, 18.119178}, {224.860128, 127.770226, 39.035673},
    {294.554565, 127.086000, 0},         {306.077551, 127.086000, 0},         {506.227944, 126.379507, 15.275471},
    {597.429913, 125.778943, 10.410425}, {616.442493, 125.806000, 0}};

TEST(ProfileImport, OpenRoadsSurveyFeetIntoEnglishProject) {
    const LandXmlFile file = ReadLandXmlFile(Data("indot_openroads.xml"));
    Imported r = Import(file, "PR_Twin_Branch_section", "PR_Twin_Branch_section", kUnitsEnglish);
    ExpectSameProfile(*r.project, Scaled(kOpenRoads, kSurveyFoot / kFt));
    EXPECT_TRUE(Mentions(r.profile, "converted from USSurveyFoot to ft"));
    EXPECT_TRUE(Mentions(r.profile, "PIs: 6,"));
    // The profile runs 40 ft past the alignment's end.
    EXPECT_TRUE(Mentions(r.profile, "the alignment from"));
}

TEST(ProfileImport, AplitopParabolasIntoMetricProject) {
    const LandXmlFile file = ReadLandXmlFile(Data("aplitop1.xml"));
    Imported r = Import(file, "Horizontal", "Vertical", kUnitsMetric);
    ExpectSameProfile(*r.project, Scaled(kAplitop, 1 / kFt));
    EXPECT_TRUE(Mentions(r.profile, "Circular curves converted to parabolas: 0"));
}

TEST(ProfileImport, NovapointCircularCurvesIntoBothUnitSystems) {
    const LandXmlFile y3 = ReadLandXmlFile(Data("novapoint_inframodel_y3.xml"));
    EXPECT_EQ(y3.namespaceUri, "http://www.inframodel.fi/inframodel");
    for (int unitOption : {kUnitsEnglish, kUnitsMetricOutput, kUnitsMetric}) {
        SCOPED_TRACE(unitOption);
        Imported r = Import(y3, "Tie2 oikea", "Tie2 oikea", unitOption);
        ExpectSameProfile(*r.project, Scaled(kNovapointY3, 1 / kFt));
        EXPECT_TRUE(Mentions(r.profile, "Circular curves converted to parabolas: 1"));
        EXPECT_TRUE(Mentions(r.profile, "Circular curve at station"));
    }

    const LandXmlFile m14334 = ReadLandXmlFile(Data("novapoint_inframodel_m14334.xml"));
    for (int unitOption : {kUnitsEnglish, kUnitsMetric}) {
        SCOPED_TRACE(unitOption);
        Imported r = Import(m14334, "Sammalniementie_u", "Sammalniementie_u", unitOption);
        std::vector<Pi> expected = Scaled(kNovapointM14334, 1 / kFt);
        // The interior PVIs get 1 ft in an English project, 0.3 m in a metric one.
        expected[3].L = expected[4].L = unitOption == kUnitsMetric ? 0.3 / kFt : 1.0;
        ExpectSameProfile(*r.project, expected);
        EXPECT_TRUE(Mentions(r.profile, "Circular curves converted to parabolas: 4"));
        EXPECT_TRUE(Mentions(r.profile, "Grade breaks: 2"));
    }
}

// ---- small files of our own ----

// Feet into a metric project and into an English one: the interior PVI and
// the curve of length 0 are grade breaks, the PI at 1600 (grades -2 % on
// both sides) is dropped with its curve.
TEST(ProfileImport, GradeBreaksAndEqualGrades) {
    const LandXmlFile file = ReadLandXmlFile(Data("feet_no_namespace.xml"));
    EXPECT_EQ(file.namespaceUri, "");
    const std::vector<Pi> feet = {{0, 100, 0}, {500, 110, 400}, {900, 106, 1}, {1300, 110, 1}, {2000, 96, 0}};

    Imported english = Import(file, "Main", "FG", kUnitsEnglish);
    ExpectSameProfile(*english.project, feet);
    EXPECT_TRUE(Mentions(english.profile, "Grade breaks: 2"));
    EXPECT_TRUE(Mentions(english.profile, "PI at station 16+00.00 (line 23) dropped: the grades on both sides agree"));
    EXPECT_TRUE(Mentions(english.profile, "converted from foot to ft (x 1)"));

    Imported metric = Import(file, "Main", "FG", kUnitsMetric);
    // The project holds metres, as a user of a metric project types them.
    EXPECT_NEAR(metric.project->PIStation[2], 500 * kFt, 1e-12);
    EXPECT_NEAR(metric.project->CurveValue[2], 0.3, 1e-15);
    std::vector<Pi> expected = feet;
    expected[2].L = expected[3].L = 0.3 / kFt;
    ExpectSameProfile(*metric.project, expected);
    EXPECT_TRUE(Mentions(metric.profile, "converted from foot to m (x 0.3048)"));
}

// Metres into an English project, with windows: the station equation is listed
// and never applied; a window end inside a curve moves to the curve's end; the
// unsymmetrical curve is refused inside the window only.
TEST(ProfileImport, WindowsOverMetres) {
    const LandXmlFile file = ReadLandXmlFile(Data("metres_equation_unsym.xml"));
    const std::vector<Pi> full = {{2000, 50, 0}, {2200, 56, 100}, {2500, 50, 0}, {2800, 53, 0}};
    auto tangent = [&](double x) { return ExpectedElevation(full, x); };

    // 2000 to 2400 m, asked in feet: the unsymmetrical curve (2440 to 2590) stays out.
    Imported a = Import(file, "ML", "ML FG", kUnitsEnglish, 2000 / kFt, 2400 / kFt);
    ExpectSameProfile(*a.project, Scaled({{2000, 50, 0}, {2200, 56, 100}, {2400, tangent(2400), 0}}, 1 / kFt));
    EXPECT_TRUE(Mentions(a.profile, "Station equations: 1"));
    EXPECT_TRUE(Mentions(a.profile, "not applied"));

    // 2180 to 2220 m cuts the parabola (2150 to 2250) at both ends.
    Imported b = Import(file, "ML", "ML FG", kUnitsMetric, 2180, 2220);
    ExpectSameProfile(*b.project, Scaled({{2150, tangent(2150), 0}, {2200, 56, 100}, {2250, tangent(2250), 0}}, 1 / kFt));
    EXPECT_TRUE(Mentions(b.profile, "moved to the curve's start 2+150.00"));
    EXPECT_TRUE(Mentions(b.profile, "moved to the curve's end 2+250.00"));

    // Before the profile and past it: clamped to its ends.
    test::ExpectError([&] { Import(file, "ML", "ML FG", kUnitsMetric, 1000, 2450); },
                      Data("metres_equation_unsym.xml") +
                          ", line 16: the unsymmetrical curve at station 2500 lies inside the window; such curves "
                          "cannot be imported: choose a window that leaves it out");
    test::ExpectError([&] { Import(file, "ML", "ML FG", kUnitsMetric); },
                      Data("metres_equation_unsym.xml") +
                          ", line 16: the unsymmetrical curve at station 2500 lies inside the window; such curves "
                          "cannot be imported: choose a window that leaves it out");
    Imported c = Import(file, "ML", "ML FG", kUnitsMetric, 1000, 2300);
    EXPECT_TRUE(Mentions(c.profile, "The window's start 1+000.00 lies before the profile's first station 2+000.00"));
    EXPECT_EQ(c.project->PICount, 3);

    // The unsymmetrical curve outside the window: 2600 to 2900 asked, ends at 2800.
    Imported d = Import(file, "ML", "ML FG", kUnitsMetric, 2600, 2900);
    ExpectSameProfile(*d.project, Scaled({{2600, tangent(2600), 0}, {2800, 53, 0}}, 1 / kFt));
    EXPECT_TRUE(Mentions(d.profile, "lies past the profile's last station 2+800.00: moved to it"));

    test::ExpectError([&] { Import(file, "ML", "ML FG", kUnitsMetric, 2300, 2300); },
                      "The window's start 2+300.00 is not before its end 2+300.00");
    test::ExpectError([&] { Import(file, "ML", "ML FG", kUnitsMetric, 3000, 3100); },
                      "The window 3+000.00 to 3+100.00 holds no part of the profile, which runs from 2+000.00 to 2+800.00");
}

std::string Wrap(const std::string& units, const std::string& profile) {
    return "<?xml version=\"1.0\"?>\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.0\">\n" + units +
           "\n<Alignments><Alignment name=\"A\" staStart=\"0\" length=\"1\"><Profile><ProfAlign name=\"P\">\n" +
           profile + "\n</ProfAlign></Profile></Alignment></Alignments>\n</LandXML>\n";
}

const std::string kFeet = "<Units><Imperial linearUnit=\"foot\"/></Units>";

ImportedProfile ImportText(const std::string& text, int unitOption = kUnitsEnglish) {
    const LandXmlFile file = ParseLandXml(text, "t.xml");
    ProfileImportRequest request;
    request.unitOption = unitOption;
    return ImportProfile(file, request);
}

TEST(ProfileImport, RefusedProfiles) {
    struct Case {
        std::string units, profile, message;
    };
    const std::vector<Case> cases = {
        {"", "<PVI>0 1</PVI><PVI>10 2</PVI>",
         "t.xml has no Units element: the unit of its stations and elevations is unknown, so it cannot be imported"},
        {"<Units><Imperial linearUnit=\"furlong\"/></Units>", "<PVI>0 1</PVI><PVI>10 2</PVI>",
         "t.xml, line 3: the linear unit \"furlong\" is none of millimeter, centimeter, meter, kilometer, foot, "
         "USSurveyFoot, inch, mile"},
        {kFeet, "<PVI>0 1</PVI>\n<PVI>10 2</PVI>\n<PVI>10 3</PVI>",
         "t.xml, line 7: the station 10 does not come after 10 (line 6): stations must increase"},
        {kFeet, "<PVI>0 1</PVI>\n<ParaCurve length=\"300\">500 5</ParaCurve>\n<ParaCurve length=\"300\">700 "
                "1</ParaCurve>\n<PVI>1000 2</PVI>",
         "t.xml, line 7: the curve at station 7+00.00 (line 7) overlaps the curve at station 5+00.00 (line 6) by 100 ft"},
        {kFeet, "<PVI>0 1</PVI>\n<ParaCurve length=\"30\">10 5</ParaCurve>\n<PVI>100 2</PVI>",
         "t.xml, line 6: the curve at station 10.00 (line 6) overlaps the end point at station 0.00 (line 5) by 5 ft"},
        {kFeet, "<PVI>0 1</PVI>\n<PVI>abc 2</PVI>", "t.xml, line 6: PVI: \"abc\" is not a number"},
        {kFeet, "<PVI>0 1</PVI>\n<ParaCurve length=\"x\">5 2</ParaCurve><PVI>9 1</PVI>",
         "t.xml, line 6: ParaCurve length \"x\" is not a number"},
        {kFeet, "<PVI>0 1</PVI>\n<ParaCurve>5 2</ParaCurve><PVI>9 1</PVI>", "t.xml, line 6: ParaCurve has no length"},
        {kFeet, "<PVI>0 1 2</PVI><PVI>9 1</PVI>",
         "t.xml, line 5: PVI holds 3 numbers where a station and an elevation belong"},
        {kFeet, "<PVI>0 1</PVI>", "t.xml, line 4: the profile \"P\" has 1 point; at least 2 are needed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        test::ExpectError([&] { ImportText(Wrap(c.units, c.profile)); }, c.message);
    }
}

// Overlaps within 0.001 ft are rounding of the exporter; lengths on the end
// points are dropped; commas between the numbers are read.
TEST(ProfileImport, ToleratedFaults) {
    const ImportedProfile r = ImportText(
        Wrap(kFeet, "<ParaCurve length=\"20\">0,100</ParaCurve>\n<ParaCurve length=\"200.0018\">100 102</ParaCurve>\n"
                    "<ParaCurve length=\"100\">250 99</ParaCurve>\n<CircCurve length=\"4\" radius=\"-100\">400 100 0</CircCurve>"));
    ASSERT_EQ(r.station.size(), 4u);
    EXPECT_EQ(r.station.front(), 0);
    EXPECT_EQ(r.elevation.front(), 100);
    EXPECT_EQ(r.curveLength.front(), 0);
    EXPECT_EQ(r.curveLength.back(), 0);
    EXPECT_TRUE(Mentions(r, "The curve length 20 ft on the first element (line 5) dropped: an end point carries no curve"));
    EXPECT_TRUE(Mentions(r, "The curve length 4 ft on the last element (line 8) dropped"));
    EXPECT_TRUE(Mentions(r, "Dropped: 2"));
}

// 120 PVIs: refused for the whole profile, taken for a window of 100 or fewer.
TEST(ProfileImport, MorePisThanAProjectHolds) {
    std::string pvis;
    for (int i = 0; i < 120; ++i)
        pvis += "<PVI>" + std::to_string(i * 100) + " " + std::to_string(100 + (i % 2) * 2) + "</PVI>\n";
    const std::string text = Wrap(kFeet, pvis);
    test::ExpectError([&] { ImportText(text); },
                      "The window holds 120 PIs, more than the 100 a project holds: choose a shorter window");
    const LandXmlFile file = ParseLandXml(text, "t.xml");
    ProfileImportRequest request;
    request.from = 1000;
    request.to = 10900;
    const ImportedProfile r = ImportProfile(file, request);
    // 1000 .. 10900: every PVI a grade break with its 1 ft curve.
    EXPECT_EQ(r.station.size(), 100u);
    EXPECT_TRUE(Mentions(r, "Grade breaks: 98"));
}

TEST(ProfileImport, ApplyKeepsTheRestOfTheProject) {
    auto p = std::make_unique<Project>();
    p->ProfileMethod = kProfileKValue;
    p->PICount = 5;
    p->PIStation[5] = 99;
    p->DrainCount = 3;
    p->DrainStation[3] = 4000;
    ImportedProfile r;
    r.station = {0, 100, 200};
    r.elevation = {10, 12, 11};
    r.curveLength = {0, 50, 0};
    ApplyImportedProfile(*p, r);
    EXPECT_EQ(p->ProfileMethod, kProfileCurveLength);
    EXPECT_EQ(p->PICount, 3);
    EXPECT_EQ(p->CurveCount, 1);
    EXPECT_EQ(p->CurveValue[1], 50);
    EXPECT_EQ(p->PIStation[5], 0);
    EXPECT_EQ(p->DrainStation[3], 4000);
}

}  // namespace

// ---- vorla-cli landxml ----

namespace cli {

namespace fs = std::filesystem;

std::string Example(const std::string& name) { return std::string(VORLA_SOURCE_DIR) + "/examples/" + name; }

std::vector<double> PrintedElevations(const std::string& text) {
    std::vector<double> values;
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);  // headings
    while (std::getline(in, line)) {
        std::istringstream row(line);
        std::string station, elevation;
        row >> station >> elevation;
        values.push_back(std::stod(elevation));
    }
    return values;
}

// Each real export into an English and a metric example project: the written
// project reads back with the elevations computed here, within the printed
// precision of `vorla-cli profile` (3 decimals; the file keeps stations to
// 0.01, which moves an elevation by at most 0.005 times the grade).
TEST(LandXmlCli, ImportedProjectsReadBack) {
    struct Case {
        std::string file, alignment, profile, project;
        std::vector<Pi> pis;
        double toProject;  // file units to the project's
        double gradeBreak; // the project's grade-break curve
    };
    auto english = std::make_unique<Project>();
    auto metric = std::make_unique<Project>();
    ReadProjectFile(Example("crest-sag-crest.dat"), *english);
    ReadProjectFile(Example("metric-sag.dat"), *metric);
    ASSERT_EQ(english->UnitOption, kUnitsEnglish);
    ASSERT_EQ(metric->UnitOption, kUnitsMetric);
    const std::vector<Case> cases = {
        {"indot_openroads.xml", "PR_Twin_Branch_section", "PR_Twin_Branch_section", "crest-sag-crest.dat", kOpenRoads,
         kSurveyFoot / kFt, 1},
        {"aplitop1.xml", "Horizontal", "Vertical", "metric-sag.dat", kAplitop, 1, 0.3},
        {"novapoint_inframodel_y3.xml", "Tie2 oikea", "Tie2 oikea", "metric-sag.dat", kNovapointY3, 1, 0.3},
        {"novapoint_inframodel_y3.xml", "Tie2 oikea", "Tie2 oikea", "crest-sag-crest.dat", kNovapointY3, 1 / kFt, 1},
        {"novapoint_inframodel_m14334.xml", "Sammalniementie_u", "Sammalniementie_u", "metric-sag.dat",
         kNovapointM14334, 1, 0.3},
        {"novapoint_inframodel_m14334.xml", "Sammalniementie_u", "Sammalniementie_u", "crest-sag-crest.dat",
         kNovapointM14334, 1 / kFt, 1},
    };
    const fs::path dir = test::ScratchDir("landxml_cli");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " into " + c.project);
        const std::string out = (dir / "new.dat").string();
        fs::remove(out);
        const test::CliResult r = test::RunCli({"landxml", Data(c.file), "--alignment", c.alignment, "--profile",
                                                c.profile, "--into", Example(c.project), "--out", out});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("Written " + out), std::string::npos) << r.out;
        std::vector<Pi> pis = Scaled(c.pis, c.toProject);
        for (std::size_t i = 1; i + 1 < pis.size(); ++i)
            if (pis[i].L == 0) pis[i].L = c.gradeBreak;
        std::vector<std::string> args = {"profile", out, "--"};
        std::vector<double> stations;
        for (const Pi& e : pis) {
            stations.push_back(e.sta);
            if (e.L == 0) continue;
            for (double q : {0.25, 0.5, 0.75}) stations.push_back(e.sta - e.L / 2 + q * e.L);
        }
        for (double x : stations) args.push_back(FormatFixed(x, 6));
        const test::CliResult back = test::RunCli(args);
        ASSERT_EQ(back.status, 0) << back.err;
        const std::vector<double> printed = PrintedElevations(back.out);
        ASSERT_EQ(printed.size(), stations.size()) << back.out;
        for (std::size_t k = 0; k < stations.size(); ++k)
            EXPECT_NEAR(printed[k], ExpectedElevation(pis, stations[k]), 0.0011) << "station " << stations[k];
    }
}

TEST(LandXmlCli, ListingAndErrors) {
    const test::CliResult list = test::RunCli({"landxml", Data("feet_no_namespace.xml")});
    ASSERT_EQ(list.status, 0) << list.err;
    EXPECT_NE(list.out.find("Alignment 2 \"Main\" (line 29): start station 0, length 100\n"), std::string::npos)
        << list.out;

    const fs::path dir = test::ScratchDir("landxml_cli_errors");
    const std::string out = (dir / "never.dat").string();
    const test::CliResult unsym =
        test::RunCli({"landxml", Data("metres_equation_unsym.xml"), "--alignment", "ML", "--profile", "ML FG", "--into",
                      Example("metric-sag.dat"), "--out", out, "--from", "2+000", "--to", "2+450"});
    EXPECT_EQ(unsym.status, 1);
    EXPECT_EQ(unsym.err, Data("metres_equation_unsym.xml") +
                             ", line 16: the unsymmetrical curve at station 2500 lies inside the window; such curves "
                             "cannot be imported: choose a window that leaves it out\n");
    EXPECT_FALSE(fs::exists(out));

    const test::CliResult noProfile = test::RunCli({"landxml", Data("aplitop1.xml"), "--alignment", "Horizontal",
                                                    "--profile", "Nope", "--into", Example("metric-sag.dat"), "--out", out});
    EXPECT_EQ(noProfile.status, 1);
    EXPECT_EQ(noProfile.err, Data("aplitop1.xml") + ": alignment \"Horizontal\" has no ProfAlign named \"Nope\"\n");
    EXPECT_FALSE(fs::exists(out));

    // Importing needs the alignment, the profile, the project and the new file.
    const test::CliResult usage =
        test::RunCli({"landxml", Data("aplitop1.xml"), "--alignment", "Horizontal", "--profile", "Vertical"});
    EXPECT_EQ(usage.status, 2);
    const test::CliResult badStation = test::RunCli({"landxml", Data("aplitop1.xml"), "--alignment", "Horizontal",
                                                     "--profile", "Vertical", "--into", Example("metric-sag.dat"),
                                                     "--out", out, "--from", "12+3"});
    EXPECT_EQ(badStation.status, 2);
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace cli
