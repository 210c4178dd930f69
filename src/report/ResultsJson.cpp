/*
 * Turns a finished run held in a Project into one ordered JSON object and writes it out as text.
 * ResultsToJson copies the run's scalar results, then one object per inlet and per vertical curve
 * built by the helpers here, then the warnings and, when the run has clogging, a clogging block.
 * The inlet and curve counts are checked against kListCapacity before any per-item array is read,
 * and those arrays are read from index 1 up to the count. ordered_json keeps keys in insertion
 * order, so the output lists fields in the order they are assigned.
 */
#include "report/ResultsJson.h"

#include <ostream>

#include "model/Error.h"

namespace vorla {

namespace {

// Guards a count that becomes a loop bound over the model's arrays: 0 passes and yields an empty
// array, while any value below 0 or above kListCapacity goes to ReportError, with `what` naming
// the count in the message.
int CheckedCount(int count, const char* what) {
    if (count < 0 || count > kListCapacity) ReportError(std::string("Results: ") + what + " out of range");
    return count;
}

// Reads one inlet's results at stored index k; the caller passes k from 1, so the first inlet is k
// = 1 and slot 0 is never exported.
nlohmann::ordered_json InletJson(const Project& p, int k) {
    nlohmann::ordered_json inlet;
    inlet["InletStation"] = p.InletStation[k];
    inlet["InletFlow"] = p.InletFlow[k];
    inlet["InletBypass"] = p.InletBypass[k];
    inlet["InletEff"] = p.InletEff[k];
    inlet["InletSpread"] = p.InletSpread[k];
    inlet["InletSlope"] = p.InletSlope[k];
    inlet["InletDeltaCA"] = p.InletDeltaCA[k];
    inlet["InletIntensity"] = p.InletIntensity[k];
    inlet["InletTc"] = p.InletTc[k];
    inlet["InletType"] = p.InletType[k];
    inlet["InletFlat"] = p.InletFlat[k];
    return inlet;
}

nlohmann::ordered_json CurveJson(const Project& p, int v) {
    nlohmann::ordered_json curve;
    curve["GradeIn"] = p.GradeIn[v];
    curve["GradeOut"] = p.GradeOut[v];
    curve["CurveLength"] = p.CurveLength[v];
    curve["PVCStation"] = p.PVCStation[v];
    curve["PVCElevation"] = p.PVCElevation[v];
    curve["PVTStation"] = p.PVTStation[v];
    curve["PVTElevation"] = p.PVTElevation[v];
    // The curve's own turning point; the run reuses VertexStation for side starts.
    curve["VertexStation"] = p.CurveTurnStation[v];
    curve["VertexElevation"] = p.CurveTurnElevation[v];
    curve["CurveKind"] = p.CurveKind[v];
    // The fit coefficients and R2 are written only for the fitted profile method, so the keys of a
    // curve object depend on ProfileMethod.
    if (p.ProfileMethod == kProfileFitted) {
        curve["CurveFitA0"] = p.CurveFitA0[v];
        curve["CurveFitA1"] = p.CurveFitA1[v];
        curve["CurveFitA2"] = p.CurveFitA2[v];
        curve["CurveFitR2"] = p.CurveFitR2[v];
    }
    return curve;
}

nlohmann::ordered_json FiguresJson(const CloggingFigures& f) {
    nlohmann::ordered_json j;
    j["InletsLeft"] = f.InletsLeft;
    j["InletsRight"] = f.InletsRight;
    j["InletCount"] = f.InletCount;
    j["SumpCapacity"] = f.SumpCapacity;
    j["SumpSafetyFactor"] = f.SumpSafetyFactor;
    return j;
}

// The five clogging factors are always written; the clean and clogged figures are added only when
// a CloggingEffect is passed, so with null the block holds the factors alone.
nlohmann::ordered_json CloggingJson(const Project& p, const CloggingEffect* effect) {
    nlohmann::ordered_json j;
    j["ClogGrateOnGrade"] = p.ClogGrateOnGrade;
    j["ClogCurbOnGrade"] = p.ClogCurbOnGrade;
    j["ClogGrateSag"] = p.ClogGrateSag;
    j["ClogCurbSag"] = p.ClogCurbSag;
    j["ClogComboGrateBlocked"] = p.ClogComboGrateBlocked;
    if (effect != nullptr) {
        j["clean"] = FiguresJson(effect->clean);
        j["clogged"] = FiguresJson(effect->clogged);
    }
    return j;
}

}  // namespace

nlohmann::ordered_json ResultsToJson(const Project& p, const std::vector<std::string>& warnings,
                                     const CloggingEffect* clogging) {
    // Both counts are checked before any array access; for example, with InletCount 3 the loop
    // below emits inlets 1, 2 and 3 in stored order.
    const int inletCount = CheckedCount(p.InletCount, "inlet count");
    const int curveCount = CheckedCount(p.CurveCount, "curve count");
    nlohmann::ordered_json j;
    j["ProfileCase"] = p.ProfileCase;
    j["SagCurve"] = p.SagCurve;
    j["FirstCrest"] = p.FirstCrest;
    j["SecondCrest"] = p.SecondCrest;
    j["CurveCount"] = p.CurveCount;
    j["InletCount"] = p.InletCount;
    j["LeftCount"] = p.LeftCount;
    j["RightCount"] = p.RightCount;
    j["inlets"] = nlohmann::ordered_json::array();
    for (int k = 1; k <= inletCount; ++k) j["inlets"].push_back(InletJson(p, k));
    j["LeftEndQ"] = p.LeftEndQ;
    j["RightEndQ"] = p.RightEndQ;
    j["LeftLowSpread"] = p.LeftLowSpread;
    j["RightLowSpread"] = p.RightLowSpread;
    j["LowEndStation1"] = p.LowEndStation1;
    j["LowEndStation2"] = p.LowEndStation2;
    j["SumpLeftCA"] = p.SumpLeftCA;
    j["SumpLeftIntensity"] = p.SumpLeftIntensity;
    j["SumpLeftTc"] = p.SumpLeftTc;
    j["SumpRightCA"] = p.SumpRightCA;
    j["SumpRightIntensity"] = p.SumpRightIntensity;
    j["SumpRightTc"] = p.SumpRightTc;
    j["SumpQ"] = p.SumpQ;
    j["SumpCapacity"] = p.SumpCapacity;
    j["SumpSafetyFactor"] = p.SumpSafetyFactor;
    j["SumpSpread"] = p.SumpSpread;
    j["SumpType"] = p.SumpType;
    j["SumpTypeID"] = p.SumpTypeID;
    j["SumpGrateLength"] = p.SumpGrateLength;
    j["SumpGrateWidth"] = p.SumpGrateWidth;
    j["SumpCurbLength"] = p.SumpCurbLength;
    j["SumpCurbHeight"] = p.SumpCurbHeight;
    j["LeftFlatSta"] = p.LeftFlatSta;
    j["RightFlatSta"] = p.RightFlatSta;
    j["curves"] = nlohmann::ordered_json::array();
    for (int v = 1; v <= curveCount; ++v) j["curves"].push_back(CurveJson(p, v));
    j["warnings"] = warnings;
    // The clogging key is present only when HasClogging(p) holds, whatever `clogging` points to.
    if (HasClogging(p)) j["clogging"] = CloggingJson(p, clogging);
    return j;
}

void WriteResultsJson(std::ostream& out, const Project& p, const std::vector<std::string>& warnings,
                      const CloggingEffect* clogging) {
    // dump(1) indents each nesting level by one space, and the trailing newline ends the last line
    // of output.
    out << ResultsToJson(p, warnings, clogging).dump(1) << '\n';
}

}  // namespace vorla
