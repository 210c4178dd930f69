// Reading, writing and validating the largest project the lists hold, and the
// number formatting every report line goes through.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

#include "model/Format.h"
#include "model/Project.h"
#include "model/ProjectFile.h"
#include "model/Validation.h"

namespace {

// Every list full: 100 PI points, divisions, inlet types and given inlets,
// kinematic-wave runoff.
std::unique_ptr<vorla::Project> FullProject() {
    // Fills every list to kListCapacity with simple repeating values so reading, writing and
    // validating all see the largest file the lists allow.
    auto p = std::make_unique<vorla::Project>();
    p->ProjectDescription = "Full lists";
    p->LocationMethod = 2;
    p->RunoffMethod = 3;
    p->ProfileMethod = 1;
    p->IdfK1 = 70;
    p->IdfK2 = 12;
    p->IdfK3 = 0.8;
    p->PavementCrossSlope = 0.02;
    p->GutterCrossSlope = 0.0833;
    p->GutterWidth = 2;
    p->ManningN = 0.016;
    p->DesignSpread = 8;
    p->DesignInterception = 0.75;
    p->PICount = p->DrainCount = p->TypeCount = vorla::kListCapacity;
    p->InletCount = vorla::kListCapacity;
    // The lists are used from index 1 up to kListCapacity inclusive.
    for (int i = 1; i <= vorla::kListCapacity; ++i) {
        // Stations interleave per index: for i = 3 the PI sits at 300, the inlet at 325 and the
        // division station at 350.
        p->PIStation[i] = 100.0 * i;
        // Elevations alternate by parity: even i gives 101.5 and odd i gives 98.5, so the grade
        // changes direction at every PI.
        p->PIElevation[i] = 100 + (i % 2 == 0 ? 1.5 : -1.5);
        p->CurveValue[i] = 40;
        p->DrainStation[i] = 100.0 * i + 50;
        p->PavementWidth[i] = 24;
        p->PavementC[i] = 0.9;
        p->AdjacentWidth[i] = 20;
        p->AdjacentC[i] = 0.4;
        p->InflowArea[i] = 2.5;
        p->InflowC[i] = 0.5;
        p->AdjacentSlope[i] = 0.05;
        p->AdjacentN[i] = 0.24;
        p->InflowLength[i] = 120;
        p->InflowSlope[i] = 0.01;
        p->InflowN[i] = 0.02;
        p->TypeID[i] = 5;
        p->GrateLength[i] = 3;
        p->GrateWidth[i] = 2;
        p->InletStation[i] = 100.0 * i + 25;
        p->InletType[i] = 1;
    }
    p->SumpType = 1;
    // DeriveInputs runs after every raw field is set, so whatever it derives sees the full lists.
    vorla::DeriveInputs(*p);
    return p;
}

std::string FullText() {
    std::ostringstream out;
    vorla::WriteProject(out, *FullProject());
    return out.str();
}

void BM_ReadProject(benchmark::State& state) {
    // The file text is produced once by WriteProject, so the read benchmark parses exactly what
    // the writer emits.
    const std::string text = FullText();
    // The Project is allocated once and read into on every round, so allocation stays out of the
    // timing.
    auto p = std::make_unique<vorla::Project>();
    for (auto _ : state) {
        // A new istringstream each round is needed because reading consumes the stream.
        std::istringstream in(text);
        vorla::ReadProject(in, *p);
        benchmark::DoNotOptimize(p->InletStation[100]);
    }
    // Bytes processed is rounds times the text length, so the output shows a read rate.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadProject);

void BM_WriteProject(benchmark::State& state) {
    const auto p = FullProject();
    for (auto _ : state) {
        std::ostringstream out;
        vorla::WriteProject(out, *p);
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(BM_WriteProject);

void BM_ValidateProject(benchmark::State& state) {
    const auto p = FullProject();
    for (auto _ : state) vorla::ValidateProject(*p);
}
BENCHMARK(BM_ValidateProject);

void BM_FormatTrimmed(benchmark::State& state) {
    // x grows by 1.37 each round, so successive calls format different values with a growing
    // number of integer digits.
    double x = 0.0123;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vorla::FormatTrimmed(10, 4, x));
        x += 1.37;
    }
}
BENCHMARK(BM_FormatTrimmed);

void BM_FormatStation(benchmark::State& state) {
    // Stations advance by 12.34 from 0, so each call formats a different station.
    double x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vorla::FormatStation(x, 0));
        x += 12.34;
    }
}
BENCHMARK(BM_FormatStation);

}  // namespace
