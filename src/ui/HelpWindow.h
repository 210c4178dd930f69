// The program's own help window: the help pages shown in a text browser with
// Back, Forward and Contents, so that no web browser is needed.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace vorla {

struct Project;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // helpFolder: the folder of the pages; empty: the folder found beside the
    // running program or in its installed data folder (FindHelpFolder).
    explicit HelpWindow(const QString& helpFolder = QString(), QWidget* parent = nullptr);

    // Shows a page by its file name ("MH3017.html") or its help keyword
    // ("HTML/MH3017.html") and brings the window to the front. A page that
    // does not exist shows a message naming it.
    void showPage(const QString& pageOrKeyword);
    void showContents();

    QString helpFolder() const { return helpFolder_; }
    // File name of the page shown ("MH3017.html"), also when it is missing.
    QString currentPage() const;
    // Whether the page shown was found.
    bool currentPageFound() const;
    QTextBrowser* browser() const { return browser_; }

    // The text shown for a page that cannot be found.
    static QString MissingPageText(const QString& page, const QString& helpFolder);

private:
    void UpdateTitle();

    QString helpFolder_;
    QTextBrowser* browser_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
    QToolButton* contents_ = nullptr;
};

// The page F1 opens for the focused widget of the main window: on a grid
// ("profileGrid", ..., "tcGrid") the page of the current cell's column; on an
// edit, radio button or picker its own page (HelpPageOfControl); otherwise the
// page named by a "helpKeyword" property of the widget or of the nearest
// parent holding one; the contents page when nothing names one.
QString HelpPageForWidget(const QWidget* focus, const Project& project);

}  // namespace vorla
