// File › "Import Profile from LandXML…": the dialog's lists, window and
// summary, the profile it puts on the Profile tab, and a project left as it
// was after Cancel or an error.
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "ModalDriver.h"
#include "model/Format.h"
#include "ui/HelpWindow.h"
#include "ui/LandXmlImportDialog.h"
#include "ui/MainWindow.h"
#include "ui/ProjectDocument.h"
#include "ui/ProjectEditor.h"
#include "ui/ProjectGrid.h"

using vorla::LandXmlImportDialog;
using vorla::MainWindow;

namespace {

QString LandXml(const QString& name) { return QString(VORLA_TEST_DATA "/landxml/") + name; }
QString Example(const QString& name) { return QString(VORLA_SOURCE_DIR "/examples/") + name; }

QString Station(double x) { return QString::fromStdString(vorla::FormatTrimmed(10, 2, x)); }
QString Value(double x) { return QString::fromStdString(vorla::FormatTrimmed(10, 4, x)); }

}  // namespace

class LandXmlImportTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<MainWindow> w_;

    // A copy of an English example project, open and unmodified, its profile
    // method switched to K values on screen.
    MainWindow& OpenEnglishProject() {
        dir_ = std::make_unique<QTemporaryDir>();
        QFile::copy(Example("crest-sag-crest.dat"), dir_->filePath("p.dat"));
        w_ = std::make_unique<MainWindow>(dir_->path());
        w_->SetHistoryPath(dir_->filePath("HISTORY.HST"));
        w_->OpenProject(dir_->filePath("p.dat"));
        w_->Editor()->findChild<QRadioButton*>("curveKButton")->setChecked(true);
        w_->Document().SetModified(false);
        return *w_;
    }

    // Runs the import of `file` with `handler` answering the dialog.
    void Import(const QString& file, const std::function<void(LandXmlImportDialog*)>& handler,
                QStringList* messages = nullptr) {
        vorla::test::ModalDriver driver([&](QDialog* d) {
            auto* dialog = qobject_cast<LandXmlImportDialog*>(d);
            if (!dialog) return false;
            handler(dialog);
            if (dialog->isVisible()) dialog->reject();
            return true;
        });
        w_->ImportLandXml(file);
        if (messages) *messages = driver.messages;
    }

    QStringList ProfileRows() const {
        QStringList rows;
        vorla::ProjectGrid* g = w_->Editor()->profileGrid();
        for (int r = 1; r < g->RowCount(); ++r) rows << g->Cell(1, r) + " " + g->Cell(2, r) + " " + g->Cell(3, r);
        return rows;
    }

private slots:
    // The OpenRoads export (US survey feet) into the English project: the
    // Profile tab shows its six PIs in feet, with curve lengths.
    void importPutsTheProfileOnTheForm() {
        MainWindow& w = OpenEnglishProject();
        const QString description = w.Editor()->findChild<QLineEdit*>("projectEdit")->text();
        QString summary;
        Import(LandXml("indot_openroads.xml"), [&](LandXmlImportDialog* d) {
            QCOMPARE(d->alignmentList()->count(), 1);
            QCOMPARE(d->profileList()->count(), 1);
            summary = d->SummaryText();
            QVERIFY(d->CanImport());
            d->findChild<QPushButton*>("okButton")->click();
        });
        QVERIFY2(summary.contains("PIs: 6, stations 21+03.73 to 49+40.01"), qPrintable(summary));
        QVERIFY(summary.contains("converted from USSurveyFoot to ft"));

        const double f = 1200.0 / 3937.0 / 0.3048;
        const QStringList expected = {
            Station(2103.7224673486326 * f) + " " + Value(796.56280347515894 * f) + " 0",
            Station(2276.8612336743163 * f) + " " + Value(797.16981264013839 * f) + " " + Value(346.27753265136721 * f),
            Station(3150.0000000000005 * f) + " " + Value(783.52400000000023 * f) + " " + Value(499.99999999999983 * f),
            Station(3990.0000000000009 * f) + " " + Value(808.32700000000057 * f) + " " + Value(399.99999999999864 * f),
            Station(4932.5000000000018 * f) + " " + Value(714.47918750000042 * f) + " " + Value(15.000000000000211 * f),
            Station(4940.0000000000018 * f) + " " + Value(713.75733171875027 * f) + " 0",
        };
        QCOMPARE(ProfileRows(), expected);
        QCOMPARE(w.Editor()->edit(vorla::FormControl::PICountEdit)->text(), QString("6"));
        QVERIFY(w.Editor()->findChild<QRadioButton*>("curveLengthButton")->isChecked());
        QCOMPARE(w.Editor()->currentWidget()->isAncestorOf(w.Editor()->profileGrid()), true);
        QVERIFY(w.Document().IsModified());
        QCOMPARE(w.Editor()->findChild<QLineEdit*>("projectEdit")->text(), description);

        // What the form now holds is what Save writes.
        w.Editor()->FormToModel(false);
        QCOMPARE(w.Model().ProfileMethod, vorla::kProfileCurveLength);
        QCOMPARE(int(w.Model().PICount), 6);
    }

    // Cancel, a file that is not well-formed and a file that cannot be
    // imported all leave the project as it was.
    void nothingChangesWithoutImport() {
        MainWindow& w = OpenEnglishProject();
        const QStringList before = ProfileRows();

        Import(LandXml("aplitop1.xml"), [](LandXmlImportDialog* d) { d->findChild<QPushButton*>("cancelButton")->click(); });
        QCOMPARE(ProfileRows(), before);
        QVERIFY(!w.Document().IsModified());
        QVERIFY(w.Editor()->findChild<QRadioButton*>("curveKButton")->isChecked());

        QFile bad(dir_->filePath("bad.xml"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("<LandXML>\n<Units><Metric linearUnit=\"meter\"/></Units>\n<Alignments>\n");
        bad.close();
        QStringList messages;
        bool shown = false;
        Import(bad.fileName(), [&](LandXmlImportDialog*) { shown = true; }, &messages);
        QVERIFY(!shown);
        QCOMPARE(messages, QStringList{bad.fileName() +
                                       ", line 4, column 1: the XML is malformed (the file ends inside the element <Alignments>)"});
        QCOMPARE(ProfileRows(), before);

        // The unsymmetrical curve: refused for the whole profile (Import not
        // offered), taken for a window that leaves it out, in the project's feet.
        QString refused, windowed;
        Import(LandXml("metres_equation_unsym.xml"), [&](LandXmlImportDialog* d) {
            QVERIFY(!d->CanImport());
            QVERIFY(!d->findChild<QPushButton*>("okButton")->isEnabled());
            refused = d->SummaryText();
            d->toEdit()->setText(QString::number(2400 / 0.3048, 'f', 6));
            QVERIFY(d->CanImport());
            windowed = d->SummaryText();
            d->toEdit()->setText("12+3");
            QVERIFY(!d->CanImport());
            d->findChild<QPushButton*>("okButton")->click();  // not offered: nothing happens
            QVERIFY(d->isVisible());
        });
        QVERIFY2(refused.contains("line 16: the unsymmetrical curve at station 2500 lies inside the window"), qPrintable(refused));
        QVERIFY2(windowed.contains("PIs: 3,"), qPrintable(windowed));
        QVERIFY(windowed.contains("Station equation (line 11)"));
        QCOMPARE(ProfileRows(), before);
        QVERIFY(!w.Document().IsModified());
    }

    // F1 and Help open the dialog's page.
    void helpOpensTheDialogsPage() {
        MainWindow& w = OpenEnglishProject();
        Import(LandXml("feet_no_namespace.xml"), [&](LandXmlImportDialog* d) {
            // Two alignments of the same name, told apart by their numbers.
            QCOMPARE(d->alignmentList()->count(), 2);
            QVERIFY(d->alignmentList()->item(1)->text().startsWith("2  Main  (line 29"));
            // The surface is listed, greyed.
            QCOMPARE(d->profileList()->count(), 2);
            QCOMPARE(d->profileList()->item(1)->flags(), Qt::NoItemFlags);
            QSignalSpy help(d, &LandXmlImportDialog::helpRequested);
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
            d->fromEdit()->setFocus();
            QTest::keyClick(d->fromEdit(), Qt::Key_F1);
            QCOMPARE(help.count(), 1);
            QCOMPARE(help.at(0).at(0).toString(), QString(vorla::kLandXmlHelpPage));
            d->reject();
        });
        QVERIFY(w.Help() != nullptr);
        QCOMPARE(w.Help()->currentPage(), QString(vorla::kLandXmlHelpPage));
        QVERIFY(w.Help()->currentPageFound());
    }
};

QTEST_MAIN(LandXmlImportTest)
#include "LandXmlImportTest.moc"
