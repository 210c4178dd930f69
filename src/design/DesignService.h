// The design service: one call takes a project as read from its file to its
// designed copy, its report lines and the warnings its run showed. Every
// front end (the command-line commands, and the desktop) designs through it.
//
// A call keeps all its state in its own arguments and result: two calls on
// two threads at once are independent, as long as they do not share an Asker.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Asker.h"
#include "model/Project.h"
#include "report/CloggingEffect.h"

namespace vorla {

// A warning box the run showed; `station` is where the warning applies, in
// the designed project's length units (those of its InletStation), when the
// warning names one.
struct DesignWarning {
    std::string text;
    std::optional<double> station;

    bool operator==(const DesignWarning&) const = default;
};

inline constexpr const char* kUnansweredQuestion = "This run asks a question that no one answers";

struct DesignRequest {
    // The project as read from its file (input units); it is copied, not changed.
    const Project* inputs = nullptr;
    int runCase = kRunPavement;  // kRunPavement or kRunFlatBridge
    // Answers the run's questions; every box the run shows goes to it as well.
    // None: the first question ends the run with `unansweredMessage` as its error.
    Asker* asker = nullptr;
    std::string unansweredMessage = kUnansweredQuestion;
    // The text after "Time Stamp:" in the report; none: the current local time.
    std::optional<std::string> timeStamp;
};

struct DesignResult {
    // The designed copy (converted for the run). Null when reading it failed
    // before a copy was made; otherwise kept even when the run failed.
    std::unique_ptr<Project> project;
    // The report, one line per entry; empty unless the run succeeded.
    std::vector<std::string> reportLines;
    // The warning boxes shown, in order.
    std::vector<DesignWarning> warnings;
    // The error boxes shown while no asker was given (an asker gets them itself).
    std::vector<std::string> errorBoxes;
    // The user ended the run (an abort answer): no report.
    bool aborted = false;
    // The error that ended the run, with the system's message text.
    std::optional<std::string> error;
    // A computer-selected project with clogging: this design's figures beside
    // those of the same project designed clean (also in the report's end).
    std::optional<CloggingEffect> clogging;

    bool Succeeded() const { return !aborted && !error; }
};

// Converts a copy of the inputs for a run, designs it and writes its report.
// A computer-selected project with clogging is designed a second time with
// every clogging value 0, asking nothing and showing nothing, for the
// comparison; an error of that clean design is the call's error.
// The run's errors (vorla::Error) are returned in `error`, never raised.
DesignResult DesignProject(const DesignRequest& request);

}  // namespace vorla
