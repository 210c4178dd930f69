/*
 * A yes/no dialog that fills its five labels with the station, slope, discharge, spread and
 * interception of the proposed inlet, in the order the label names reach the base.
 */
#include "ui/SatisfyDialog.h"

#include "ui/UiText.h"

namespace vorla {

SatisfyDialog::SatisfyDialog(QWidget* parent)
    : YesNoDialog("Ask Satify Form", {"stationLabel", "slopeLabel", "dischargeLabel", "spreadLabel", "interceptLabel"},
                QString(), "Are you satisfied?", parent) {
    setObjectName("satisfyDialog");
}

bool SatisfyDialog::Ask(const SatisfiedQuestion& q) {
    return AskYesNo({ToQ(q.station), ToQ(q.slope), ToQ(q.discharge), ToQ(q.spread), ToQ(q.interception)});
}

}  // namespace vorla
