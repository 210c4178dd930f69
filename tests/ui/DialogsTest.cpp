// The question dialogs of a one-by-one run: a whole run answered through the
// dialogs as the command line's answers file answers it, and the station
// dialog's own checks.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <nlohmann/json.hpp>

#include "ModalDriver.h"
#include "model/Format.h"
#include "ui/FinishDialog.h"
#include "ui/QtAsker.h"
#include "ui/SatisfyDialog.h"
#include "ui/StationDialog.h"
#include "ui/SumpDialog.h"
#include "ui/MainWindow.h"

using vorla::StationAnswer;
using vorla::StationButton;
using vorla::StationQuestion;
using vorla::StationDialog;

namespace {

// Pastes VORLA_TEST_DATA onto the "/ui/" literal at compile time, so that macro must expand to a
// string literal; the name is appended with no separator of its own.
QString DataFile(const QString& name) { return QString(VORLA_TEST_DATA "/ui/") + name; }

// Returns an empty array when the file can't be opened, so a missing expected file shows up as a
// comparison failure rather than an error here.
QByteArray Slurp(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Writes the number into the named line edit as text made by vorla::FormatTrimmed, so the dialog
// parses it as it would parse typed input; the edit must exist, since a failed findChild is
// dereferenced.
void SetEdit(QDialog* d, const char* name, double value) {
    d->findChild<QLineEdit*>(name)->setText(QString::fromStdString(vorla::FormatTrimmed(20, 6, value)));
}

// click() emits clicked synchronously, so the dialog's OK handling, including any validation, runs
// before this returns.
void Click(QDialog* d, const char* name) { d->findChild<QPushButton*>(name)->click(); }

// Sets the radio button first and only then presses OK, because the yes/no dialogs read the
// checked button when OK is pressed; yesNoForms relies on this order.
void AnswerYesNo(QDialog* d, bool yes) {
    d->findChild<QRadioButton*>(yes ? "yesButton" : "noButton")->setChecked(true);
    Click(d, "okButton");
}

// Answers the dialogs from a list in the layout of the command line's
// answers file; records what each question asked.
struct ScriptedDialogs {
    // A JSON array of objects; each has "q", and station answers add "button" and any of
    // "station", "type", "L", "W", "Lc", "Hc", while yes/no answers add "yes".
    nlohmann::json answers;
    // Index of the next answer to hand out; after a run it must equal answers.size(), or some
    // answers were never asked for.
    std::size_t next = 0;
    QStringList asked;  // "q" of each question, in order
    QStringList labels;  // the inlet label or range text of each station question
    // Holds only the latest mismatch, because each new one overwrites it; an empty string means
    // every dialog got an answer of the kind it expected.
    QString failure;

    // Called by ModalDriver for each modal dialog that opens; returning true means the dialog was
    // answered here, and false leaves it to the driver.
    bool operator()(QDialog* d) {
        // The dialog's kind is taken from its objectName alone, so a renamed dialog falls through
        // to the driver like a message box.
        const QString kind = d->objectName();
        if (kind != "stationDialog" && kind != "satisfyDialog" && kind != "finishDialog" && kind != "sumpDialog")
            return false;  // message boxes: recorded and closed by the driver
        // When the answers run out, the dialog is still closed (Abort on a station form, OK on a
        // yes/no form) so the run ends instead of waiting forever in a modal loop.
        if (next >= answers.size()) {
            failure = "no answer left for " + kind;
            Click(d, kind == "stationDialog" ? "abortButton" : "okButton");
            return true;
        }
        // The index advances before the fields are read, so a bad answer still counts as used;
        // at() throws if the object has no "q".
        const nlohmann::json& a = answers[next++];
        const std::string q = a.at("q");
        asked << QString::fromStdString(q);
        if (kind == "stationDialog") {
            // A visible station edit means the on-grade form, and a hidden one the sump form;
            // isVisibleTo(d) judges this relative to the dialog rather than the screen.
            const bool onGrade = d->findChild<QLineEdit*>("stationEdit")->isVisibleTo(d);
            // "station" must meet the on-grade form and "sump" the sump form; any other "q" on a
            // station dialog is also recorded as a failure.
            if ((q == "station") != onGrade || (q != "station" && q != "sump")) failure = "unexpected station form";
            // Keeps the on-grade inlet label or the sump range text; oneByOneRunThroughTheDialogs
            // checks the first and last of these.
            labels << (onGrade ? d->findChild<QLabel*>("stationLabel")->text() : d->findChild<QLabel*>("rangeLabel")->text());
            const std::string button = a.at("button");
            // Skip and Abort are clicked without touching any field, so the station values in such
            // an answer are ignored.
            if (button == "skip") return Click(d, "skipButton"), true;
            if (button == "abort") return Click(d, "abortButton"), true;
            // Only fields present in the answer are typed in; the rest keep the text the dialog
            // filled in from its question.
            if (a.contains("station")) SetEdit(d, "stationEdit", a["station"]);
            // The type is written as a plain integer string and not through FormatTrimmed, so no
            // decimal part reaches the type field.
            if (a.contains("type")) d->findChild<QLineEdit*>("typeEdit")->setText(QString::fromStdString(std::to_string(int(a["type"]))));
            if (a.contains("L")) SetEdit(d, "grateLengthEdit", a["L"]);
            if (a.contains("W")) SetEdit(d, "grateWidthEdit", a["W"]);
            if (a.contains("Lc")) SetEdit(d, "curbLengthEdit", a["Lc"]);
            if (a.contains("Hc")) SetEdit(d, "curbHeightEdit", a["Hc"]);
            Click(d, "okButton");
            return true;
        }
        // Maps each yes/no dialog's object name to the "q" its answer must carry; at() cannot
        // throw here because the kinds were already filtered above.
        const std::map<QString, std::string> expected = {
            {"satisfyDialog", "satisfied"}, {"finishDialog", "finish"}, {"sumpDialog", "sump_results"}};
        if (expected.at(kind) != q) failure = "asked " + kind + ", answer is " + QString::fromStdString(q);
        // a.at("yes") is converted from JSON to bool; a missing "yes" throws.
        AnswerYesNo(d, a.at("yes"));
        return true;
    }
};

}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Under German the decimal separator is a comma, so this default is what makes
    // stationFormRefusesWhatDoesNotConvert show that "12,5" is refused whatever the locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // The answers file of a one-by-one run, given through the dialogs, gives
    // the report and the saved results of the command line.
    void oneByOneRunThroughTheDialogs() {
        // The temporary folder is the window's folder and also holds the history and the saved
        // file; it is removed when the test ends.
        QTemporaryDir dir;
        vorla::MainWindow w(dir.path());
        // Points the history at the temporary folder so the run never reads or writes the user's
        // own history.
        w.SetHistoryPath(dir.filePath("HISTORY.HST"));
        // A fixed time stamp makes the report text comparable byte for byte with the stored
        // report.
        w.SetTimeStamp("2000-01-01 00:00:00");
        w.OpenProject(DataFile("P25_sag_m3_answers.dat"));

        ScriptedDialogs script;
        script.answers = nlohmann::json::parse(Slurp(DataFile("P25_sag_m3_answers.answers.json")).toStdString());
        // std::ref makes the driver call this very script object rather than a copy, so next,
        // asked, labels and failure can be read after the run.
        vorla::test::ModalDriver driver(std::ref(script));
        // All question dialogs of the run open and are answered inside this call, while the driver
        // is alive.
        w.RunProject(1);
        QCOMPARE(script.failure, QString());
        QCOMPARE(script.next, script.answers.size());
        QCOMPARE(w.OutputText(), QString::fromUtf8(Slurp(DataFile("P25_sag_m3_answers.report.txt"))));
        // The message box was not handled by the script (it returned false for it), so the driver
        // recorded its text.
        QVERIFY(driver.messages.contains(
            "Curb opening length much longer than grate. Please input again, or add curb opening upstream"));
        QVERIFY(script.labels.front().startsWith("Left Inlet No. 1"));
        QVERIFY(script.labels.back().startsWith("Sump inlet at station "));

        const QString saved = dir.filePath("saved.dat");
        w.SaveResultsAsInputFile(saved);
        // The saved results must match, byte for byte, the file the command line writes from the
        // same answers.
        QCOMPARE(Slurp(saved), Slurp(DataFile("P25_sag_m3_answers.saved.expected")));
    }

    // Abort in the first station question: no report, no results to save.
    void abortEndsTheRunWithoutReport() {
        QTemporaryDir dir;
        vorla::MainWindow w(dir.path());
        w.SetHistoryPath(dir.filePath("HISTORY.HST"));
        w.OpenProject(DataFile("P25_sag_m3_answers.dat"));
        ScriptedDialogs script;
        // A single answer is enough, because Abort in the first station question ends the run.
        script.answers = nlohmann::json::parse(R"([{"q": "station", "button": "abort"}])");
        vorla::test::ModalDriver driver(std::ref(script));
        w.RunProject(1);
        QCOMPARE(script.failure, QString());
        // After an abort the Output tab stays empty and Save Results as Input stays disabled.
        QVERIFY(w.OutputText().isEmpty());
        QVERIFY(!w.findChild<QAction*>("saveResultsAction")->isEnabled());
    }

    void stationFormShowsTheQuestion() {
        // The dialog is used directly, without a main window; Ask shows it modally and returns the
        // parsed answer.
        StationDialog form;
        StationQuestion q;
        // onGrade false selects the sump form: the station edit and its label are hidden and the
        // range text is shown instead.
        q.onGrade = false;
        q.rangeText = "Sump inlet at station 2500";
        q.type = "8";
        q.grateLength = "0.0000";
        q.grateWidth = "0.0000";
        q.curbLength = "5.0000";
        q.curbHeight = "0.5000";
        bool stationShown = true, labelShown = true;
        QString range;
        vorla::test::ModalDriver driver([&](QDialog* d) {
            // Compares addresses so that any other dialog, such as an error box, is left to the
            // driver.
            if (d != &form) return false;
            stationShown = d->findChild<QLineEdit*>("stationEdit")->isVisible();
            labelShown = d->findChild<QLabel*>("stationLabel")->isVisible();
            range = d->findChild<QLabel*>("rangeLabel")->text();
            Click(d, "okButton");
            return true;
        });
        // The answer fields are parsed from the question's texts: "5.0000" gives 5.0 and "0.5000"
        // gives 0.5.
        const StationAnswer answer = form.Ask(q);
        QVERIFY(!stationShown);
        QVERIFY(!labelShown);
        QCOMPARE(range, QString("Sump inlet at station 2500"));
        QCOMPARE(answer.button, StationButton::Ok);
        QCOMPARE(answer.type, 8);
        QCOMPARE(answer.curbLength, 5.0);
        QCOMPARE(answer.curbHeight, 0.5);
    }

    // A field that does not convert keeps the dialog open with its message;
    // the corrected answer is returned.
    void stationFormRefusesWhatDoesNotConvert() {
        StationDialog form;
        StationQuestion q;
        q.label = "Left Inlet No. 1 Station: ";
        q.type = "1";
        q.grateLength = q.grateWidth = q.curbLength = q.curbHeight = "0.0000";
        // Counts how often the form is shown: the first OK is refused and the form is shown again,
        // so the handler runs twice.
        int shown = 0;
        vorla::test::ModalDriver driver([&](QDialog* d) {
            if (d != &form) return false;
            ++shown;
            auto* station = d->findChild<QLineEdit*>("stationEdit");
            // The first pass types "12,5", which is refused; its error box goes to the driver
            // because it is not &form. The second pass types a value that converts.
            station->setText(shown == 1 ? "12,5" : "1250.5");
            Click(d, "okButton");
            return true;
        });
        const StationAnswer answer = form.Ask(q);
        QCOMPARE(driver.messages, QStringList{"Input error! please check input."});
        QCOMPARE(shown, 2);
        QCOMPARE(answer.button, StationButton::Ok);
        QCOMPARE(answer.station, 1250.5);
    }

    // pick -1 means no inlet is chosen in the picker; an empty fields list means the row does not
    // check the edits.
    void stationFormButtonsAndPicker_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("pick");
        QTest::addColumn<int>("button_result");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("skip") << "skipButton" << -1 << int(StationButton::Skip) << QStringList();
        QTest::newRow("abort") << "abortButton" << -1 << int(StationButton::Abort) << QStringList();
        // Choosing an entry replaces all five fields, so the question's own sizes are gone from
        // what is shown.
        QTest::newRow("scupper II & III")
            << "okButton" << 17 << int(StationButton::Ok) << QStringList{"8", "0.0000", "0.0000", "2.0000", "0.2500"};
        QTest::newRow("scupper VI")
            << "okButton" << 19 << int(StationButton::Ok) << QStringList{"7", "2.0000", "2.5400", "0.0000", "0.0000"};
        // Here only the type changes to 14 and the sizes 3, 2, 1 and 0.5 stay as the question gave
        // them.
        QTest::newRow("combination: the code only")
            << "okButton" << 12 << int(StationButton::Ok) << QStringList{"14", "3", "2", "1", "0.5"};
    }

    void stationFormButtonsAndPicker() {
        QFETCH(QString, button);
        QFETCH(int, pick);
        QFETCH(int, button_result);
        QFETCH(QStringList, fields);
        StationDialog form;
        StationQuestion q;
        q.label = "Right Inlet No. 2 Station: ";
        q.station = "1500";
        q.type = "1";
        q.grateLength = "3";
        q.grateWidth = "2";
        q.curbLength = "1";
        q.curbHeight = "0.5";
        QStringList shownFields;
        vorla::test::ModalDriver driver([&](QDialog* d) {
            if (d != &form) return false;
            // Calls the picker's slot directly, as a selection in the picker would, before the
            // fields are read.
            if (pick >= 0) form.onInletPicked(pick);
            for (const char* name : {"typeEdit", "grateLengthEdit", "grateWidthEdit", "curbLengthEdit", "curbHeightEdit"})
                shownFields << d->findChild<QLineEdit*>(name)->text();
            // The temporary QByteArray lives until the end of the full expression, so constData()
            // stays valid during Click.
            Click(d, button.toLatin1().constData());
            return true;
        });
        const StationAnswer answer = form.Ask(q);
        QCOMPARE(int(answer.button), button_result);
        if (!fields.isEmpty()) {
            QCOMPARE(shownFields, fields);
            QCOMPARE(answer.type, fields[0].toInt());
            // The station is never changed by a pick; it stays the question's 1500.
            QCOMPARE(answer.station, 1500.0);
        }
    }

    // Yes is preselected at every showing; closing without OK counts as no.
    void yesNoForms() {
        vorla::SatisfyDialog satisfy;
        vorla::SatisfiedQuestion q{"Station: 1620", "Slope: 0.02 ft/ft", "Discharge: 1.2 cfs", "Spread: 7.1 ft",
                                   "Interception: 0.81"};
        QStringList texts;
        // Counts the showings across the three Ask calls below, so each showing is handled
        // differently.
        int step = 0;
        bool yesPreselected = false;
        vorla::test::ModalDriver driver([&](QDialog* d) {
            ++step;
            if (step == 1) {
                for (const char* name : {"stationLabel", "slopeLabel", "dischargeLabel", "spreadLabel", "interceptLabel"})
                    texts << d->findChild<QLabel*>(name)->text();
                // First showing: the labels are read, then No is chosen, so the first Ask returns
                // false.
                AnswerYesNo(d, false);
            } else if (step == 2) {
                yesPreselected = d->findChild<QRadioButton*>("yesButton")->isChecked();
                // Second showing: closed with reject, with no OK; the second Ask returns false
                // although Yes is checked.
                d->reject();
            } else {
                // Third showing: OK with nothing changed, so the preselected Yes makes the third
                // Ask return true.
                Click(d, "okButton");
            }
            return true;
        });
        QVERIFY(!satisfy.Ask(q));
        QCOMPARE(texts, (QStringList{"Station: 1620", "Slope: 0.02 ft/ft", "Discharge: 1.2 cfs", "Spread: 7.1 ft",
                                     "Interception: 0.81"}));
        QVERIFY(!satisfy.Ask(q));
        QVERIFY(yesPreselected);
        QVERIFY(satisfy.Ask(q));
        // The window titles are compared verbatim, character for character.
        QCOMPARE(satisfy.windowTitle(), QString("Ask Satify Form"));
        QCOMPARE(vorla::FinishDialog().windowTitle(), QString("Ask Finish One Side"));
        QCOMPARE(vorla::SumpDialog().windowTitle(), QString("Ask Sump Inlet"));
    }
};

// QTEST_MAIN makes the application object and runs each private slot in turn; the .moc include is
// needed because Q_OBJECT appears in this .cpp file.
QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
