// "Finish This Side?": the low end of a side already meets the design spread.
#pragma once

#include "engine/Asker.h"
#include "ui/YesNoForm.h"

namespace vorla {

class TFinishForm : public YesNoForm {
    Q_OBJECT
public:
    explicit TFinishForm(QWidget* parent = nullptr);
    bool Ask(const FinishQuestion& q);
};

}  // namespace vorla
