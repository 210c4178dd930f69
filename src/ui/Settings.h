// The start-up settings file: the program's name with ".INI" next to the
// program; its one value decides whether the disclaimer is shown.
#pragma once

#include <QString>

class QWidget;

namespace vorla {

// "<folder>/<program name>.INI" for the program file at programPath.
QString SettingsFilePath(const QString& programPath);

// Section "VORLA_External", key "External" (default "false"), compared
// with "TRUE" ignoring case. A missing file or key reads as false.
bool ReadExternalSetting(const QString& iniPath);

// The legal notice shown at start-up when the settings ask for it.
QString DisclaimerText();

// The disclaimer as a Yes/No warning box; true when the user chose Yes.
bool ShowDisclaimer(QWidget* parent = nullptr);

}  // namespace vorla
