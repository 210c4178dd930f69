// The printer the desktop program prints on: its paper and orientation, the
// page the preview's pages are recorded for, and whether a printer exists at
// all. Pages are recorded at a fixed resolution on the printer's paper; on a
// machine without a printer they take the default paper of the locale
// (Letter where the locale measures in US units or names no country, A4
// elsewhere), so the
// preview and "Save as PDF" work there too.
#pragma once

#include <QString>
#include <memory>

#include "printing/PdfCanvas.h"
#include "printing/PrinterPage.h"

class QPrinter;
class QWidget;

namespace vorla {

inline constexpr const char* kNoPrinterMessage =
    "No printer is assigned: install a printer, or save the pages as PDF";

class PrinterSetup {
public:
    PrinterSetup();
    ~PrinterSetup();
    PrinterSetup(const PrinterSetup&) = delete;
    PrinterSetup& operator=(const PrinterSetup&) = delete;

    QPrinter& Printer() { return *printer_; }

    // A printer is installed (or the output was sent to a file).
    bool Available() const;
    // Sends what is printed to a PDF file made by the platform's printing
    // (the print dialog's "print to file"); empty: back to the printer.
    void PrintToFile(const QString& pdfFile);

    // The printer's paper, portrait, in points.
    PaperSize Paper() const;
    void SetPaper(PaperSize paper);
    bool Landscape() const;
    void SetLandscape(bool landscape);
    // The page that pages are recorded on: the paper in the given orientation.
    PrinterPage PageFor(bool landscape) const { return PageOfPaper(Paper(), landscape); }
    PrinterPage Page() const { return PageFor(Landscape()); }

    // The platform's page setup dialog; true when confirmed.
    bool RunSetupDialog(QWidget* parent);

    // The default paper of the user's locale.
    static PaperSize DefaultPaper();

private:
    std::unique_ptr<QPrinter> printer_;
    bool toFile_ = false;
};

}  // namespace vorla
