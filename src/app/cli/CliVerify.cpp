// vorla-cli verify: the published worked examples recomputed with the
// calculators, as text, JSON or PDF; exit status 4 when one is not within
// its tolerance.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include "app/cli/CliCommands.h"
#include "calc/Verification.h"
#include "model/AtomicFile.h"
#include "model/Error.h"
#include "printing/LinesPdf.h"
#include "report/Report.h"

namespace vorla::cli {

namespace {

struct VerifyOptions {
    std::string cases, json, pdf, timeStamp;
};

// The folder of the running program; empty when the system does not say.
std::filesystem::path ProgramFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

std::string CasesFile(const VerifyOptions& o) {
    if (!o.cases.empty()) return o.cases;
    const std::filesystem::path found = FindVerificationCases(ProgramFolder());
    if (found.empty())
        ReportError(std::string("The verification cases file ") + kVerificationCasesFile +
                    " is not installed beside the program; give one with --cases FILE");
    return found.string();
}

int RunVerify(const VerifyOptions& o, bool hasTimeStamp) {
    const VerificationResult r = RunVerification(ReadVerificationCases(CasesFile(o)));
    const std::string stamp = hasTimeStamp ? o.timeStamp : CurrentTimeStamp();
    const std::vector<std::string> lines = VerificationReportLines(r, stamp);
    // The files first: a file that cannot be written ends with its message
    // alone, as every other failure does.
    if (!o.json.empty()) WriteFileAtomically(o.json, VerificationReportJson(r, stamp).dump(1) + "\n");
    if (!o.pdf.empty()) WriteLinesPdf(o.pdf, lines, kVerificationTitle, stamp);
    for (const std::string& line : lines) std::cout << line << "\n";
    return r.AllWithin() ? kExitOk : kExitNotWithin;
}

}  // namespace

void RegisterVerifyCommands(CLI::App& app, int& status) {
    auto* cmd = app.add_subcommand(
        "verify", "Recompute the published worked examples and compare them with the published values");
    auto o = std::make_shared<VerifyOptions>();
    cmd->add_option("--cases", o->cases, "Cases file (JSON); default: the one installed with the program");
    cmd->add_option("--json", o->json, "Write the report as JSON to this file");
    cmd->add_option("--pdf", o->pdf, "Write the report as a PDF file");
    auto* ts = cmd->add_option("--time-stamp", o->timeStamp, "Text after \"Time Stamp:\" and the PDF's page date");
    cmd->callback([o, ts, &status] { status = RunVerify(*o, ts->count() > 0); });
}

}  // namespace vorla::cli
