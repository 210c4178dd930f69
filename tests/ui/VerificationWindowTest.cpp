// Help > Verification Report: the window shows what `vorla-cli verify`
// prints for the same time stamp and saves the same PDF.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/MainWindow.h"
#include "ui/VerificationWindow.h"

using vorla::MainWindow;
using vorla::VerificationWindow;

namespace {

// One fixed stamp is given to both the window and the command, so that their reports can be
// compared byte for byte.
constexpr const char* kStamp = "2000-01-01 00:00:00";

// Result of one child process; a status of -1 stays when the process did not finish, so any check
// for 0 or 4 then fails.
struct Ran {
    int status = -1;
    QString out, err;
};

// Waits at most 120000 ms (two minutes); on timeout the default Ran is returned, with empty output
// and status -1.
Ran Run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(120000)) return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Returns an empty array when the file cannot be opened, which the callers catch with isEmpty.
QByteArray Slurp(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Two PDFs written at different moments differ in their /CreationDate entry, so it is cut out
// before comparing; Latin-1 maps each byte to one character and back, so no other byte changes.
QByteArray WithoutCreationDate(QByteArray pdf) {
    static const QRegularExpression date(R"(/CreationDate \(D:[0-9Z+'\-]*\))");
    return QString::fromLatin1(pdf).remove(date).toLatin1();
}

}  // namespace

class VerificationWindowTest : public QObject {
    Q_OBJECT
private slots:
    void helpMenuShowsTheCommandLinesReport();
    void aChangedCaseIsMarkedAndAnUnreadableFileShowsItsMessage();
};

void VerificationWindowTest::helpMenuShowsTheCommandLinesReport() {
    MainWindow w;
    w.SetTimeStamp(kStamp);
    QAction* action = w.findChild<QAction*>("verificationReportAction");
    QVERIFY(action);
    QCOMPARE(action->text(), QString("&Verification Report"));
    QVERIFY(w.findChild<QMenu*>("helpMenu")->actions().contains(action));
    action->trigger();
    auto* v = w.findChild<VerificationWindow*>("verificationWindow");
    QVERIFY(v && v->isVisible());
    QCOMPARE(v->windowTitle(), QString("Verification Report"));

    // The command's standard output for the same stamp is the expected text for the window.
    const Ran cli = Run(VORLA_CLI, {"verify", "--time-stamp", kStamp});
    QCOMPARE(cli.status, 0);
    QVERIFY(!cli.out.isEmpty());
    QCOMPARE(v->Text(), cli.out);
    // Both the Text() accessor and the visible text widget must match, so the window cannot hold
    // one text and show another.
    QCOMPARE(v->findChild<QPlainTextEdit*>("verificationText")->toPlainText(), cli.out);
    QVERIFY(v->AllWithin());
    QVERIFY(v->findChild<QLabel*>("verificationSummary")->text().endsWith("within tolerance"));

    // Save as PDF writes the pages the command writes.
    QTemporaryDir dir;
    QVERIFY(v->findChild<QPushButton*>("savePdfButton")->isEnabled());
    v->SavePdf(dir.filePath("desktop"));  // ".pdf" is added
    QCOMPARE(Run(VORLA_CLI, {"verify", "--time-stamp", kStamp, "--pdf", dir.filePath("cli.pdf")}).status, 0);
    const QByteArray a = Slurp(dir.filePath("desktop.pdf")), b = Slurp(dir.filePath("cli.pdf"));
    QVERIFY(!a.isEmpty() && !b.isEmpty());
    // Apart from the creation date, the two files must be identical.
    QVERIFY(WithoutCreationDate(a) == WithoutCreationDate(b));

    // A second opening is the same window, shown again.
    v->close();
    action->trigger();
    // Triggering again must reuse the first window, not create a second child.
    QCOMPARE(w.findChildren<VerificationWindow*>().size(), 1);
    QVERIFY(v->isVisible());
}

void VerificationWindowTest::aChangedCaseIsMarkedAndAnUnreadableFileShowsItsMessage() {
    QTemporaryDir dir;
    QFile source(VORLA_SOURCE_DIR "/data/verification-cases.json");
    QVERIFY(source.open(QIODevice::ReadOnly));
    QString data = QString::fromUtf8(source.readAll());
    // The first case's discharge doubled.
    const QString first = R"("Q": 1.8})";
    // The pattern is checked first, because the replace on the next line uses its index; only the
    // first occurrence is doubled.
    QVERIFY(data.indexOf(first) >= 0);
    data.replace(data.indexOf(first), first.size(), R"("Q": 3.6})");
    const QString changed = dir.filePath("changed.json");
    QFile out(changed);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(data.toUtf8());
    out.close();

    VerificationWindow v;
    v.Refresh(kStamp, changed);
    QVERIFY(!v.AllWithin());
    const Ran cli = Run(VORLA_CLI, {"verify", "--time-stamp", kStamp, "--cases", changed});
    // The test expects exit status 4 from the command when a case falls outside tolerance.
    QCOMPARE(cli.status, 4);
    QCOMPARE(v.Text(), cli.out);
    QVERIFY(v.Text().contains("Verdict:     NOT within"));

    const QString missing = dir.filePath("missing.json");
    // A file that does not exist leaves Text() empty.
    v.Refresh(kStamp, missing);
    QCOMPARE(v.Text(), QString());
    // The widget shows the command's error message; the command ends it with a newline, which the
    // widget text lacks.
    QCOMPARE(v.findChild<QPlainTextEdit*>("verificationText")->toPlainText() + "\n",
             Run(VORLA_CLI, {"verify", "--cases", missing}).err);
    // With no report loaded, there is nothing to save.
    QVERIFY(!v.findChild<QPushButton*>("savePdfButton")->isEnabled());
}

QTEST_MAIN(VerificationWindowTest)
#include "VerificationWindowTest.moc"
