// "Finish This Side?": the low end of a side already meets the design spread.
#pragma once

#include "engine/Asker.h"
#include "ui/YesNoDialog.h"

namespace vorla {

class FinishDialog : public YesNoDialog {
    Q_OBJECT
public:
    explicit FinishDialog(QWidget* parent = nullptr);
    bool Ask(const FinishQuestion& q);
};

}  // namespace vorla
