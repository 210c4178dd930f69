// "Are you satisfied?" with the proposed inlet of a one-by-one run.
#pragma once

#include "engine/Asker.h"
#include "ui/YesNoForm.h"

namespace vorla {

class TSatisfyForm : public YesNoForm {
    Q_OBJECT
public:
    explicit TSatisfyForm(QWidget* parent = nullptr);
    bool Ask(const SatisfiedQuestion& q);
};

}  // namespace vorla
