// vorla-cli check and rewrite, end to end on the reference projects.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vorla {
namespace {

namespace fs = std::filesystem;

// Every test in this file works under the model folder of the test data root, which the build
// passes in as VORLA_TEST_DATA.
const fs::path kData = fs::path(VORLA_TEST_DATA) / "model";

// The file is read in binary mode so CR LF endings are compared byte for byte. A file that cannot
// be opened gives an empty string rather than an error.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// `status` is the exit code of the shell command, or -1 when it did not exit normally.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

fs::path Scratch() {
    // The folder name carries the process id, so separate test processes never share output files.
    // Creating an existing folder is not an error, so every call in one process returns the same
    // folder.
    const fs::path folder = fs::temp_directory_path() / ("vorla_cli_model_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
}

// Runs vorla-cli in `folder` with the arguments (already quoted).
Outcome RunCli(const fs::path& folder, const std::string& arguments) {
    // Each run overwrites the same stdout.txt and stderr.txt in the scratch folder. `arguments`
    // goes into the shell command verbatim, while the folder and the two capture paths are wrapped
    // in single quotes.
    const fs::path scratch = Scratch();
    const fs::path out = scratch / "stdout.txt";
    const fs::path err = scratch / "stderr.txt";
    const std::string command = "cd '" + folder.string() + "' && '" VORLA_CLI "' " + arguments + " >'" +
                                out.string() + "' 2>'" + err.string() + "'";
    // `std::system` returns a wait status, and WIFEXITED/WEXITSTATUS turn it into the program's
    // exit code.
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(out), Slurp(err)};
}

TEST(CliCheck, ReferenceProjectsGiveOkOrTheirMessage) {
    const fs::path folder = kData / "reference";
    int projects = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".dat") continue;
        ++projects;
        const std::string name = entry.path().filename().string();
        const Outcome result = RunCli(folder, "check " + name);
        // A project whose check should fail has a sibling file with the same stem, for example
        // E20_one_pi_point.dat beside E20_one_pi_point.error.txt. That file holds the exact stderr
        // text.
        const fs::path errorFile = folder / (entry.path().stem().string() + ".error.txt");
        if (fs::exists(errorFile)) {
            EXPECT_EQ(result.status, 1) << name;
            EXPECT_EQ(result.out, "") << name;
            EXPECT_EQ(result.err, Slurp(errorFile)) << name;
        } else {
            EXPECT_EQ(result.status, 0) << name << ": " << result.err;
            EXPECT_EQ(result.out, "OK\n") << name;
            EXPECT_EQ(result.err, "") << name;
        }
    }
    // This catches an empty or wrongly placed reference folder, which would otherwise pass with no
    // checks at all.
    EXPECT_GT(projects, 0);
}

TEST(CliCheck, Failures) {
    const struct {
        const char* arguments;
        int status;
        const char* err;
    } cases[] = {
        {"check 'no such file.dat'", 1, "Error reading input file\n"},
        {"check reference", 1, "Error reading input file\n"},  // a folder
        {"check v1_rm2.expected.dat", 0, ""},
        {"check reference/E20_one_pi_point.error.txt", 1, "reference/E20_one_pi_point.error.txt is not a legal input file!\n"},
    };
    for (const auto& c : cases) {
        // The cases run from the model folder, so the relative names in them resolve there.
        const Outcome result = RunCli(kData, c.arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments;
        EXPECT_EQ(result.err, c.err) << c.arguments;
    }
    // Status 2 marks a command line that is missing an argument, here the file to check and the
    // output of rewrite.
    EXPECT_EQ(RunCli(kData, "check").status, 2);
    EXPECT_EQ(RunCli(kData, "rewrite v1_rm2.dat").status, 2);
}

TEST(CliRewrite, WritesTheNewestFormat) {
    const fs::path scratch = Scratch();
    // Older versions gain their left-out lines; newest-format files come back unchanged.
    const struct {
        fs::path input;
        fs::path expected;
    } cases[] = {
        {kData / "v1_rm2.dat", kData / "v1_rm2.expected.dat"},
        {kData / "v2_rm1.dat", kData / "v2_rm1.expected.dat"},
        {kData / "reference" / "P13_sag_m1_kw_comb17.dat", kData / "reference" / "P13_sag_m1_kw_comb17.dat"},
        {kData / "reference" / "P15_sag_m1_metric_uo2.dat", kData / "reference" / "P15_sag_m1_metric_uo2.dat"},
        {kData / "reference" / "P17_sag_pm3_fitted_m1.dat", kData / "reference" / "P17_sag_pm3_fitted_m1.dat"},
    };
    for (const auto& c : cases) {
        const fs::path out = scratch / "out.dat";
        // Input paths are absolute, so running inside the scratch folder does not affect them. The
        // same out.dat is overwritten for each case.
        const Outcome result = RunCli(scratch, "rewrite '" + c.input.string() + "' '" + out.string() + "'");
        EXPECT_EQ(result.status, 0) << c.input << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(Slurp(out), Slurp(c.expected)) << c.input;
    }
    // A failed read writes nothing.
    const fs::path none = scratch / "none.dat";
    // The relative none.dat resolves inside the scratch folder because RunCli changes into it
    // first.
    EXPECT_EQ(RunCli(scratch, "rewrite '" + (kData / "reference" / "E20_one_pi_point.error.txt").string() + "' none.dat").status, 1);
    EXPECT_FALSE(fs::exists(none));
    // This removes the scratch folder together with the captured stdout and stderr of every
    // earlier run in this process.
    fs::remove_all(scratch);
}

}  // namespace
}  // namespace vorla
