/*
 * Implements the shared message helpers: the title comes from the running program's file name, and
 * each message box is modal, carries that title and shows an icon chosen by the message kind.
 */
#include "ui/UiText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace vorla {

QString ProgramTitle() {
    const QString path = QCoreApplication::applicationFilePath();
    const QString base = QFileInfo(path).completeBaseName();
    // completeBaseName drops the folder and the last suffix, so ".../vorla.exe" gives "vorla".
    // When the path yields no name at all, the fixed title is used.
    return base.isEmpty() ? QStringLiteral("vorla") : base;
}

void ShowMessage(QWidget* parent, MessageKind kind, const QString& text) {
    QMessageBox box(parent);
    box.setWindowTitle(ProgramTitle());
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    switch (kind) {
        case MessageKind::Error: box.setIcon(QMessageBox::Critical); break;
        case MessageKind::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageKind::Information: box.setIcon(QMessageBox::Information); break;
    }
    box.exec();
}

}  // namespace vorla
