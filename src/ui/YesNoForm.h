// A question that shows a few result lines and asks Yes or No in a radio
// group ("Yes" preselected), closed by OK. The answer is yes only when the
// dialog closes with OK while "Yes" is selected.
#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;

namespace vorla {

class YesNoForm : public QDialog {
    Q_OBJECT
public:
    // labelNames: object names of the result labels, top to bottom.
    YesNoForm(const QString& caption, const QStringList& labelNames, const QString& note,
              const QString& groupCaption, QWidget* parent);

    // Shows the texts (one per label) modally and returns the answer.
    bool AskYesNo(const QStringList& texts);

public slots:
    void BitBtn1Click();

private:
    std::vector<QLabel*> labels_;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QPushButton* BitBtn1;
};

}  // namespace vorla
