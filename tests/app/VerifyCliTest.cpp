// vorla-cli verify: the published examples recomputed by the built program,
// with the cases file found beside it, and a changed copy of that file.
#include <gtest/gtest.h>

#include "../TestSupport.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calc/Verification.h"

namespace vorla {
namespace {

namespace fs = std::filesystem;

using test::CliResult;
using test::RunCli;

// The cases file in the source tree, read directly by these tests and copied with changes for the
// --cases runs.
const fs::path kCases = fs::path(VORLA_SOURCE_DIR) / "data" / kVerificationCasesFile;
constexpr const char* kStamp = "2000-01-01 00:00:00";

// A file that is not JSON makes the parse throw, which fails the test that called it.
nlohmann::json LoadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// Splits on LF; a final newline adds no empty last line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The text after "caption: " on the line that starts with it.
std::string LineText(const std::string& out, const std::string& caption) {
    // The first line that starts with the caption and ": " wins. With none, the failure is
    // recorded and "" is returned, which makes a later std::stod of it throw.
    for (const std::string& line : Lines(out))
        if (line.rfind(caption + ": ", 0) == 0) return line.substr(caption.size() + 2);
    ADD_FAILURE() << "no line " << caption << " in " << out;
    return "";
}

// Only the command's standard output is collected; the pdfinfo call adds "2>&1" to get stderr as
// well. The exit status is ignored, and a failed popen gives "".
std::string Shell(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    return out;
}

// Runs of spaces, tabs, newlines, form feeds and CRs collapse to one space, and the ends are
// trimmed. For example, "  a\t\tb \n" becomes "a b", so PDF text can be matched regardless of
// layout spacing.
std::string Squeezed(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r') {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

TEST(VerifyCli, EveryPublishedExampleIsWithinAndEachValueIsWhatCalcPrints) {
    const fs::path dir = test::ScratchDir("verify");
    const fs::path json = dir / "report.json";
    // From another folder: the cases file is found beside the program.
    const CliResult r = RunCli({"verify", "--time-stamp", kStamp, "--json", json.string()}, dir.string());
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.err, "");
    const VerificationCases cases = ReadVerificationCases(kCases.string());
    ASSERT_GE(cases.cases.size(), 10u);
    // With every case within tolerance, the summary reads "N of N within tolerance" for N cases.
    const std::string summary = std::to_string(cases.cases.size()) + " of " +
                                std::to_string(cases.cases.size()) + " within tolerance";
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), summary);
    EXPECT_NE(r.out.find(std::string("\nProgram: VORLA ") + VORLA_VERSION + "\n"), std::string::npos);
    EXPECT_NE(r.out.find(std::string("\nTime Stamp: ") + kStamp + "\n"), std::string::npos);
    EXPECT_NE(r.out.find("\nNot covered by a published example: slotted drain"), std::string::npos);
    // Every printed line must fit in 80 columns.
    for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;

    const nlohmann::json report = LoadJson(json);
    EXPECT_EQ(report.at("summary"), summary);
    EXPECT_EQ(report.at("time_stamp"), kStamp);
    ASSERT_EQ(report.at("cases").size(), cases.cases.size());
    for (std::size_t i = 0; i < cases.cases.size(); ++i) {
        const VerificationCase& c = cases.cases[i];
        const nlohmann::json& e = report["cases"][i];
        SCOPED_TRACE(c.id);
        EXPECT_EQ(e.at("id"), c.id);
        EXPECT_TRUE(e.at("within").get<bool>());
        EXPECT_NE(r.out.find(c.source + " [" + c.id + "]"), std::string::npos);
        // The same calculator through `calc`: the same printed value.
        const CliResult calc = RunCli(CalcArguments(c));
        ASSERT_EQ(calc.status, 0) << calc.err;
        const std::string printed = LineText(calc.out, c.result);
        EXPECT_EQ(e.at("computed_text").get<std::string>(), printed);
        EXPECT_EQ(e.at("computed").get<double>(), std::stod(printed));
        EXPECT_NE(r.out.find("Computed: " + printed + "   Difference: "), std::string::npos);
    }
    std::size_t within = 0;
    // Each case contributes exactly one line "    Verdict:     within".
    for (const std::string& line : lines) within += line == "    Verdict:     within";
    EXPECT_EQ(within, cases.cases.size());
}

// The installed cases are the published examples of the reference data, with
// their inputs, published values and tolerances, and our values as recorded there.
TEST(VerifyCli, CasesHoldThePublishedReferenceExamples) {
    const VerificationCases cases = ReadVerificationCases(kCases.string());
    std::map<std::string, const VerificationCase*> byId;
    // The pointers point into `cases.cases`, which outlives the map, and a repeated id would keep
    // only the last case.
    for (const VerificationCase& c : cases.cases) byId[c.id] = &c;
    const nlohmann::json hec = LoadJson(fs::path(VORLA_TEST_DATA) / "hydraulics" / "hec-examples.json");
    const fs::path json = test::ScratchDir("verify_reference") / "report.json";
    ASSERT_EQ(RunCli({"verify", "--time-stamp", kStamp, "--json", json.string()}).status, 0);
    const nlohmann::json report = LoadJson(json);
    std::map<std::string, double> computed;
    for (const auto& e : report.at("cases")) computed[e.at("id")] = e.at("computed").get<double>();
    // Each mapped example is erased after its check, so what is left afterwards is the cases the
    // reference file does not map.
    for (const auto& e : hec.at("mapped")) {
        const std::string id = e.at("id");
        SCOPED_TRACE(id);
        ASSERT_TRUE(byId.count(id));
        const VerificationCase& c = *byId[id];
        EXPECT_EQ(CalcArguments(c), e.at("args").get<std::vector<std::string>>());
        EXPECT_EQ(c.published, e.at("published").get<double>());
        EXPECT_EQ(c.tolerance, e.at("tolerance").get<double>());
        EXPECT_EQ(c.printBand, e.at("print_band").get<double>());
        // The computed value comes from the verify run's JSON; an id missing there would read as 0
        // and fail.
        EXPECT_NEAR(computed[id], e.at("expected_value").get<double>(), 0.5e-4);
        byId.erase(id);
    }
    // Beyond those: HEC-22 Example 7.5 with its grate half clogged, whose
    // published value and ours the clogging reference gives (a spread of
    // about 9.60 ft from the manual's mean depth, 10.42 ft ours).
    ASSERT_EQ(byId.size(), 1u);
    const VerificationCase& clogged = *byId.begin()->second;
    EXPECT_EQ(clogged.id, "H22-4-Ex7.5-T-clogged");
    EXPECT_EQ(CalcArguments(clogged),
              (std::vector<std::string>{"calc", "sump", "--type", "2", "--L", "6", "--W", "2", "--Lc", "0", "--Hc", "0",
                                        "--Sx", "0.05", "--Wg", "0", "--Sw", "0.05", "--Q", "6.71", "--clog-grate", "0.5"}));
    EXPECT_EQ(clogged.published, 9.6);
    EXPECT_NEAR(computed[clogged.id], 10.42, 0.005);
}

TEST(VerifyCli, AChangedInputMovesItsValueAndFailsThatCaseAlone) {
    const fs::path dir = test::ScratchDir("verify_changed");
    nlohmann::json data = LoadJson(kCases);
    auto& target = data["cases"][0];
    ASSERT_EQ(target["calculator"], "spread");
    const std::string id = target["id"];
    // Doubling Q of the first case, which must use the spread calculator, moves its result far
    // from the published value.
    target["inputs"]["Q"] = target["inputs"]["Q"].get<double>() * 2;
    const fs::path copy = dir / "changed.json";
    // The copy keeps the other cases unchanged, so only this case's verdict can differ.
    std::ofstream(copy) << data.dump(1);
    const fs::path json = dir / "changed-report.json";

    const CliResult original = RunCli({"verify", "--time-stamp", kStamp, "--cases", kCases.string()});
    const CliResult changed =
        RunCli({"verify", "--time-stamp", kStamp, "--cases", copy.string(), "--json", json.string()});
    EXPECT_EQ(original.status, 0);
    // Exit status 4 means the run finished but some case is outside its tolerance; nothing goes to
    // stderr.
    EXPECT_EQ(changed.status, 4) << changed.err;
    EXPECT_EQ(changed.err, "");
    const std::size_t n = data["cases"].size();
    EXPECT_EQ(Lines(changed.out).back(), std::to_string(n - 1) + " of " + std::to_string(n) + " within tolerance");
    // Only the changed case's block differs, and it is marked.
    const nlohmann::json report = LoadJson(json);
    EXPECT_FALSE(report["cases"][0]["within"].get<bool>());
    for (std::size_t i = 1; i < n; ++i) EXPECT_TRUE(report["cases"][i]["within"].get<bool>());
    // The value is what `calc` prints for the changed input, far from the published one.
    const VerificationCase changedCase = ReadVerificationCases(copy.string()).cases[0];
    const std::string printed = LineText(RunCli(CalcArguments(changedCase)).out, changedCase.result);
    EXPECT_EQ(report["cases"][0]["computed_text"], printed);
    EXPECT_GT(std::fabs(std::stod(printed) - data["cases"][0]["published"].get<double>()), 1.0);
    const std::string& text = changed.out;
    const std::size_t block = text.find("[" + id + "]");
    ASSERT_NE(block, std::string::npos);
    const std::size_t verdict = text.find("Verdict:", block);
    // The 24 characters are "Verdict:", five spaces, "NOT within" and the newline.
    EXPECT_EQ(text.compare(verdict, 24, "Verdict:     NOT within\n"), 0) << text.substr(block, 800);
    // The other cases read as before.
    auto others = [](const std::string& out) {
        // This takes the text from the second case's numbered block up to the "Program:" line,
        // leaving out the changed first case and what follows.
        const std::size_t from = out.find("\n 2. ");
        return out.substr(from, out.find("\nProgram: ") - from);
    };
    EXPECT_EQ(others(changed.out), others(original.out));
}

TEST(VerifyCli, ACaseTheCalculatorRefusesIsMarkedWithItsMessage) {
    const fs::path dir = test::ScratchDir("verify_refused");
    nlohmann::json data = LoadJson(kCases);
    nlohmann::json* sump = nullptr;
    for (auto& c : data["cases"])
        if (c["calculator"] == "sump") sump = &c;
    ASSERT_NE(sump, nullptr);
    (*sump)["inputs"]["type"] = 10;
    const fs::path copy = dir / "refused.json";
    std::ofstream(copy) << data.dump(1);
    const CliResult r = RunCli({"verify", "--time-stamp", kStamp, "--cases", copy.string()});
    // A refused case counts as not within, giving status 4, and its verdict carries the
    // calculator's message.
    EXPECT_EQ(r.status, 4);
    EXPECT_NE(r.out.find("Verdict:     not computed: Illegal inlet type ID: use 1 to 9 or 11 to 17\n"),
              std::string::npos)
        << r.out;
}

TEST(VerifyCli, ACasesFileThatCannotBeReadEndsWithItsMessage) {
    const fs::path dir = test::ScratchDir("verify_bad");
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    };
    nlohmann::json data = LoadJson(kCases);
    nlohmann::json noPublished = data;
    // Case numbers in the messages count from 1, so `cases[1]` is reported as "case 2".
    noPublished["cases"][1].erase("published");
    nlohmann::json unknownInput = data;
    unknownInput["cases"][0]["inputs"]["Qx"] = 1;
    // The clogging fractions are inputs of the inlet and sump calculators only.
    nlohmann::json clogSpread = data;
    clogSpread["cases"][0]["inputs"]["clog"] = 0.5;
    nlohmann::json twice = data;
    twice["cases"][1]["id"] = twice["cases"][0]["id"];
    nlohmann::json wrongResult = data;
    wrongResult["cases"][0]["result"] = "Interception Ratio";
    const std::string id1 = data["cases"][1]["id"], id0 = data["cases"][0]["id"];
    struct Case {
        std::string file, why;
    };
    // A folder path fails the same way as a missing file: it cannot be opened.
    const std::vector<Case> cases = {
        {(dir / "missing.json").string(), "the file cannot be opened"},
        {dir.string(), "the file cannot be opened"},
        {write("text.json", "not json"), "the file is not JSON"},
        {write("empty.json", "{\"cases\": []}"), "the list \"cases\" is empty"},
        {write("nolist.json", "[1, 2]"), "no list \"cases\""},
        {write("nopub.json", noPublished.dump()), "case 2 (" + id1 + "): no number \"published\""},
        {write("input.json", unknownInput.dump()),
         "case 1 (" + id0 + "): the spread calculator has no input \"Qx\""},
        {write("clog.json", clogSpread.dump()),
         "case 1 (" + id0 + "): the spread calculator has no input \"clog\""},
        {write("twice.json", twice.dump()), "case 2 (" + id0 + "): the id is used twice"},
        {write("result.json", wrongResult.dump()),
         "case 1 (" + id0 + "): the spread calculator has no result \"Interception Ratio\""},
    };
    // A bad cases file must end the run with status 1 and its message before any PDF is written.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path pdf = dir / "never.pdf";
        const CliResult r = RunCli({"verify", "--cases", c.file, "--pdf", pdf.string()});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "Cannot read verification cases from " + c.file + ": " + c.why + "\n");
        EXPECT_FALSE(fs::exists(pdf));
    }
    // A PDF that cannot be written: its message alone.
    const CliResult r = RunCli({"verify", "--pdf", (dir / "no such folder" / "v.pdf").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(r.err.empty());
}

TEST(VerifyCli, ThePdfHoldsEveryLineOnPortraitPages) {
    const fs::path dir = test::ScratchDir("verify_pdf");
    const fs::path pdf = dir / "verification.pdf";
    const CliResult r = RunCli({"verify", "--time-stamp", kStamp, "--pdf", pdf.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // pdftotext with -layout gives the page text, squeezed the same way as each stdout line.
    const std::string text = Squeezed(Shell("pdftotext -layout " + test::Quote(pdf.string()) + " -"));
    std::size_t at = 0;
    for (const std::string& line : Lines(r.out)) {
        const std::string s = Squeezed(line);
        if (s.empty()) continue;
        // Each search starts after the previous match, so the lines must appear in the PDF in the
        // same order as on stdout.
        const std::size_t found = text.find(s, at);
        ASSERT_NE(found, std::string::npos) << "the PDF lacks: " << line;
        at = found + s.size();
    }
    EXPECT_NE(text.find(std::string(kStamp) + " Page:1"), std::string::npos);
    const std::string info = Shell("pdfinfo " + test::Quote(pdf.string()) + " 2>&1");
    // 612 by 792 points is a US Letter page in portrait.
    EXPECT_NE(info.find("612 x 792"), std::string::npos) << info;
    // pdffonts must list the DejaVuSansMono font among those the PDF uses.
    EXPECT_NE(Shell("pdffonts " + test::Quote(pdf.string())).find("DejaVuSansMono"), std::string::npos);
}

}  // namespace
}  // namespace vorla
