/*
 * Puts the yes/no question on the sump inlet results. The constructor names the five result
 * labels, and Ask passes the question's texts to them in that order, returning the answer.
 */
#include "ui/SumpForm.h"

#include "ui/UiText.h"

namespace vorla {

TSumpForm::TSumpForm(QWidget* parent)
    : YesNoForm("Ask Sump Inlet", {"StaLab", "RunoffLab", "CapacityLab", "SpreadLab", "SafetyLab"}, QString(),
                "Are you satistied with the results?", parent) {
    setObjectName("SumpForm");
}

bool TSumpForm::Ask(const SumpResultsQuestion& q) {
    return AskYesNo({ToQ(q.station), ToQ(q.runoff), ToQ(q.capacity), ToQ(q.spread), ToQ(q.safety)});
}

}  // namespace vorla
