/*
 * Reads a JSON file of published worked examples, recomputes each with the spread, inlet or sump
 * calculator, and reports whether each result lies within its tolerance. ReadVerificationCases
 * checks the file and every case against the CalculatorShape table, storing each input as text so
 * the calculators read it as if typed; RunVerification sends each case through Compute and
 * WithinTolerance; VerificationReportLines and VerificationReportJson render the same
 * VerificationResult as wrapped text or ordered JSON. A defect in the file stops reading through
 * Refuse, while a calculator's failure only marks its case as not computed. FindVerificationCases
 * picks the first existing file among the candidate locations.
 */
#include "calc/Verification.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "calc/Calculators.h"
#include "model/Error.h"
#include "model/Format.h"

namespace vorla {

namespace {

using nlohmann::json;

// Most characters AddWrapped puts on a line, unless one word alone is longer.
constexpr std::size_t kLineWidth = 80;
// Indent of a case's labelled lines and of its wrapped heading.
constexpr std::size_t kCaseIndent = 4;
// Label pads each label to this width after the indent, so every value starts at column 17.
constexpr std::size_t kLabelWidth = 13;  // "Difference:  " and the like
// Stands for a blank at which AddWrapped never breaks a line.
constexpr char kKeptTogether = '\x1f';

// What ReadCase accepts for one calculator; the input names also serve as the calc command's
// option names in CommandText and CalcArguments.
struct CalculatorShape {
    const char* name;
    std::vector<const char*> inputs;  // in the order of the calculator's fields
    std::vector<const char*> results;
    std::vector<const char*> optional;  // inputs a case may leave out (the calculator's default)
};

// The sump takes either a spread (capacity) or a flow (spread): T or Q after
// its required inputs; the clogging fractions are optional.
const std::vector<CalculatorShape>& Calculators() {
    // Built once on first call; ShapeOf hands out pointers into it, which stay valid for the rest
    // of the run.
    static const std::vector<CalculatorShape> shapes = {
        {"spread", {"S", "Sx", "Wg", "Sw", "n", "Q"}, {"Spread", "Flow depth at curb"}, {}},
        {"inlet",
         {"S", "Sx", "Wg", "Sw", "n", "Q", "type", "L", "W", "Lc", "Hc"},
         {"Spread", "Interception Ratio"},
         {"clog"}},
        {"sump",
         {"type", "L", "W", "Lc", "Hc", "Sx", "Wg", "Sw"},
         {"Sump inlet capacity", "Spread at sump inlet"},
         {"clog-grate", "clog-curb"}},
    };
    return shapes;
}

// A name not in the table gives nullptr, which ReadCase refuses.
const CalculatorShape* ShapeOf(const std::string& name) {
    for (const CalculatorShape& s : Calculators())
        if (name == s.name) return &s;
    return nullptr;
}

// The shortest text that reads back as the same number.
std::string NumberText(double x) {
    // With no format given, to_chars writes the shortest round-trip form, so the JSON number 0.015
    // becomes "0.015" and the calculator reads back the same double.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, r.ptr);
}

// x with at most `decimals` decimals, trailing zeros dropped.
std::string Trimmed(double x, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
    std::string s = buf;
    // Only text with a point loses trailing zeros, so "120" keeps its zero while "12.50" becomes
    // "12.5".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // A small negative such as -0.001 at 2 decimals prints "-0.00", trims to "-0", and is shown as
    // "0".
    if (s == "-0") s = "0";
    return s;
}

// Every message names the file; ReportError is [[noreturn]], so callers need no return after it.
[[noreturn]] void Refuse(const std::string& file, const std::string& why) {
    ReportError("Cannot read verification cases from " + file + ": " + why);
}

// Cases are numbered from 1: index 2 with id "x" gives "case 3 (x)".
std::string CaseName(std::size_t index, const std::string& id) {
    std::string s = "case " + std::to_string(index + 1);
    if (!id.empty()) s += " (" + id + ")";
    return s;
}

// A missing key, a value that is not a string and an empty string all get the same refusal.
std::string TextField(const json& c, const char* key, const std::string& file, const std::string& name) {
    const auto it = c.find(key);
    if (it == c.end() || !it->is_string() || it->get<std::string>().empty())
        Refuse(file, name + ": no text \"" + key + "\"");
    return it->get<std::string>();
}

// Numbers given as strings in JSON are refused here, unlike case inputs.
double NumberField(const json& c, const char* key, const std::string& file, const std::string& name) {
    const auto it = c.find(key);
    if (it == c.end() || !it->is_number()) Refuse(file, name + ": no number \"" + key + "\"");
    return it->get<double>();
}

VerificationCase ReadCase(const json& c, std::size_t index, const std::string& file) {
    if (!c.is_object()) Refuse(file, CaseName(index, "") + " is not an object");
    VerificationCase v;
    // The id is read leniently first so later refusals can name the case by it; a missing id still
    // falls to the check below, named only "case N".
    v.id = c.contains("id") && c["id"].is_string() ? c["id"].get<std::string>() : "";
    const std::string name = CaseName(index, v.id);
    v.id = TextField(c, "id", file, name);
    v.source = TextField(c, "source", file, name);
    v.calculator = TextField(c, "calculator", file, name);
    v.result = TextField(c, "result", file, name);
    v.quantity = TextField(c, "quantity", file, name);
    v.why = TextField(c, "why", file, name);
    v.published = NumberField(c, "published", file, name);
    v.tolerance = NumberField(c, "tolerance", file, name);
    v.printBand = NumberField(c, "print_band", file, name);
    // Zero is allowed for both; the allowance is then only WithinTolerance's rounding slack.
    if (v.tolerance < 0 || v.printBand < 0) Refuse(file, name + ": a negative tolerance or print band");

    const CalculatorShape* shape = ShapeOf(v.calculator);
    if (!shape) Refuse(file, name + ": unknown calculator \"" + v.calculator + "\"");
    if (std::find_if(shape->results.begin(), shape->results.end(),
                     [&](const char* r) { return v.result == r; }) == shape->results.end())
        Refuse(file, name + ": the " + v.calculator + " calculator has no result \"" + v.result + "\"");

    const auto inputs = c.find("inputs");
    if (inputs == c.end() || !inputs->is_object()) Refuse(file, name + ": no object \"inputs\"");
    std::vector<const char*> wanted = shape->inputs;
    // The sump's capacity is computed from a spread T and its spread from a flow Q, so the result
    // picks which of the two the case must give.
    if (v.calculator == "sump")
        wanted.push_back(v.result == "Sump inlet capacity" ? "T" : "Q");
    // known gathers every accepted key, including the optional ones and the chosen T or Q, so a
    // sump case that gives the other of T and Q is refused below.
    std::set<std::string> known;
    std::set<std::string> optional(shape->optional.begin(), shape->optional.end());
    wanted.insert(wanted.end(), shape->optional.begin(), shape->optional.end());
    for (const char* key : wanted) {
        known.insert(key);
        const auto it = inputs->find(key);
        // A missing optional input leaves no entry, so Input returns empty and Compute keeps the
        // calculator's default.
        if (it == inputs->end() && optional.count(key)) continue;
        if (it == inputs->end()) Refuse(file, name + ": no input \"" + key + "\"");
        // v.inputs follows the order of wanted, not the JSON's; a string is kept as given so that
        // a text that is not a number reaches the calculator and gets its own message.
        if (it->is_number())
            v.inputs.emplace_back(key, NumberText(it->get<double>()));
        else if (it->is_string())
            v.inputs.emplace_back(key, it->get<std::string>());  // the calculator reads it
        else
            Refuse(file, name + ": input \"" + key + "\" is not a number");
    }
    // Any key outside known, such as a misspelt input, is refused.
    for (const auto& [key, value] : inputs->items())
        if (!known.count(key)) Refuse(file, name + ": the " + v.calculator + " calculator has no input \"" + key + "\"");
    return v;
}

// An absent key gives an empty string; the static keeps the returned reference valid.
const std::string& Input(const VerificationCase& c, const char* key) {
    for (const auto& [k, v] : c.inputs)
        if (k == key) return v;
    static const std::string none;
    return none;
}

// The calculator's text for the case's result; raises the calculator's message.
std::string Compute(const VerificationCase& c) {
    auto in = [&](const char* key) { return Input(c, key); };
    // No case input sets units, so every case runs in the calculator's default, kEnglish.
    if (c.calculator == "spread") {
        SpreadInput s;
        s.S = in("S"), s.Sx = in("Sx"), s.Wg = in("Wg"), s.Sw = in("Sw"), s.n = in("n"), s.Q = in("Q");
        const SpreadResult r = CalcSpread(s);
        return c.result == "Spread" ? r.spread.text : r.curbDepth.text;
    }
    if (c.calculator == "inlet") {
        InletInput s;
        s.S = in("S"), s.Sx = in("Sx"), s.Wg = in("Wg"), s.Sw = in("Sw"), s.n = in("n"), s.Q = in("Q");
        s.type = in("type"), s.L = in("L"), s.W = in("W"), s.Lc = in("Lc"), s.Hc = in("Hc");
        // The InletInput default "0" stays unless the case gives clog.
        if (!in("clog").empty()) s.clog = in("clog");
        const InletResult r = CalcInlet(s);
        // CalcInlet reports failure in r.error rather than raising it; this raises that message so
        // RunVerification records it.
        if (!r.error.empty()) ReportError(r.error);
        return c.result == "Spread" ? r.spread.text : r.ratio.text;
    }
    // After ReadCase only the sump can reach here.
    SumpInput s;
    s.type = in("type"), s.L = in("L"), s.W = in("W"), s.Lc = in("Lc"), s.Hc = in("Hc");
    s.Sx = in("Sx"), s.Wg = in("Wg"), s.Sw = in("Sw");
    // Must agree with ReadCase's choice of T or Q, or the value read would be empty.
    const bool capacity = c.result == "Sump inlet capacity";
    s.given = capacity ? SumpGiven::Spread : SumpGiven::Flow;
    s.value = in(capacity ? "T" : "Q");
    if (!in("clog-grate").empty()) s.clogGrate = in("clog-grate");
    if (!in("clog-curb").empty()) s.clogCurb = in("clog-curb");
    return CalcSump(s).text;
}

// Words of `text` after `first` (the first line's start) and then `indent`
// blanks, broken before kLineWidth; a word longer than a line stands alone.
void AddWrapped(std::vector<std::string>& lines, const std::string& first, const std::string& text,
                std::size_t indent) {
    // empty means no word yet on the current line, so the first word always joins `first` even
    // when too long and no empty line is emitted; with empty text only `first` is pushed.
    std::istringstream words(text);
    std::string line = first;
    bool empty = true;
    for (std::string w; words >> w;) {
        // A line of 75 characters and a 6-letter word give 75 + 1 + 6 = 82 > 80, so the word
        // starts a new line.
        if (!empty && line.size() + 1 + w.size() > kLineWidth) {
            lines.push_back(line);
            line = std::string(indent, ' ');
            empty = true;
        }
        if (!empty) line += ' ';
        // kKeptTogether is not whitespace to >>, so it holds its word together while measuring and
        // only then becomes a blank.
        for (char ch : w) line += ch == kKeptTogether ? ' ' : ch;
        empty = false;
    }
    lines.push_back(line);
}

std::string Label(const char* label) {
    std::string s = std::string(kCaseIndent, ' ') + label;
    // resize pads short labels and would cut one longer than kLabelWidth.
    s.resize(kCaseIndent + kLabelWidth, ' ');
    return s;
}

std::string Joined(const std::vector<std::string>& parts, const char* between) {
    std::string s;
    // The separator is added only once s holds text, so leading empty parts add none.
    for (const std::string& p : parts) s += (s.empty() ? "" : between) + p;
    return s;
}

// The calc command and the line compared, an option never parted from its
// value at a line break.
std::string CommandText(const VerificationCase& c) {
    std::string s = "calc " + c.calculator;
    // "--S" and its value are joined by kKeptTogether, so AddWrapped never ends a line between
    // them.
    for (const auto& [key, value] : c.inputs) s += " --" + key + kKeptTogether + value;
    return s + " (" + c.result + ")";
}

std::string Verdict(const VerificationOutcome& o) {
    if (!o.computed) return "not computed: " + o.error;
    return o.within ? "within" : "NOT within";
}

// Cases not computed count in the total but never as within.
std::string Summary(const VerificationResult& r) {
    return std::to_string(r.withinCount) + " of " + std::to_string(r.outcomes.size()) + " within tolerance";
}

}  // namespace

VerificationCases ReadVerificationCases(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::error_code ec;
    // A folder path is refused with the same message as a file that cannot be opened.
    if (!in || std::filesystem::is_directory(file, ec)) Refuse(file, "the file cannot be opened");
    // With exceptions off, malformed JSON gives a discarded value instead of raising.
    const json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded()) Refuse(file, "the file is not JSON");
    if (!doc.is_object() || !doc.contains("cases") || !doc["cases"].is_array())
        Refuse(file, "no list \"cases\"");
    VerificationCases out;
    out.file = file;
    const json& cases = doc["cases"];
    if (cases.empty()) Refuse(file, "the list \"cases\" is empty");
    std::set<std::string> ids;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        out.cases.push_back(ReadCase(cases[i], i, file));
        // Checked after ReadCase, so the id is known to be non-empty text.
        if (!ids.insert(out.cases.back().id).second)
            Refuse(file, CaseName(i, out.cases.back().id) + ": the id is used twice");
    }
    // not_covered is optional; when given, every entry must be text.
    if (doc.contains("not_covered")) {
        const json& nc = doc["not_covered"];
        if (!nc.is_array()) Refuse(file, "\"not_covered\" is not a list of texts");
        for (const json& m : nc) {
            if (!m.is_string()) Refuse(file, "\"not_covered\" is not a list of texts");
            out.notCovered.push_back(m.get<std::string>());
        }
    }
    return out;
}

// The same option order as CommandText, one argument per option and per value.
std::vector<std::string> CalcArguments(const VerificationCase& c) {
    std::vector<std::string> args = {"calc", c.calculator};
    for (const auto& [key, value] : c.inputs) {
        args.push_back("--" + key);
        args.push_back(value);
    }
    return args;
}

// Published 2.5, tolerance 0.01 and print band 0.005 allow max(0.025, 0.005) = 0.025, so 2.52 is
// within; a published 0 leaves only the print band.
bool WithinTolerance(double computed, double published, double tolerance, double printBand) {
    const double allowed = std::max(tolerance * std::fabs(published), printBand);
    // A difference that equals the allowance in decimal digits may exceed it
    // by a rounding of the binary numbers: that still counts as within.
    return std::fabs(computed - published) <= allowed * (1 + 1e-12) + 1e-15;
}

VerificationResult RunVerification(const VerificationCases& cases) {
    VerificationResult r;
    r.file = cases.file;
    r.notCovered = cases.notCovered;
    for (const VerificationCase& c : cases.cases) {
        VerificationOutcome o;
        o.input = c;
        // A raised calculator message or a text that does not parse leaves computed false, and so
        // within false.
        try {
            o.text = Compute(c);
            if (!ParseReal(o.text, o.value)) ReportError("the calculator gave no number");
            o.computed = true;
        } catch (const std::exception& e) {
            o.error = e.what();
        }
        if (o.computed) {
            o.differencePercent =
                c.published != 0 ? (o.value - c.published) / std::fabs(c.published) * 100 : 0;
            o.within = WithinTolerance(o.value, c.published, c.tolerance, c.printBand);
        }
        if (o.within) ++r.withinCount;
        r.outcomes.push_back(std::move(o));
    }
    return r;
}

// Title and underline, the rule paragraph, the cases file, one block per case, then program, time
// stamp, uncovered items and the summary.
std::vector<std::string> VerificationReportLines(const VerificationResult& r, const std::string& timeStamp) {
    std::vector<std::string> lines;
    lines.push_back(kVerificationTitle);
    lines.push_back(std::string(std::string(kVerificationTitle).size(), '='));
    lines.push_back("");
    AddWrapped(lines, "",
               "Published worked examples recomputed with the program's calculators. A case is "
               "within when |computed - published| <= max(tolerance x |published|, print band); the "
               "print band is half a unit in the last digit the source prints, and the computed "
               "value is the calculator's result as it prints it.",
               0);
    AddWrapped(lines, "Cases: ", r.file, 7);

    for (std::size_t i = 0; i < r.outcomes.size(); ++i) {
        const VerificationOutcome& o = r.outcomes[i];
        const VerificationCase& c = o.input;
        lines.push_back("");
        char number[16];
        // %2zu right-aligns numbers below 10, so case 1 reads " 1. ".
        std::snprintf(number, sizeof number, "%2zu. ", i + 1);
        AddWrapped(lines, number, c.source + " [" + c.id + "]", kCaseIndent);
        const std::string pad(kCaseIndent + kLabelWidth, ' ');
        AddWrapped(lines, Label("Quantity:"), c.quantity, pad.size());
        AddWrapped(lines, Label("Inputs:"), CommandText(c), pad.size());
        std::string values = Label("Published:") + NumberText(c.published);
        if (o.computed) {
            // Only a positive difference gets a "+"; a negative one carries Trimmed's own sign,
            // and one under 0.005 % shows as "0".
            values += "   Computed: " + o.text + "   Difference: " +
                      (o.differencePercent > 0 ? "+" : "") + Trimmed(o.differencePercent, 2) + " %";
        }
        lines.push_back(values);
        // The fraction is shown as percent: 0.05 prints "5 %".
        lines.push_back(Label("Tolerance:") + Trimmed(c.tolerance * 100, 2) + " % (print band " +
                        NumberText(c.printBand) + ")");
        AddWrapped(lines, Label("Why:"), c.why, pad.size());
        AddWrapped(lines, Label("Verdict:"), Verdict(o), pad.size());
    }

    lines.push_back("");
    lines.push_back(std::string("Program: VORLA ") + VORLA_VERSION);
    lines.push_back("Time Stamp: " + timeStamp);
    if (!r.notCovered.empty())
        AddWrapped(lines, "Not covered by a published example: ", Joined(r.notCovered, "; ") + ".", 4);
    lines.push_back(Summary(r));
    return lines;
}

// ordered_json keeps keys in insertion order, so each case's fields appear as written here.
nlohmann::ordered_json VerificationReportJson(const VerificationResult& r, const std::string& timeStamp) {
    using ojson = nlohmann::ordered_json;
    ojson cases = ojson::array();
    for (const VerificationOutcome& o : r.outcomes) {
        const VerificationCase& c = o.input;
        ojson inputs = ojson::object();
        for (const auto& [key, value] : c.inputs) inputs[key] = value;
        ojson e = {{"id", c.id},
                  {"source", c.source},
                  {"quantity", c.quantity},
                  {"calculator", c.calculator},
                  {"inputs", inputs},
                  {"calc_arguments", CalcArguments(c)},
                  {"result", c.result},
                  {"published", c.published},
                  {"tolerance", c.tolerance},
                  {"print_band", c.printBand},
                  {"why", c.why},
                  {"within", o.within}};
        // A case not computed gets a null "computed" and its error instead of the three computed
        // fields.
        if (o.computed) {
            e["computed"] = o.value;
            e["computed_text"] = o.text;
            e["difference_percent"] = o.differencePercent;
        } else {
            e["computed"] = nullptr;
            e["error"] = o.error;
        }
        cases.push_back(std::move(e));
    }
    return ojson{{"program", "VORLA"},
            {"version", VORLA_VERSION},
            {"time_stamp", timeStamp},
            {"cases_file", r.file},
            {"cases", cases},
            {"not_covered", r.notCovered},
            {"within", r.withinCount},
            {"total", r.outcomes.size()},
            {"summary", Summary(r)}};
}

// Order of search: the program folder, its ../share/vorla, then the build's installed data folder
// when defined and absolute.
std::vector<std::filesystem::path> VerificationCasesCandidates(const std::filesystem::path& programFolder) {
    std::vector<std::filesystem::path> out;
    // A relative folder would resolve against the working folder: not used.
    if (programFolder.is_absolute()) {
        out.push_back(programFolder / kVerificationCasesFile);
        // lexically_normal folds the ".." without touching the disk.
        out.push_back((programFolder / ".." / "share" / "vorla" / kVerificationCasesFile).lexically_normal());
    }
#ifdef VORLA_INSTALLED_DATA_DIR
    const std::filesystem::path installed(VORLA_INSTALLED_DATA_DIR);
    if (installed.is_absolute()) out.push_back(installed / kVerificationCasesFile);
#endif
    return out;
}

std::filesystem::path FindVerificationCases(const std::filesystem::path& programFolder) {
    std::error_code ec;
    // With an error_code, a path that cannot be checked counts as absent; an empty path means none
    // was found.
    for (const std::filesystem::path& file : VerificationCasesCandidates(programFolder))
        if (std::filesystem::is_regular_file(file, ec)) return file;
    return {};
}

}  // namespace vorla
