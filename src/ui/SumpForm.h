// "Are you satistied with the results?" of the sump inlet of a one-by-one run.
#pragma once

#include "engine/Asker.h"
#include "ui/YesNoForm.h"

namespace vorla {

class TSumpForm : public YesNoForm {
    Q_OBJECT
public:
    explicit TSumpForm(QWidget* parent = nullptr);
    bool Ask(const SumpResultsQuestion& q);
};

}  // namespace vorla
