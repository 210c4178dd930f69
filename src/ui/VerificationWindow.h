// Help > Verification Report: the published worked examples recomputed with
// the calculators, the same lines `vorla-cli verify` prints, with a button
// that saves them as PDF.
#pragma once

#include <QString>
#include <QWidget>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vorla {

class VerificationWindow : public QWidget {
    Q_OBJECT
public:
    explicit VerificationWindow(QWidget* parent = nullptr);

    // Reads the cases (the program's own file when `casesFile` is empty),
    // computes them and shows the report with the time stamp. A file that
    // cannot be read shows its message instead, and nothing can be saved.
    void Refresh(const std::string& timeStamp, const QString& casesFile = QString());

    // The report as shown: its lines, each ended by a line feed (empty when
    // the cases could not be read).
    QString Text() const;
    bool AllWithin() const { return allWithin_; }
    // Writes the report's pages as a PDF file (".pdf" added when missing);
    // raises the file's message when it cannot be written.
    void SavePdf(const QString& fileName);

public slots:
    void onSaveAsPdf();

private:
    QPlainTextEdit* view_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* savePdf_ = nullptr;
    std::vector<std::string> lines_;
    std::string timeStamp_;
    bool allWithin_ = false;
    QString lastFolder_;
};

// Shows the owner's verification window (created on first use), refreshed
// with the time stamp, and brings it to the front.
VerificationWindow* ShowVerificationReport(QWidget* owner, const std::string& timeStamp);

}  // namespace vorla
