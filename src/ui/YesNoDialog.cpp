/*
 * Builds a modal question window whose layout runs top to bottom: the result labels, an optional
 * bold note, a Yes/No radio group, then an OK button on the right. The constructor only builds the
 * widgets and leaves the labels empty. AskYesNo fills them, resets the choice to Yes and blocks in
 * exec() until the window closes.
 */
#include "ui/YesNoDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vorla {

YesNoDialog::YesNoDialog(const QString& caption, const QStringList& labelNames, const QString& note,
                     const QString& groupCaption, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(caption);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    // One empty label per object name, in the given order; AskYesNo fills them by this same index.
    for (const QString& name : labelNames) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        layout->addWidget(label);
        labels_.push_back(label);
    }
    if (!note.isEmpty()) {
        auto* noteLabel = new QLabel(note, this);
        noteLabel->setObjectName("noteLabel");
        noteLabel->setWordWrap(true);
        QFont bold = noteLabel->font();
        bold.setBold(true);
        noteLabel->setFont(bold);
        layout->addWidget(noteLabel);
    }
    auto* group = new QGroupBox(groupCaption, this);
    auto* groupLayout = new QHBoxLayout(group);
    // Both buttons share the group box as parent, so Qt keeps them mutually exclusive.
    yesButton = new QRadioButton("Yes", group);
    yesButton->setObjectName("yesButton");
    noButton = new QRadioButton("No", group);
    noButton->setObjectName("noButton");
    groupLayout->addWidget(yesButton);
    groupLayout->addWidget(noButton);
    groupLayout->addStretch(1);
    layout->addWidget(group);

    okButton = new QPushButton("OK", this);
    okButton->setObjectName("okButton");
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &YesNoDialog::onOk);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    layout->addLayout(buttons);
    setMinimumWidth(420);
}

bool YesNoDialog::AskYesNo(const QStringList& texts) {
    for (std::size_t i = 0; i < labels_.size(); ++i)
        labels_[i]->setText(static_cast<qsizetype>(i) < texts.size() ? texts[static_cast<qsizetype>(i)] : QString());
    // Reset on each call, or a "No" picked in an earlier question would carry over.
    yesButton->setChecked(true);
    yesButton->setFocus();
    const int result = exec();
    // Closing the window any other way than OK returns Rejected, which is treated as no even while
    // "Yes" is checked.
    return result == QDialog::Accepted && yesButton->isChecked();
}

void YesNoDialog::onOk() { accept(); }

}  // namespace vorla
