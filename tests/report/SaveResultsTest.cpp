// Results saved as input: the reference files, the order and type numbers of
// the saved inlets, the constant rainfall inputs, and the refusal of a
// project whose inlets were given.
#include <cstdio>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "ReportFixtures.h"
#include "model/Error.h"
#include "model/ProjectFile.h"
#include "report/SaveResults.h"

namespace vorla {
namespace {

// The parameter is a reference case name; it names both the loaded project and the expected
// `.saved.expected` text.
class ReferenceSave : public ::testing::TestWithParam<const char*> {};

TEST_P(ReferenceSave, WritesTheExpectedFile) {
    const std::string name = GetParam();
    Project p = test::LoadReferenceCase(name);
    std::ostringstream out;
    WriteResultsAsInput(out, p);
    // The saved text must match the expected file exactly, byte for byte.
    EXPECT_EQ(out.str(), test::ReadText(test::ReportData(name + ".saved.expected")));
}

TEST_P(ReferenceSave, FileReadsBackAsTheSameProjectWithTheDesignedStations) {
    const std::string name = GetParam();
    Project p = test::LoadReferenceCase(name);
    const Project design = p;
    // The process id and the case name go into the temporary file name, so concurrent runs and the
    // two cases never write the same file.
    const std::string path = (std::filesystem::temp_directory_path() / ("vorla_save_" + std::to_string(::getpid()) + "_" + name + ".dat")).string();
    SaveResultsAsInput(p, path);

    Project back;
    ReadProjectFile(path, back);
    // The file is removed before any ASSERT, because a failing ASSERT returns from the test early
    // and would otherwise leave the file behind.
    std::remove(path.c_str());
    // A saved design reads back with location method 2 whatever method designed it.
    EXPECT_EQ(back.LocationMethod, 2);
    EXPECT_EQ(back.UnitOption, design.UnitOption);
    // The read project is converted for a run before its values are compared with the design.
    ConvertForRun(back);
    ASSERT_EQ(back.InletCount, design.InletCount);
    // Stored stations need not be in order (the right side may be stored from the far crest toward
    // the sag), but the saved ones are sorted, so they are compared with a sorted copy. Entry 0 is
    // skipped because the lists start at index 1.
    std::vector<double> stations(design.InletStation.begin() + 1,
                                 design.InletStation.begin() + 1 + design.InletCount);
    std::sort(stations.begin(), stations.end());
    // Stations are written with 2 decimals in the file's own units.
    const double tolerance = 0.005 / (design.UnitOption == 2 ? kLengthFactor : 1.0) + 1e-9;
    for (int i = 1; i <= back.InletCount; ++i) {
        EXPECT_NEAR(back.InletStation[i], stations[static_cast<std::size_t>(i - 1)], tolerance) << i;
    }
    EXPECT_NEAR(back.GutterWidth, design.GutterWidth, 1e-4 / kLengthFactor);
    EXPECT_NEAR(back.DesignSpread, design.DesignSpread, 1e-4 / kLengthFactor);
    EXPECT_NEAR(back.PIStation[2], design.PIStation[2], 0.005 / kLengthFactor);
    EXPECT_NEAR(back.InletIntensity[1], design.InletIntensity[1], 1e-4);
    EXPECT_EQ(back.SumpType, design.SumpType);
    EXPECT_EQ(back.SumpTypeID, design.SumpTypeID);
}

INSTANTIATE_TEST_SUITE_P(Reference, ReferenceSave,
                         ::testing::Values("P15_sag_m1_metric_uo2", "P25_sag_m3_answers"),
                         [](const auto& tp) { return std::string(tp.param).substr(0, 3); });

// A computer-selected sag run with four inlets: two on the left, then two on
// the right stored from the far crest toward the sag.
Project DesignedSag() {
    // Stations {100, 200, 500, 400} put the right side out of order. `InletFlow = k` records each
    // inlet's original place, so after sorting, the entries at 400 and 500 carry 4 and 3.
    Project p;
    p.LocationMethod = 1;
    p.RunoffMethod = 2;
    p.RainfallOption = 1;
    p.RainfallInputOption = 2;
    p.ProfileCase = 3;
    p.TypeCount = 3;
    p.SumpType = 3;
    p.InletCount = 4;
    const double stations[] = {100, 200, 500, 400};
    for (int k = 1; k <= 4; ++k) {
        p.InletStation[k] = stations[k - 1];
        p.InletType[k] = 2;
        p.InletFlow[k] = k;  // marks the placement order
        p.InletIntensity[k] = 10.0 * k;
        p.InletEff[k] = 0.1 * k;
    }
    return p;
}

// Method 1 is saved as method 2 with its type count and sump type unchanged. Every saved inlet
// gets type 2, including inlet 3, whose row was set to 1. Sorting gives stations 100, 200, 400,
// 500, whose original places are {1, 2, 4, 3}.
TEST(SaveResults, ComputerSelectionSortsStationsAndKeepsTheOneType) {
    Project p = DesignedSag();
    p.InletType[3] = 1;  // rows of later inlets are no input of this method
    MakeResultsInput(p);
    EXPECT_EQ(p.LocationMethod, 2);
    EXPECT_EQ(p.TypeCount, 3);
    EXPECT_EQ(p.SumpType, 3);
    const double stations[] = {100, 200, 400, 500};
    const double placed[] = {1, 2, 4, 3};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(p.InletStation[i], stations[i - 1]);
        EXPECT_EQ(p.InletType[i], 2);
        // Per-inlet inputs and results travel with their stations.
        EXPECT_EQ(p.InletFlow[i], placed[i - 1]);
        EXPECT_EQ(p.InletIntensity[i], 10.0 * placed[i - 1]);
        EXPECT_DOUBLE_EQ(p.InletEff[i], 0.1 * placed[i - 1]);
    }
}

// Method 3 gives each inlet its own type row, and the saved types follow their inlets through the
// sort. Example: stations {100, 500, 300} with types 1, 2, 3 sort to 100, 300, 500, giving types
// 1, 3, 2. With profile cases 3 and 0 the type count becomes the number of inlets + 1; with cases
// 4, 2 and 1 it becomes the number of inlets; with no inlets it is 1.
TEST(SaveResults, OneByOneTypesFollowTheirInletsAndTheCatalogueCountsTheSump) {
    struct Case {
        int profileCase;
        std::vector<double> stations;  // stored; inlet k has type row k
        std::vector<int> types;        // saved order
        int typeCount;
    };
    const Case cases[] = {
        {3, {100, 500, 300}, {1, 3, 2}, 4},
        {0, {100, 500, 300}, {1, 3, 2}, 4},
        {4, {200, 100, 400}, {2, 1, 3}, 3},
        {2, {500, 400}, {2, 1}, 2},
        // Equal stations keep the order in which the inlets were placed.
        {1, {300, 100, 300}, {2, 1, 3}, 3},
        {3, {}, {}, 1},
    };
    for (const Case& c : cases) {
        Project p;
        p.LocationMethod = 3;
        p.ProfileCase = static_cast<std::uint8_t>(c.profileCase);
        p.TypeCount = 2;
        p.InletCount = static_cast<int>(c.stations.size());
        for (int k = 1; k <= p.InletCount; ++k) {
            p.InletStation[k] = c.stations[static_cast<std::size_t>(k - 1)];
            p.InletType[k] = static_cast<std::uint8_t>(k);
        }
        // The sump's type row is placed right after the inlets' rows, and the check below expects
        // it to stay there.
        p.SumpType = static_cast<std::uint8_t>(p.InletCount + 1);
        MakeResultsInput(p);
        EXPECT_EQ(p.TypeCount, c.typeCount) << "case " << c.profileCase;
        EXPECT_EQ(p.SumpType, c.stations.size() + 1) << "case " << c.profileCase;
        for (int i = 1; i <= p.InletCount; ++i) {
            EXPECT_EQ(p.InletType[i], c.types[static_cast<std::size_t>(i - 1)]) << "case " << c.profileCase;
            if (i > 1) {
                // Each saved station must be no smaller than the one before it.
                EXPECT_LE(p.InletStation[i - 1], p.InletStation[i]);
            }
        }
    }
}

// A value that is constant for the run stays in entry 1 instead of travelling with inlet 1.
// Example {1, 1}: the intensity 5.5 stays in entry 1. The time of concentration 12 moves with
// inlet 1 to entry 4, leaving entry 1 with the 0 of the inlet now sorted first.
TEST(SaveResults, ConstantRainfallInputStaysInEntryOne) {
    struct Case {
        int rainfallOption, inputOption;
        bool intensityMoves, tcMoves;
    };
    const Case cases[] = {
        {1, 1, false, true},  // constant intensity
        {2, 1, true, false},  // constant time of concentration
        {1, 2, true, true},   // intensity per inlet
        {2, 2, true, true},   // time of concentration per inlet
    };
    for (const Case& c : cases) {
        Project p = DesignedSag();
        p.RainfallOption = static_cast<std::uint8_t>(c.rainfallOption);
        p.RainfallInputOption = static_cast<std::uint8_t>(c.inputOption);
        p.InletStation[1] = 600;  // the first inlet moves to the end
        for (int k = 1; k <= 4; ++k) {
            p.InletIntensity[k] = k == 1 ? 5.5 : 0;
            p.InletTc[k] = k == 1 ? 12 : 0;
        }
        MakeResultsInput(p);
        EXPECT_EQ(p.InletIntensity[1], c.intensityMoves ? 0 : 5.5) << c.rainfallOption << c.inputOption;
        EXPECT_EQ(p.InletTc[1], c.tcMoves ? 0 : 12) << c.rainfallOption << c.inputOption;
        // Station 600 in the last entry confirms that the sort actually moved inlet 1 to the end.
        EXPECT_EQ(p.InletStation[4], 600);
    }
}

// For methods 0, 2 and 4 the project must be refused with this message and left as it was: the
// method is kept and station 3 is still the unsorted 500. Writing must also throw, with no text
// written.
TEST(SaveResults, GivenInletsAreNoDesignAndNothingChanges) {
    for (int method : {0, 2, 4}) {
        Project p = DesignedSag();
        p.LocationMethod = static_cast<std::uint8_t>(method);
        try {
            MakeResultsInput(p);
            ADD_FAILURE() << "method " << method << " accepted";
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), "This file is not for design or there is no active design file");
        }
        EXPECT_EQ(p.LocationMethod, method);
        EXPECT_EQ(p.InletStation[3], 500);
        std::ostringstream out;
        EXPECT_THROW(WriteResultsAsInput(out, p), Error);
        EXPECT_TRUE(out.str().empty());
    }
}

// 101 inlets are refused. With method 3, 100 inlets are also refused, because the sump needs a
// 101st catalogue row. The method staying 3 shows that the refusal comes before any change.
TEST(SaveResults, CountsBeyondTheListsAreRefused) {
    Project p = DesignedSag();
    p.InletCount = 101;
    EXPECT_THROW(MakeResultsInput(p), Error);
    p = DesignedSag();
    p.LocationMethod = 3;
    p.InletCount = 100;  // and a sump: 101 catalogue rows
    EXPECT_THROW(MakeResultsInput(p), Error);
    EXPECT_EQ(p.LocationMethod, 3);
}

}  // namespace
}  // namespace vorla
