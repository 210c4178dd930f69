// The designed document behind the results commands: a run keeps the
// designed copy, its report lines and its warnings; Print Results and Save
// Report read those lines, not the Output tab's text.
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "ModalDriver.h"
#include "model/Error.h"
#include "model/Project.h"
#include "printing/TlmfImage.h"
#include "ui/MainWindow.h"
#include "ui/PreviewWindow.h"
#include "ui/PrinterSetup.h"
#include "ui/ProjectDocument.h"
#include "ui/ProjectEditor.h"

using vorla::MainWindow;

namespace {

constexpr const char* kStamp = "2000-01-01 00:00:00";

QString Example(const QString& name) { return QDir(VORLA_SOURCE_DIR "/examples").absoluteFilePath(name); }

QByteArray Slurp(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Every text the preview's pages record, in page and recording order.
QStringList PreviewTexts(const vorla::PreviewWindow& preview) {
    QStringList texts;
    for (const vorla::PreviewPage& page : preview.Pages())
        for (const auto& r : page.Page->Records())
            if (const auto* t = dynamic_cast<const vorla::TlmfText*>(r.get())) texts << QString::fromStdString(t->Text);
    return texts;
}

std::unique_ptr<MainWindow> Window() {
    auto w = std::make_unique<MainWindow>(QDir::tempPath());
    w->SetHistoryPath(QDir::temp().filePath("vorla-designed-document-test-history.ini"));
    w->SetTimeStamp(kStamp);
    w->Printer().SetPaper(vorla::kLetterPaper);
    return w;
}

}  // namespace

class DesignedDocumentTest : public QObject {
    Q_OBJECT
private slots:
    void runKeepsReportLinesAndWarnings();
    void printAndSaveReadTheReportNotTheWidget();
};

void DesignedDocumentTest::runKeepsReportLinesAndWarnings() {
    vorla::test::ModalDriver driver;  // the warning boxes of the run
    auto w = Window();
    w->OpenProject(QString(VORLA_TEST_DATA "/random/rp-s7001-0020-twocrest.dat"));
    w->RunProject(vorla::kRunPavement);
    const vorla::ProjectDocument& doc = w->Document();
    QVERIFY(doc.Designed());
    // The report lines are the Output tab's text.
    QString joined;
    for (const std::string& line : doc.ReportLines()) joined += QString::fromStdString(line) + '\n';
    QCOMPARE(joined, w->OutputText());
    // The spread jumps of this run, each with its station.
    QCOMPARE(doc.Warnings().size(), std::size_t{4});
    for (const vorla::DesignWarning& warning : doc.Warnings()) {
        QVERIFY(warning.station.has_value());
        QVERIFY(std::abs(*warning.station - 2043.35) < 0.005);
    }
    // A new project has no results.
    w->NewProject();
    QVERIFY(!doc.Designed());
    QVERIFY(doc.ReportLines().empty());
    QVERIFY(doc.Warnings().empty());
}

void DesignedDocumentTest::printAndSaveReadTheReportNotTheWidget() {
    vorla::test::ModalDriver driver;
    auto w = Window();
    w->OpenProject(Example("crest-sag-crest.dat"));
    w->RunProject(vorla::kRunPavement);
    const QString report = w->OutputText();
    QVERIFY(report.contains("Safety factor:"));

    // Someone empties the Output tab: the results stay.
    w->Editor()->outputView()->clear();
    QVERIFY(w->Editor()->outputView()->toPlainText().isEmpty());

    w->PrintResults();
    vorla::PreviewWindow* preview = w->Preview();
    QVERIFY(preview && preview->PreviewPageCount() > 1);
    const QStringList texts = PreviewTexts(*preview);
    for (const QString& line : {QString("Crest, sag and crest on a two-lane rural highway"),
                                QString("Inlet Compuation Results: "), QString("Safety factor:     1.45")})
        QVERIFY2(!texts.filter(line).isEmpty(), qPrintable(line + " not in " + texts.mid(0, 12).join('|')));

    QTemporaryDir dir;
    w->SaveReport(dir.filePath("report"));
    QCOMPARE(QString::fromUtf8(Slurp(dir.filePath("report.txt"))), report);
    // The report of the command line, byte for byte.
    QCOMPARE(Slurp(dir.filePath("report.txt")), Slurp(Example("crest-sag-crest.report.txt")));

    // Without results there is nothing to save.
    w->NewProject();
    try {
        w->SaveReport(dir.filePath("none"));
        QFAIL("saved a report without results");
    } catch (const vorla::Error&) {
    }
    QVERIFY(!QFile::exists(dir.filePath("none.txt")));
}

QTEST_MAIN(DesignedDocumentTest)
#include "DesignedDocumentTest.moc"
