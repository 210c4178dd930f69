/*
 * Builds the yes/no dialog that asks whether to finish one side, and fills its four labels from a
 * FinishQuestion.
 */
#include "ui/FinishDialog.h"

#include "ui/UiText.h"

namespace vorla {

FinishDialog::FinishDialog(QWidget* parent)
    : YesNoDialog("Ask Finish One Side", {"stationLabel", "slopeLabel", "dischargeLabel", "spreadLabel"},
                ToQ(FinishQuestion{}.note), "Finish This Side?", parent) {
    setObjectName("finishDialog");
}

bool FinishDialog::Ask(const FinishQuestion& q) {
    // Station, slope, discharge and spread go to the labels in constructor order.
    return AskYesNo({ToQ(q.station), ToQ(q.slope), ToQ(q.discharge), ToQ(q.spread)});
}

}  // namespace vorla
