// Small helpers shared by the windows: the program's title, message boxes and
// conversions between the model's texts and Qt's.
#pragma once

#include <QString>
#include <string>

class QWidget;

namespace vorla {

// The program file's name without folder and extension: the title of the
// error box, the disclaimer and the message boxes.
QString ProgramTitle();

enum class MessageKind { Error, Warning, Information };
// A modal message box with an OK button.
void ShowMessage(QWidget* parent, MessageKind kind, const QString& text);

inline QString ToQ(const std::string& s) { return QString::fromStdString(s); }
inline std::string FromQ(const QString& s) { return s.toStdString(); }

}  // namespace vorla
