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

class YesNoDialog : public QDialog {
    Q_OBJECT
public:
    // labelNames: object names of the result labels, top to bottom.
    YesNoDialog(const QString& caption, const QStringList& labelNames, const QString& note,
              const QString& groupCaption, QWidget* parent);

    // Shows the texts (one per label) modally and returns the answer.
    bool AskYesNo(const QStringList& texts);

public slots:
    void onOk();

private:
    std::vector<QLabel*> labels_;
    QRadioButton* yesButton;
    QRadioButton* noButton;
    QPushButton* okButton;
};

}  // namespace vorla
