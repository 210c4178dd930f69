/*
 * A top-level window runs the verification cases and shows the report lines in a read-only
 * fixed-pitch view, with the last line as a summary and a button to save as PDF. Refresh finds the
 * cases file when none is given, computes the cases and stores the lines, the time stamp and the
 * all-within flag. Any exception along the way replaces the text with its message and disables
 * saving. Text joins the stored lines, and SavePdf writes them with the stored time stamp.
 * ShowVerificationReport keeps one window per owner, found again by its object name.
 */
#include "ui/VerificationWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "calc/Verification.h"
#include "model/Error.h"
#include "model/Format.h"
#include "printing/LinesPdf.h"
#include "printing/TextPages.h"
#include "ui/UiText.h"

namespace vorla {

namespace {

constexpr const char* kPdfFilter = "PDF file *.pdf (*.pdf)";
constexpr const char* kSuggestedName = "verification-report.pdf";

}  // namespace

// Qt::Window makes this child a separate top-level window. It still belongs to the parent and is
// deleted with it.
VerificationWindow::VerificationWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("verificationWindow");
    setWindowTitle("Verification Report");

    view_ = new QPlainTextEdit(this);
    view_->setObjectName("verificationText");
    view_->setReadOnly(true);
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(kReportFontName);
    font.setStyleHint(QFont::Monospace);
    // When the named report font is not fixed-pitch on this system, the system's fixed font is
    // used instead so the report's columns line up.
    if (!QFontInfo(font).fixedPitch()) font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    view_->setFont(font);

    summary_ = new QLabel(this);
    summary_->setObjectName("verificationSummary");
    savePdf_ = new QPushButton("Save as PDF...", this);
    savePdf_->setObjectName("savePdfButton");
    savePdf_->setToolTip("Save the report as a PDF file to attach to a submittal");
    connect(savePdf_, &QPushButton::clicked, this, &VerificationWindow::onSaveAsPdf);
    auto* close = new QPushButton("Close", this);
    close->setObjectName("closeButton");
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(summary_, 1);
    buttons->addWidget(savePdf_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addLayout(buttons);

    // Wide enough for the report's 80 columns and a scroll bar.
    const QFontMetrics m(view_->font());
    resize(m.horizontalAdvance(QString(84, 'M')) + 60, 640);
}

void VerificationWindow::Refresh(const std::string& timeStamp, const QString& casesFile) {
    timeStamp_ = timeStamp;
    // These are cleared first, so after a failure Text() is empty, AllWithin() is false and
    // onSaveAsPdf returns at once.
    lines_.clear();
    allWithin_ = false;
    try {
        std::string file = FromQ(casesFile);
        if (file.empty()) {
            file = FindVerificationCases(std::filesystem::path(FromQ(QCoreApplication::applicationDirPath())))
                       .string();
            // An empty search result becomes an error naming the expected file, which the catch
            // below shows in the view.
            if (file.empty())
                ReportError(std::string("The verification cases file ") + kVerificationCasesFile +
                            " is not installed beside the program.");
        }
        const VerificationResult r = RunVerification(ReadVerificationCases(file));
        lines_ = VerificationReportLines(r, timeStamp);
        allWithin_ = r.AllWithin();
        view_->setPlainText(Text());
        // The summary repeats the report's last line beside the buttons.
        summary_->setText(ToQ(lines_.back()));
        savePdf_->setEnabled(true);
    } catch (const std::exception& e) {
        view_->setPlainText(ToQ(e.what()));
        summary_->setText(QString());
        savePdf_->setEnabled(false);
    }
}

QString VerificationWindow::Text() const {
    std::string s;
    for (const std::string& line : lines_) s += line + "\n";
    return ToQ(s);
}

void VerificationWindow::SavePdf(const QString& fileName) {
    const QFileInfo info(fileName);
    // The extension is added to the file name part only and then rejoined with its folder, so a
    // dot in a folder name does not count as an extension. For example, "/tmp/report" becomes
    // "/tmp/report.pdf".
    const std::string name = FromQ(QDir(info.path()).filePath(ToQ(AddExtension(FromQ(info.fileName()), "pdf"))));
    WriteLinesPdf(name, lines_, kVerificationTitle, timeStamp_);
}

void VerificationWindow::onSaveAsPdf() {
    // There is nothing to save after a refresh that failed.
    if (lines_.empty()) return;
    // First offered: the home folder, then the folder last saved into.
    const QString folder = lastFolder_.isEmpty() ? QDir::homePath() : lastFolder_;
    const QString name =
        QFileDialog::getSaveFileName(this, "Save as PDF", QDir(folder).filePath(kSuggestedName), kPdfFilter);
    if (name.isEmpty()) return;
    // The folder is remembered even when the write below fails, so the next dialog opens there.
    lastFolder_ = QFileInfo(name).absolutePath();
    try {
        SavePdf(name);
    } catch (const std::exception& e) {
        // A write error is shown in a box, and the window and its report stay as they were.
        ShowMessage(this, MessageKind::Error, ToQ(e.what()));
    }
}

VerificationWindow* ShowVerificationReport(QWidget* owner, const std::string& timeStamp) {
    // Only direct children with this object name are found. Each call after the first therefore
    // refreshes the same window instead of opening another.
    auto* w = owner->findChild<VerificationWindow*>("verificationWindow", Qt::FindDirectChildrenOnly);
    if (!w) w = new VerificationWindow(owner);
    // No cases file is passed, so Refresh looks for the program's own file.
    w->Refresh(timeStamp);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

}  // namespace vorla
