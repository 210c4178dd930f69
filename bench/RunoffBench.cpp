// Discharge at a station by the kinematic wave: one Tc iteration per division
// between the side's start and the station.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Runoff.h"
#include "model/Project.h"

namespace {

// A left side of `divisions` divisions of 50 ft from a crest at station 0,
// each with a point inflow.
std::unique_ptr<vorla::Project> LongSide(int divisions) {
    auto p = std::make_unique<vorla::Project>();
    p->RunoffMethod = 3;
    p->IdfK1 = 120;
    p->IdfK2 = 15;
    p->IdfK3 = 0.8;
    p->PavementCrossSlope = 0.02;
    p->ManningN = 0.016;
    p->DrainCount = static_cast<std::uint8_t>(divisions);
    for (int k = 1; k <= divisions; ++k) {
        p->DrainStation[k] = 50.0 * k;
        p->PavementWidth[k] = 24;
        p->PavementC[k] = 0.9;
        p->AdjacentWidth[k] = 20;
        p->AdjacentC[k] = 0.35;
        p->InflowArea[k] = 2;
        p->InflowC[k] = 0.5;
        p->AdjacentSlope[k] = 0.04;
        p->AdjacentN[k] = 0.035;
        p->InflowLength[k] = 100;
        p->InflowSlope[k] = 0.03;
        p->InflowN[k] = 0.035;
    }
    p->FirstCrest = 1;
    p->VertexStation[1] = 0;
    p->InletStation[0] = 0;
    p->LeftCount = 1;
    p->CurrentSlope = 0.01;
    vorla::AccumulateDrainage(*p);
    vorla::AccumulateSurfaceDrainage(*p);
    return p;
}

void BM_KinematicDischarge(benchmark::State& state) {
    const int divisions = static_cast<int>(state.range(0));
    const auto p = LongSide(divisions);
    const double x = 50.0 * divisions - 10.0;  // the whole side drains to x
    for (auto _ : state) benchmark::DoNotOptimize(vorla::DischargeAtStation(*p, x, 1));
    state.SetComplexityN(divisions);
}
BENCHMARK(BM_KinematicDischarge)->Arg(1)->Arg(10)->Arg(50)->Arg(100)->Complexity();

}  // namespace
