// The print preview ("Report"): the recorded pages of the printed report or
// of a printed plot, one page at a time at a chosen zoom, with paging,
// printing (all pages, the page shown, or the print dialog's range) and
// "Save as PDF", which writes the same pages as the command-line PDF.
// One window serves every producer; each producer replaces its pages.
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "printing/PdfCanvas.h"
#include "printing/TlmfImage.h"

class QAction;
class QComboBox;
class QLabel;
class QScrollArea;

namespace vorla {

class PrinterSetup;

// A recorded page and the sheet it lies on (points, as oriented).
struct PreviewPage {
    std::unique_ptr<TlmfImage> Page;
    PaperSize Paper = kLetterPaper;
};

// The zoom choices of the scale box, in its order.
inline constexpr int kZoomPercents[] = {200, 150, 100, 75, 50, 25, 10};
inline constexpr int kZoomPageWidth = 7;
inline constexpr int kZoomWholePage = 8;
inline constexpr int kZoomTyped = -1;

class PreviewWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit PreviewWindow(PrinterSetup& printer, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    // ---- producers ----
    // Replaces the pages; `title` names the printer job's document and the PDF.
    void SetPages(std::vector<PreviewPage> pages, const QString& title);
    // Sets the pages, shows the first one and brings the window to the front.
    // Save as PDF offers the title's base name followed by `pdfSuffix`.
    void ShowPages(std::vector<PreviewPage> pages, const QString& title, const QString& pdfSuffix = QString());
    void SetPreviewPageCount(int n);
    void SetPreviewPage(int n);
    void ShowPreview();

    // ---- state ----
    int PreviewPageCount() const { return pageCount_; }
    int PreviewCurrentPage() const { return currentPage_; }
    int PreviewScaleIndex() const { return scaleIndex_; }
    // The page of 0-based index i, or null.
    TlmfImage* PreviewPageAt(int i) const;
    const std::vector<PreviewPage>& Pages() const { return pages_; }
    const QString& Title() const { return title_; }
    // The file Save as PDF offers: "NAME.pdf" (or "NAME-plot.pdf" for a plot)
    // in the project's folder, or in the folder of the last PDF.
    QString SuggestedPdfName() const;

    // ---- commands without their dialogs (they raise vorla::Error) ----
    // Replays pages from..to (1-based) onto the printer; nothing when the
    // range lies outside the pages.
    void PrintPreviewPages(int from, int to);
    // The pages as a PDF file (".pdf" added to a name without extension).
    void SavePdf(const QString& fileName);
    // Places the page panel for the zoom choice and the window's size.
    void UpdatePreviewLayout();
    // Chooses a zoom as the scale box does: an item index, or kZoomTyped
    // with the typed text.
    void SetZoom(int index, const QString& typed = QString());

    QWidget* pagePanel() const { return pagePanel_; }
    QWidget* shadowPanel() const { return shadow_; }
    QScrollArea* scrollBox() const { return scroll_; }
    QComboBox* scaleBox() const { return scaleBox_; }
    QLabel* pageStatus() const { return pageStatus_; }

signals:
    // F1: the help page on printing.
    void helpRequested(const QString& page);

public slots:
    void onPrint();
    void onPrintDialog();
    void onPrinterSetup();
    void onPreviousPage();
    void onNextPage();
    void onRefresh();
    void onPrintCurrent();
    void onSaveAsPdf();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Guard(const std::function<void()>& command);
    void UpdatePagingControls();
    // The typed zoom in percent; 0 when the text is not a whole number
    // (a trailing percent sign is allowed).
    int TypedPercent() const;
    void PaintPage(QWidget* panel);

    PrinterSetup& printer_;
    std::vector<PreviewPage> pages_;
    QString title_;
    QString pdfSuffix_;
    int pageCount_ = 1;
    int currentPage_ = 1;
    int scaleIndex_ = kZoomWholePage;
    int lastGoodPercent_ = 100;
    QString lastFolder_;

    QScrollArea* scroll_ = nullptr;
    QWidget* area_ = nullptr;
    QWidget* shadow_ = nullptr;
    QWidget* pagePanel_ = nullptr;
    QComboBox* scaleBox_ = nullptr;
    QLabel* pageStatus_ = nullptr;
    QAction* previousAction_ = nullptr;
    QAction* nextAction_ = nullptr;
};

}  // namespace vorla
