/*
 * Wraps one high-resolution QPrinter that prints across the whole sheet. It converts between the
 * printer's page size and PaperSize in points, keeping Letter and A4 as named sizes both ways.
 * Available counts file output as a printer; with no printer installed, the paper falls back to
 * the locale's default.
 */
#include "ui/PrinterSetup.h"

#include <QLocale>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace vorla {

namespace {

QPageSize PageSizeOf(PaperSize paper) {
    if (paper.WidthPoints == kLetterPaper.WidthPoints && paper.HeightPoints == kLetterPaper.HeightPoints)
        return QPageSize(QPageSize::Letter);
    if (paper.WidthPoints == kA4Paper.WidthPoints && paper.HeightPoints == kA4Paper.HeightPoints)
        return QPageSize(QPageSize::A4);
    // Any other paper becomes a custom size in points.
    return QPageSize(QSizeF(paper.WidthPoints, paper.HeightPoints), QPageSize::Point);
}

}  // namespace

PrinterSetup::PrinterSetup() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    // Recorded pages cover the whole sheet, so they are replayed onto all of it.
    printer_->setFullPage(true);
    // With a printer installed, that printer's own default paper is kept.
    if (!Available()) SetPaper(DefaultPaper());
}

PrinterSetup::~PrinterSetup() = default;

bool PrinterSetup::Available() const { return toFile_ || !QPrinterInfo::availablePrinterNames().isEmpty(); }

void PrinterSetup::PrintToFile(const QString& pdfFile) {
    // An empty name switches back to the printer; PDF output is set only when a file name is
    // given.
    toFile_ = !pdfFile.isEmpty();
    printer_->setOutputFileName(pdfFile);
    if (toFile_) printer_->setOutputFormat(QPrinter::PdfFormat);
}

PaperSize PrinterSetup::DefaultPaper() {
    // The C locale says nothing of paper: Letter, as the command-line PDF.
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C) return kLetterPaper;
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? kLetterPaper : kA4Paper;
}

PaperSize PrinterSetup::Paper() const {
    const QPageSize size = printer_->pageLayout().pageSize();
    // The two common papers keep the sizes the command-line PDF uses.
    if (size.id() == QPageSize::Letter) return kLetterPaper;
    if (size.id() == QPageSize::A4) return kA4Paper;
    const QSizeF points = size.size(QPageSize::Point);
    // Custom sizes come back portrait: a 792×612 page gives 612×792.
    return {std::min(points.width(), points.height()), std::max(points.width(), points.height())};
}

void PrinterSetup::SetPaper(PaperSize paper) { printer_->setPageSize(PageSizeOf(paper)); }

bool PrinterSetup::Landscape() const { return printer_->pageLayout().orientation() == QPageLayout::Landscape; }

void PrinterSetup::SetLandscape(bool landscape) {
    printer_->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool PrinterSetup::RunSetupDialog(QWidget* parent) {
    QPageSetupDialog dialog(printer_.get(), parent);
    // The dialog edits printer_ directly; the result is true only when it is accepted.
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace vorla
