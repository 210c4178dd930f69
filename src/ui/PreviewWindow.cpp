/*
 * Builds the print preview window: a toolbar of print, paging and zoom commands above a scroll
 * box. The scroll box holds a grey area with a white page panel and a darker shadow panel behind
 * it. Producers hand over recorded pages through SetPages or ShowPages, and the page count and
 * 1-based current page drive the paging actions, the page label and the status bar. A change of
 * page, zoom, scroll-box size or page setup calls UpdatePreviewLayout, which sizes the panels from
 * the printer's sheet for the current page's shape, and the panel's paint handler replays that
 * page. Printing and Save as PDF run through Guard, which shows any thrown std::exception as an
 * error message.
 */
#include "ui/PreviewWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <exception>

#include "model/Error.h"
#include "model/Format.h"
#include "printing/PrinterPage.h"
#include "ui/HelpTopics.h"
#include "ui/PainterCanvas.h"
#include "ui/PrinterSetup.h"
#include "ui/UiText.h"

namespace vorla {

namespace {

// Default client size; the width grows to the toolbar's width if that is wider.
constexpr int kClientWidth = 733;
constexpr int kClientHeight = 712;
constexpr int kPageInset = 8;       // the page panel's distance from the scroll box's corner
constexpr int kShadowOffset = 4;
constexpr int kPageWidthRoom = 33;  // room beside a page-width page for the vertical scroll bar
// Typed zooms above this, or below 1, are rejected by TypedPercent.
constexpr int kLargestZoom = 1000;  // percent
constexpr const char* kJobTitle = "LMF Report";
constexpr const char* kPdfFilter = "PDF file *.pdf (*.pdf)";
const QColor kShadowColour(0x4B, 0x4B, 0x4B);

// The panel that shows the current page.
class PagePanel : public QWidget {
public:
    // Painting is handed to the callback so the window can draw the page from its own state; the
    // white filled background shows wherever nothing is drawn.
    PagePanel(QWidget* parent, std::function<void(QWidget*)> paint) : QWidget(parent), paint_(std::move(paint)) {
        setObjectName("pagePanel");
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent*) override { paint_(this); }

private:
    std::function<void(QWidget*)> paint_;
};

// A plain widget filled with one colour through its palette's Window role, used for the grey page
// area and the shadow.
QWidget* FilledPanel(QWidget* parent, const QColor& colour, const char* name) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    return w;
}

}  // namespace

PreviewWindow::PreviewWindow(PrinterSetup& printer, QWidget* parent) : QMainWindow(parent, Qt::Window), printer_(printer) {
    setObjectName("previewWindow");
    setWindowTitle("Report");

    auto* tools = addToolBar("Preview");
    tools->setObjectName("previewToolBar");
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each command gets the same text as tooltip and status tip, so its hint also shows in the
    // status bar while that bar is visible.
    const auto addButton = [&](const char* name, const QString& caption, const QString& hint, void (PreviewWindow::*slot)()) {
        QAction* a = tools->addAction(caption, this, slot);
        a->setObjectName(name);
        a->setToolTip(hint);
        a->setStatusTip(hint);
        return a;
    };
    addButton("printAction", "Print", "Print", &PreviewWindow::onPrint)->setShortcut(QKeySequence::Print);
    addButton("printDialogAction", "Print Dialog", "Print dialog", &PreviewWindow::onPrintDialog);
    addButton("printSetupAction", "Print Setup", "Print Setup", &PreviewWindow::onPrinterSetup);
    addButton("saveAsPdfAction", "Save as PDF...", "Save the pages as a PDF file", &PreviewWindow::onSaveAsPdf);
    tools->addSeparator();
    previousAction_ = addButton("previousPageAction", "Previous", "Previous Page", &PreviewWindow::onPreviousPage);
    previousAction_->setShortcut(QKeySequence(Qt::Key_PageUp));
    nextAction_ = addButton("nextPageAction", "Next", "Next Page", &PreviewWindow::onNextPage);
    nextAction_->setShortcut(QKeySequence(Qt::Key_PageDown));
    tools->addSeparator();

    scaleBox_ = new QComboBox(this);
    scaleBox_->setObjectName("scaleBox");
    scaleBox_->setEditable(true);
    scaleBox_->setInsertPolicy(QComboBox::NoInsert);
    scaleBox_->setMaxVisibleItems(20);
    scaleBox_->setFixedWidth(138);
    scaleBox_->setToolTip("Zoom");
    scaleBox_->setStatusTip("Zoom");
    // Items are added in kZoomPercents order, then Page Width and Whole Page, so indexes 0 to 6
    // index kZoomPercents, 7 is kZoomPageWidth and 8 is kZoomWholePage; SetZoom relies on this
    // mapping.
    for (int percent : kZoomPercents) scaleBox_->addItem(QString::number(percent) + "%");
    scaleBox_->addItem("Page Width");
    scaleBox_->addItem("Whole Page");
    scaleBox_->setCurrentIndex(kZoomWholePage);
    tools->addWidget(scaleBox_);
    // activated fires only on a user's choice, not on the setCurrentIndex call inside SetZoom, so
    // choosing an item does not loop.
    connect(scaleBox_, qOverload<int>(&QComboBox::activated), this, [this](int index) { SetZoom(index); });
    connect(scaleBox_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        // Typed text that equals an item, such as "50%", counts as choosing that item; any other
        // text goes through kZoomTyped and TypedPercent.
        const int index = scaleBox_->findText(scaleBox_->currentText());
        SetZoom(index >= 0 ? index : kZoomTyped, scaleBox_->currentText());
    });

    addButton("refreshAction", "Refresh", "Refresh", &PreviewWindow::onRefresh);
    addButton("printCurrentAction", "Print Current", "Print the page shown", &PreviewWindow::onPrintCurrent);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("pageScrollBox");
    scroll_->setWidgetResizable(false);
    scroll_->setBackgroundRole(QPalette::Dark);
    // Created without a parent; setWidget below gives the scroll area ownership of it.
    area_ = FilledPanel(nullptr, Qt::gray, "pageArea");
    shadow_ = FilledPanel(area_, kShadowColour, "shadowPanel");
    shadow_->setEnabled(false);
    pagePanel_ = new PagePanel(area_, [this](QWidget* panel) { PaintPage(panel); });
    pagePanel_->move(kPageInset, kPageInset);
    // Both panels stay hidden until UpdatePreviewLayout places them.
    pagePanel_->hide();
    shadow_->hide();
    scroll_->setWidget(area_);
    // The filter relays out the page whenever the scroll box is resized.
    scroll_->installEventFilter(this);
    setCentralWidget(scroll_);

    auto* help = new QAction(this);
    help->setObjectName("previewHelpAction");
    help->setShortcut(QKeySequence(Qt::Key_F1));
    // With window context, F1 works wherever focus is inside this window.
    help->setShortcutContext(Qt::WindowShortcut);
    addAction(help);
    connect(help, &QAction::triggered, this, [this] { emit helpRequested(kHelpPrintingPage); });

    statusBar()->setObjectName("previewStatusBar");
    // The page number stays while hints come and go in the status bar.
    pageStatus_ = new QLabel(this);
    pageStatus_->setObjectName("pageStatus");
    statusBar()->addPermanentWidget(pageStatus_);
    // Hidden while there is one page; SetPreviewPageCount shows it from the second page on.
    statusBar()->hide();
    // Wide enough for every command of the toolbar, paging included.
    resize(std::max(kClientWidth, tools->sizeHint().width()), kClientHeight);
    // This needs the paging actions and pageStatus_ created above; with the default single page it
    // hides Previous and Next.
    UpdatePagingControls();
}

PreviewWindow::~PreviewWindow() = default;

// Exceptions that do not derive from std::exception are not caught here.
void PreviewWindow::Guard(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        ShowMessage(this, MessageKind::Error, QString::fromStdString(e.what()));
    }
}

// ---------------------------------------------------------------- pages

void PreviewWindow::SetPages(std::vector<PreviewPage> pages, const QString& title) {
    // Page count, current page and layout are left as they were; ShowPages follows with
    // SetPreviewPageCount to bring them in line.
    pages_ = std::move(pages);
    title_ = title;
    pdfSuffix_.clear();
    pagePanel_->update();
}

void PreviewWindow::ShowPages(std::vector<PreviewPage> pages, const QString& title, const QString& pdfSuffix) {
    SetPages(std::move(pages), title);
    // Set after SetPages, because SetPages clears the suffix.
    pdfSuffix_ = pdfSuffix;
    // The count is raised to at least 1, so an empty page list still shows as page 1 from 1 with
    // nothing drawn.
    SetPreviewPageCount(static_cast<int>(pages_.size()));
    SetPreviewPage(1);
    ShowPreview();
}

TlmfImage* PreviewWindow::PreviewPageAt(int i) const {
    if (i < 0 || i >= static_cast<int>(pages_.size())) return nullptr;
    return pages_[static_cast<std::size_t>(i)].Page.get();
}

void PreviewWindow::UpdatePagingControls() {
    // For page 1 of 3, Previous is shown but disabled and Next is enabled; with one page both are
    // hidden.
    const bool several = pageCount_ > 1;
    previousAction_->setVisible(several);
    nextAction_->setVisible(several);
    previousAction_->setEnabled(currentPage_ > 1);
    nextAction_->setEnabled(currentPage_ < pageCount_);
    pageStatus_->setText(QString("Page %1 from %2").arg(currentPage_).arg(pageCount_));
}

void PreviewWindow::SetPreviewPageCount(int n) {
    // At least one page keeps the 1-based current page valid; going from page 5 to a count of 3
    // moves the current page to 3.
    n = std::max(1, n);
    pageCount_ = n;
    currentPage_ = std::min(currentPage_, n);
    // The status bar comes and goes with the second page; the page area
    // keeps its height.
    const int barHeight = statusBar()->sizeHint().height();
    // The window grows or shrinks by the bar's height so the scroll box keeps its size; shrinking
    // is bounded by the window's minimum size hint.
    if (n > 1 && statusBar()->isHidden()) {
        statusBar()->show();
        resize(width(), height() + barHeight);
    } else if (n == 1 && !statusBar()->isHidden()) {
        statusBar()->hide();
        resize(width(), std::max(minimumSizeHint().height(), height() - barHeight));
    }
    UpdatePagingControls();
    UpdatePreviewLayout();
}

void PreviewWindow::SetPreviewPage(int n) {
    // Previous on page 1 asks for page 0, which clamps to 1, equals the current page and returns
    // with nothing changed.
    n = std::clamp(n, 1, pageCount_);
    if (n == currentPage_) return;
    currentPage_ = n;
    UpdatePagingControls();
    // Another page may lie the other way round.
    UpdatePreviewLayout();
}

void PreviewWindow::ShowPreview() {
    show();
    raise();
    activateWindow();
}

void PreviewWindow::onPreviousPage() { SetPreviewPage(currentPage_ - 1); }
void PreviewWindow::onNextPage() { SetPreviewPage(currentPage_ + 1); }

// ---------------------------------------------------------------- zoom

int PreviewWindow::TypedPercent() const {
    // For example, " 120 % " becomes "120 " after the percent sign is chopped and parses to 120,
    // while "0%", "1001" or "abc" give 0.
    QString text = scaleBox_->currentText().trimmed();
    if (text.endsWith('%')) text.chop(1);
    bool ok = false;
    const int p = text.trimmed().toInt(&ok);
    return ok && p >= 1 && p <= kLargestZoom ? p : 0;
}

void PreviewWindow::SetZoom(int index, const QString& typed) {
    if (index == kZoomTyped) {
        // The text is placed in the edit line first because TypedPercent reads it back from there.
        scaleBox_->setEditText(typed);
        const int p = TypedPercent();
        // A text that is no zoom leaves the page as it was.
        if (p == 0) {
            // The rejected text is replaced by the zoom still in force: "N%" after a typed zoom,
            // otherwise that item's text, such as "Whole Page".
            scaleBox_->setEditText(scaleIndex_ == kZoomTyped ? QString::number(lastGoodPercent_) + "%"
                                                             : scaleBox_->itemText(scaleIndex_));
            return;
        }
        lastGoodPercent_ = p;
        scaleIndex_ = kZoomTyped;
    } else {
        // Any negative index other than kZoomTyped becomes 0, the 200% item.
        scaleIndex_ = std::clamp(index, 0, kZoomWholePage);
        scaleBox_->setCurrentIndex(scaleIndex_);
    }
    UpdatePreviewLayout();
}

void PreviewWindow::UpdatePreviewLayout() {
    shadow_->hide();
    // The printer's paper, turned as the page lies: the page is printed
    // stretched onto it, and shown so.
    const TlmfImage* page = PreviewPageAt(currentPage_ - 1);
    // A page wider than it is tall is laid out on the landscape sheet; with no page, the printer's
    // own orientation decides.
    const bool landscape = page ? page->Width() > page->Height() : printer_.Landscape();
    const PrinterPage sheet = printer_.PageFor(landscape);
    // At least 1 pixel each way keeps the ratio divisions below from dividing by zero.
    const int pw = std::max(1, sheet.Width), ph = std::max(1, sheet.Height);
    const int dpi = sheet.XDpi;
    pagePanel_->hide();

    // This is the viewport's size as if no scroll bars were shown.
    const QSize client = scroll_->maximumViewportSize();
    const int cw = client.width(), ch = client.height();
    int left = kPageInset, top = kPageInset, w = 0, h = 0;
    QSize areaSize;
    // The page width is the client width less room for a vertical scroll bar, and the height keeps
    // the sheet's ratio, computed in long long. For example, cw 733 on a 2550×3300 sheet gives w
    // 700, h 905 and an area 716 wide.
    if (scaleIndex_ == kZoomPageWidth) {
        w = std::max(1, cw - kPageWidthRoom);
        h = static_cast<int>(static_cast<long long>(w) * ph / pw);
        areaSize = QSize(cw - kPageWidthRoom + 2 * kPageInset, h + 2 * kPageInset);
    } else if (scaleIndex_ == kZoomWholePage) {
        h = std::max(1, ch - 2 * kPageInset);
        w = static_cast<int>(static_cast<long long>(h) * pw / ph);
        if (cw - 2 * kPageInset < w) {
            w = std::max(1, cw - 2 * kPageInset);
            h = static_cast<int>(static_cast<long long>(w) * ph / pw);
        }
        left = (cw - w) / 2;
        top = (ch - h) / 2;
        areaSize = QSize(cw, ch);
    } else {
        // The size is percent × sheet pixels × screen dpi ÷ sheet dpi ÷ 100. For example, at 100%
        // a 2550-pixel width at 300 dpi on a 96 dpi screen gives 816 pixels.
        const int p = scaleIndex_ == kZoomTyped ? lastGoodPercent_ : kZoomPercents[scaleIndex_];
        // At 100 percent the page shows at its true size on the screen.
        const long long percent = p;
        w = static_cast<int>(percent * pw * logicalDpiX() / dpi / 100);
        h = static_cast<int>(percent * ph * logicalDpiY() / sheet.YDpi / 100);
        areaSize = QSize(w + 2 * kPageInset, h + 2 * kPageInset);
    }
    area_->resize(areaSize);
    // Every relayout scrolls back to the top-left corner.
    scroll_->verticalScrollBar()->setValue(0);
    scroll_->horizontalScrollBar()->setValue(0);
    pagePanel_->setGeometry(left, top, std::max(0, w), std::max(0, h));
    pagePanel_->show();
    // The shadow has the page's size, is offset down and to the right, and is stacked under the
    // page, so only its right and bottom edges show.
    shadow_->setGeometry(left + kShadowOffset, top + kShadowOffset, std::max(0, w), std::max(0, h));
    shadow_->show();
    shadow_->stackUnder(pagePanel_);
    pagePanel_->update();
}

void PreviewWindow::onRefresh() {
    UpdatePreviewLayout();
    scroll_->viewport()->update();
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only resizes of the scroll box trigger a relayout; the event is still passed on.
    if (watched == scroll_ && event->type() == QEvent::Resize) UpdatePreviewLayout();
    return QMainWindow::eventFilter(watched, event);
}

void PreviewWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The layout is redone once the window is shown, so the page fits the scroll box's size while
    // visible.
    UpdatePreviewLayout();
}

void PreviewWindow::PaintPage(QWidget* panel) {
    TlmfImage* page = PreviewPageAt(currentPage_ - 1);
    // With no page, nothing is drawn and the panel's white background shows.
    if (!page || currentPage_ > pageCount_) return;
    const int w = panel->width(), h = panel->height();
    PainterCanvas canvas(*panel);
    canvas.Painter().setRenderHint(QPainter::Antialiasing);
    canvas.Painter().setRenderHint(QPainter::TextAntialiasing);
    canvas.penColor = kBlack;
    canvas.penWidth = 1;
    canvas.brushColor = kWhite;
    canvas.brushHollow = true;
    // The page gets a one-pixel black frame and a white inside, and then the page is replayed
    // stretched over the whole panel.
    canvas.Rectangle(0, 0, w, h);
    canvas.FillRect(1, 1, w - 1, h - 1);
    try {
        // Nothing thrown here leaves the paint event, since exceptions must not pass through Qt's
        // event loop.
        ReplayPage(*page, canvas, PixelRect{0, 0, w, h});
    } catch (const std::exception&) {
        // A page that cannot be drawn shows what was drawn of it.
    }
}

// ---------------------------------------------------------------- printing

void PreviewWindow::PrintPreviewPages(int from, int to) {
    // ReportError raises, so without a printer nothing after this runs; the Guard around each
    // command shows the message.
    if (!printer_.Available()) ReportError(kNoPrinterMessage);
    // An impossible range, such as from 3 to 2, returns without printing or raising.
    if (from <= 0 || from > pageCount_ || to <= 0 || to > pageCount_ || from > to) return;
    const TlmfImage* first = PreviewPageAt(from - 1);
    if (!first) return;
    QPrinter& printer = printer_.Printer();
    printer.setDocName(kJobTitle);
    // The first page's shape sets the orientation for the whole job.
    printer_.SetLandscape(first->Width() > first->Height());
    PainterCanvas canvas(printer);
    // The job is stopped if the painter on the printer did not begin.
    if (!canvas.Painter().isActive()) ReportError("The printer could not start printing");
    // The target is the printer's full page in device pixels; PrinterSetup turns on full-page
    // mode, so this covers the whole sheet.
    const PixelRect paper{0, 0, printer.width(), printer.height()};
    for (int p = from; p <= to; ++p) {
        TlmfImage* page = PreviewPageAt(p - 1);
        if (!page) break;
        // A new sheet is started between pages, never before the first.
        if (p > from) printer.newPage();
        ReplayPage(*page, canvas, paper);
    }
}

void PreviewWindow::onPrint() {
    Guard([this] { PrintPreviewPages(1, pageCount_); });
}

void PreviewWindow::onPrintCurrent() {
    Guard([this] { PrintPreviewPages(currentPage_, currentPage_); });
}

void PreviewWindow::onPrintDialog() {
    Guard([this] {
        if (!printer_.Available()) ReportError(kNoPrinterMessage);
        QPrinter& printer = printer_.Printer();
        QPrintDialog dialog(&printer, this);
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                          QAbstractPrintDialog::PrintCurrentPage);
        dialog.setMinMax(1, pageCount_);
        // The dialog offers the pages from the one shown to the last.
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(currentPage_, pageCount_);
        if (dialog.exec() != QDialog::Accepted) return;
        UpdatePreviewLayout();
        int from = 1, to = pageCount_;
        // An explicit range is clamped to the pages. For example, with 5 pages, "from 7, to 0"
        // becomes from 5 to 5. Current page prints the shown page, and any other choice prints all
        // pages.
        if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
            from = std::clamp(printer.fromPage(), 1, pageCount_);
            to = std::clamp(printer.toPage() > 0 ? printer.toPage() : pageCount_, from, pageCount_);
        } else if (printer.printRange() == QPrinter::CurrentPage) {
            from = to = currentPage_;
        }
        PrintPreviewPages(from, to);
    });
}

void PreviewWindow::onPrinterSetup() {
    Guard([this] {
        // The layout is redone only when the dialog is confirmed, since the paper or orientation
        // may have changed the sheet.
        if (printer_.RunSetupDialog(this)) UpdatePreviewLayout();
    });
}

// ---------------------------------------------------------------- PDF

void PreviewWindow::SavePdf(const QString& fileName) {
    const QFileInfo info(fileName);
    // The extension is handled on the file-name part only and then rejoined with the folder, so
    // "/tmp/report" is saved as "/tmp/report.pdf".
    const std::string name = FromQ(QDir(info.path()).filePath(ToQ(AddExtension(FromQ(info.fileName()), "pdf"))));
    std::vector<PdfPage> pdf;
    // Each page keeps the paper recorded with it, not the printer's current paper.
    for (const PreviewPage& p : pages_) pdf.push_back({p.Page.get(), p.Paper.WidthPoints, p.Paper.HeightPoints});
    WritePdfFile(name, pdf, FromQ(title_));
}

QString PreviewWindow::SuggestedPdfName() const {
    // First offered: the project's folder and name.
    const QFileInfo project(title_);
    // The folder is taken from the last saved PDF, then from the project's folder when the title
    // is an absolute path, and is empty otherwise, which leaves a bare file name.
    const QString folder = !lastFolder_.isEmpty() ? lastFolder_ : project.isAbsolute() ? project.absolutePath() : QString();
    const QString suggested =
        project.completeBaseName().isEmpty() ? QString() : project.completeBaseName() + pdfSuffix_ + ".pdf";
    return QDir(folder).filePath(suggested);
}

void PreviewWindow::onSaveAsPdf() {
    const QString name = QFileDialog::getSaveFileName(this, "Save as PDF", SuggestedPdfName(), kPdfFilter);
    if (name.isEmpty()) return;
    // The folder is remembered before saving, so it is kept even if the save fails.
    lastFolder_ = QFileInfo(name).absolutePath();
    Guard([this, name] { SavePdf(name); });
}

}  // namespace vorla
