// The report, the results JSON and the saved input of the largest bundled
// project (100 drainage divisions, kinematic wave), designed once beforehand.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/RunDesign.h"
#include "engine/ScriptedAsker.h"
#include "model/ProjectFile.h"
#include "report/Report.h"
#include "report/ResultsJson.h"
#include "report/SaveResults.h"

namespace {

// Reads, converts and designs the largest bundled example with an empty answer list, once per
// benchmark and outside the timing.
std::unique_ptr<vorla::Project> DesignedLargest() {
    auto p = std::make_unique<vorla::Project>();
    vorla::ReadProjectFile(std::string(VORLA_SOURCE_DIR) + "/examples/large-100-divisions-kinematic.dat", *p);
    vorla::ConvertForRun(*p);
    vorla::ScriptedAsker none(nlohmann::json::array());
    vorla::RunDesign(*p, vorla::kRunPavement, none);
    return p;
}

void BM_WriteReport(benchmark::State& state) {
    auto p = DesignedLargest();
    std::size_t lines = 0;
    for (auto _ : state) {
        // A fixed time stamp makes every round's report identical.
        auto report = vorla::WriteReport(*p, "2000-01-01 00:00:00");
        // Only the last round's line count is kept; it is reported as a counter alongside the
        // inlet count after the loop.
        lines = report.size();
        benchmark::DoNotOptimize(report);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["inlets"] = p->InletCount;
}
BENCHMARK(BM_WriteReport)->Unit(benchmark::kMicrosecond);

void BM_WriteResultsJson(benchmark::State& state) {
    auto p = DesignedLargest();
    for (auto _ : state) {
        std::ostringstream out;
        vorla::WriteResultsJson(out, *p);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_WriteResultsJson)->Unit(benchmark::kMicrosecond);

void BM_WriteResultsAsInput(benchmark::State& state) {
    auto designed = DesignedLargest();
    // p is allocated once; each round assigns the designed state back into it before writing.
    auto p = std::make_unique<vorla::Project>();
    for (auto _ : state) {
        *p = *designed;
        std::ostringstream out;
        vorla::WriteResultsAsInput(out, *p);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_WriteResultsAsInput)->Unit(benchmark::kMicrosecond);

}  // namespace
