// The "Messages" panel docked below the tabs: the warnings of the last
// design run (live or from the Run menu), one line each, the station first
// in the report's format where the warning has one. A click on a line with
// a station asks for that station to be shown.
#pragma once

#include <QDockWidget>
#include <vector>

#include "design/DesignService.h"
#include "model/Project.h"

class QListWidget;
class QListWidgetItem;

namespace vorla {

class MessagesPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit MessagesPanel(QWidget* parent = nullptr);

    // The warnings of a run of `designed` (stations in its length units).
    void ShowWarnings(const std::vector<DesignWarning>& warnings, const Project& designed);
    void Clear();
    QListWidget* list() const { return list_; }
    // The panel's lines as shown.
    QStringList Lines() const;
    // The panel's height with four lines of messages.
    int PreferredHeight() const;

    // A warning's line: the station as the report prints it (11 wide),
    // two blanks, the text; blanks in place of a missing station.
    static QString LineOf(const DesignWarning& warning, const Project& designed);

signals:
    // A line with a station was clicked: the station in the designed
    // project's length units.
    void stationClicked(double station);

private:
    void onItemClicked(QListWidgetItem* item);
    QListWidget* list_ = nullptr;
};

}  // namespace vorla
