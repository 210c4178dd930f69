/*
 * Checks derived and converted Project fields. DeriveInputs computes the curve count and copies
 * the sump's catalogue row. The unit factors and labels are fixed values. ConvertForRun turns
 * metric inputs into English ones and leaves slopes, coefficients and values unused by the chosen
 * methods as they are. A conversion that leaves the range of a double must raise the overflow
 * error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

#include "model/Project.h"
#include "model/ProjectFile.h"
#include "../TestSupport.h"

namespace vorla {
namespace {

TEST(DeriveInputs, CurveCountNeverWrapsAndSumpCopiesItsRow) {
    auto p = std::make_unique<Project>();
    const struct {
        int points;
        int curves;
    } cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {100, 98}};
    // The count is two less than the PI points and stops at 0 for fewer than three points instead
    // of wrapping in the 8-bit field.
    for (const auto& c : cases) {
        p->PICount = static_cast<std::uint8_t>(c.points);
        DeriveInputs(*p);
        EXPECT_EQ(p->CurveCount, c.curves) << c.points;
    }
    p->TypeID[3] = 14;
    p->GrateLength[3] = 3;
    p->GrateWidth[3] = 2;
    p->CurbLength[3] = 3.5;
    p->CurbHeight[3] = 0.5;
    // Sump type 3 copies the ID and four sizes of catalogue row 3.
    p->SumpType = 3;
    DeriveInputs(*p);
    EXPECT_EQ(p->SumpTypeID, 14);
    EXPECT_EQ(p->SumpGrateLength, 3.0);
    EXPECT_EQ(p->SumpGrateWidth, 2.0);
    EXPECT_EQ(p->SumpCurbLength, 3.5);
    EXPECT_EQ(p->SumpCurbHeight, 0.5);
    // Type 255 is past the catalogue, so the copied ID and sizes are zero.
    p->SumpType = 255;
    DeriveInputs(*p);
    EXPECT_EQ(p->SumpTypeID, 0);
    EXPECT_EQ(p->SumpCurbLength, 0.0);
}

// All English factors are 1; the metric ones are the table values checked below.
TEST(ConversionFactor, EnglishIsOneMetricIsTheTable) {
    for (auto kind : {Quantity::Length, Quantity::Intensity, Quantity::Area, Quantity::Discharge}) {
        EXPECT_EQ(ConversionFactor(kind, kEnglish), 1.0);
    }
    EXPECT_EQ(ConversionFactor(Quantity::Length, kMetric), 0.3048);
    EXPECT_EQ(ConversionFactor(Quantity::Intensity, kMetric), 25.4);
    EXPECT_EQ(ConversionFactor(Quantity::Area, kMetric), 0.40469);
    EXPECT_EQ(ConversionFactor(Quantity::Discharge, kMetric), 0.02832);
    EXPECT_STREQ(LengthUnit(kMetric), "m");
    EXPECT_STREQ(IntensityUnit(kEnglish), "in/hr");
    EXPECT_STREQ(DischargeUnit(kMetric), "cms");
}

// A metric project with given inlets, given discharges and the sump discharge.
const char* const kMetricGiven =
    "VORLA.1995.V021\n"
    "Metric, given inlets\n"
    "2\n"
    " 1  2  1\n"
    " 2\n"
    " 3\n"
    " 2\n"
    " 1\n"
    "0.02 0.08 0.6 0.016 2.5 0.7\n"
    "100 30\n"
    "400 28 120\n"
    "700 31\n"
    "2\n"
    "100 0.02\n"
    "700 0.03\n"
    "12 0.9 0.6 0.9 0.15\n"
    "250 1 0.05\n"
    "550 1 0.04\n"
    "1 0.02832\n";

TEST(ConvertForRun, DividesMetricInputsOnly) {
    auto p = std::make_unique<Project>();
    std::istringstream in(kMetricGiven);
    ReadProject(in, *p);
    // The copy is taken before conversion and switched to English units for the comparison at the
    // end.
    auto english = std::make_unique<Project>(*p);
    english->UnitOption = 0;

    ConvertForRun(*p);
    EXPECT_DOUBLE_EQ(p->GutterWidth, 0.6 / 0.3048);
    EXPECT_DOUBLE_EQ(p->DesignSpread, 2.5 / 0.3048);
    EXPECT_DOUBLE_EQ(p->PIStation[3], 700 / 0.3048);
    EXPECT_DOUBLE_EQ(p->PIElevation[1], 30 / 0.3048);
    EXPECT_DOUBLE_EQ(p->CurveValue[1], 120 / 0.3048);
    EXPECT_DOUBLE_EQ(p->SuperStation[2], 700 / 0.3048);
    EXPECT_EQ(p->SuperSlope[2], 0.03);  // slopes are not converted
    EXPECT_DOUBLE_EQ(p->GrateLength[1], 0.9 / 0.3048);
    EXPECT_DOUBLE_EQ(p->CurbHeight[1], 0.15 / 0.3048);
    EXPECT_DOUBLE_EQ(p->InletStation[2], 550 / 0.3048);
    EXPECT_DOUBLE_EQ(p->InletRunoff[1], 0.05 / 0.02832);
    // Discharges divide by 0.02832, so a sump discharge of 0.02832 becomes 1.
    EXPECT_DOUBLE_EQ(p->SumpQ, 1.0);
    EXPECT_EQ(p->PavementCrossSlope, 0.02);
    EXPECT_EQ(p->ManningN, 0.016);
    EXPECT_EQ(p->DesignInterception, 0.7);
    // The sump sizes derived from row 1 are converted like the row itself.
    EXPECT_DOUBLE_EQ(p->SumpGrateLength, 0.9 / 0.3048);

    // English input stays as it is.
    auto before = std::make_unique<Project>(*english);
    ConvertForRun(*english);
    EXPECT_EQ(english->GutterWidth, before->GutterWidth);
    EXPECT_EQ(english->InletRunoff[1], before->InletRunoff[1]);
    EXPECT_EQ(english->SumpQ, before->SumpQ);
}

TEST(ConvertForRun, RainfallAndDrainageByMethod) {
    auto p = std::make_unique<Project>();
    p->UnitOption = 2;
    p->RunoffMethod = 3;
    p->IdfK1 = 1778;
    p->IdfK2 = 12;
    p->DrainCount = 1;
    p->DrainStation[1] = 300;
    p->PavementWidth[1] = 7.3;
    p->AdjacentWidth[1] = 6;
    p->InflowArea[1] = 1.5;
    p->InflowLength[1] = 60;
    p->InflowSlope[1] = 0.02;
    p->InletIntensity[1] = 150;  // not an input with this runoff method
    ConvertForRun(*p);
    // Intensity parameters divide by 25.4, so 1778 / 25.4 = 70, while K2 stays 12.
    EXPECT_DOUBLE_EQ(p->IdfK1, 70);
    EXPECT_EQ(p->IdfK2, 12);
    EXPECT_DOUBLE_EQ(p->DrainStation[1], 300 / 0.3048);
    EXPECT_DOUBLE_EQ(p->PavementWidth[1], 7.3 / 0.3048);
    EXPECT_DOUBLE_EQ(p->AdjacentWidth[1], 6 / 0.3048);
    // With runoff method 3 the inflow area is divided by 0.3048 twice, not by the Area factor
    // 0.40469.
    EXPECT_DOUBLE_EQ(p->InflowArea[1], 1.5 / 0.3048 / 0.3048);
    EXPECT_DOUBLE_EQ(p->InflowLength[1], 60 / 0.3048);
    EXPECT_EQ(p->InflowSlope[1], 0.02);
    EXPECT_EQ(p->InletIntensity[1], 150);

    auto q = std::make_unique<Project>();
    q->UnitOption = 2;
    q->RunoffMethod = 2;
    q->RainfallOption = 1;
    q->RainfallInputOption = 1;
    q->IdfK1 = 1778;  // not an input with a given intensity
    q->InletIntensity[1] = 127;
    q->InflowLength[1] = 60;  // Tc data belong to the kinematic wave only
    q->DrainCount = 1;
    ConvertForRun(*q);
    // 127 / 25.4 = 5; K1 and the inflow length stay as given because this method and rainfall
    // option do not use them.
    EXPECT_DOUBLE_EQ(q->InletIntensity[1], 5);
    EXPECT_EQ(q->IdfK1, 1778);
    EXPECT_EQ(q->InflowLength[1], 60);
}

// A metric value whose English value no double can hold stops the run, as
// every other overflow does, instead of reaching the report as "-inf".
TEST(ConvertForRun, ValueBeyondTheRangeOfADoubleOverflows) {
    const struct {
        const char* field;
        std::function<void(Project&)> set;
    } cases[] = {
        {"SuperStation", [](Project& p) { p.CrossSlopeOption = 1; p.SuperCount = 2; p.SuperStation[1] = -1e308; }},
        {"GutterWidth", [](Project& p) { p.GutterWidth = 1e308; }},
        {"PIElevation", [](Project& p) { p.PICount = 2; p.PIElevation[2] = -1e308; }},
        // square metres are divided twice: the second division overflows
        {"InflowArea", [](Project& p) { p.RunoffMethod = 3; p.DrainCount = 1; p.InflowArea[1] = 1e308 * 0.4; }},
        {"CurbHeight", [](Project& p) { p.TypeCount = 1; p.CurbHeight[1] = 1e308; }},
        {"InletRunoff", [](Project& p) { p.LocationMethod = 2; p.RunoffMethod = 1; p.InletCount = 1; p.InletRunoff[1] = 1e307; }},
        {"SumpQ", [](Project& p) { p.RunoffMethod = 1; p.SumpQ = -1e307; }},
    };
    // Each case starts from a metric project with runoff method 1 and applies one change. For
    // InflowArea, 4e307 / 0.3048 is about 1.3e308 and still fits, and a second division passes the
    // largest double, about 1.8e308.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        auto p = std::make_unique<Project>();
        p->UnitOption = 2;
        p->RunoffMethod = 1;
        c.set(*p);
        auto english = std::make_unique<Project>(*p);
        english->UnitOption = 0;
        // The metric project must fail, while the same values taken as English input convert
        // without error.
        test::ExpectError([&] { ConvertForRun(*p); }, "Floating point overflow");
        ConvertForRun(*english);  // English input is taken as it is
    }
}

// English input printed in metric units: only an intensity grows on the way.
TEST(ConvertForRun, IntensityTheMetricReportCannotShowOverflows) {
    auto p = std::make_unique<Project>();
    p->UnitOption = 1;
    p->RunoffMethod = 3;
    // K1 times 25.4 exceeds a double, while the gutter width shrinks by 0.3048 and fits.
    p->IdfK1 = 1e308;
    p->GutterWidth = 1e308;  // shown in metres: smaller
    test::ExpectError([&] { ConvertForRun(*p); }, "Floating point overflow");
    p->UnitOption = 0;
    // With English output nothing is scaled, so the same values pass.
    EXPECT_NO_THROW(ConvertForRun(*p));
    p->UnitOption = 1;
    p->RunoffMethod = 1;  // K1 is not an input of this method
    EXPECT_NO_THROW(ConvertForRun(*p));
}

}  // namespace
}  // namespace vorla
