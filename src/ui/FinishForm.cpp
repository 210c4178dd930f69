/*
 * Builds the yes/no form that asks whether to finish one side, and fills its four labels from a
 * FinishQuestion.
 */
#include "ui/FinishForm.h"

#include "ui/UiText.h"

namespace vorla {

TFinishForm::TFinishForm(QWidget* parent)
    : YesNoForm("Ask Finish One Side", {"StaLab", "SlopeLab", "DischargeLab", "SpreadLab"},
                ToQ(FinishQuestion{}.note), "Finish This Side?", parent) {
    setObjectName("FinishForm");
}

bool TFinishForm::Ask(const FinishQuestion& q) {
    // Values fill the four labels in the order their names were given.
    return AskYesNo({ToQ(q.station), ToQ(q.slope), ToQ(q.discharge), ToQ(q.spread)});
}

}  // namespace vorla
