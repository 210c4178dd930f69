// The recently used project files: most recent first, kept in the history
// file between sessions and shown as numbered items of the File menu.
#pragma once

#include <QString>
#include <QStringList>

namespace vorla {

inline constexpr const char* kNoName = "NONAME";
inline constexpr const char* kHistoryFileName = "HISTORY.HST";
inline constexpr const char* kHistorySaveFailed = "Could not save history list";

class HistoryList {
public:
    // The File menu shows this many names; the file may hold one more.
    static constexpr int kMenuCount = 6;

    const QStringList& Names() const { return names_; }
    int Count() const { return static_cast<int>(names_.size()); }

    void PushHistory(const QString& name) { names_.prepend(name); }
    // Deletes the first entry equal to name, letter case ignored; true when one was.
    bool RemoveFromHistory(const QString& name);
    // Keeps the first kMenuCount names (done when the menu is rebuilt).
    void Cut();
    // Replaces the list by the file's lines; a missing or unreadable file
    // leaves the list empty.
    void LoadHistory(const QString& path);
    // One name per line; false when the file cannot be written.
    bool SaveHistory(const QString& path) const;

private:
    QStringList names_;
};

// The user's configuration folder of the program: $XDG_CONFIG_HOME/vorla,
// by default ~/.config/vorla.
QString UserConfigFolder();
// True for the bin/ folder of an installed program (share/vorla beside it).
bool IsInstalledProgramFolder(const QString& programFolder);
// Where the history file lives: next to the program run from its build
// folder when that folder is writable; for an installed program (even run
// as root) or a folder it cannot write, in the user's configuration folder.
QString HistoryFilePath(const QString& programFolder);

// The menu caption of recent file k (1-based): "&k name".
QString HistoryItemCaption(int k, const QString& name);

}  // namespace vorla
