// vorla-cli run, save-results and drainage, end to end: the reference projects
// of tests/data/reference and every example project under examples/.
#include <gtest/gtest.h>

#include "../TestSupport.h"
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Passed as --time-stamp so the report's Time Stamp line is fixed and the output can be compared
// byte for byte with the stored reports.
constexpr const char* kStamp = "2000-01-01 00:00:00";

using vorla::test::CliResult;
using vorla::test::Quote;
using vorla::test::Slurp;

// Runs vorla-cli in `dir` with the arguments.
CliResult RunCli(const fs::path& dir, const std::vector<std::string>& args) {
    // The support helper takes the arguments first and the directory as a string. Running in `dir`
    // lets bare project names such as "P03_case1_m1_grate3.dat" resolve against that folder.
    return vorla::test::RunCli(args, dir.string());
}

// Numbers agree to 1e-9 relative; everything else exactly.
void ExpectJsonNear(const json& expected, const json& actual, const std::string& path) {
    // Recursion is driven by `expected`: objects check only the expected keys, so extra keys in
    // `actual` pass, while arrays must match in length. The tolerance is 1e-9 times the larger
    // magnitude plus 1e-300, so two zeros pass (0 <= 1e-300). For example, 1.4690 against
    // 1.46900000001 differs by 1e-11, under the bound of about 1.469e-9.
    if (expected.is_number() && actual.is_number()) {
        const double e = expected.get<double>(), a = actual.get<double>();
        EXPECT_LE(std::fabs(e - a), 1e-9 * std::max(std::fabs(e), std::fabs(a)) + 1e-300)
            << path << ": " << e << " vs " << a;
    } else if (expected.is_object()) {
        // An ASSERT here only returns from this recursive call, so sibling keys and the rest of
        // the test still run.
        ASSERT_TRUE(actual.is_object()) << path;
        for (const auto& [key, value] : expected.items()) {
            ASSERT_TRUE(actual.contains(key)) << path << "/" << key;
            // The key was checked just above, so the const `operator[]` lookup is reached only for
            // keys that exist; the path grows as "/key" for the failure message.
            ExpectJsonNear(value, actual[key], path + "/" + key);
        }
    } else if (expected.is_array()) {
        ASSERT_TRUE(actual.is_array()) << path;
        // Equal sizes are required before indexing so that `actual[i]` stays in range.
        ASSERT_EQ(expected.size(), actual.size()) << path;
        for (std::size_t i = 0; i < expected.size(); ++i)
            ExpectJsonNear(expected[i], actual[i], path + "[" + std::to_string(i) + "]");
    } else {
        // Strings, booleans, nulls, and a number paired with a non-number all land here and must
        // be exactly equal.
        EXPECT_EQ(expected, actual) << path;
    }
}

// One row of cases.tsv: a project stem, extra command-line words, and the expected outcome.
struct ReferenceCase {
    std::string name;
    std::vector<std::string> args;
    // Only "error" and "saved" change the test's path; any other value is checked as a plain
    // report run.
    std::string expected;  // report, saved or error
};

// The first line is dropped as a heading and blank lines are skipped. The arguments column is
// split on whitespace, so no single argument can hold a space. A missing file yields no cases,
// which the test's ASSERT_FALSE catches.
std::vector<ReferenceCase> ReadCases(const fs::path& dir) {
    std::ifstream in(dir / "cases.tsv");
    std::vector<ReferenceCase> cases;
    std::string line;
    std::getline(in, line);  // heading
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        ReferenceCase c;
        std::string args;
        std::getline(fields, c.name, '\t');
        std::getline(fields, args, '\t');
        std::getline(fields, c.expected, '\t');
        std::istringstream words(args);
        for (std::string w; words >> w;) c.args.push_back(w);
        cases.push_back(c);
    }
    return cases;
}

// Each case runs "run NAME.dat ARGS --time-stamp kStamp --json PATH" in the reference folder. The
// output is checked against NAME.report.txt, NAME.results.json when present, NAME.error.txt, or
// NAME.saved.expected.
TEST(RunCli, ReferenceProjects) {
    const fs::path dir = fs::path(VORLA_TEST_DATA) / "reference";
    const auto cases = ReadCases(dir);
    ASSERT_FALSE(cases.empty());
    // The process id keeps concurrent test processes from sharing one JSON file; the same path is
    // reused for every case.
    const std::string jsonPath = testing::TempDir() + "vorla_run_cli_results_" + std::to_string(::getpid()) + ".json";
    for (const ReferenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file before each run means a JSON left by the previous case cannot satisfy
        // the error check that no JSON was written.
        fs::remove(jsonPath);
        std::vector<std::string> args{"run", c.name + ".dat"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        for (const char* a : {"--time-stamp", kStamp, "--json"}) args.push_back(a);
        args.push_back(jsonPath);
        const CliResult r = RunCli(dir, args);
        // An error case must exit 1, print nothing on standard output, and print exactly the
        // recorded message, without writing the JSON.
        if (c.expected == "error") {
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, Slurp(dir / (c.name + ".error.txt")));
            EXPECT_FALSE(fs::exists(jsonPath));
            continue;
        }
        // The ASSERT ends the whole test at the first failed successful-run case, since the later
        // checks need its output.
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, Slurp(dir / (c.name + ".report.txt")));
        // Not every reference has its results recorded.
        if (fs::exists(dir / (c.name + ".results.json")))
            ExpectJsonNear(json::parse(Slurp(dir / (c.name + ".results.json"))), json::parse(Slurp(jsonPath)), "");
        // "saved" cases also run "save-results NAME.dat OUT ARGS", with the case's words after the
        // output path. The written project must match NAME.saved.expected byte for byte and stdout
        // must stay empty.
        if (c.expected == "saved") {
            const std::string saved = testing::TempDir() + "vorla_run_cli_saved_" + std::to_string(::getpid()) + ".dat";
            std::vector<std::string> save{"save-results", c.name + ".dat", saved};
            save.insert(save.end(), c.args.begin(), c.args.end());
            const CliResult s = RunCli(dir, save);
            ASSERT_EQ(s.status, 0) << s.err;
            EXPECT_EQ(s.out, "");
            EXPECT_EQ(Slurp(saved), Slurp(dir / (c.name + ".saved.expected")));
        }
    }
}

// The results JSON of a computer-selected run with clogging holds the figures
// its report's Clogging Effect prints; a project without clogging has no key.
TEST(RunCli, CloggingObjectOfTheResults) {
    const fs::path dir = fs::path(VORLA_TEST_DATA) / "reference";
    const fs::path scratch = vorla::test::ScratchDir("clogging_json");
    // This run has no time stamp because only its JSON is read, and the check is just that the
    // "clogging" key is absent.
    const CliResult clean = RunCli(dir, {"run", "P03_case1_m1_grate3.dat", "--json", (scratch / "p03.json").string()});
    ASSERT_EQ(clean.status, 0) << clean.err;
    EXPECT_FALSE(json::parse(Slurp(scratch / "p03.json")).contains("clogging"));

    const CliResult r = RunCli(dir, {"run", "P55_sag_m1_grate_clog.dat", "--time-stamp", kStamp, "--json",
                                     (scratch / "p55.json").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const json results = json::parse(Slurp(scratch / "p55.json"));
    ASSERT_TRUE(results.contains("clogging"));
    const json& c = results["clogging"];
    // Comparing a json value with a double compares numerically, so a stored 0.5 matches whether
    // it was written as an integer or a float.
    EXPECT_EQ(c["ClogGrateOnGrade"], 0.5);
    EXPECT_EQ(c["ClogGrateSag"], 0.5);
    EXPECT_EQ(c["ClogComboGrateBlocked"], 0);
    // P55's Clogging Effect: 3 + 3 = 6 clean, 4 + 3 = 7 clogged, capacity
    // 1.4690 and 0.7611 cfs, safety factor 0.95 and 0.61.
    const struct {
        const char* which;
        int left, right, count;
        double capacity, factor;
    } printed[] = {{"clean", 3, 3, 6, 1.4690, 0.95}, {"clogged", 4, 3, 7, 0.7611, 0.61}};
    for (const auto& e : printed) {
        SCOPED_TRACE(e.which);
        const json& f = c[e.which];
        EXPECT_EQ(f["InletsLeft"], e.left);
        EXPECT_EQ(f["InletsRight"], e.right);
        EXPECT_EQ(f["InletCount"], e.count);
        // Each tolerance is half a unit in the last printed digit: 0.5e-4 for the four-decimal
        // capacity and 0.005 for the two-decimal safety factor.
        EXPECT_NEAR(f["SumpCapacity"].get<double>(), e.capacity, 0.5e-4);
        EXPECT_NEAR(f["SumpSafetyFactor"].get<double>(), e.factor, 0.005);
    }
    // The top-level sump figures and inlet count are the clogged ones, so the "clogged" object
    // must repeat them.
    ExpectJsonNear(results["SumpCapacity"], c["clogged"]["SumpCapacity"], "SumpCapacity");
    ExpectJsonNear(results["SumpSafetyFactor"], c["clogged"]["SumpSafetyFactor"], "SumpSafetyFactor");
    EXPECT_EQ(c["clogged"]["InletCount"], results["InletCount"]);
    // The clean figures are those of the same project run without the line.
    std::string text = Slurp(dir / "P55_sag_m1_grate_clog.dat");
    text.erase(text.find("CLOGGING"));
    // Binary mode writes the remaining text with its line endings untouched.
    std::ofstream(scratch / "p55_clean.dat", std::ios::binary) << text;
    // The run happens in the folder of the copy, since the copy lives there and not in the
    // reference folder.
    const CliResult plain = RunCli(scratch, {"run", "p55_clean.dat", "--json", (scratch / "p55_clean.json").string()});
    ASSERT_EQ(plain.status, 0) << plain.err;
    const json cleanResults = json::parse(Slurp(scratch / "p55_clean.json"));
    EXPECT_FALSE(cleanResults.contains("clogging"));
    ExpectJsonNear(cleanResults["SumpCapacity"], c["clean"]["SumpCapacity"], "clean SumpCapacity");
    ExpectJsonNear(cleanResults["SumpSafetyFactor"], c["clean"]["SumpSafetyFactor"], "clean SumpSafetyFactor");
    EXPECT_EQ(cleanResults["InletCount"], c["clean"]["InletCount"]);
}

// The reviewed report beside each example, the time stamp masked.
std::string MaskTimeStamp(const std::string& report) {
    // Any line starting with "Time Stamp:" becomes "Time Stamp:*". Every line is rewritten with
    // "\n", so a last line without a newline gains one; because both sides pass through here, that
    // difference cancels.
    std::istringstream in(report);
    std::string masked, line;
    while (std::getline(in, line)) {
        if (line.rfind("Time Stamp:", 0) == 0) line = "Time Stamp:*";
        masked += line + "\n";
    }
    return masked;
}

// Records of a CSV text as RFC 4180 reads them; every record ends in CR LF.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
    // A small state machine. Inside quotes, a doubled quote yields one quote, a lone quote ends
    // quoting, and commas and CRs are data. Outside quotes, a comma ends a field and CR ends a
    // record and skips the following LF. For example, `a,"b,""c"""` followed by CR LF yields the
    // fields a and b,"c".
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record.push_back(field);
            field.clear();
        } else if (c == '\r') {
            // A CR must be followed by LF; the character after it is skipped either way, so a
            // stray CR still closes its record.
            EXPECT_EQ(i + 1 < text.size() ? text[i + 1] : '\0', '\n') << "CR without LF";
            record.push_back(field);
            records.push_back(record);
            record.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // Text after the last CR LF is reported and dropped from the result; an empty text gives no
    // records and no failure.
    EXPECT_TRUE(field.empty() && record.empty()) << "the last record has no CR LF";
    return records;
}

// Only spaces are stripped, not tabs; an empty or all-space string gives "". For example, "
// 26+00.00" becomes "26+00.00".
std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The rows of the report's inlet table, cut at the printed column widths; the
// sump row as its station alone.
std::vector<std::vector<std::string>> ReportTableRows(const std::string& report) {
    // If the exact heading line (with its trailing space) is missing, `i` ends past the end and no
    // rows come back. Otherwise the three lines after it are skipped.
    std::vector<std::string> lines;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::size_t i = 0;
    while (i < lines.size() && lines[i] != "Inlet Compuation Results: ") ++i;
    i += 3;
    // A line at this point that has "Slope" but no "Station" marks a caption block, which takes
    // four more lines to pass.
    if (i < lines.size() && lines[i].find("Station") == std::string::npos && lines[i].find("Slope") != std::string::npos)
        i += 4;  // the column captions and the rule below them
    std::vector<std::vector<std::string>> rows;
    for (; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // A dashed "Page Break" line is skipped together with the three title lines that follow
        // it, so the table continues across pages.
        if (line.rfind("-----", 0) == 0 && line.find("Page Break") != std::string::npos) {
            i += 3;  // the title block of the next page
            continue;
        }
        // The note that no on-grade inlet is needed gives no row of its own.
        if (line.find("No on grade inlet is required") != std::string::npos) continue;
        // A blank line ends the table once rows exist, or when the next line holds "Safety Factor"
        // (a table with no rows). Blank lines before the first row are skipped.
        if (line.empty()) {
            if (!rows.empty() || (i + 1 < lines.size() && lines[i + 1].find("Safety Factor") != std::string::npos))
                break;
            continue;
        }
        if (line.find("(Sump inlet details see following)") != std::string::npos) {
            // A two-field row marks the sump, which is how the CSV comparison tells it from a full
            // row.
            rows.push_back({Trimmed(line.substr(0, 11)), "sump"});
            continue;
        }
        std::vector<std::string> fields;
        std::size_t at = 0;
        // The widths cut Station, Slope, Delta CA, Rainfall, Runoff, Spread, Inlet E and By-pass
        // QB at the offsets 0, 11, 19, 30, 40, 50, 58 and 66. The rest of the line, from offset
        // 76, is kept only if it reads "Flat".
        for (const std::size_t width : {11, 8, 11, 10, 10, 8, 8, 10}) {
            fields.push_back(Trimmed(line.substr(at, width)));
            at += width;
        }
        fields.push_back(Trimmed(line.substr(at)) == "Flat" ? "Flat" : "");
        rows.push_back(fields);
    }
    return rows;
}

// The CSV of a run holds the report's inlet table field for field.
void ExpectCsvMatchesReport(const std::string& csv, const std::string& report, bool metric) {
    // The CSV must have the header plus one record per report row, each with ten fields.
    const auto records = ReadCsv(csv);
    ASSERT_FALSE(records.empty());
    const std::vector<std::string> header =
        metric ? std::vector<std::string>{"Station", "Slope S (%)", "Delta CA (ha)", "Rainfall i (mm/hr)",
                                          "Runoff Q (cms)", "Spread T (m)", "Inlet E", "By-pass QB (cms)",
                                          "Type ID", "Note"}
               : std::vector<std::string>{"Station", "Slope S (%)", "Delta CA (Acre)", "Rainfall i (in/hr)",
                                          "Runoff Q (cfs)", "Spread T (ft)", "Inlet E", "By-pass QB (cfs)",
                                          "Type ID", "Note"};
    // The header's unit captions depend only on `metric`, which the caller reads from the report
    // text.
    EXPECT_EQ(records[0], header);
    const auto rows = ReportTableRows(report);
    ASSERT_EQ(records.size(), rows.size() + 1);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& record = records[r + 1];
        ASSERT_EQ(record.size(), 10u) << "row " << r;
        // A sump record carries only its station, a non-empty Type ID and the note "sump"; the
        // seven result fields must be empty.
        if (rows[r].size() == 2) {  // the sump row
            EXPECT_EQ(record[0], rows[r][0]);
            EXPECT_EQ(std::vector<std::string>(record.begin() + 1, record.begin() + 8),
                      std::vector<std::string>(7, ""));
            EXPECT_FALSE(record[8].empty());
            EXPECT_EQ(record[9], "sump");
            continue;
        }
        // Full rows must match the report's printed text exactly, so the CSV uses the report's
        // rounding. Type ID is not in the cut columns and is only required to be non-empty.
        for (std::size_t f = 0; f < 8; ++f) EXPECT_EQ(record[f], rows[r][f]) << "row " << r << " field " << f;
        EXPECT_FALSE(record[8].empty());
        EXPECT_EQ(record[9], rows[r][8]) << "row " << r;
    }
}

TEST(RunCli, Examples) {
    const fs::path dir = fs::path(VORLA_SOURCE_DIR) / "examples";
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".dat") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const fs::path expected = dir / (name + ".report.txt");
        ASSERT_TRUE(fs::exists(expected)) << "no reviewed report beside " << name;
        std::vector<std::string> args{"run", name + ".dat"};
        const fs::path argsFile = dir / (name + ".args");
        if (fs::exists(argsFile)) {
            std::istringstream words(Slurp(argsFile));
            for (std::string w; words >> w;) args.push_back(w);
        }
        const fs::path csv = vorla::test::ScratchDir("csv") / (name + ".csv");
        // No --time-stamp is passed here, which is why both reports are masked before comparing.
        args.insert(args.end(), {"--csv", csv.string()});
        const CliResult r = RunCli(dir, args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(MaskTimeStamp(r.out), MaskTimeStamp(Slurp(expected)));
        // Metric output is recognised from the phrase in the report, which picks the metric CSV
        // header.
        const bool metric = r.out.find("output Metric SI units") != std::string::npos;
        ExpectCsvMatchesReport(Slurp(csv), r.out, metric);
        ++compared;
    }
    // Counting compared projects makes an examples folder with no .dat files fail rather than pass
    // silently.
    EXPECT_GT(compared, 0);
}

// Exit statuses checked: 1 for input and calculation errors, 3 for an aborted run, 2 for usage
// errors. Every case must leave stdout empty.
TEST(RunCli, ErrorsAbortsAndUsage) {
    const fs::path dir = fs::path(VORLA_TEST_DATA) / "run";
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;  // exact, or empty to only check the status
    } cases[] = {
        {{"run", "crest_then_sag.dat"},
         1,
         "Pavement drainage needs two crests and one sag, only one crest is specified\n"},
        {{"run", "crest_then_sag.dat", "--flat-bridge"},
         1,
         "Pavement drainage needs two crests and one sag, only one crest is specified\n"},
        {{"run", "too_many_inlets.dat"},
         1,
         "Number of inlet required exceed 100 program will be terminated please contact "
         "programmer for future revision\n"},
        // One-by-one locations need their answers; an abort exits 3 after any warnings.
        {{"run", "sag_one_by_one.dat"},
         1,
         "This run asks questions: give their answers with --answers ANSWERS.json\n"},
        {{"run", "sag_one_by_one.dat", "--answers", "abort.answers.json"}, 3, "Run aborted\n"},
        {{"save-results", "sag_one_by_one.dat", "unused.dat", "--answers", "abort.answers.json"},
         3,
         "Run aborted\n"},
        {{"run", "missing.dat"}, 1, "Error reading input file\n"},
        // A metric station no double can hold in feet: once printed as "-inf".
        {{"run", "metric_super_overflow.dat"}, 1, "Floating point overflow\n"},
        {{"check", "metric_super_overflow.dat"}, 1, "Floating point overflow\n"},
        // English input whose K1 no double holds in mm/hr: once "K1=inf" in a metric report.
        {{"run", "metric_output_k1_overflow.dat", "--flat-bridge"}, 1, "Floating point overflow\n"},
        {{"check", "metric_output_k1_overflow.dat"}, 1, "Floating point overflow\n"},
        {{"run"}, 2, ""},
        {{"drainage", "crest_then_sag.dat"}, 2, ""},
    };
    for (const Case& c : cases) {
        // Each failure is labelled by the command and its first argument, or just the command when
        // there is no second word.
        SCOPED_TRACE(c.args.size() > 1 ? c.args[0] + " " + c.args[1] : c.args[0]);
        const CliResult r = RunCli(dir, c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, "");
        if (!c.err.empty()) {
            EXPECT_EQ(r.err, c.err);
        }
    }
    // The aborted save-results must not create its output project.
    EXPECT_FALSE(fs::exists(dir / "unused.dat"));
    // A run that ends in an error or an abort writes no CSV.
    const fs::path csv = vorla::test::ScratchDir("csv") / "none.csv";
    // The same CSV path serves both runs, so finding it after either one means that run wrote it.
    for (const auto& args : {std::vector<std::string>{"run", "too_many_inlets.dat", "--csv", csv.string()},
                             std::vector<std::string>{"run", "sag_one_by_one.dat", "--answers", "abort.answers.json",
                                                      "--csv", csv.string()}}) {
        EXPECT_NE(RunCli(dir, args).status, 0);
        EXPECT_FALSE(fs::exists(csv));
    }
    // --version, run from the same folder, prints "vorla-cli", the build's version, and a newline
    // on standard output.
    const CliResult version = RunCli(dir, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("vorla-cli ") + VORLA_VERSION + "\n");
}

TEST(RunCli, CsvOfARunWithoutRowsIsTheHeaderAlone) {
    const fs::path csv = vorla::test::ScratchDir("csv") / "header.csv";
    // A falling grade whose low end meets the design spread needs no inlet
    // (metric output).
    const CliResult r = RunCli(fs::path(VORLA_TEST_DATA) / "run", {"run", "no_inlet.dat", "--csv", csv.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // The exact text shows the metric captions and that even a header-only CSV ends its record in
    // CR LF.
    EXPECT_EQ(Slurp(csv),
              "Station,Slope S (%),Delta CA (ha),Rainfall i (mm/hr),Runoff Q (cms),Spread T (m),Inlet E,"
              "By-pass QB (cms),Type ID,Note\r\n");
}

TEST(RunCli, SumpRowKeepsStationOrderWithGivenInletsBeyondTheSecondCrest) {
    // Crests at 19+33.33 and 40+66.67, the sag at 30+00.00; inlets entered at
    // 26+00.00 (left side) and at 45+00.00 and 48+00.00, beyond the second
    // crest, which no side evaluates.
    const fs::path csv = vorla::test::ScratchDir("csv") / "beyond.csv";
    const CliResult r =
        RunCli(fs::path(VORLA_TEST_DATA) / "run", {"run", "twocrest_given_beyond.dat", "--csv", csv.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> stations{"26+00.00", "30+00.00", "45+00.00", "48+00.00"};
    // The report's rows, from the line after the table's dashes to the blank line.
    std::istringstream report(r.out);
    std::string line;
    // The report is scanned for the exact results heading, then past the dashed rule; the rows run
    // until the first blank line.
    while (std::getline(report, line) && line != "Inlet Compuation Results: ") {
    }
    while (std::getline(report, line) && line.rfind("-----", 0) != 0) {
    }
    std::vector<std::string> rows;
    while (std::getline(report, line) && !line.empty()) rows.push_back(line);
    ASSERT_EQ(rows.size(), stations.size()) << r.out;
    // Each row starts with three spaces and the eight-character station, so the first eleven
    // characters fix the order.
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].substr(0, 11), "   " + stations[i]);
    EXPECT_NE(rows[1].find("(Sump inlet details see following)"), std::string::npos);
    // The CSV: the same order, the sump row marked.
    std::istringstream table(Slurp(csv));
    std::getline(table, line);  // heading
    std::vector<std::string> csvRows;
    while (std::getline(table, line)) csvRows.push_back(line);
    ASSERT_EQ(csvRows.size(), stations.size());
    for (std::size_t i = 0; i < csvRows.size(); ++i) EXPECT_EQ(csvRows[i].substr(0, 9), stations[i] + ",");
    // The sump row sits in station order between the given inlets, with only Type ID 12 and "sump"
    // filled in.
    EXPECT_EQ(csvRows[1], "30+00.00,,,,,,,,12,sump\r");
    // Beyond the crest the entered inlets carry no results.
    EXPECT_EQ(csvRows[2], "45+00.00,0.00,0.0000,0.00,0.0000,0.00,0.000,0.0000,3,\r");
}

TEST(RunCli, TwoCrestJumpWarnsOnStandardError) {
    const fs::path dir = fs::path(VORLA_TEST_DATA) / "run";
    // The process id keeps parallel runs from sharing this JSON file.
    const std::string jsonPath = testing::TempDir() + "vorla_run_cli_jump_" + std::to_string(::getpid()) + ".json";
    const CliResult r = RunCli(dir, {"run", "twocrest_jump.dat", "--json", jsonPath});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string warning =
        "WARNING: due to large point inflow or drainage area discontinuity spread differs "
        "from design spread at station ";
    // The warning must start standard error, with the station following the fixed text.
    EXPECT_EQ(r.err.rfind(warning, 0), 0u) << r.err;
    const json results = json::parse(Slurp(jsonPath));
    ASSERT_FALSE(results["warnings"].empty());
    // The JSON's first warning is the same text as stderr's first line without its newline.
    EXPECT_EQ(results["warnings"][0].get<std::string>() + "\n",
              r.err.substr(0, r.err.find('\n') + 1));
    // The first jump puts the inlet before it, the warned one beyond it.
    const json& jumps = results["twocrest_jumps"];
    ASSERT_GE(jumps.size(), 2u);
    EXPECT_EQ(jumps[0]["branch"], "up");
    EXPECT_EQ(jumps[1]["branch"], "down");
    // The second jump lies at a larger station than the first.
    EXPECT_GT(jumps[1]["station"].get<double>(), jumps[0]["station"].get<double>());
}

// "drainage FILE STATIONS" prints a tab-separated line per station. Each station is echoed exactly
// as typed, spaces included, and "25+00" is accepted as station notation.
TEST(RunCli, DrainageTreatsEveryStationAsTheFirstInletOfItsSide) {
    const fs::path dir = fs::path(VORLA_TEST_DATA) / "reference";
    struct Case {
        const char* file;
        std::vector<std::string> stations;
        const char* output;
    } cases[] = {
        {"P08_twocrest_m1_slot9.dat",
         {"1800", "25+00", "2+900", " 3000 "},
         "Station\tCA (ft^2)\tRainfall (in/hr)\tRunoff Q (cfs)\tSpread T (ft)\n"
         // CA 25.6 sq ft per ft from the first crest's high point at 1860 or
         // the second's at 3628.77, Q = 5 CA / 43560; stations echoed as typed.
         "1800\t1536\t5\t0.1763\t1.9425\n"
         "25+00\t16384\t5\t1.8806\t8.635\n"
         "2+900\t18656.44\t5\t2.1415\t8.369\n"
         " 3000 \t16096.44\t5\t1.8476\t7.0981\n"},
        // crest case: each side drains from the crest's high point at 2669.57
        {"P05_crest_m1_grate5.dat",
         {"1500", "3000"},
         "Station\tCA (ft^2)\tRainfall (in/hr)\tRunoff Q (cfs)\tSpread T (ft)\n"
         "1500\t29940.87\t5.5\t3.7804\t9.998\n"
         "3000\t8459.13\t5.5\t1.0681\t5.7364\n"},
        {"P15_sag_m1_metric_uo2.dat",
         {"700", "800"},
         "Station\tCA (m^2)\tRainfall (mm/hr)\tRunoff Q (cms)\tSpread T (m)\n"
         // metric: 400 m from either end at 7.68 m^2 per m, 110 mm/hr, divisor 43200
         "700\t3072\t110\t0.0939\t3.4104\n"
         "800\t3072\t110\t0.0939\t3.3023\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<std::string> args{"drainage", c.file};
        args.insert(args.end(), c.stations.begin(), c.stations.end());
        const CliResult r = RunCli(dir, args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.output);
    }
    struct Bad {
        const char* file;
        const char* station;
        const char* err;
    } bad[] = {
        // Before the first division of a crest profile that starts at it the
        // extrapolation would divide by a zero length.
        {"P05_crest_m1_grate5.dat", "500", "Division by zero\n"},
    };
    // Each failing query exits 1 with stdout empty and only the calculation's message on stderr.
    for (const Bad& b : bad) {
        const CliResult r = RunCli(dir, {"drainage", b.file, "1500", b.station});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, b.err);
    }
    // Station text that does not parse, such as "25+0", gives a usage exit of 2, and the rejected
    // text appears in double quotes on stderr.
    for (const char* station : {"12x", "", "25+0"}) {
        const CliResult r = RunCli(dir, {"drainage", "P08_twocrest_m1_slot9.dat", "1500", station});
        EXPECT_EQ(r.status, 2) << station;
        EXPECT_EQ(r.out, "") << station;
        EXPECT_NE(r.err.find(std::string("\"") + station + "\""), std::string::npos) << r.err;
    }
}

}  // namespace
