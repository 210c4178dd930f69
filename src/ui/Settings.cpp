/*
 * Locates the start-up INI file, reads its one flag, and shows the disclaimer as a Yes/No warning.
 * A settings file beside the program is used in preference to the one in the user configuration
 * folder.
 */
#include "ui/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include "ui/History.h"
#include "ui/UiText.h"

namespace vorla {

QString SettingsFilePath(const QString& programPath) {
    const QFileInfo info(programPath);
    // For the program file /apps/vorla.exe the name is vorla.INI; completeBaseName keeps
    // everything before the last dot.
    const QString name = info.completeBaseName() + ".INI";
    const QString beside = QDir(info.absolutePath()).filePath(name);
    if (QFileInfo::exists(beside)) return beside;
    // The user-folder path is returned even when no file exists there.
    return QDir(UserConfigFolder()).filePath(name);
}

bool ReadExternalSetting(const QString& iniPath) {
    if (!QFileInfo::exists(iniPath)) return false;
    QSettings settings(iniPath, QSettings::IniFormat);
    // QSettings reads this as group VORLA_External, key External; a missing key falls back to the
    // text false.
    const QString value = settings.value("VORLA_External/External", "false").toString();
    return value.toUpper() == "TRUE";
}

QString DisclaimerText() {
    return "The highway drainage design manual and the VORLA applications that go with it "
           "were researched and evaluated by the Office of Highway Drainage Publications, "
           "Hydraulics and Drainage Division, and are being updated as new methods and "
           "findings become available.\n\n"
           "No warranty, expressed or implied, is made on the manual or on the software. "
           "The distribution of the manual and the software does "
           "not make the Office of Highway Drainage Publications or any of the contributors "
           "responsible for their use.\n\n"
           "By clicking \"Yes\" you agree that the Office of Highway Drainage Publications "
           "is not responsible for any omissions, errors or misinterpretations resulting from "
           "the use of the manual or the software.\n\n"
           "Questions about the manual or the software should be referred to the Hydraulics "
           "and Drainage Division of the Office of Highway Drainage Publications.";
}

bool ShowDisclaimer(QWidget* parent) {
    QMessageBox box(QMessageBox::Warning, ProgramTitle(), DisclaimerText(),
                    QMessageBox::Yes | QMessageBox::No, parent);
    // No is the default, so pressing Enter does not agree; any answer other than Yes, such as
    // closing the box, returns false.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace vorla
