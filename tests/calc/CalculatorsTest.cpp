// The shared calculators called directly: the reference cases of the calc
// command, the messages of bad fields, unit conversion, and the profile grade
// and drainage area calculators on project fixtures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../TestSupport.h"
#include "calc/Calculators.h"
#include "hydraulics/InletCatalog.h"
#include "model/Error.h"
#include "model/Format.h"
#include "model/ProjectFile.h"

namespace vorla {
namespace {

namespace fs = std::filesystem;
using test::ExpectError;

// The options of a `calc` command line: "--S" -> "0.01"; flags map to "".
std::map<std::string, std::string> Options(const std::vector<std::string>& args) {
    std::map<std::string, std::string> o;
    for (std::size_t k = 2; k < args.size(); ++k) {
        if (k + 1 < args.size() && args[k + 1].rfind("--", 0) != 0) {
            o[args[k]] = args[k + 1];
            ++k;
        } else {
            o[args[k]] = "";
        }
    }
    return o;
}

// What the command prints for a case, computed by the calculator functions;
// a raised error gives its message as "error".
struct Output {
    std::string out, error;
};

Output Compute(const std::vector<std::string>& args) {
    auto o = Options(args);
    const int units = o.count("--metric") ? kMetric : kEnglish;
    Output r;
    try {
        if (args[1] == "spread") {
            const SpreadResult s = CalcSpread({o["--S"], o["--Sx"], o["--Wg"], o["--Sw"], o["--n"], o["--Q"], units});
            r.out = "Spread: " + s.spread.text + "\nFlow depth at curb: " + s.curbDepth.text + "\n";
        } else if (args[1] == "inlet") {
            const InletResult s = CalcInlet({o["--S"], o["--Sx"], o["--Wg"], o["--Sw"], o["--n"], o["--Q"], o["--type"],
                                             o["--L"], o["--W"], o["--Lc"], o["--Hc"], units});
            if (!s.error.empty()) ReportError(s.error);
            r.out = "Spread: " + s.spread.text + "\nInterception Ratio: " + s.ratio.text + "\n";
        } else if (args[1] == "flat-bridge") {
            const FlatBridgeResult s = CalcFlatBridge(
                {o["--i"], o["--C"], o["--Wp"], o["--Sx"], o["--Wg"], o["--Sw"], o["--n"], o["--T"], units});
            r.out = "Inlet Spacing: " + s.spacing.text + "\nRequired Inlet Perimeter: " + s.perimeter.text + "\n";
        } else if (args[1] == "sump") {
            const bool bySpread = o.count("--T") > 0;
            const CalcValue v = CalcSump({o["--type"], o["--L"], o["--W"], o["--Lc"], o["--Hc"], o["--Sx"], o["--Wg"],
                                          o["--Sw"], bySpread ? SumpGiven::Spread : SumpGiven::Flow,
                                          bySpread ? o["--T"] : o["--Q"], units});
            r.out = (bySpread ? "Sump inlet capacity: " : "Spread at sump inlet: ") + v.text + "\n";
        }
    } catch (const Error& e) {
        r.out.clear();
        r.error = e.what();
    }
    return r;
}

// Every reference case of the command (but its usage errors) gives the same
// lines and messages when the functions are called directly.
TEST(Calculators, ReferenceCasesOfTheCommand) {
    std::ifstream in(fs::path(VORLA_TEST_DATA) / "hydraulics" / "calc-cases.json");
    const nlohmann::json cases = nlohmann::json::parse(in);
    int compared = 0;
    for (const auto& c : cases) {
        if (c.at("exit").get<int>() == 2) continue;  // a usage error: the command's own
        const auto args = c.at("args").get<std::vector<std::string>>();
        SCOPED_TRACE(c.value("note", ""));
        const Output r = Compute(args);
        EXPECT_EQ(r.out, c.at("stdout").get<std::string>());
        if (c.value("stderr_any", false))
            EXPECT_FALSE(r.error.empty());
        else
            EXPECT_EQ(r.error.empty() ? "" : r.error + "\n", c.at("stderr").get<std::string>());
        ++compared;
    }
    EXPECT_GT(compared, 30);
}

// A field that is not a number gives the calculator's own message.
TEST(Calculators, FieldsThatAreNotNumbers) {
    ExpectError([] { CalcSpread({"0.01", "0.02", "x", "0.02", "0.016", "1.8"}); }, "Input error");
    ExpectError([] { CalcSpread({"0.01", "0.02", "0", "0.02", "0.016", ""}); }, "Input error");
    ExpectError([] { CalcFlatBridge({"4", "0.9", "40", "0.02", "1", "0.04", "0.016", "abc"}); }, "Input error");
    ExpectError(
        [] { CalcSump({"1", "2", "2", "0", "0", "0.02", "2", "0.04", SumpGiven::Spread, "?"}); }, "Input error");
    ExpectError([] { CalcSump({"10", "2", "2", "0", "0", "0.02", "2", "0.04", SumpGiven::Spread, "5"}); },
                InvalidInletTypeMessage());

    // The inlet calculator: everything is "Input data error"; a spread
    // computed before the failing field is kept.
    const InletResult badType =
        CalcInlet({"0.01", "0.02", "0", "0.02", "0.016", "1.8", "10", "2", "2", "0", "0"});
    EXPECT_EQ(badType.error, "Input data error");
    EXPECT_EQ(badType.spread.text, "8.9858");
    EXPECT_EQ(badType.ratio.text, "");
    const InletResult badSlope =
        CalcInlet({"slope", "0.02", "0", "0.02", "0.016", "1.8", "3", "2", "2", "0", "0"});
    EXPECT_EQ(badSlope.error, "Input data error");
    EXPECT_EQ(badSlope.spread.text, "");
    const InletResult badLength = CalcInlet({"0.01", "0.02", "0", "0.02", "0.016", "1.8", "3", "2 ft", "2", "0", "0"});
    EXPECT_EQ(badLength.error, "Input data error");
}

// A refused field says which one it was, counted as the input's members are
// declared, so that a window can put the cursor there; the first bad field
// is the one named.
TEST(Calculators, RefusedFieldsNameTheirPlace) {
    const auto field = [](const std::function<void()>& calc) {
        try {
            calc();
        } catch (const CalcFieldError& e) {
            return e.Field();
        }
        return -1;
    };
    EXPECT_EQ(field([] { CalcSpread({"0.01", "0,02", "x", "0.02", "0.016", "1.8"}); }), 1);
    EXPECT_EQ(field([] { CalcSpread({"0.01", "0.02", "0", "0.02", "0.016", ""}); }), 5);
    EXPECT_EQ(field([] { CalcFlatBridge({"4", "0.9", "40", "0.02", "1", "0.04", "0.016", "abc"}); }), 7);
    EXPECT_EQ(field([] { CalcSump({"20", "2", "2", "0", "0", "0.02", "2", "0.04", SumpGiven::Spread, "5"}); }), 0);
    EXPECT_EQ(field([] { CalcSump({"1", "2", "2", "0", "0", "0.02", "2", "0.04", SumpGiven::Spread, "?"}); }), 9);
    // A runoff coefficient is refused outside 0 < C <= 1, like a bad number.
    for (const char* c : {"1.5", "1.0001", "-0.2", "0"}) {
        EXPECT_EQ(field([c] { CalcFlatBridge({"4", c, "40", "0.02", "1", "0.04", "0.016", "6"}); }), 1) << c;
        ExpectError([c] { CalcFlatBridge({"4", c, "40", "0.02", "1", "0.04", "0.016", "6"}); }, "Input error");
    }
    EXPECT_FALSE(CalcFlatBridge({"4", "1", "40", "0.02", "1", "0.04", "0.016", "6"}).spacing.text.empty());

    EXPECT_EQ(CalcInlet({"slope", "0.02", "0", "0.02", "0.016", "1.8", "3", "2", "2", "0", "0"}).failedField, 0);
    EXPECT_EQ(CalcInlet({"0.01", "0.02", "0", "0.02", "0.016", "1.8", "10", "2", "2", "0", "0"}).failedField, 6);
    EXPECT_EQ(CalcInlet({"0.01", "0.02", "0", "0.02", "0.016", "1.8", "11", "2", "2", "2", ""}).failedField, 10);
    // A failure of the computing is no field's.
    const InletResult huge = CalcInlet({"0.01", "0.02", "2", "0.08", "0.016", "1e+16", "1", "2", "2", "0", "0"});
    EXPECT_EQ(huge.error, "Input data error");
    EXPECT_EQ(huge.failedField, -1);
}

// The dimensions an inlet does not have may be left empty: a curb opening's
// grate, a grate's or slotted drain's curb opening. Text there is still read.
TEST(Calculators, DimensionsAnInletDoesNotHaveMayBeEmpty) {
    const InletResult curb = CalcInlet({"0.01", "0.02", "0", "0.02", "0.016", "1.0", "8", "", " ", "30", "0.5"});
    EXPECT_EQ(curb.error, "");
    EXPECT_EQ(curb.ratio.text, "1");
    const InletResult grate = CalcInlet({"0.04", "0.025", "0", "0.025", "0.016", "6.62", "3", "2", "2", "", ""});
    EXPECT_EQ(grate.ratio.text, "0.4752");
    const InletResult slots = CalcInlet({"0.01", "0.02", "0", "0.02", "0.016", "1.0", "9", "20", "0.15", "", ""});
    EXPECT_EQ(slots.error, "");
    EXPECT_EQ(CalcInlet({"0.01", "0.02", "0", "0.02", "0.016", "1.0", "8", "x", "0", "30", "0.5"}).failedField, 7);
    EXPECT_EQ(CalcInlet({"0.01", "0.02", "0", "0.02", "0.016", "1.0", "13", "2", "2", "", "0.5"}).failedField, 9);
    EXPECT_EQ(CalcSump({"8", "", "", "10", "0.5", "0.02", "2", "0.08", SumpGiven::Spread, "8"}).text, "2.0019");
}

// A metric calculator divides by the factors before computing and multiplies
// the results after: 0.02832 cms is 1 cfs, 0.3048 m is 1 ft, 25.4 mm/hr 1 in/hr.
TEST(Calculators, MetricInputIsConvertedBothWays) {
    const SpreadResult ft = CalcSpread({"0.01", "0.02", "2", "0.06", "0.016", "1", kEnglish});
    const SpreadResult m = CalcSpread({"0.01", "0.02", "0.6096", "0.06", "0.016", "0.02832", kMetric});
    EXPECT_NEAR(m.spread.value, ft.spread.value * 0.3048, 1e-9);
    EXPECT_NEAR(m.curbDepth.value, ft.curbDepth.value * 0.3048, 1e-9);

    const FlatBridgeResult bft = CalcFlatBridge({"4", "0.9", "40", "0.02", "1", "0.04", "0.016", "6", kEnglish});
    const FlatBridgeResult bm =
        CalcFlatBridge({"101.6", "0.9", "12.192", "0.02", "0.3048", "0.04", "0.016", "1.8288", kMetric});
    EXPECT_NEAR(bm.spacing.value, bft.spacing.value * 0.3048, 1e-6);
    EXPECT_NEAR(bm.perimeter.value, bft.perimeter.value * 0.3048, 1e-9);

    const InletResult ift = CalcInlet({"0.01", "0.02", "2", "0.06", "0.016", "3", "8", "0", "0", "10", "0.5", kEnglish});
    const InletResult im = CalcInlet(
        {"0.01", "0.02", "0.6096", "0.06", "0.016", "0.08496", "8", "0", "0", "3.048", "0.1524", kMetric});
    ASSERT_EQ(im.error, "");
    EXPECT_NEAR(im.ratio.value, ift.ratio.value, 1e-9);  // a ratio has no unit
}

// A spread inside the gutter strip gives a depth at curb of T * Sw.
TEST(Calculators, SpreadInsideTheGutterStrip) {
    const SpreadResult r = CalcSpread({"0.01", "0.02", "2", "0.08", "0.016", "0.05"});
    ASSERT_LT(r.spread.value, 2.0);
    EXPECT_NEAR(r.curbDepth.value, r.spread.value * 0.08, 1e-12);
}

std::unique_ptr<Project> ProjectForRun(const fs::path& file) {
    auto p = std::make_unique<Project>();
    ReadProjectFile(file.string(), *p);
    ConvertForRun(*p);
    return p;
}

std::vector<std::string> Cells(const ProfileGradeRow& r) {
    return {r.elevation.text, r.slope.text, r.crossSlope.text};
}

TEST(Calculators, ProfileGradeInTheProjectsInputUnits) {
    const fs::path dir = fs::path(VORLA_TEST_DATA) / "profile";
    auto p = ProjectForRun(dir / "P08_twocrest_m1_slot9.dat");
    const std::vector<double> stations{900, 1860, 2593.0555555555557};
    const auto rows = CalcProfileGrade(*p, stations);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Cells(rows[0]), (std::vector<std::string>{"98", "0.02", "0.02"}));
    EXPECT_EQ(Cells(rows[1]), (std::vector<std::string>{"113.6", "0", "0.02"}));
    EXPECT_EQ(Cells(rows[2]), (std::vector<std::string>{"106.692", "0.002917", "0.02"}));

    auto metric = ProjectForRun(dir / "P15_sag_m1_metric_uo2.dat");
    const auto mrows = CalcProfileGrade(*metric, std::vector<double>{675, 746.359});
    ASSERT_EQ(mrows.size(), 2u);
    EXPECT_EQ(Cells(mrows[0]), (std::vector<std::string>{"29.417", "0.010889", "0.02"}));
    EXPECT_EQ(Cells(mrows[1]), (std::vector<std::string>{"29.028", "0", "0.02"}));
    EXPECT_TRUE(CalcProfileGrade(*metric, {}).empty());
}

std::vector<std::string> Cells(const DrainageRow& r) {
    return {r.area.text, r.intensity.text, r.discharge.text, r.spread.text};
}

TEST(Calculators, DrainageTreatsEveryStationAsTheFirstInletOfItsSide) {
    const fs::path dir = fs::path(VORLA_TEST_DATA) / "reference";
    auto p = ProjectForRun(dir / "P08_twocrest_m1_slot9.dat");
    EXPECT_EQ(std::string(DrainageHeadings(p->UnitOption)[1]), "CA (ft^2)");
    const auto rows = CalcDrainage(*p, std::vector<double>{1800, 2500, 2900, 3000});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Cells(rows[0]), (std::vector<std::string>{"1536", "5", "0.1763", "1.9425"}));
    EXPECT_EQ(Cells(rows[1]), (std::vector<std::string>{"16384", "5", "1.8806", "8.635"}));
    EXPECT_EQ(Cells(rows[2]), (std::vector<std::string>{"18656.44", "5", "2.1415", "8.369"}));
    EXPECT_EQ(Cells(rows[3]), (std::vector<std::string>{"16096.44", "5", "1.8476", "7.0981"}));

    auto metric = ProjectForRun(dir / "P15_sag_m1_metric_uo2.dat");
    const auto h = DrainageHeadings(metric->UnitOption);
    EXPECT_EQ(std::vector<std::string>(h.begin(), h.end()),
              (std::vector<std::string>{"Station", "CA (m^2)", "Rainfall (mm/hr)", "Runoff Q (cms)", "Spread T (m)"}));
    const auto mrows = CalcDrainage(*metric, std::vector<double>{700, 800});
    ASSERT_EQ(mrows.size(), 2u);
    EXPECT_EQ(Cells(mrows[0]), (std::vector<std::string>{"3072", "110", "0.0939", "3.4104"}));
    EXPECT_EQ(Cells(mrows[1]), (std::vector<std::string>{"3072", "110", "0.0939", "3.3023"}));

    // Its errors keep their own messages.
    auto crest = ProjectForRun(dir / "P05_crest_m1_grate5.dat");
    ExpectError([&] { CalcDrainage(*crest, std::vector<double>{1500, 500}); }, "Division by zero");
}

// Points on a parabola: the proposal has its PI halfway, the curve between
// the end points; a metric project is shown in metres.
TEST(Calculators, CurveProposal) {
    auto p = std::make_unique<Project>();
    p->PICount = 5;
    for (int k = 1; k <= 5; ++k) {
        const double x = 1000 + 250.0 * (k - 1);
        p->PIStation[k] = x;
        p->PIElevation[k] = 100 + 0.02 * (x - 1000) - 0.00001 * (x - 1000) * (x - 1000);
    }
    const auto cells = CalcCurveProposal(*p);
    EXPECT_NEAR(std::stod(cells[0][0]), 1000, 1e-3);
    EXPECT_NEAR(std::stod(cells[1][0]), 1500, 1e-3);
    EXPECT_NEAR(std::stod(cells[1][2]), 1000, 1e-3);
    EXPECT_NEAR(std::stod(cells[2][0]), 2000, 1e-3);
    EXPECT_EQ(cells[0][2], "0");

    p->UnitOption = 2;
    const auto metric = CalcCurveProposal(*p);
    EXPECT_NEAR(std::stod(metric[1][0]), 457.2, 1e-3);
    EXPECT_NEAR(std::stod(metric[1][2]), 304.8, 1e-3);
}

}  // namespace
}  // namespace vorla
