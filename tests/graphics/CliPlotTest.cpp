// vorla-cli plot end to end: usage, errors, the files it writes, and every
// example project plotted in the three kinds.
#include <gtest/gtest.h>

#include "../TestSupport.h"
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

using vorla::test::CliResult;
using vorla::test::Quote;
using vorla::test::Slurp;

// Every plot test writes into the same scratch folder, "plot_cli".
fs::path Scratch() { return vorla::test::ScratchDir("plot_cli"); }

// Puts the "plot" subcommand first, so each case lists only the plot arguments.
CliResult Plot(std::vector<std::string> args) {
    args.insert(args.begin(), "plot");
    return vorla::test::RunCli(args);
}

// Sample projects are taken from the test data folder set at build time.
const std::string kP10 = std::string(VORLA_TEST_DATA) + "/graphics/P10_sag_m2_rm1_comb12_13.dat";
const std::string kP17 = std::string(VORLA_TEST_DATA) + "/graphics/P17_sag_pm3_fitted_m1.dat";

// True when the system python has ezdxf, the DXF auditor of the checks.
bool HaveEzdxf() {
    // Static, so the python probe runs only once per test process. Exit status 0 means the import
    // succeeded.
    static const bool have =
        std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0;
    return have;
}

// The number of errors ezdxf's audit finds in each file, one line per file.
std::string AuditErrors(const std::vector<std::string>& files) {
    // Writes a python script that opens each DXF with ezdxf and prints the number of audit errors.
    // It prints one line per file, in argument order.
    const fs::path script = Scratch() / "audit.py";
    std::ofstream(script) << "import sys, ezdxf\n"
                             "for n in sys.argv[1:]:\n"
                             "    d = ezdxf.readfile(n)\n"
                             "    print(len(d.audit().errors))\n";
    std::string command = "/usr/bin/python3 " + Quote(script.string());
    for (const auto& f : files) command += " " + Quote(f);
    const fs::path out = Scratch() / "audit.out";
    // Standard output and standard error both go to audit.out. A python failure then shows as text
    // that differs from the expected zeros, since the exit status of the command is not checked.
    command += " >" + Quote(out.string()) + " 2>&1";
    std::system(command.c_str());
    return Slurp(out);
}

TEST(CliPlot, UsageErrors) {
    // Every case is a usage error: the run must exit with status 2 and write nothing to standard
    // output.
    const std::vector<std::vector<std::string>> cases = {
        {kP10, "--hscale", "100", "--vscale", "5"},                      // no kind
        {kP10, "--kind", "plan", "--hscale", "100", "--vscale", "5"},    // unknown kind
        {kP10, "--kind", "input", "--hscale", "0", "--vscale", "5"},     // scale not positive
        {kP10, "--kind", "input", "--hscale", "abc", "--vscale", "5"},
        {kP10, "--kind", "input", "--hscale", "100"},                    // no vertical scale
        {kP10, "--kind", "input", "--hscale", "100", "--vscale", "5", "--microstation"},
    };
    for (const auto& args : cases) {
        const CliResult r = Plot(args);
        // Names the case by its second and last arguments, followed by the error text.
        EXPECT_EQ(r.status, 2) << args[1] << " " << args.back() << "\n" << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// A missing project is a run error (status 1), not a usage error (2). Its message goes only to
// standard error, and no DXF file is left behind.
TEST(CliPlot, ErrorsGoAloneToStandardError) {
    const CliResult r = Plot({"no-such-file.dat", "--kind", "input", "--hscale", "100",
                              "--vscale", "5", "--dxf", (Scratch() / "never.dxf").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(r.err.empty());
    EXPECT_FALSE(fs::exists(Scratch() / "never.dxf"));
}

TEST(CliPlot, WritesTheFilesAskedFor) {
    const fs::path dir = Scratch();
    const std::string dxf = (dir / "p17.dxf").string(), ms = (dir / "p17ms.dxf").string();
    const std::string scr = (dir / "p17.scr").string(), svg = (dir / "p17.svg").string();
    // One run writes all three outputs. Standard output carries only the plot's ranges and steps.
    CliResult r = Plot({kP17, "--kind", "input", "--hscale", "250", "--vscale", "5", "--dxf", dxf,
                        "--script", scr, "--svg", svg});
    ASSERT_EQ(r.status, 0) << r.err;
    // A horizontal scale of 250 over a vertical scale of 5 gives the printed exaggeration of 250 /
    // 5 = 50.
    EXPECT_EQ(r.out,
              "Station range: 800\nStation range end: 3400\nValue range: 96\n"
              "Value range end: 120\nStation tick step: 200\nValue tick step: 2\n"
              "Vertical exaggeration: 50\n");
    const std::string d = Slurp(dxf);
    // rfind with position 0 returns 0 only when the text starts with the prefix. The DXF must open
    // with the HEADER section and close with ENDSEC followed by EOF.
    EXPECT_EQ(d.rfind("  0\nSECTION\n  2\nHEADER\n", 0), 0u);
    const std::string end = "  0\nENDSEC\n  0\nEOF\n";
    EXPECT_EQ(d.substr(d.size() - end.size()), end);
    EXPECT_NE(d.find("POLYLINE"), std::string::npos);  // the point markers
    const std::string s = Slurp(scr);
    // The view's white pen and solid style, then the profile's own white.
    EXPECT_EQ(s.rfind("color\n16777215\nlinestyle\nsolid\n1.0000\ncolor\n16777215\n"
                      "line\n1000.0000,5900.0000\n1011.0000,5889.0000\n\n",
                      0),
              0u);
    EXPECT_NE(s.find("solid circle\n"), std::string::npos);
    EXPECT_NE(s.find("horizontal axis\n"), std::string::npos);
    const std::string v = Slurp(svg);
    EXPECT_NE(v.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_NE(v.find(">STATION (ft)</text>"), std::string::npos);
    EXPECT_NE(v.find(">ELEVATION (ft)</text>"), std::string::npos);

    // The same plot again with --microstation, writing only a DXF.
    r = Plot({kP17, "--kind", "input", "--hscale", "250", "--vscale", "5", "--dxf", ms,
              "--microstation"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string m = Slurp(ms);
    // Group code 8 holds the layer in DXF and 39 the thickness. In this variant no POLYLINE sits
    // on layer 1, but a CIRCLE on layer 1 does carry a thickness.
    EXPECT_EQ(m.find("POLYLINE\n  8\n1"), std::string::npos);
    EXPECT_NE(m.find("CIRCLE\n  8\n1\n 39"), std::string::npos);
    // Here the audit is quietly left out when ezdxf is absent, unlike the example test below,
    // which reports the skip.
    if (HaveEzdxf()) {
        EXPECT_EQ(AuditErrors({dxf, ms}), "0\n0\n");
    }
}

// Every example, every kind: the files are written and the DXF passes the audit.
TEST(CliPlot, EveryExampleInEveryKind) {
    // Every .dat file in the source tree's examples folder is plotted.
    const fs::path examples = fs::path(VORLA_SOURCE_DIR) / "examples";
    std::vector<std::string> dxfs;
    int projects = 0;
    for (const auto& entry : fs::directory_iterator(examples)) {
        if (entry.path().extension() != ".dat") continue;
        ++projects;
        const std::string name = entry.path().stem().string();
        std::vector<std::string> extra;
        // An optional NAME.args file beside the project holds extra arguments separated by
        // whitespace. If the file is absent, the loop reads nothing.
        std::ifstream args(examples / (name + ".args"));
        for (std::string a; args >> a;) {
            extra.push_back(a);
            // An answers file is named relative to the examples folder.
            if (a == "--answers" && args >> a) extra.push_back((examples / a).string());
        }
        // Each project is plotted as input, profile and spread, each written to its own three
        // files.
        for (const std::string kind : {"input", "profile", "spread"}) {
            const std::string base = (Scratch() / (name + "." + kind)).string();
            std::vector<std::string> cmd = {entry.path().string(), "--kind", kind, "--hscale",
                                            "200", "--vscale", "5", "--dxf", base + ".dxf",
                                            "--script", base + ".scr", "--svg", base + ".svg"};
            cmd.insert(cmd.end(), extra.begin(), extra.end());
            const CliResult r = Plot(cmd);
            ASSERT_EQ(r.status, 0) << name << " " << kind << ": " << r.err;
            EXPECT_TRUE(fs::file_size(base + ".scr") > 0);
            EXPECT_TRUE(fs::file_size(base + ".svg") > 0);
            dxfs.push_back(base + ".dxf");
        }
    }
    // Guards against an empty or misplaced examples folder, which would otherwise pass with
    // nothing checked.
    ASSERT_GT(projects, 0) << "no example projects";
    // Without ezdxf the audit is skipped, unless the build demands it.
    if (!HaveEzdxf()) VORLA_SKIP_UNLESS_REQUIRED("ezdxf not installed: DXF audit skipped");
    // The script prints one line per DXF in the order given, so the expected text is one "0" line
    // for each file collected.
    std::string zeros;
    for (std::size_t i = 0; i < dxfs.size(); ++i) zeros += "0\n";
    EXPECT_EQ(AuditErrors(dxfs), zeros);
}

}  // namespace
