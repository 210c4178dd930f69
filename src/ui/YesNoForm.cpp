/*
 * Shows a modal Yes/No question: the labels created from labelNames come first, then a wrapped
 * bold note when one is given, then a Yes/No radio group and a default OK button. The constructor
 * only lays the widgets out, with the labels still empty. Each AskYesNo call writes its texts into
 * the labels, preselects Yes and waits in exec() for the window to close.
 */
#include "ui/YesNoForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vorla {

YesNoForm::YesNoForm(const QString& caption, const QStringList& labelNames, const QString& note,
                     const QString& groupCaption, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(caption);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    // Labels are added in labelNames order and stay empty until AskYesNo matches texts to them by
    // position.
    for (const QString& name : labelNames) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        layout->addWidget(label);
        labels_.push_back(label);
    }
    // With an empty note no note label exists, and the radio group follows the result labels
    // directly.
    if (!note.isEmpty()) {
        auto* noteLabel = new QLabel(note, this);
        noteLabel->setObjectName("Label1");
        noteLabel->setWordWrap(true);
        QFont bold = noteLabel->font();
        bold.setBold(true);
        noteLabel->setFont(bold);
        layout->addWidget(noteLabel);
    }
    auto* group = new QGroupBox(groupCaption, this);
    auto* groupLayout = new QHBoxLayout(group);
    RadioButton1 = new QRadioButton("Yes", group);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton("No", group);
    RadioButton2->setObjectName("RadioButton2");
    groupLayout->addWidget(RadioButton1);
    groupLayout->addWidget(RadioButton2);
    groupLayout->addStretch(1);
    layout->addWidget(group);

    BitBtn1 = new QPushButton("OK", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &YesNoForm::BitBtn1Click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    layout->addLayout(buttons);
    setMinimumWidth(420);
}

bool YesNoForm::AskYesNo(const QStringList& texts) {
    for (std::size_t i = 0; i < labels_.size(); ++i)
        labels_[i]->setText(static_cast<qsizetype>(i) < texts.size() ? texts[static_cast<qsizetype>(i)] : QString());
    // Yes is selected again on every call, so a previous "No" never becomes the default.
    RadioButton1->setChecked(true);
    RadioButton1->setFocus();
    const int result = exec();
    // A window closed without OK ends as Rejected, and that counts as no whatever button is
    // checked.
    return result == QDialog::Accepted && RadioButton1->isChecked();
}

void YesNoForm::BitBtn1Click() { accept(); }

}  // namespace vorla
