/*
 * Shows the program's help pages in a window of its own and picks the page F1 opens. showPage
 * turns a page or keyword into a bare file name and then into a URL: a local file in the help
 * folder, or a "vorla-help:" address when there is no folder. HelpBrowser loads that URL and puts
 * the not-found text in place of any page that is no existing file. The Back and Forward buttons
 * follow the browser's own history, and the title follows the document's title. HelpPageForWidget
 * walks from the focused widget up through its parents until some widget names a page.
 */
#include "ui/HelpWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QStyle>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariant>
#include <filesystem>

#include "ui/HelpTopics.h"
#include "ui/UiText.h"

namespace vorla {

namespace {

// Help pages are addressed by file name only: a name can never reach
// outside the help folder.
QString PageName(const QString& pageOrKeyword) {
    // HelpPageOfKeyword strips the "HTML/" prefix; fileName() then drops any folder part, so
    // "HTML/../x/MH3017.html" becomes "MH3017.html".
    const QString page = QString::fromStdString(HelpPageOfKeyword(pageOrKeyword.trimmed().toStdString()));
    return QFileInfo(page).fileName();
}

// Without a help folder a page gets an address of its own, so that it still
// takes its place in Back and Forward.
constexpr const char* kNoFolderScheme = "vorla-help";

// Puts the not-found text in place of any HTML or Markdown page that is no existing local file,
// including every "vorla-help:" address. Images and other resources take the normal path.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(const QString& folder, QWidget* parent) : QTextBrowser(parent), folder_(folder) {}

protected:
    QVariant loadResource(int type, const QUrl& name) override {
        if (type == QTextDocument::HtmlResource || type == QTextDocument::MarkdownResource) {
            if (!name.isLocalFile() || !QFileInfo(name.toLocalFile()).isFile())
                return HelpWindow::MissingPageText(QFileInfo(name.path()).fileName(), folder_);
        }
        return QTextBrowser::loadResource(type, name);
    }

private:
    QString folder_;
};

QString Escaped(const QString& s) { return s.toHtmlEscaped(); }

}  // namespace

// An empty helpFolder is filled in by FindHelpFolder, searched from the running program's folder.
// If none is found the folder stays empty and showPage falls back to vorla-help: addresses.
HelpWindow::HelpWindow(const QString& helpFolder, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("HelpWindow");
    helpFolder_ = helpFolder;
    if (helpFolder_.isEmpty()) {
        const std::filesystem::path found =
            FindHelpFolder(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
        helpFolder_ = QString::fromStdString(found.string());
    }
    // File URLs are built from this folder, so it is made absolute once here.
    if (!helpFolder_.isEmpty()) helpFolder_ = QDir(helpFolder_).absolutePath();

    browser_ = new HelpBrowser(helpFolder_, this);
    browser_->setObjectName("HelpBrowser");
    // Links are followed inside this browser and never handed to an outside web browser.
    browser_->setOpenExternalLinks(false);
    browser_->setOpenLinks(true);

    auto makeButton = [this](const char* name, const QString& text, QStyle::StandardPixmap icon) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        b->setIcon(style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        return b;
    };
    back_ = makeButton("BackButton", "&Back", QStyle::SP_ArrowBack);
    forward_ = makeButton("ForwardButton", "&Forward", QStyle::SP_ArrowForward);
    contents_ = makeButton("ContentsButton", "&Contents", QStyle::SP_DirHomeIcon);
    // Both start disabled because the history is empty; the backwardAvailable and forwardAvailable
    // connections below keep them in step with it afterwards.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents_, &QToolButton::clicked, this, &HelpWindow::showContents);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    // The title is read from the new document, so the not-found text sets the title to "Help page
    // not found".
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] { UpdateTitle(); });

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(contents_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);
    resize(760, 600);
    UpdateTitle();
}

void HelpWindow::showPage(const QString& pageOrKeyword) {
    QString page = PageName(pageOrKeyword);
    // An empty or all-folder name opens the contents page.
    if (page.isEmpty()) page = kHelpContentsPage;
    const QUrl url = helpFolder_.isEmpty() ? QUrl(QString(kNoFolderScheme) + ":" + page)
                                           : QUrl::fromLocalFile(QDir(helpFolder_).filePath(page));
    // Asking again for the page already shown re-reads it through loadResource instead of setting
    // the same source again.
    if (browser_->source() == url) browser_->reload();
    else browser_->setSource(url, QTextDocument::HtmlResource);
    // Raise and activate are needed as well as show, or a window that is already open could stay
    // behind the main window.
    show();
    raise();
    activateWindow();
}

void HelpWindow::showContents() { showPage(kHelpContentsPage); }

// Works for both kinds of address: the path of "vorla-help:MH3017.html" is "MH3017.html".
QString HelpWindow::currentPage() const { return QFileInfo(browser_->source().path()).fileName(); }

bool HelpWindow::currentPageFound() const {
    const QUrl url = browser_->source();
    // Always false for vorla-help: addresses, since they are never local files.
    return url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile();
}

QString HelpWindow::MissingPageText(const QString& page, const QString& helpFolder) {
    // The folder is shown with native separators and HTML-escaped, like the page name, because
    // both are placed into markup.
    QString where = helpFolder.isEmpty()
                        ? QStringLiteral("No folder of help pages was found beside the program or in its "
                                         "installed data folder.")
                        : QStringLiteral("It is not in the help folder %1.").arg(Escaped(QDir::toNativeSeparators(helpFolder)));
    return QStringLiteral(
               "<html><head><title>Help page not found</title></head><body>"
               "<h1>Help page not found</h1>"
               "<p>The help page <b>%1</b> could not be found. %2</p>"
               "<p>Reinstalling the program restores its help pages. "
               "<a href=\"%3\">Contents</a></p></body></html>")
        .arg(Escaped(page), where, QString(kHelpContentsPage));
}

void HelpWindow::UpdateTitle() {
    const QString title = browser_->documentTitle();
    // With no document title, e.g. before any page is loaded, the title is just the program's help
    // title.
    setWindowTitle(title.isEmpty() ? ProgramTitle() + " Help" : ProgramTitle() + " Help - " + title);
}

QString HelpPageForWidget(const QWidget* focus, const Project& project) {
    // The nearest widget that names a page decides. A null focus skips the loop and yields the
    // contents page.
    for (const QWidget* w = focus; w; w = w->parentWidget()) {
        const QString name = w->objectName();
        const InputControl* control = InputControlNamed(name.toStdString());
        // Grids are tested first because their names are also InputControls rows, and their page
        // depends on the current column.
        if (control && IsGrid(control->control)) {
            const auto* table = qobject_cast<const QTableWidget*>(w);
            // -1 is passed when the grid-named widget is no QTableWidget, so no column is known.
            const int col = table ? table->currentColumn() : -1;
            return QString::fromStdString(GridColumnHelpOf(control->control, col, project).page);
        }
        const std::string page = HelpPageOfControl(name.toStdString());
        if (!page.empty()) return QString::fromStdString(page);
        const QVariant kw = w->property("helpKeyword");
        if (kw.isValid() && !kw.toString().isEmpty())
            return QString::fromStdString(HelpPageOfKeyword(kw.toString().toStdString()));
    }
    return kHelpContentsPage;
}

}  // namespace vorla
