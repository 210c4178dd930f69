/*
 * The same yes/no question under other object names: the five values go into the labels named in
 * the base constructor call, in that order.
 */
#include "ui/SatisfyForm.h"

#include "ui/UiText.h"

namespace vorla {

TSatisfyForm::TSatisfyForm(QWidget* parent)
    : YesNoForm("Ask Satify Form", {"StaLab", "SlopeLab", "DischargeLab", "SpreadLab", "InterceptLab"},
                QString(), "Are you satisfied?", parent) {
    setObjectName("SatisfyForm");
}

bool TSatisfyForm::Ask(const SatisfiedQuestion& q) {
    return AskYesNo({ToQ(q.station), ToQ(q.slope), ToQ(q.discharge), ToQ(q.spread), ToQ(q.interception)});
}

}  // namespace vorla
