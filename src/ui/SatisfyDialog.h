// "Are you satisfied?" with the proposed inlet of a one-by-one run.
#pragma once

#include "engine/Asker.h"
#include "ui/YesNoDialog.h"

namespace vorla {

class SatisfyDialog : public YesNoDialog {
    Q_OBJECT
public:
    explicit SatisfyDialog(QWidget* parent = nullptr);
    bool Ask(const SatisfiedQuestion& q);
};

}  // namespace vorla
