// "Are you satistied with the results?" of the sump inlet of a one-by-one run.
#pragma once

#include "engine/Asker.h"
#include "ui/YesNoDialog.h"

namespace vorla {

class SumpDialog : public YesNoDialog {
    Q_OBJECT
public:
    explicit SumpDialog(QWidget* parent = nullptr);
    bool Ask(const SumpResultsQuestion& q);
};

}  // namespace vorla
