// Hot paths of a design run: the spread at every trial station, the grate
// efficiency at every placed inlet, and the sump spread of a sag.
#include <benchmark/benchmark.h>

#include "hydraulics/GutterFlow.h"
#include "engine/HydraulicEntries.h"
#include "hydraulics/InletOnGrade.h"

namespace {

using namespace vorla;

// Q goes through DoNotOptimize each round so the compiler cannot treat the input as a constant and
// fold or hoist the spread computation out of the timed loop.
void BM_SpreadFromDischargeComposite(benchmark::State& state) {
    double Q = 3.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Q);
        benchmark::DoNotOptimize(SpreadFromDischarge(Q, 0.01, 0.02, 0.0833, 2, 0.016, kMinimumSlope));
    }
}
BENCHMARK(BM_SpreadFromDischargeComposite);

void BM_CurrentInletEfficiencyGrate(benchmark::State& state) {
    // Only the gutter and current-grate fields are set, and the spread T is given directly rather
    // than searched for, so each round times the efficiency call itself.
    Project p;
    p.GutterCrossSlope = 0.0833;
    p.GutterWidth = 2;
    p.ManningN = 0.016;
    p.CurrentQ = 3;
    p.CurrentSlope = 0.01;
    p.CurrentGrateLength = 2;
    p.CurrentGrateWidth = 2;
    double T = 9.8;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(CurrentInletEfficiency(p, 4, T, 0.02));
    }
}
BENCHMARK(BM_CurrentInletEfficiencyGrate);

void BM_FindSumpSpreadCombination(benchmark::State& state) {
    // Both grate and curb-opening sizes are set for the sump, as the combination case needs; the
    // flow Q is hidden from the optimizer like the other benchmarks' inputs.
    Project p;
    p.GutterCrossSlope = 0.08;
    p.GutterWidth = 2;
    p.SumpGrateLength = 3;
    p.SumpGrateWidth = 2;
    p.SumpCurbLength = 6;
    p.SumpCurbHeight = 0.5;
    double Q = 4;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Q);
        benchmark::DoNotOptimize(FindSumpSpread(p, 13, 0.02, Q));
    }
}
BENCHMARK(BM_FindSumpSpreadCombination);

}  // namespace
