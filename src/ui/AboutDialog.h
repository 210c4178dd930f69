// The about window, also shown without its OK button as the start-up splash.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace vorla {

inline constexpr const char* kVersionText = "Version 2 Build 1.2.6, April 2015";

// "Program version 1.0": the version this program was built as.
QString ProgramVersionText();

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // asSplash: no OK button, no frame, stays on top until destroyed.
    explicit AboutDialog(bool asSplash, QWidget* parent = nullptr);

    void CentreOnScreen();

private:
    QLabel* versionLabel;
    QLabel* programVersionLabel;
    QPushButton* okButton;
};

// The picture of the about window: a road cross-section draining to an inlet.
QPixmap AboutPicture(int width, int height);

}  // namespace vorla
