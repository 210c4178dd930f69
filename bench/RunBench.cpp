// A whole design run plus its report for every bundled example project: the
// file already read, then convert, validate, analyse, design and report.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/RunDesign.h"
#include "engine/ScriptedAsker.h"
#include "model/ProjectFile.h"
#include "report/Report.h"

namespace {

namespace fs = std::filesystem;

// Extra arguments of an example (NAME.args): the flat bridge case and answers.
struct ExampleRun {
    int runCase = vorla::kRunPavement;
    std::string answers;  // text of the answers file, or empty
};

ExampleRun ReadArgs(const fs::path& dat) {
    ExampleRun run;
    fs::path args = dat;
    args.replace_extension(".args");
    std::ifstream in(args);
    std::string word;
    while (in >> word) {
        if (word == "--flat-bridge") run.runCase = vorla::kRunFlatBridge;
        if (word == "--answers" && in >> word) {
            std::ifstream a(dat.parent_path() / word);
            std::ostringstream text;
            text << a.rdbuf();
            run.answers = text.str();
        }
    }
    return run;
}

void BM_RunAndReport(benchmark::State& state, const fs::path& dat) {
    auto read = std::make_unique<vorla::Project>();
    vorla::ReadProjectFile(dat.string(), *read);
    const ExampleRun run = ReadArgs(dat);
    auto p = std::make_unique<vorla::Project>();
    for (auto _ : state) {
        *p = *read;
        vorla::ConvertForRun(*p);
        vorla::ScriptedAsker asker =
            vorla::ScriptedAsker::FromText(run.answers.empty() ? "[]" : run.answers);
        vorla::RunDesign(*p, run.runCase, asker);
        auto lines = vorla::WriteReport(*p, "2000-01-01 00:00:00");
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["inlets"] = p->InletCount;
}

// Registers one benchmark per example found at start-up.
const bool registered = [] {
    const fs::path dir = fs::path(VORLA_SOURCE_DIR) / "examples";
    std::vector<fs::path> files;
    if (fs::is_directory(dir))
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".dat") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files)
        benchmark::RegisterBenchmark(("RunAndReport/" + f.stem().string()).c_str(),
                                     [f](benchmark::State& s) { BM_RunAndReport(s, f); })
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
