// The questions a design run asks the user. The engine never touches a widget:
// it builds every text it shows and hands it to an Asker. The desktop dialogs
// implement this interface; ScriptedAsker answers from a JSON list.
#pragma once

#include <string>

namespace vorla {

// The station and type question (also the sump question, with the station
// field and the inlet label hidden). The edits come prefilled with these texts.
struct StationQuestion {
    bool onGrade = true;      // false: the sump question (no station, no label)
    std::string label;        // the inlet label
    std::string rangeText;    // the range text
    std::string spreadText;   // the spread text
    std::string station;      // prefilled station edit
    std::string type;         // prefilled type code edit
    std::string grateLength, grateWidth, curbLength, curbHeight;  // prefilled sizes
};

enum class StationButton { Ok, Skip, Abort };

struct StationAnswer {
    StationButton button = StationButton::Abort;
    // Numeric values of the edits when the button is Ok.
    double station = 0;
    int type = 0;
    double grateLength = 0, grateWidth = 0, curbLength = 0, curbHeight = 0;
};

// "Are you satisfied?": the proposed inlet.
struct SatisfiedQuestion {
    std::string station, slope, discharge, spread, interception;  // whole label texts
};

// "Finish This Side?": the low end already meets the design spread.
struct FinishQuestion {
    std::string station, slope, discharge, spread;  // whole label texts
    std::string note = "Spread at sag point already meet the design criteria";
};

// "Are you satistied with the results?" of the sump inlet.
struct SumpResultsQuestion {
    std::string station, runoff, capacity, spread, safety;  // whole label texts
};

class Asker {
public:
    virtual ~Asker() = default;
    virtual StationAnswer AskStation(const StationQuestion& q) = 0;
    virtual bool AskSatisfied(const SatisfiedQuestion& q) = 0;  // false also when closed
    virtual bool AskFinish(const FinishQuestion& q) = 0;        // false also when closed
    virtual bool AskSumpResults(const SumpResultsQuestion& q) = 0;
    virtual void ShowError(const std::string& message) = 0;    // error box, OK button
    virtual void ShowWarning(const std::string& message) = 0;  // warning box, OK button
    // A warning box about one station (in the run's length units); the box
    // itself shows only the message.
    virtual void ShowStationWarning(const std::string& message, double station) {
        (void)station;
        ShowWarning(message);
    }
};

}  // namespace vorla
