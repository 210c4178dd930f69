// vorla-cli profile: the profile grade calculator on project files.
#include <gtest/gtest.h>

#include "../TestSupport.h"
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

using vorla::test::CliResult;
using vorla::test::Slurp;

// Runs vorla-cli profile on a project file with the given (already quoted)
// station arguments; a bare file name is a fixture of tests/data/profile.
CliResult RunProfile(const std::string& file, const std::string& stations) {
    const std::string path =
        file.find('/') == std::string::npos ? std::string(VORLA_TEST_DATA) + "/profile/" + file : file;
    const std::string base = testing::TempDir() + "vorla_profile_cli_" + std::to_string(::getpid());
    const std::string command = std::string("'") + VORLA_CLI + "' profile '" + path + "' " + stations +
                                " >'" + base + ".out' 2>'" + base + ".err'";
    CliResult r;
    const int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = Slurp(base + ".out");
    r.err = Slurp(base + ".err");
    return r;
}

constexpr const char* kHeader = "Station\tElevation\tSlope\tCross Slope\n";

TEST(ProfileCli, GradeAtStations) {
    struct Case {
        const char* file;
        const char* stations;
        const char* lines;
    } cases[] = {
        // PI points with curve lengths: tangent before the first point, a PVC,
        // a crest vertex, the 0.3 % point of the sag.
        {"P08_twocrest_m1_slot9.dat", "900 1500 1860 2593.0555555555557",
         "900\t98\t0.02\t0.02\n1500\t110\t0.02\t0.02\n1860\t113.6\t0\t0.02\n"
         "2593.0555555555557\t106.692\t0.002917\t0.02\n"},
        // metric input: stations and elevations in metres
        {"P15_sag_m1_metric_uo2.dat", "675 746.359",
         "675\t29.417\t0.010889\t0.02\n746.359\t29.028\t0\t0.02\n"},
        // fitted curve, tangent points, and beyond the last point
        {"P17_sag_pm3_fitted_m1.dat", "1000 2000 3500",
         "1000\t118\t0.02\t0.02\n2000\t100.6\t0.003\t0.02\n3500\t119.5\t0.015\t0.02\n"},
        // the station is echoed as typed, also in the report's station form
        {"P17_sag_pm3_fitted_m1.dat", "' 1300 ' 13+00 1+300 12+50.25 -0+50",
         " 1300 \t112\t0.02\t0.02\n13+00\t112\t0.02\t0.02\n1+300\t112\t0.02\t0.02\n"
         "12+50.25\t112.995\t0.02\t0.02\n-0+50\t139\t0.02\t0.02\n"},
    };
    for (const auto& c : cases) {
        const CliResult r = RunProfile(c.file, c.stations);
        EXPECT_EQ(r.status, 0) << c.file << " " << r.err;
        EXPECT_EQ(r.out, std::string(kHeader) + c.lines) << c.file;
        EXPECT_EQ(r.err, "");
    }
}

TEST(ProfileCli, FailuresPrintOnlyTheMessage) {
    struct Case {
        const char* file;
        const char* stations;
        int status;
        const char* err;
    } cases[] = {
        {"E20_one_pi_point.dat", "1000", 1, "Input at least 2 PI points\n"},
        {"missing.dat", "1000", 1, "Error reading input file\n"},
    };
    for (const auto& c : cases) {
        const CliResult r = RunProfile(c.file, c.stations);
        EXPECT_EQ(r.status, c.status) << c.file;
        EXPECT_EQ(r.out, "") << c.file;
        EXPECT_EQ(r.err, c.err) << c.file;
    }
    const CliResult usage = RunProfile("P08_twocrest_m1_slot9.dat", "");
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.out, "");
}

TEST(ProfileCli, AnythingButANumberOrAStationIsAUsageErrorNamingIt) {
    // Not a station: one or four digits after the plus sign, an exponent,
    // infinity or a second sign in the station form, an empty argument.
    for (const char* station : {"14+0", "1+4000", "14+00e1", "14+inf", "1+-00", "+1+00", "1+00+00", "",
                                "nan", "12x", " "}) {
        const CliResult r = RunProfile("P08_twocrest_m1_slot9.dat", std::string("1000 '") + station + "'");
        EXPECT_EQ(r.status, 2) << station;
        EXPECT_EQ(r.out, "") << station;
        EXPECT_NE(r.err.find(std::string("\"") + station + "\""), std::string::npos) << r.err;
    }
}

TEST(ProfileCli, EveryBundledExample) {
    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(VORLA_SOURCE_DIR) + "/examples")) {
        if (entry.path().extension() != ".dat") continue;
        ++examples;
        const CliResult r = RunProfile(entry.path().string(), "0 1000 2500 -10");
        EXPECT_EQ(r.status, 0) << entry.path() << " " << r.err;
        EXPECT_EQ(r.out.rfind(kHeader, 0), 0u) << entry.path();
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 5) << entry.path();
    }
    EXPECT_GT(examples, 0);
}

}  // namespace
