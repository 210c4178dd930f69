/*
 * Keeps the list of recent project names in memory, reads and writes it as one name per line, and
 * decides where that file lives. The list is filled by LoadHistory, changed by PushHistory,
 * RemoveFromHistory and Cut, and written back by SaveHistory.
 */
#include "ui/History.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace vorla {

bool HistoryList::RemoveFromHistory(const QString& name) {
    for (qsizetype i = 0; i < names_.size(); ++i) {
        // Only the first match is removed, and letter case is ignored: removing "A.VOR" deletes a
        // stored "a.vor".
        if (names_[i].compare(name, Qt::CaseInsensitive) == 0) {
            names_.removeAt(i);
            return true;
        }
    }
    return false;
}

void HistoryList::Cut() {
    while (names_.size() > kMenuCount) names_.removeLast();
}

void HistoryList::LoadHistory(const QString& path) {
    names_.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Blank lines are skipped; the other lines are kept untrimmed.
        if (!line.trimmed().isEmpty()) names_ << line;
    }
}

bool HistoryList::SaveHistory(const QString& path) const {
    // Creates the folder first, since the user's configuration folder may not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    QTextStream out(&file);
    for (const QString& name : names_) out << name << '\n';
    out.flush();
    // QSaveFile replaces the file only on commit, so a failed write leaves the old history intact.
    return file.commit();
}

QString UserConfigFolder() {
    // $XDG_CONFIG_HOME/vorla, by default ~/.config/vorla (also for root).
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath("vorla");
}

bool IsInstalledProgramFolder(const QString& programFolder) {
    return QDir(programFolder).exists("../share/vorla");
}

QString HistoryFilePath(const QString& programFolder) {
    const QFileInfo folder(programFolder);
    // The build folder is used only when it is no installed bin/ folder and can be written.
    if (!IsInstalledProgramFolder(programFolder) && folder.isDir() && folder.isWritable())
        return QDir(programFolder).filePath(kHistoryFileName);
    return QDir(UserConfigFolder()).filePath(kHistoryFileName);
}

QString HistoryItemCaption(int k, const QString& name) {
    // For k = 3 and "ROAD.VOR" this gives "&3 ROAD.VOR"; the & makes 3 the item's keyboard
    // mnemonic.
    return "&" + QString::fromStdString(std::to_string(k)) + " " + name;
}

}  // namespace vorla
