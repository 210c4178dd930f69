#include "engine/Runoff.h"

#include <gtest/gtest.h>

#include "../TestSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "model/Error.h"

namespace vorla {
namespace {

// Expects `call` to raise a vorla::Error with exactly `message`.
using test::ExpectError;

struct DivisionRow {
    double station, pw, pc, aw, ac, inflowArea, inflowC;
};

void SetDivisions(Project& p, std::initializer_list<DivisionRow> rows) {
    int k = 0;
    for (const auto& r : rows) {
        ++k;
        p.DrainStation[k] = r.station;
        p.PavementWidth[k] = r.pw;
        p.PavementC[k] = r.pc;
        p.AdjacentWidth[k] = r.aw;
        p.AdjacentC[k] = r.ac;
        p.InflowArea[k] = r.inflowArea;
        p.InflowC[k] = r.inflowC;
    }
    p.DrainCount = static_cast<std::uint8_t>(k);
}

// Three divisions from a crest at 100: pavement 10 ft at C 1, no adjacent
// area, a point inflow of 2000 ft^2 at C 0.5 entering at station 300.
Project ThreeDivisions() {
    Project p;
    p.FirstCrest = 1;
    p.VertexStation[1] = 100;
    SetDivisions(p, {{200, 10, 1, 0, 0, 0, 0}, {300, 10, 1, 5, 0.4, 2, 0.5}, {500, 10, 1, 0, 0, 0, 0}});
    AccumulateDrainage(p);
    AccumulateSurfaceDrainage(p);
    return p;
}

TEST(Accumulate, PointInflowCountsFromTheNextDivision) {
    const Project p = ThreeDivisions();
    // CA[2] = 100 x 10 + 100 x 5 x 0.4 on top of CA[1]; the inflow at 300 enters CA[3].
    EXPECT_DOUBLE_EQ(p.CumulativeCA[1], 1000);
    EXPECT_DOUBLE_EQ(p.CumulativeCA[2], 2200);
    EXPECT_DOUBLE_EQ(p.CumulativeCA[3], 2200 + 2000 + 1000);
    EXPECT_DOUBLE_EQ(p.CumulativeSurfaceCA[3], 4200);
}

TEST(Accumulate, FirstDivisionEndingBeforeTheStartUsesTheSecondStrips) {
    Project p;
    p.FirstCrest = 1;
    p.VertexStation[1] = 250;
    SetDivisions(p, {{200, 99, 1, 99, 1, 0, 0}, {400, 10, 1, 0, 0, 0, 0}});
    AccumulateDrainage(p);
    EXPECT_DOUBLE_EQ(p.CumulativeCA[1], -500);
    EXPECT_DOUBLE_EQ(p.CumulativeCA[2], 1500);  // 150 ft from the start at 10 ft
}

TEST(CumulativeCA, InterpolatesExtrapolatesAndStopsAtTheTotal) {
    const Project p = ThreeDivisions();
    struct Case {
        double x, withInflow, surface;
    } cases[] = {
        {150, 500, 500},               // first division, linear from the crest
        {50, -500, -500},              // before the crest: extrapolated
        {250, 1600, 1600},             // second division
        {300, 2200, 2200},             // nothing of the inflow at its own station
        {300.5, 3205, 2205},           // all of it just past the station
        {400, 4200, 3200},             // third division
        {900, 5200, 4200},             // beyond the last division: the total
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(CumulativeCAAt(p, c.x), c.withInflow, 1e-9) << c.x;
        EXPECT_NEAR(CumulativeSurfaceCAAt(p, c.x), c.surface, 1e-9) << c.x;
    }
    EXPECT_NEAR(DrainedCA(p, 400, 150), 3700, 1e-9);
    EXPECT_NEAR(DrainedSurfaceCA(p, 150, 400), 2700, 1e-9);
}

TEST(CumulativeCA, CaseFourStartsAtTheFirstLowEnd) {
    Project p = ThreeDivisions();
    p.ProfileCase = 4;
    p.LowEndStation1 = 0;
    // CA[1] = 1000 over the 200 ft from station 0.
    EXPECT_NEAR(CumulativeCAAt(p, 100), 500, 1e-9);
    EXPECT_NEAR(CumulativeSurfaceCAAt(p, 100), 500, 1e-9);
}

TEST(CumulativeCA, OneDivision) {
    Project p;
    p.FirstCrest = 1;
    p.VertexStation[1] = 0;
    SetDivisions(p, {{100, 10, 1, 0, 0, 0, 0}});
    AccumulateDrainage(p);
    AccumulateSurfaceDrainage(p);
    EXPECT_NEAR(CumulativeCAAt(p, 40), 400, 1e-9);
    EXPECT_NEAR(CumulativeSurfaceCAAt(p, 40), 400, 1e-9);
    EXPECT_NEAR(CumulativeCAAt(p, 150), 1000, 1e-9);
    EXPECT_NEAR(CumulativeSurfaceCAAt(p, 150), 1000, 1e-9);
    EXPECT_EQ(DivisionIndexOf(p, 40), 1);
    EXPECT_EQ(DivisionIndexOf(p, 150), 1);
}

TEST(CumulativeCA, StartAtTheFirstDivisionStationIsADivisionByZero) {
    Project p = ThreeDivisions();
    p.VertexStation[1] = 200;
    AccumulateDrainage(p);
    ExpectError([&] { CumulativeCAAt(p, 150); }, "Division by zero");
}

TEST(DivisionIndex, Table) {
    const Project p = ThreeDivisions();
    struct Case {
        double x;
        int k;
    } cases[] = {{50, 1}, {199, 1}, {200, 2}, {250, 2}, {300, 2}, {300.5, 3}, {500, 3}, {600, 3}};
    for (const auto& c : cases) EXPECT_EQ(DivisionIndexOf(p, c.x), c.k) << c.x;
}

TEST(Runoff, DivisorFollowsTheOutputUnits) {
    Project p;
    for (int option : {0, 1, 2}) {
        p.UnitOption = static_cast<std::uint8_t>(option);
        EXPECT_EQ(RationalDivisor(p), option == 0 ? 43560.0 : 43200.0);
    }
}

TEST(Runoff, CountsBeyondTheListsAreRefused) {
    Project p = ThreeDivisions();
    p.DrainCount = 200;
    ExpectError([&] { AccumulateDrainage(p); }, "Number of drainage area divisions exceeds 100");
    ExpectError([&] { CumulativeCAAt(p, 1); }, "Number of drainage area divisions exceeds 100");
    ExpectError([&] { DivisionIndexOf(p, 1); }, "Number of drainage area divisions exceeds 100");
}

// ---- rainfall intensity with runoff method 2 ----

Project PerInletRainfall() {
    Project p = ThreeDivisions();
    p.RunoffMethod = 2;
    p.RainfallOption = 1;
    p.RainfallInputOption = 2;
    p.InletCount = 3;
    p.InletStation[1] = 150;
    p.InletStation[2] = 250;
    p.InletStation[3] = 450;
    p.InletIntensity[1] = 4;
    p.InletIntensity[2] = 6;
    p.InletIntensity[3] = 10;
    p.InletIntensity[4] = 99;  // beyond the entered inlets: never read
    p.SagCurve = 2;
    p.VertexStation[2] = 350;
    return p;
}

TEST(RainfallIntensity, PerInletTable) {
    const Project p = PerInletRainfall();
    struct Case {
        int side;
        double x, i;
    } cases[] = {
        {1, 200, 5},       // interpolated
        {-1, 200, 5},      // both sides alike away from the sag
        {1, 149.995, 3.9999},  // within 0.01 of the first inlet: still its pair
        {1, 300, 6},       // the sag lies between inlets 2 and 3: upstream value
        {-1, 300, 10},     // and the downstream one on the right side
        {1, 100, 4},       // outside the span: the nearest end inlet
        {-1, 600, 10},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(RainfallIntensityAt(p, c.side, c.x), c.i, 1e-9) << c.side << " " << c.x;
}

TEST(RainfallIntensity, ConstantTcAndIdfCurve) {
    Project p = PerInletRainfall();
    p.RainfallOption = 2;
    p.RainfallInputOption = 1;
    p.InletTc[1] = 10;
    p.IdfK1 = 120;
    p.IdfK2 = 15;
    p.IdfK3 = 0.8;
    EXPECT_NEAR(RainfallIntensityAt(p, 1, 1234), 120 / std::pow(25.0, 0.8), 1e-12);
    p.RainfallOption = 1;
    p.InletIntensity[1] = 3.5;
    EXPECT_EQ(RainfallIntensityAt(p, -1, 1234), 3.5);
    p.RunoffMethod = 3;
    EXPECT_EQ(RainfallIntensityAt(p, 1, 1234), 0.0);
}

TEST(Discharge, RationalMethodFromTheCrestOrTheLastInlet) {
    Project p = PerInletRainfall();
    p.RainfallInputOption = 1;
    p.InletIntensity[1] = 4.356;
    p.LocationMethod = 1;
    p.LeftCount = 1;
    Discharge d = DischargeAtStation(p, 150, 1);
    EXPECT_NEAR(d.CA, 500, 1e-9);
    EXPECT_NEAR(d.Intensity, 4.356, 1e-12);
    EXPECT_NEAR(d.Q, 4.356 * 500 / 43560, 1e-12);

    // A later inlet drains from the last one and carries its bypass.
    p.LeftCount = 2;
    p.LastInlet = 1;
    p.InletStation[1] = 150;
    p.InletBypass[1] = 0.25;
    d = DischargeAtStation(p, 250, 1);
    EXPECT_NEAR(d.CA, 1100, 1e-9);
    EXPECT_NEAR(d.Q, 4.356 * 1100 / 43560 + 0.25, 1e-12);

    p.UnitOption = 2;
    d = DischargeAtStation(p, 250, 1);
    EXPECT_NEAR(d.Q, 4.356 * 1100 / 43200 + 0.25, 1e-12);

    p.RunError = 1;
    d = DischargeAtStation(p, 250, 1);
    EXPECT_EQ(d.Q, 0.0);
    EXPECT_EQ(d.CA, 0.0);
}

TEST(Discharge, GivenInletsOnTheRightSideStartAtTheLastInlet) {
    Project p = PerInletRainfall();
    p.RainfallInputOption = 1;
    p.InletIntensity[1] = 2;
    p.LocationMethod = 2;
    p.SecondCrest = 3;
    p.VertexStation[3] = 500;
    p.LeftCount = 2;
    p.RightCount = 1;
    p.LastInlet = 3;
    p.InletStation[3] = 450;
    p.InletBypass[3] = 0.5;
    Discharge d = DischargeAtStation(p, 400, -1);
    EXPECT_NEAR(d.CA, 500, 1e-9);
    EXPECT_NEAR(d.Q, 2 * 500.0 / 43560 + 0.5, 1e-12);
    p.LocationMethod = 1;  // otherwise from the second crest, nothing carried
    d = DischargeAtStation(p, 400, -1);
    EXPECT_NEAR(d.CA, 1000, 1e-9);
    EXPECT_NEAR(d.Q, 2 * 1000.0 / 43560, 1e-12);
}

// ---- kinematic wave ----

// A sag road with seven divisions and two point inflows, designed from the
// crest at 1000 (left) and the one at 4200 (right), as a run sets it up.
Project KinematicRoad() {
    Project p;
    p.RunoffMethod = 3;
    p.LocationMethod = 1;
    p.UnitOption = 0;
    p.IdfK1 = 120;
    p.IdfK2 = 15;
    p.IdfK3 = 0.8;
    p.PavementCrossSlope = 0.02;
    p.ManningN = 0.016;
    SetDivisions(p, {{1000, 24, 0.9, 20, 0.35, 0, 0},
                     {1800, 24, 0.9, 20, 0.35, 8, 0.5},
                     {2200, 24, 0.9, 20, 0.35, 0, 0},
                     {2600, 24, 0.9, 20, 0.35, 0, 0},
                     {3000, 24, 0.9, 20, 0.35, 6, 0.6},
                     {3400, 24, 0.9, 20, 0.35, 0, 0},
                     {4200, 24, 0.9, 20, 0.35, 0, 0}});
    for (int k = 1; k <= 7; ++k) {
        p.AdjacentSlope[k] = 0.04;
        p.AdjacentN[k] = 0.035;
    }
    p.InflowLength[2] = 200;
    p.InflowSlope[2] = 0.03;
    p.InflowN[2] = 0.035;
    p.InflowLength[5] = 150;
    p.InflowSlope[5] = 0.025;
    p.InflowN[5] = 0.03;
    p.FirstCrest = 1;
    p.VertexStation[1] = 1000;
    p.SagCurve = 2;
    p.VertexStation[2] = 2525;
    p.SecondCrest = 3;
    p.VertexStation[3] = 4200;
    p.InletStation[0] = 1000;  // the start marker of the left side
    AccumulateDrainage(p);
    AccumulateSurfaceDrainage(p);
    return p;
}

TEST(KinematicWave, DischargesMatchAnIndependentDesign) {
    // Inlets of an independently computed design of this road: the slope at
    // the inlet, the inlet before it with its bypass, and the expected values.
    struct Case {
        int side, leftCount, rightCount;
        double x, slope, lastStation, lastBypass, q, ca, i;
    } cases[] = {
        {1, 1, 0, 1588.629150390625, 0.02, 1000, 0, 3.1116805592120795, 16834.793701171875,
         8.05146814183074},
        {1, 2, 0, 1800.0031205832784, 0.012499687941672165, 1588.629150390625, 0.939449778595453,
         3.2366087775768353, 10045.295547509886, 9.961304326226001},
        {1, 3, 0, 1950.1001307750216, 0.005, 1800.0031205832784, 1.0930510891196523,
         2.1695347765657953, 4292.774491483859, 10.923385218156481},
        {-1, 6, 1, 3674.0066528320312, 0.0225, 4200, 0, 3.176189426977954, 15043.409729003906,
         9.197038034030918},
        {-1, 6, 2, 3382.406941987574, 0.01699069419875741, 3674.0066528320312, 0.943298587514367,
         2.992303245217441, 8339.751730151474, 10.702314142860557},
        {-1, 6, 5, 2686.287335146236, 0.010752489009749056, 2966.230873106684, 0.844767476198293,
         2.615529358727648, 8006.385185668827, 9.634109003529682},
    };
    for (const auto& c : cases) {
        Project p = KinematicRoad();
        p.LeftCount = c.leftCount;
        p.RightCount = c.rightCount;
        p.LastInlet = 1;
        p.InletStation[1] = c.lastStation;
        p.InletBypass[1] = c.lastBypass;
        p.CurrentSlope = c.slope;
        const Discharge d = DischargeAtStation(p, c.x, c.side);
        EXPECT_NEAR(d.Q, c.q, 1e-9 * c.q) << c.x;
        EXPECT_NEAR(d.CA, c.ca, 1e-9 * c.ca) << c.x;
        EXPECT_NEAR(d.Intensity, c.i, 1e-9 * c.i) << c.x;
    }
}

// The discharge of the kinematic wave put together from the public pieces:
// lookups that search the division list in order, and a Tc computed afresh
// for every flow path.
Discharge ReferenceKinematic(const Project& p, double x, int side) {
    const bool fromCrest = side < 0 && (p.RightCount == 0 || p.RightCount == 1);
    const double s0 = fromCrest ? p.VertexStation[p.SecondCrest] : p.InletStation[p.LastInlet];
    const double qb = fromCrest ? 0.0 : p.InletBypass[p.LastInlet];
    const int kStart = DivisionIndexOf(p, s0);
    int k1 = kStart, k2 = DivisionIndexOf(p, x);
    if (side < 0) std::swap(k1, k2);
    double tMax = 5;
    const double a2 = DrainedSurfaceCA(p, s0, x);
    for (int j = k1; j <= k2; ++j) {
        const double length = j == kStart ? x - s0 : x - p.DrainStation[side < 0 ? j : j - 1];
        tMax = std::max(tMax, KinematicWaveTc(p, j, qb, std::fabs(length),
                                              DrainedSurfaceCA(p, x, x - length), a2));
    }
    Discharge d;
    d.Intensity = p.IdfK1 / std::exp(p.IdfK3 * std::log(tMax + p.IdfK2));
    double from = s0, carried = qb;
    if (side > 0 && p.LeftCount == 1) from = p.VertexStation[p.FirstCrest], carried = 0;
    if (side < 0 && p.RightCount == 1) from = p.VertexStation[p.SecondCrest], carried = 0;
    d.CA = DrainedCA(p, x, from);
    d.Q = d.Intensity * d.CA / 43560 + carried;
    return d;
}

void ExpectSameDischarge(const Discharge& d, const Discharge& ref, const std::string& where) {
    EXPECT_EQ(d.CA, ref.CA) << where;
    EXPECT_EQ(d.Intensity, ref.Intensity) << where;
    EXPECT_EQ(d.Q, ref.Q) << where;
}

TEST(KinematicWave, DivisionListsOutOfOrderTakeTheFirstMatchingDivision) {
    // Repeated stations, a list that turns back, and one that jumps ahead:
    // every station uses the divisions a search in order finds, also through
    // one context kept over all the stations and lists.
    const std::initializer_list<double> lists[] = {
        {1000, 1500, 1500, 2200, 2525, 3400, 4200},
        {1000, 1500, 2200, 1800, 2525, 3400, 4200},
        {1000, 3000, 1500, 2200, 2525, 2525, 4200},
    };
    RunoffContext context;
    for (const auto& stations : lists) {
        Project p = KinematicRoad();
        int k = 0;
        for (double s : stations) p.DrainStation[++k] = s;
        AccumulateDrainage(p);
        AccumulateSurfaceDrainage(p);
        p.CurrentSlope = 0.012;
        p.LastInlet = 1;
        p.InletStation[1] = 1400;
        p.InletBypass[1] = 0.4;
        for (double x : {1450.0, 1500.0, 1900.0, 2200.0, 2300.0, 2525.0, 3100.0, 4000.0}) {
            for (int leftCount : {1, 2}) {
                p.LeftCount = leftCount;
                const std::string where =
                    std::to_string(stations.begin()[2]) + " x " + std::to_string(x);
                const Discharge ref = ReferenceKinematic(p, x, 1);
                ExpectSameDischarge(DischargeAtStation(p, x, 1), ref, where);
                ExpectSameDischarge(context.DischargeAt(p, x, 1), ref, where);
            }
        }
    }
}

TEST(KinematicWave, AContextFollowsChangesOfTheData) {
    // A context kept while the data it remembers change gives what a
    // computation afresh gives.
    Project p = KinematicRoad();
    p.CurrentSlope = 0.012;
    p.LeftCount = 2;
    p.LastInlet = 1;
    p.InletStation[1] = 1400;
    p.InletBypass[1] = 0.4;
    RunoffContext context;
    const Discharge before = context.DischargeAt(p, 2900, 1);
    ExpectSameDischarge(before, ReferenceKinematic(p, 2900, 1), "as built");
    const std::pair<const char*, void (*)(Project&)> changes[] = {
        {"division stations", [](Project& q) { q.DrainStation[3] = 1700; }},
        {"division count", [](Project& q) { q.DrainCount = 6; }},
        {"adjacent slope", [](Project& q) { q.AdjacentSlope[2] = 0.01; }},
        {"inflow length", [](Project& q) { q.InflowLength[2] = 2000; }},
        {"no point inflow", [](Project& q) { q.InflowArea[2] = 0; }},
        {"Manning's n", [](Project& q) { q.ManningN = 0.02; }},
        {"slope", [](Project& q) { q.CurrentSlope = 0.004; }},
        {"cross slope", [](Project& q) { q.PavementCrossSlope = 0.03; }},
        {"K1", [](Project& q) { q.IdfK1 = 90; }},
        {"K2", [](Project& q) { q.IdfK2 = 12; }},
        {"K3", [](Project& q) { q.IdfK3 = 0.7; }},
    };
    for (const auto& [what, change] : changes) {
        change(p);
        AccumulateDrainage(p);
        AccumulateSurfaceDrainage(p);
        ExpectSameDischarge(context.DischargeAt(p, 2900, 1), ReferenceKinematic(p, 2900, 1), what);
    }
    EXPECT_NE(context.DischargeAt(p, 2900, 1).Q, before.Q);
}

TEST(KinematicWave, TheOriginGivenEqualsTheCountersOfTheProject) {
    // The spread plot and the drainage calculator give the side's progress as
    // a value: the same numbers as a project whose counters hold it, and the
    // project's own counters play no part.
    Project p = KinematicRoad();
    p.CurrentSlope = 0.012;
    p.LeftCount = 2;
    p.LastInlet = 1;
    p.InletStation[1] = 1400;
    p.InletBypass[1] = 0.4;
    const FlowOrigin o = FlowOriginOf(p);
    EXPECT_EQ(o.lastStation, 1400);
    EXPECT_EQ(o.lastBypass, 0.4);
    EXPECT_EQ(o.slope, 0.012);
    const Discharge fromCounters = DischargeAtStation(p, 2900, 1);
    Project other = p;
    other.LeftCount = 0;
    other.LastInlet = 0;
    other.CurrentSlope = 0.05;
    ExpectSameDischarge(DischargeAtStation(other, o, 2900, 1), fromCounters, "origin given");
    for (int method : {2, 3}) {
        p.RunoffMethod = other.RunoffMethod = static_cast<std::uint8_t>(method);
        ExpectSameDischarge(DischargeAtStation(other, o, 2900, 1), DischargeAtStation(p, 2900, 1),
                            method == 2 ? "rational" : "kinematic");
    }
}

TEST(KinematicWave, ShortPathTakesNoTimeAndTcNeverFallsBelowFiveMinutes) {
    Project p = KinematicRoad();
    p.CurrentSlope = 0.02;
    EXPECT_EQ(KinematicWaveTc(p, 2, 0, 0.00009, 10, 10), 0.0);
    p.LeftCount = 1;
    const Discharge d = DischargeAtStation(p, 1000.00001, 1);
    EXPECT_NEAR(d.Intensity, 120 / std::pow(20.0, 0.8), 1e-12);
}

TEST(KinematicWave, SymmetricRoadGivesTheSameTimeOnBothSides) {
    // One crest at 0, the low point at 1000, a second crest at 2000, with
    // divisions every 250 ft: a station 400 ft below either crest must see
    // the same discharge.
    Project p = KinematicRoad();
    SetDivisions(p, {{0, 24, 0.9, 20, 0.35, 0, 0},
                     {250, 24, 0.9, 20, 0.35, 0, 0},
                     {500, 24, 0.9, 20, 0.35, 0, 0},
                     {750, 24, 0.9, 20, 0.35, 0, 0},
                     {1000, 24, 0.9, 20, 0.35, 0, 0},
                     {1250, 24, 0.9, 20, 0.35, 0, 0},
                     {1500, 24, 0.9, 20, 0.35, 0, 0},
                     {1750, 24, 0.9, 20, 0.35, 0, 0},
                     {2000, 24, 0.9, 20, 0.35, 0, 0}});
    for (int k = 8; k <= 9; ++k) {
        p.AdjacentSlope[k] = 0.04;
        p.AdjacentN[k] = 0.035;
    }
    p.VertexStation[1] = 0;
    p.VertexStation[3] = 2000;
    p.InletStation[0] = 0;
    AccumulateDrainage(p);
    AccumulateSurfaceDrainage(p);
    p.CurrentSlope = 0.01;
    p.LeftCount = 1;
    p.RightCount = 1;
    const Discharge left = DischargeAtStation(p, 400, 1);
    const Discharge right = DischargeAtStation(p, 1600, -1);
    EXPECT_NEAR(left.Q, right.Q, 1e-12);
    EXPECT_NEAR(left.Intensity, right.Intensity, 1e-12);
    EXPECT_LT(left.Intensity, 120 / std::pow(20.0, 0.8));  // longer than 5 minutes
}

TEST(KinematicWave, IdfFailures) {
    Project p = KinematicRoad();
    p.CurrentSlope = 0.02;
    p.IdfK3 = 1000;  // (Tc + K2)^K3 beyond any double
    ExpectError([&] { KinematicWaveTc(p, 2, 0, 500, 5000, 10000); },
                "Rainfall I-D-F Parameters (K1,K2,K3) create Floating Point Overflow error");
    p.IdfK3 = 0.8;
    p.IdfK2 = -20;  // a negative base keeps the power's own message
    ExpectError([&] { KinematicWaveTc(p, 2, 0, 500, 5000, 10000); },
                "Error in x^y with x negative and y not an integer");
    p.IdfK2 = -5;  // the first trial (5 minutes) divides by 0^K3
    ExpectError([&] { KinematicWaveTc(p, 2, 0, 500, 5000, 10000); },
                "Rainfall I-D-F Parameters (K1,K2,K3) create Floating Point Overflow error");
    p.IdfK2 = -4;  // a short path: the second trial, under 4 minutes, has a negative base
    ExpectError([&] { KinematicWaveTc(p, 2, 0, 20, 100, 200); },
                "Error in x^y with x negative and y not an integer");
}

TEST(KinematicWave, NoConvergenceStopsAfterAHundredCycles) {
    Project p = KinematicRoad();
    p.CurrentSlope = 0.02;
    // With K3 = 2.5 the overland time Tov / i^0.4 grows in step with Tc + K2,
    // here about twice as fast: the trials run away without overflowing.
    p.IdfK1 = 1;
    p.IdfK3 = 2.5;
    ExpectError([&] { KinematicWaveTc(p, 2, 0, 500, 5000, 10000); },
                "****ERROR Tc not converge after 100 cycles");
}

TEST(KinematicWave, DivisionOutsideTheListIsRefused) {
    const Project p = KinematicRoad();
    ExpectError([&] { KinematicWaveTc(p, 101, 0, 500, 5000, 10000); },
                "Drainage area division 101 does not exist");
}

}  // namespace
}  // namespace vorla
