// Whole runs of 423 random projects (pavement and flat decks, every profile
// case and method, discharges, intensities or Tc entered per inlet, one-by-one
// runs with recorded answers): exit status, report and standard error must
// equal the independently computed ones byte for byte.
#include <gtest/gtest.h>

#include "../TestSupport.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct RandomCase {
    std::string name;
    std::vector<std::string> args;
    int status = 0;
};

std::vector<RandomCase> ReadRandomCases(const fs::path& dir) {
    std::ifstream in(dir / "cases.tsv");
    std::vector<RandomCase> cases;
    std::string line;
    std::getline(in, line);  // heading
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        RandomCase c;
        std::string args, status;
        std::getline(fields, c.name, '\t');
        std::getline(fields, args, '\t');
        std::getline(fields, status, '\t');
        std::istringstream words(args);
        for (std::string w; words >> w;) c.args.push_back(w);
        c.status = std::stoi(status);
        cases.push_back(c);
    }
    return cases;
}

TEST(RandomRuns, EveryReportAndMessageToTheByte) {
    const fs::path dir = fs::path(VORLA_TEST_DATA) / "random";
    const std::vector<RandomCase> cases = ReadRandomCases(dir);
    ASSERT_EQ(cases.size(), 423u);
    int failed = 0;
    for (const RandomCase& c : cases) {
        std::vector<std::string> args{"run", c.name + ".dat"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"--time-stamp", "2000-01-01 00:00:00"});
        const vorla::test::CliResult r = vorla::test::RunCli(args, dir.string());
        const bool same = r.status == c.status &&
                          r.out == vorla::test::Slurp(dir / (c.name + ".report.txt")) &&
                          r.err == vorla::test::Slurp(dir / (c.name + ".stderr.txt"));
        if (!same) {
            ++failed;
            ADD_FAILURE() << c.name << ": exit " << r.status << " (expected " << c.status << ")\n" << r.err;
        }
    }
    EXPECT_EQ(failed, 0);
}

}  // namespace
