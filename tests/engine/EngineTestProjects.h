// Small projects built in code for the engine tests, and an Asker that
// records warnings and refuses questions.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Asker.h"
#include "model/Project.h"

namespace vorla::test {

struct Point {
    double station, elevation, curveLength;
};

struct Division {
    double station, pavementWidth, pavementC, adjacentWidth = 0, adjacentC = 0,
                                                inflowArea = 0, inflowC = 0;
};

// A project with curve lengths, constant intensity 5 in/hr, constant cross
// slope 0.02, a 2 ft gutter at 0.08, n 0.016, design spread 8 ft and ratio
// 0.8, inlet type row 1 a 2 x 2 ft grate of type 3, sump row 2 a type 3 grate
// 4 x 2 ft. Computer-selected locations, English units.
inline std::unique_ptr<Project> MakeProject(const std::vector<Point>& profile,
                                            const std::vector<Division>& divisions) {
    auto p = std::make_unique<Project>();
    p->LocationMethod = 1;
    p->RunoffMethod = 2;
    p->ProfileMethod = 2;
    p->RainfallOption = 1;
    p->RainfallInputOption = 1;
    p->InletIntensity[1] = 5.0;
    p->PavementCrossSlope = 0.02;
    p->GutterCrossSlope = 0.08;
    p->GutterWidth = 2.0;
    p->ManningN = 0.016;
    p->DesignSpread = 8.0;
    p->DesignInterception = 0.8;
    p->PICount = static_cast<std::uint8_t>(profile.size());
    for (std::size_t i = 0; i < profile.size(); ++i) {
        p->PIStation[i + 1] = profile[i].station;
        p->PIElevation[i + 1] = profile[i].elevation;
        if (i > 0 && i + 1 < profile.size()) p->CurveValue[i] = profile[i].curveLength;
        p->PointID[i + 1] = 1;
    }
    p->DrainCount = static_cast<std::uint8_t>(divisions.size());
    for (std::size_t j = 0; j < divisions.size(); ++j) {
        const Division& d = divisions[j];
        p->DrainStation[j + 1] = d.station;
        p->PavementWidth[j + 1] = d.pavementWidth;
        p->PavementC[j + 1] = d.pavementC;
        p->AdjacentWidth[j + 1] = d.adjacentWidth;
        p->AdjacentC[j + 1] = d.adjacentC;
        p->InflowArea[j + 1] = d.inflowArea;
        p->InflowC[j + 1] = d.inflowC;
    }
    p->TypeCount = 2;
    p->TypeID[1] = 3;
    p->GrateLength[1] = 2.0;
    p->GrateWidth[1] = 2.0;
    p->TypeID[2] = 3;
    p->GrateLength[2] = 4.0;
    p->GrateWidth[2] = 2.0;
    p->InletType[1] = 1;
    p->SumpType = 2;
    ConvertForRun(*p);
    return p;
}

// Answers no question; keeps the warning and error boxes.
class RecordingAsker : public Asker {
public:
    StationAnswer AskStation(const StationQuestion&) override { throw Unexpected(); }
    bool AskSatisfied(const SatisfiedQuestion&) override { throw Unexpected(); }
    bool AskFinish(const FinishQuestion&) override { throw Unexpected(); }
    bool AskSumpResults(const SumpResultsQuestion&) override { throw Unexpected(); }
    void ShowError(const std::string& m) override { errors.push_back(m); }
    void ShowWarning(const std::string& m) override { warnings.push_back(m); }
    std::vector<std::string> errors, warnings;

private:
    static std::logic_error Unexpected() { return std::logic_error("unexpected question"); }
};

}  // namespace vorla::test
