/*
 * Asks whether the user is satisfied with the sump inlet results. The constructor names five
 * labels and the prompt, and Ask fills those labels in the same order from the question's texts
 * and returns the yes/no answer.
 */
#include "ui/SumpDialog.h"

#include "ui/UiText.h"

namespace vorla {

SumpDialog::SumpDialog(QWidget* parent)
    : YesNoDialog("Ask Sump Inlet", {"stationLabel", "runoffLabel", "capacityLabel", "spreadLabel", "safetyLabel"}, QString(),
                "Are you satistied with the results?", parent) {
    setObjectName("sumpDialog");
}

bool SumpDialog::Ask(const SumpResultsQuestion& q) {
    return AskYesNo({ToQ(q.station), ToQ(q.runoff), ToQ(q.capacity), ToQ(q.spread), ToQ(q.safety)});
}

}  // namespace vorla
