// The verification report: published worked examples recomputed with the
// calculators (the functions the design run and the calculator windows use)
// and compared with the published values. `vorla-cli verify` and the desktop's
// Help > Verification Report show the same lines.
//
// The cases are data, read at run time: the program's own cases file lies
// beside the program in a build and in share/vorla once installed.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace vorla {

inline constexpr const char* kVerificationCasesFile = "verification-cases.json";
inline constexpr const char* kVerificationTitle = "VORLA Verification Report";

// One published example: what to compute and what the source prints.
struct VerificationCase {
    std::string id;          // short name of the example, e.g. "H22-4-Ex7.1b"
    std::string source;      // manual, edition, example, as the data gives it
    std::string calculator;  // "spread", "inlet" or "sump"
    // The calculator's fields (names of its vorla-cli calc options without
    // "--") with their text, in the calculator's order; English units.
    std::vector<std::pair<std::string, std::string>> inputs;
    std::string result;    // the calculator's output line compared, e.g. "Spread"
    std::string quantity;  // what the value is, in words
    double published = 0;
    double tolerance = 0;  // a fraction of the published value
    double printBand = 0;  // half a unit in the last digit the source prints
    std::string why;       // why that tolerance
};

struct VerificationCases {
    std::string file;  // as it was read
    std::vector<VerificationCase> cases;
    std::vector<std::string> notCovered;  // methods no case covers
};

// Reads a cases file. A file that cannot be opened or read, or a case that
// lacks a field or names an unknown calculator or result, raises an error
// naming the file (and the case).
VerificationCases ReadVerificationCases(const std::string& file);

// The `vorla-cli calc` arguments that compute the case ("calc", "spread",
// "--S", "0.01", ...).
std::vector<std::string> CalcArguments(const VerificationCase& c);

struct VerificationOutcome {
    VerificationCase input;
    bool computed = false;      // false: the calculator refused the inputs
    std::string error;          // its message then
    double value = 0;           // the computed value as the calculator prints it
    std::string text;           // that text
    double differencePercent = 0;  // (value - published) / |published| x 100
    bool within = false;
};

struct VerificationResult {
    std::string file;
    std::vector<VerificationOutcome> outcomes;
    std::vector<std::string> notCovered;
    int withinCount = 0;
    bool AllWithin() const { return withinCount == static_cast<int>(outcomes.size()); }
};

// Computes every case; a case whose inputs the calculator refuses is marked
// with the calculator's message and is not within.
VerificationResult RunVerification(const VerificationCases& cases);

// Within when |computed - published| <= max(tolerance x |published|, print band).
bool WithinTolerance(double computed, double published, double tolerance, double printBand);

// The report as text lines (no line longer than 80 characters).
std::vector<std::string> VerificationReportLines(const VerificationResult& r, const std::string& timeStamp);
// The same as JSON.
nlohmann::ordered_json VerificationReportJson(const VerificationResult& r, const std::string& timeStamp);

// The program's cases file: beside the program (a build), then
// ../share/vorla beside its folder (an installed program), then the data
// folder the build was configured to install into. Empty when none exists.
std::vector<std::filesystem::path> VerificationCasesCandidates(const std::filesystem::path& programFolder);
std::filesystem::path FindVerificationCases(const std::filesystem::path& programFolder);

}  // namespace vorla
