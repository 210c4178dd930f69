// Reference projects of tests/data/report: the project file, converted for a
// run, with the results of an independent computation filled in, so that the
// report and the saved input can be checked without running the engine.
#pragma once

#include <filesystem>

#include "engine/ScriptedAsker.h"

#include "engine/RunDesign.h"

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "model/Project.h"
#include "model/ProjectFile.h"

namespace vorla::test {

inline std::string ReportData(const std::string& name) {
    return std::string(VORLA_TEST_DATA) + "/report/" + name;
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

inline nlohmann::json ReadJson(const std::string& path) { return nlohmann::json::parse(ReadText(path)); }

// The analysed sag (or crest) curve: the curve with a turning point on it
// whose turning point is the lowest (case 4: the only such curve).
inline int RealSagCurve(const Project& p) {
    int best = 0;
    for (int v = 1; v <= p.CurveCount; ++v) {
        if (p.CurveKind[v] != 1) continue;
        if (best == 0 || p.CurveTurnElevation[v] < p.CurveTurnElevation[best]) best = v;
    }
    return best;
}

// Copies the results of a results JSON into the project, and the engine state
// the report reads besides them (side starts and sag in VertexStation).
inline void ApplyResults(Project& p, const nlohmann::json& r) {
    p.ProfileCase = r["ProfileCase"];
    p.SagCurve = r["SagCurve"];
    p.FirstCrest = r["FirstCrest"];
    p.SecondCrest = r["SecondCrest"];
    p.CurveCount = r["CurveCount"];
    p.InletCount = r["InletCount"];
    p.LeftCount = r["LeftCount"];
    p.RightCount = r["RightCount"];
    int k = 0;
    for (const auto& in : r["inlets"]) {
        ++k;
        p.InletStation[k] = in["InletStation"];
        p.InletFlow[k] = in["InletFlow"];
        p.InletBypass[k] = in["InletBypass"];
        p.InletEff[k] = in["InletEff"];
        p.InletSpread[k] = in["InletSpread"];
        p.InletSlope[k] = in["InletSlope"];
        p.InletDeltaCA[k] = in["InletDeltaCA"];
        p.InletIntensity[k] = in["InletIntensity"];
        p.InletTc[k] = in["InletTc"];
        p.InletType[k] = in["InletType"];
        p.InletFlat[k] = in["InletFlat"];
    }
    static constexpr std::pair<const char*, double Project::*> kScalars[] = {
        {"LeftEndQ", &Project::LeftEndQ},
        {"RightEndQ", &Project::RightEndQ},
        {"LeftLowSpread", &Project::LeftLowSpread},
        {"RightLowSpread", &Project::RightLowSpread},
        {"LowEndStation1", &Project::LowEndStation1},
        {"LowEndStation2", &Project::LowEndStation2},
        {"SumpLeftCA", &Project::SumpLeftCA},
        {"SumpLeftIntensity", &Project::SumpLeftIntensity},
        {"SumpLeftTc", &Project::SumpLeftTc},
        {"SumpRightCA", &Project::SumpRightCA},
        {"SumpRightIntensity", &Project::SumpRightIntensity},
        {"SumpRightTc", &Project::SumpRightTc},
        {"SumpQ", &Project::SumpQ},
        {"SumpCapacity", &Project::SumpCapacity},
        {"SumpSafetyFactor", &Project::SumpSafetyFactor},
        {"SumpSpread", &Project::SumpSpread},
        {"SumpGrateLength", &Project::SumpGrateLength},
        {"SumpGrateWidth", &Project::SumpGrateWidth},
        {"SumpCurbLength", &Project::SumpCurbLength},
        {"SumpCurbHeight", &Project::SumpCurbHeight},
        {"LeftFlatSta", &Project::LeftFlatSta},
        {"RightFlatSta", &Project::RightFlatSta},
    };
    for (const auto& [key, field] : kScalars) p.*field = r[key].get<double>();
    p.SumpType = r["SumpType"];
    p.SumpTypeID = r["SumpTypeID"];
    int v = 0;
    for (const auto& c : r["curves"]) {
        ++v;
        p.GradeIn[v] = c["GradeIn"];
        p.GradeOut[v] = c["GradeOut"];
        p.CurveLength[v] = c["CurveLength"];
        p.PVCStation[v] = c["PVCStation"];
        p.PVCElevation[v] = c["PVCElevation"];
        p.PVTStation[v] = c["PVTStation"];
        p.PVTElevation[v] = c["PVTElevation"];
        p.CurveTurnStation[v] = c["VertexStation"];
        p.CurveTurnElevation[v] = c["VertexElevation"];
        p.VertexStation[v] = p.CurveTurnStation[v];
        p.VertexElevation[v] = p.CurveTurnElevation[v];
        p.CurveKind[v] = c["CurveKind"];
        if (c.contains("CurveFitA0")) {
            p.CurveFitA0[v] = c["CurveFitA0"];
            p.CurveFitA1[v] = c["CurveFitA1"];
            p.CurveFitA2[v] = c["CurveFitA2"];
            p.CurveFitR2[v] = c["CurveFitR2"];
        }
    }
    // The classification's side starts and the sag station (the two-crest
    // family keeps the analysed turning points).
    if (p.ProfileCase != 0) {
        const double sag = p.CurveTurnStation[RealSagCurve(p)];
        p.VertexStation[p.FirstCrest] = p.PIStation[1];
        p.VertexStation[p.SecondCrest] = p.PIStation[p.PICount];
        p.VertexStation[p.SagCurve] = sag;
    }
}

// The reference case `name`: its project file read and converted for a run,
// the reference results applied. A one-by-one run rewrote the catalogue rows
// (not TypeCount): they are taken from the case's saved file.
inline Project LoadReferenceCase(const std::string& name, int runCase = 1) {
    Project p;
    ReadProjectFile(ReportData(name + ".dat"), p);
    ConvertForRun(p);
    p.RunCase = static_cast<std::uint8_t>(runCase);
    if (p.LocationMethod == 3) {
        Project saved;
        ReadProjectFile(ReportData(name + ".saved.expected"), saved);
        ConvertForRun(saved);
        p.TypeID = saved.TypeID;
        p.GrateLength = saved.GrateLength;
        p.GrateWidth = saved.GrateWidth;
        p.CurbLength = saved.CurbLength;
        p.CurbHeight = saved.CurbHeight;
    }
    ApplyResults(p, ReadJson(ReportData(name + ".results.json")));
    return p;
}

// Reads, converts and designs a reference project (a one-by-one run with its
// answers file).
inline Project DesignReferenceCase(const std::string& name, int runCase = 1) {
    Project p;
    ReadProjectFile(ReportData(name + ".dat"), p);
    ConvertForRun(p);
    const std::string answers = ReportData(name + ".answers.json");
    ScriptedAsker asker(std::filesystem::exists(answers) ? ReadJson(answers) : nlohmann::json::array());
    RunDesign(p, runCase, asker);
    EXPECT_EQ(p.RunError, 0) << name;
    return p;
}

}  // namespace vorla::test
