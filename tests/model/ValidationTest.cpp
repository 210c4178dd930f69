/*
 * Drives ValidateProject with one valid project and single changes to it. Each row copies the
 * project from ValidProject, applies its change and compares Message's result with the expected
 * text or OK. The tables pin the bounds that pass and the wording of each failure. Rows that break
 * two rules at once record which check reports first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "model/Error.h"
#include "model/Project.h"
#include "model/Validation.h"

namespace vorla {
namespace {

// A project that passes every check: given inlets, kinematic wave runoff,
// a crest-sag profile, a grate and a combination inlet.
std::unique_ptr<Project> ValidProject() {
    auto p = std::make_unique<Project>();
    Project& q = *p;
    // Location method 2 supplies the inlet list below, and runoff method 3 uses the IDF values and
    // the per-division drainage data.
    q.LocationMethod = 2;
    q.RunoffMethod = 3;
    q.ProfileMethod = 1;
    q.IdfK1 = 96.6;
    q.IdfK2 = 12.5;
    q.IdfK3 = 0.788;
    q.PavementCrossSlope = 0.02;
    q.GutterCrossSlope = 0.0833;
    q.GutterWidth = 2;
    q.ManningN = 0.016;
    q.DesignSpread = 8;
    q.DesignInterception = 0.75;
    // Three PI points give one curve, whose K value 150 is CurveValue[1].
    q.PICount = 3;
    q.PIStation[1] = 1000;
    q.PIStation[2] = 2000;
    q.PIStation[3] = 3000;
    q.PIElevation[1] = 100;
    q.PIElevation[2] = 90;
    q.PIElevation[3] = 100;
    q.CurveValue[1] = 150;
    q.DrainCount = 2;
    for (int j = 1; j <= 2; ++j) {
        // Divisions start at 2000 and 3000; only division 2 has a point inflow, so the zero inflow
        // data of division 1 are allowed.
        q.DrainStation[j] = 1000.0 + 1000 * j;
        q.PavementWidth[j] = 24;
        q.PavementC[j] = 0.9;
        q.AdjacentWidth[j] = 10;
        q.AdjacentC[j] = 0.4;
        q.InflowArea[j] = j == 2 ? 5 : 0;
        q.InflowC[j] = 0.5;
        q.AdjacentSlope[j] = 0.05;
        q.AdjacentN[j] = 0.24;
        q.InflowLength[j] = j == 2 ? 200 : 0;
        q.InflowSlope[j] = j == 2 ? 0.01 : 0;
        q.InflowN[j] = j == 2 ? 0.02 : 0;
    }
    q.TypeCount = 2;
    // Type 1 has a grate only, and type 2 adds a curb opening, whose length is held to 1.1 times
    // the grate's.
    q.TypeID[1] = 5;
    q.GrateLength[1] = 2;
    q.GrateWidth[1] = 2;
    q.TypeID[2] = 12;
    q.GrateLength[2] = 2;
    q.GrateWidth[2] = 2;
    q.CurbLength[2] = 2.2;  // exactly 1.1 times the grate: accepted
    q.CurbHeight[2] = 0.5;
    q.InletCount = 2;
    // Inlet stations must strictly increase, and each type number must lie between 1 and
    // TypeCount.
    q.InletStation[1] = 1500;
    q.InletStation[2] = 2500;
    q.InletType[1] = 1;
    q.InletType[2] = 2;
    q.SumpType = 2;
    // Derivation copies type 2 into the sump fields and sets one curve for the three PI points, as
    // a read would.
    DeriveInputs(q);
    return p;
}

// Returns the validation message, or OK when no Error is thrown.
std::string Message(const Project& p) {
    try {
        ValidateProject(p);
    } catch (const Error& e) {
        return e.what();
    }
    return "OK";
}

// One table row: a label for the failure output, the change applied to a fresh valid project, and
// the expected message.
struct Case {
    const char* name;
    std::function<void(Project&)> change;
    const char* message;
};

TEST(ValidateProject, AcceptsTheBoundaryValues) {
    // Every row here must give OK, because each value sits exactly on the accepted side of its
    // bound, such as cross slope 0.001, spread 1.0 and ratio 1.0.
    const Case cases[] = {
        {"valid", [](Project&) {}, "OK"},
        {"cross slope 0.001", [](Project& p) { p.PavementCrossSlope = 0.001; }, "OK"},
        {"gutter as flat as the pavement", [](Project& p) { p.GutterCrossSlope = 0.02; }, "OK"},
        {"no depressed gutter", [](Project& p) { p.GutterWidth = 0; }, "OK"},
        {"spread 1.0", [](Project& p) { p.DesignSpread = 1.0; }, "OK"},
        {"interception ratio 1.0", [](Project& p) { p.DesignInterception = 1.0; }, "OK"},
        {"spread criterion only", [](Project& p) { p.DesignInterception = 0; }, "OK"},
        {"negative interception ratio", [](Project& p) { p.DesignInterception = -0.5; }, "OK"},
        {"equal PI stations", [](Project& p) { p.PIStation[2] = p.PIStation[1]; }, "OK"},
        {"a division without inflow needs no inflow data",
         [](Project& p) { p.InflowArea[2] = 0; p.InflowN[2] = 0; }, "OK"},
        {"zero runoff", [](Project& p) {
             // A zero discharge at an inlet passes; only negative runoff is refused, as the next
             // test shows.
             p.RunoffMethod = 1;
             p.InletRunoff[1] = 0;
         }, "OK"},
        {"slotted drain without size", [](Project& p) {
             // Type ID 9 needs no grate length to pass.
             p.TypeID[1] = 9;
             p.GrateLength[1] = 0;
         }, "OK"},
        {"no inlets given", [](Project& p) { p.InletCount = 0; }, "OK"},
        {"clogging at its limits", [](Project& p) {
             // 0.9 is accepted as the top of each clogging fraction, 0 as the bottom, and 1 as a
             // switch value.
             p.ClogGrateOnGrade = 0.9;
             p.ClogCurbOnGrade = 0;
             p.ClogGrateSag = 0.9;
             p.ClogCurbSag = 0.9;
             p.ClogComboGrateBlocked = 1;
         }, "OK"},
    };
    // Equal PI stations and a negative interception ratio both pass, unlike equal division or
    // inlet stations.
    for (const auto& c : cases) {
        auto p = ValidProject();
        c.change(*p);
        EXPECT_EQ(Message(*p), c.message) << c.name;
    }
}

TEST(ValidateProject, ReportsTheFirstFailure) {
    // Stations out of order are reported under the earlier number: PI 3 below PI 2 names point 2,
    // and equal inlet stations name inlet 1.
    const Case cases[] = {
        // runoff inputs
        {"runoff method 1 with placed inlets", [](Project& p) {
             // The zero pavement cross slope would also fail, but the runoff rule reports first.
             p.RunoffMethod = 1;
             p.LocationMethod = 3;
             p.PavementCrossSlope = 0;
         }, "Input Q at each inlet needs all inlet locations input initially"},
        {"varying rainfall with placed inlets", [](Project& p) {
             // Location methods 3 and 1 both lack the inlet stations that per-inlet runoff data
             // need.
             p.RunoffMethod = 2;
             p.RainfallOption = 1;
             p.RainfallInputOption = 2;
             p.LocationMethod = 1;
         }, "Rainfall intensity or Tc varying for each inlet needs all inlet locations input initially"},
        {"negative runoff", [](Project& p) {
             // The message gives the inlet number and the value as entered.
             p.RunoffMethod = 1;
             p.InletRunoff[2] = -0.5;
         }, "Input runoff at inlet 2 is -0.5"},
        {"constant intensity", [](Project& p) {
             p.RunoffMethod = 2;
             p.RainfallOption = 1;
             p.RainfallInputOption = 1;
             // Values in messages are rounded to four decimals: 0.00005 shows as 0.0001 yet still
             // fails, and likewise 1.00001 shows as 1, 0.90001 as 0.9 and -0.00001 as -0.
             p.InletIntensity[1] = 0.00005;
         }, "Input rainfall intensity is 0.0001"},
        {"intensity per inlet", [](Project& p) {
             p.RunoffMethod = 2;
             p.RainfallOption = 1;
             // Intensities are checked inlet by inlet, so inlet 1 at 4 passes and inlet 2 at 0
             // reports.
             p.RainfallInputOption = 2;
             p.InletIntensity[1] = 4;
             p.InletIntensity[2] = 0;
         }, "Input rainfall intensity at inlet 2 is 0"},
        {"constant Tc", [](Project& p) {
             p.RunoffMethod = 2;
             p.RainfallOption = 2;
             p.RainfallInputOption = 1;
             // A Tc of zero or below fails both as a single value and per inlet.
             p.InletTc[1] = -2.5;
         }, "Input time of concentration is -2.5"},
        {"Tc per inlet", [](Project& p) {
             p.RunoffMethod = 2;
             p.RainfallOption = 2;
             p.RainfallInputOption = 2;
             p.InletTc[1] = 0;
         }, "Input time of concentration at inlet 1 is 0"},
        {"K1 zero", [](Project& p) { p.IdfK1 = 1e-11; }, "I-D-F Parameters K1 can not be zero"},
        {"K1 zero with Tc given", [](Project& p) {
             // K1 is still required when a constant Tc is given, and 1e-11 already counts as zero.
             p.RunoffMethod = 2;
             p.RainfallOption = 2;
             p.RainfallInputOption = 1;
             p.InletTc[1] = 10;
             p.IdfK1 = 0;
         }, "I-D-F Parameters K1 can not be zero"},
        // cross section
        {"flat pavement", [](Project& p) { p.PavementCrossSlope = 0.00099; }, "Input pavement cross slope of 0.001 is too small!"},
        {"gutter flatter than pavement", [](Project& p) { p.GutterCrossSlope = 0.015; },
         "Input gutter cross slope of 0.015 is smaller than pavement slope"},
        {"negative gutter width before small n", [](Project& p) {
             // A negative gutter width reports before the too small Manning's n set with it.
             p.GutterWidth = -1.5;
             p.ManningN = 0.001;
         }, "Input negative gutter width  -1.5"},
        {"small n", [](Project& p) { p.ManningN = 0.009; }, "Input Manning's n of 0.009 is too small!"},
        {"small spread", [](Project& p) { p.DesignSpread = 0.99; }, "Input Design Spread of 0.99 is too small!"},
        {"small spread before a large ratio", [](Project& p) {
             // Spread is checked before the interception ratio.
             p.DesignSpread = 0.99;
             p.DesignInterception = 2;
         }, "Input Design Spread of 0.99 is too small!"},
        {"ratio above 1", [](Project& p) { p.DesignInterception = 1.05; },
         "Input Design Interception Ratio of 1.05 is larger than 1.0"},
        {"ratio above 1 before the profile", [](Project& p) {
             // 1.00001 already exceeds 1.0 and reports ahead of the single PI point.
             p.DesignInterception = 1.00001;
             p.PICount = 1;
         }, "Input Design Interception Ratio of 1 is larger than 1.0"},
        // clogging: after the interception ratio, in the order of the inputs
        {"ratio above 1 before clogging", [](Project& p) {
             // A clogging fraction of 2 goes unreported while the interception ratio fails.
             p.DesignInterception = 1.05;
             p.ClogGrateOnGrade = 2;
         }, "Input Design Interception Ratio of 1.05 is larger than 1.0"},
        {"grates on grade", [](Project& p) { p.ClogGrateOnGrade = 0.95; },
         "Input clogging for grates on grade of 0.95 is out of range 0 to 0.9"},
        {"curb openings on grade", [](Project& p) { p.ClogCurbOnGrade = -0.1; },
         "Input clogging for curb openings on grade of -0.1 is out of range 0 to 0.9"},
        {"sump grate", [](Project& p) { p.ClogGrateSag = 1.5; },
         "Input clogging for the sump grate of 1.5 is out of range 0 to 0.9"},
        {"sump curb opening", [](Project& p) { p.ClogCurbSag = 1.5; },
         "Input clogging for the sump curb opening of 1.5 is out of range 0 to 0.9"},
        {"switch 2", [](Project& p) { p.ClogComboGrateBlocked = 2; }, "Input clogging switch of 2 is not 0 or 1"},
        {"switch -1", [](Project& p) { p.ClogComboGrateBlocked = -1; }, "Input clogging switch of -1 is not 0 or 1"},
        {"the first fraction reports", [](Project& p) {
             // The on-grade curb fraction reports ahead of the sump curb fraction and the switch
             // set with it.
             p.ClogCurbSag = 5;
             p.ClogCurbOnGrade = 0.90001;
             p.ClogComboGrateBlocked = 3;
         }, "Input clogging for curb openings on grade of 0.9 is out of range 0 to 0.9"},
        {"fractions before the switch", [](Project& p) {
             // A sump curb fraction of -0.00001 reports before switch 3.
             p.ClogComboGrateBlocked = 3;
             p.ClogCurbSag = -0.00001;
         }, "Input clogging for the sump curb opening of -0 is out of range 0 to 0.9"},
        {"clogging before the profile", [](Project& p) {
             // Clogging is checked before the PI count.
             p.ClogGrateSag = 0.91;
             p.PICount = 1;
         }, "Input clogging for the sump grate of 0.91 is out of range 0 to 0.9"},
        // profile
        {"one PI point", [](Project& p) {
             p.PICount = 1;
             // Re-deriving sets CurveCount to 0 for the single point, as a read would leave it.
             DeriveInputs(p);
         }, "Input at least 2 PI points"},
        {"PI order", [](Project& p) { p.PIStation[3] = 1999.99; }, "PI point 2 station not in increasing order"},
        {"small K", [](Project& p) { p.CurveValue[1] = 0.000001; }, "Curve No. 1 K value of 0 is too small!"},
        // drainage areas
        {"equal division stations", [](Project& p) { p.DrainStation[2] = p.DrainStation[1]; },
         "Drainage area division 1 station not in increasing order"},
        {"C above 1", [](Project& p) { p.InflowC[2] = 1.01; }, "Drainage area 2 C value larger than 1.0"},
        {"negative width", [](Project& p) { p.AdjacentWidth[1] = -1; }, "Drainage area 1 width or area less than 0"},
        {"flat adjacent area", [](Project& p) { p.AdjacentSlope[2] = 0; }, "Drainage area 2 slope less than or equal 0.0"},
        {"flat inflow path", [](Project& p) { p.InflowSlope[2] = 0; },
         "Point inflow at station 3000 slope less than or equal 0.0"},
        {"no inflow length", [](Project& p) { p.InflowLength[2] = -1; },
         "Point inflow at station 3000 flow length less than or equal 0.0"},
        {"smooth inflow path", [](Project& p) { p.InflowN[2] = 0.005; },
         "Point inflow at station 3000 Manning's n less than 0.01"},
        {"smooth adjacent area", [](Project& p) { p.AdjacentN[1] = 0; }, "Drainage area 1 Manning's n less than 0.01"},
        // inlet types
        {"ID 10", [](Project& p) { p.TypeID[2] = 10; }, "Inlet Type No. 2 use illegal ID"},
        {"ID 18", [](Project& p) { p.TypeID[1] = 18; }, "Inlet Type No. 1 use illegal ID"},
        {"ID 0", [](Project& p) { p.TypeID[1] = 0; }, "Inlet Type No. 1 use illegal ID"},
        {"small grate", [](Project& p) { p.GrateWidth[1] = 0.005; }, "Inlet Type No.1 grate size less than 0.01"},
        {"small curb opening", [](Project& p) { p.CurbHeight[2] = 0; }, "Inlet Type No.2 curb openning size less than 0.01"},
        {"curb opening inlet", [](Project& p) {
             // Changing type 1 to ID 8 brings its curb length under the 0.01 size check.
             p.TypeID[1] = 8;
             p.CurbLength[1] = 0;
         }, "Inlet Type No.1 curb openning size less than 0.01"},
        // inlets
        {"type 0", [](Project& p) { p.InletType[2] = 0; }, "Inlet No.2 type number not between 1 and 2"},
        {"type past the catalogue", [](Project& p) { p.InletType[1] = 3; }, "Inlet No.1 type number not between 1 and 2"},
        {"placed inlets check entry 1 only", [](Project& p) {
             // Under location method 1 only the first inlet type is checked, against the range 1
             // to TypeCount.
             p.LocationMethod = 1;
             p.InletType[1] = 0;
         }, "Inlet No.1 type number not between 1 and 2"},
        {"equal inlet stations", [](Project& p) { p.InletStation[2] = 1500; }, "Inlet No.1 station not in increasing order"},
        {"curb opening too long", [](Project& p) { p.CurbLength[2] = 2.21; },
         "Inlet No.2 curb opening much longer than grate opening, please use a curb inlet at upstream of the "
         "grate to model this case"},
        {"sump type 0", [](Project& p) { p.SumpType = 0; }, "Sump inlet type number not between 1 and 2"},
        {"sump type past the catalogue", [](Project& p) { p.SumpType = 200; }, "Sump inlet type number not between 1 and 2"},
        // counts past the lists
        {"too many inlets", [](Project& p) { p.InletCount = 101; }, "No. of on grade inlet 101 exceeds the list capacity of 100"},
        {"too many cross slope points", [](Project& p) { p.SuperCount = 17; },
         "No. of varied cross slope point 17 exceeds the list capacity of 16"},
    };
    // A fresh valid project per row keeps each change from reaching the next row.
    for (const auto& c : cases) {
        auto p = ValidProject();
        c.change(*p);
        EXPECT_EQ(Message(*p), c.message) << c.name;
    }
}

}  // namespace
}  // namespace vorla
