/*
 * Fills a docked list with one line per design warning and turns a click on a line that has a
 * station into the stationClicked signal. ShowWarnings builds each line with LineOf and stores the
 * warning's raw station on the item, and onItemClicked reads it back. The emitted station is
 * therefore in the designed project's length units, not in the converted units shown in the text.
 */
#include "ui/MessagesPanel.h"

#include <QFont>
#include <algorithm>
#include <QFontDatabase>
#include <QListWidget>

#include "model/Format.h"
#include "ui/UiText.h"

namespace vorla {

namespace {
// Item data role that holds the unconverted station; items without a station leave it unset, and
// onItemClicked reads that as an invalid QVariant.
constexpr int kStationRole = Qt::UserRole;
constexpr int kStationWidth = 11;  // the report's station column
}  // namespace

MessagesPanel::MessagesPanel(QWidget* parent) : QDockWidget("Messages", parent) {
    setObjectName("messagesPanel");
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    list_ = new QListWidget(this);
    list_->setObjectName("messagesList");
    // Stations line up as in the report.
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setProperty("helpKeyword", "HTML/Messages.html");
    setWidget(list_);
    connect(list_, &QListWidget::itemClicked, this, &MessagesPanel::onItemClicked);
    connect(list_, &QListWidget::itemActivated, this, &MessagesPanel::onItemClicked);
}

QString MessagesPanel::LineOf(const DesignWarning& warning, const Project& designed) {
    QString station(kStationWidth, ' ');
    if (warning.station) {
        // The station is scaled by the length factor of the project's output unit system before
        // formatting; rightJustified pads to 11 characters but leaves a longer text whole.
        const double lf = ConversionFactor(Quantity::Length, OutputUnitSystem(designed));
        station = ToQ(FormatStation(*warning.station * lf, designed.UnitOption)).rightJustified(kStationWidth);
    }
    return station + "  " + ToQ(warning.text);
}

void MessagesPanel::ShowWarnings(const std::vector<DesignWarning>& warnings, const Project& designed) {
    // Cleared first so that no lines from an earlier run remain.
    list_->clear();
    for (const DesignWarning& w : warnings) {
        auto* item = new QListWidgetItem(LineOf(w, designed), list_);
        if (w.station) {
            item->setData(kStationRole, *w.station);
            item->setToolTip("Click to show this station in the results profile plot");
        }
    }
}

void MessagesPanel::Clear() { list_->clear(); }

int MessagesPanel::PreferredHeight() const {
    constexpr int kLines = 4;
    // Dock height minus list height is the title bar and margins; before layout this can be zero
    // or negative, so the font-based floor takes over. Example: line spacing 16, frame 1, title 0,
    // font height 14 gives 4*16 + 2 + 20 = 86.
    const int title = height() - list_->height();
    return kLines * list_->fontMetrics().lineSpacing() + 2 * list_->frameWidth() + std::max(title, fontMetrics().height() + 6);
}

QStringList MessagesPanel::Lines() const {
    QStringList lines;
    for (int i = 0; i < list_->count(); ++i) lines << list_->item(i)->text();
    return lines;
}

void MessagesPanel::onItemClicked(QListWidgetItem* item) {
    const QVariant station = item ? item->data(kStationRole) : QVariant();
    if (station.isValid()) emit stationClicked(station.toDouble());
}

}  // namespace vorla
