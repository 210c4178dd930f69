// Helpers shared by the test programs: expected failures and running the
// command-line program with its output captured.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/Error.h"

// Skips the test, or fails it when VORLA_NO_SKIP is set (./test.sh sets it:
// there every test must run; a developer running one test program by hand may
// still skip what the machine cannot do).
#define VORLA_SKIP_UNLESS_REQUIRED(why)                                              \
    do {                                                                              \
        if (std::getenv("VORLA_NO_SKIP") != nullptr) FAIL() << "cannot run: " << why; \
        GTEST_SKIP() << why;                                                          \
    } while (false)

namespace vorla::test {

// The call must raise vorla::Error with exactly this message.
template <class F>
void ExpectError(F call, const std::string& message) {
    try {
        call();
        ADD_FAILURE() << "no error, expected: " << message;
    } catch (const Error& e) {
        EXPECT_EQ(e.what(), message);
    }
}

struct CliResult {
    int status = -1;
    std::string out, err;
};

inline std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Single-quoted for the shell.
inline std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// A scratch folder of this test process: test processes run in parallel.
inline std::filesystem::path ScratchDir(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("vorla_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

// The vorla-cli the tests run: the one of this build, or the one named by
// VORLA_CLI_UNDER_TEST (./test.sh points it at the release build's).
inline std::string CliUnderTest() {
    const char* other = std::getenv("VORLA_CLI_UNDER_TEST");
    return other != nullptr && *other != '\0' ? std::string(other) : std::string(VORLA_CLI);
}

// Runs vorla-cli with the arguments (each quoted here), in `workDir` when given.
inline CliResult RunCli(const std::vector<std::string>& args, const std::string& workDir = "") {
    const auto dir = ScratchDir("cli");
    std::string command = workDir.empty() ? "" : "cd " + Quote(workDir) + " && ";
    command += Quote(CliUnderTest());
    for (const std::string& a : args) command += " " + Quote(a);
    command += " >" + Quote((dir / "out").string()) + " 2>" + Quote((dir / "err").string());
    CliResult r;
    const int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = Slurp(dir / "out");
    r.err = Slurp(dir / "err");
    return r;
}

}  // namespace vorla::test
