#include "report/SaveResults.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "model/Error.h"
#include "model/ProjectFile.h"

namespace vorla {

namespace {

// Puts entries 1..n of a per-inlet list in the order `from` gives: entry i
// receives the old entry from[i - 1].
template <typename List>
void Reorder(List& list, const std::vector<int>& from) {
    const List old = list;
    for (std::size_t i = 0; i < from.size(); ++i) list[i + 1] = old[static_cast<std::size_t>(from[i])];
}

bool ConstantIntensity(const Project& p) {
    return p.RunoffMethod == kRunoffRational && p.RainfallOption == kRainfallIntensity && p.RainfallInputOption == kRainfallConstant;
}
bool ConstantTc(const Project& p) {
    return p.RunoffMethod == kRunoffRational && p.RainfallOption == kRainfallTc && p.RainfallInputOption == kRainfallConstant;
}

}  // namespace

void MakeResultsInput(Project& p) {
    if (p.LocationMethod != kLocationComputer && p.LocationMethod != kLocationOneByOne) ReportError(kNotDesignMessage);
    const int n = p.InletCount;
    if (n < 0 || n > kListCapacity) ReportError("Number of inlets out of range");
    const bool sump = p.ProfileCase == kTwoCrestCase || p.ProfileCase == kSagCase;
    // A one-by-one run wrote one catalogue row per inlet and one for the sump.
    const int typeCount = p.LocationMethod == kLocationOneByOne ? n + (sump ? 1 : 0) : p.TypeCount;
    if (typeCount > kListCapacity) ReportError("Number of inlet types exceeds 100");

    // Stations ascending; inlets at equal stations keep their placement order.
    std::vector<int> from(static_cast<std::size_t>(n));
    std::iota(from.begin(), from.end(), 1);
    std::stable_sort(from.begin(), from.end(),
                     [&](int a, int b) { return p.InletStation[a] < p.InletStation[b]; });

    // A constant intensity or time of concentration is an input held in entry
    // 1 for all inlets: it stays there while the per-inlet lists move.
    const double intensity1 = p.InletIntensity[1];
    const double tc1 = p.InletTc[1];
    const std::uint8_t designType = p.InletType[1];
    Reorder(p.InletStation, from);
    Reorder(p.InletType, from);
    Reorder(p.InletRunoff, from);
    Reorder(p.InletIntensity, from);
    Reorder(p.InletTc, from);
    Reorder(p.InletFlow, from);
    Reorder(p.InletBypass, from);
    Reorder(p.InletDeltaCA, from);
    Reorder(p.InletSpread, from);
    Reorder(p.InletEff, from);
    Reorder(p.InletSlope, from);
    Reorder(p.InletFlat, from);
    if (ConstantIntensity(p)) p.InletIntensity[1] = intensity1;
    if (ConstantTc(p)) p.InletTc[1] = tc1;
    // Computer selection used the one type of entry 1 for every inlet.
    if (p.LocationMethod == kLocationComputer)
        for (int i = 1; i <= n; ++i) p.InletType[i] = designType;

    p.TypeCount = static_cast<std::uint8_t>(typeCount);
    p.LocationMethod = 2;
}

Project ResultsInputForFile(const Project& p) {
    Project f = p;
    if (f.UnitOption != kUnitsMetric) return f;
    // The run divided the metric inputs by the factors; multiply them back.
    const double len = kLengthFactor;
    const bool rm2 = f.RunoffMethod == kRunoffRational;
    if (ConstantIntensity(f)) f.InletIntensity[1] *= kIntensityFactor;
    if (f.RunoffMethod == kRunoffKinematic || (rm2 && f.RainfallOption == kRainfallTc)) f.IdfK1 *= kIntensityFactor;
    f.GutterWidth *= len;
    f.DesignSpread *= len;
    const int points = std::min<int>(f.PICount, kListCapacity);
    for (int i = 1; i <= points; ++i) {
        f.PIStation[i] *= len;
        f.PIElevation[i] *= len;
        if (f.ProfileMethod != kProfileFitted && i > 1 && i < points) f.CurveValue[i - 1] *= len;
    }
    if (f.CrossSlopeOption == kCrossSlopeVaried)
        for (int k = 1; k <= f.SuperCount && k <= kSuperCapacity; ++k) f.SuperStation[k] *= len;
    if (f.RunoffMethod == kRunoffRational || f.RunoffMethod == kRunoffKinematic) {
        for (int j = 1; j <= f.DrainCount && j <= kListCapacity; ++j) {
            f.DrainStation[j] *= len;
            f.PavementWidth[j] *= len;
            f.AdjacentWidth[j] *= len;
            f.InflowArea[j] = f.InflowArea[j] * len * len;
            if (f.RunoffMethod == kRunoffKinematic) f.InflowLength[j] *= len;
        }
    }
    for (int t = 1; t <= f.TypeCount && t <= kListCapacity; ++t) {
        f.GrateLength[t] *= len;
        f.GrateWidth[t] *= len;
        f.CurbLength[t] *= len;
        f.CurbHeight[t] *= len;
    }
    for (int i = 1; i <= f.InletCount && i <= kListCapacity; ++i) {
        f.InletStation[i] *= len;
        if (f.RunoffMethod == kRunoffInputQ) f.InletRunoff[i] *= kDischargeFactor;
        if (rm2 && f.RainfallOption == kRainfallIntensity && f.RainfallInputOption == kRainfallPerInlet) f.InletIntensity[i] *= kIntensityFactor;
    }
    if (f.RunoffMethod == kRunoffInputQ) f.SumpQ *= kDischargeFactor;
    DeriveInputs(f);
    return f;
}

void SaveResultsAsInput(Project& p, const std::string& path) {
    MakeResultsInput(p);
    WriteProjectFile(path, ResultsInputForFile(p));
}

void WriteResultsAsInput(std::ostream& out, Project& p) {
    MakeResultsInput(p);
    WriteProject(out, ResultsInputForFile(p));
}

}  // namespace vorla
