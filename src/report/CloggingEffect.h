// What a clogging allowance costs: a computer-selected design with clogging
// beside the same project designed clean. The report's "Clogging Effect:"
// block and the results JSON's "clogging" object show these figures.
#pragma once

#include "model/Project.h"

namespace vorla {

// Figures of one designed project, in English units.
struct CloggingFigures {
    int InletsLeft = 0;   // inlets at or before VertexStation[SagCurve] as the run left it
    int InletsRight = 0;  // every other inlet
    int InletCount = 0;
    double SumpCapacity = 0;      // 0 when the profile has no sump
    double SumpSafetyFactor = 0;  // 0 when the profile has no sump
};

struct CloggingEffect {
    CloggingFigures clean;
    CloggingFigures clogged;
};

// True for a project whose design is compared with its clean design: one
// with clogging whose inlet locations the computer selects.
bool ComparesClogging(const Project& inputs);

// The figures of a designed project.
CloggingFigures CloggingFiguresOf(const Project& designed);

}  // namespace vorla
