// Input as engineers type it: stations in the plus form, the dimensions an
// inlet does not have and the cursor on the calculator field that failed.
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "ModalDriver.h"
#include "model/Error.h"
#include "ui/FlatBridgeCalculator.h"
#include "ui/InletCalculator.h"
#include "ui/MainWindow.h"
#include "ui/ProjectEditor.h"
#include "ui/ProjectGrid.h"
#include "ui/SpreadCalculator.h"
#include "ui/StationDialog.h"

using namespace vorla;

namespace {

constexpr const char* kStamp = "2000-01-01 00:00:00";
// English input; K values, a point inflow, Tc with the I-D-F curve.
const QString kExample = VORLA_TEST_DATA "/ui/crest-sag-crest.dat";

template <class T>
T* Child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(name);
    if (!c) qFatal("no control %s", name);
    return c;
}

QString ErrorOf(const std::function<void()>& command) {
    try {
        command();
    } catch (const Error& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

bool ShowActive(QWidget& w) {
    w.show();
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

}  // namespace

class InputTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<MainWindow> w_;

    QString Temp(const QString& name) const { return dir_->filePath(name); }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        w_ = std::make_unique<MainWindow>(dir_->path());
        w_->SetHistoryPath(dir_->filePath("HISTORY.HST"));
        w_->SetTimeStamp(kStamp);
    }
    void cleanup() {
        w_.reset();
        dir_.reset();
    }

    // ---------------------------------------------------------------- stations

    // A station typed as the report writes it is read as its plain number,
    // and a committed cell shows that number; the run is the same.
    void stationsInThePlusForm() {
        MainWindow& w = *w_;
        test::ModalDriver warnings;  // the example's runs warn about its point inflow
        w.OpenProject(kExample);
        w.SaveProjectAs(Temp("plain.dat"));
        w.RunProject(1);
        const QString plain = w.OutputText();
        QVERIFY(!plain.isEmpty());

        QVERIFY(ShowActive(w));
        ProjectEditor* e = w.Editor();
        ProjectGrid* profile = e->profileGrid();
        e->setCurrentWidget(profile->parentWidget());
        // Typed into the cell of PI 3 (station 2500) and committed with Enter.
        profile->setCurrentCell(2, 1);
        profile->editItem(profile->item(2, 1));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "25+00");
        QTest::keyClick(editor, Qt::Key_Return);  // committed on the next turn of the event loop
        QTRY_COMPARE(profile->Cell(1, 3), QString("2500.00"));

        // Read in the plus form too, whatever the cell shows.
        ProjectGrid* drainage = e->drainageGrid();
        {
            const QSignalBlocker quiet(drainage);
            drainage->SetCell(1, 6, "25+00");  // division 5
            drainage->SetCell(1, 2, "5+00.0");  // division 1
        }
        profile->SetCell(1, 2, "10+00");
        QCOMPARE(profile->Cell(1, 2), QString("1000.00"));
        QCOMPARE(ErrorOf([&] { e->FormToModel(false); }), QString());
        QCOMPARE(w.Model().PIStation[2], 1000.0);
        QCOMPARE(w.Model().PIStation[3], 2500.0);
        QCOMPARE(w.Model().DrainStation[1], 500.0);
        QCOMPARE(w.Model().DrainStation[5], 2500.0);
        w.SaveProjectAs(Temp("stations.dat"));
        w.RunProject(1);
        QCOMPARE(w.OutputText(), plain);

        // Metric thousands and a negative station.
        for (const auto& [text, value] : {std::pair{"1+250", 1250.0}, std::pair{"-0+50", -50.0},
                                          std::pair{"12+50.25", 1250.25}}) {
            const QSignalBlocker quiet(drainage);
            drainage->SetCell(1, 2, text);
            QCOMPARE(ErrorOf([&] { e->FormToModel(false); }), QString());
            QCOMPARE(w.Model().DrainStation[1], value);
        }
        {
            const QSignalBlocker quiet(drainage);
            drainage->SetCell(1, 2, "12+5");
        }
        QCOMPARE(ErrorOf([&] { e->FormToModel(false); }), QString("Input error: Drainage area station"));
    }

    // The station question of a one-by-one run takes the plus form.
    void stationQuestionTakesThePlusForm() {
        StationDialog form;
        StationQuestion q;
        q.label = "Left Inlet No. 1 Station: ";
        q.type = "1";
        q.grateLength = q.grateWidth = "2";
        q.curbLength = q.curbHeight = "0";
        test::ModalDriver driver([&](QDialog* d) {
            if (d != &form) return false;
            d->findChild<QLineEdit*>("stationEdit")->setText("12+50.5");
            d->findChild<QPushButton*>("okButton")->click();
            return true;
        });
        const StationAnswer answer = form.Ask(q);
        QCOMPARE(driver.messages, QStringList());
        QCOMPARE(answer.station, 1250.5);
    }

    // ---------------------------------------------------------------- inlet dimensions

    // An inlet's empty fields for dimensions it does not have read as 0 (a
    // curb opening has no grate; a grate or slotted drain no curb opening);
    // a combination inlet needs all four. The picker writes 0 there.
    void dimensionsAnInletDoesNotHave() {
        MainWindow& w = *w_;
        test::ModalDriver warnings;
        w.OpenProject(kExample);
        ProjectEditor* e = w.Editor();
        ProjectGrid* types = e->inletTypeGrid();
        // Row 1 (the type of the placed inlets) becomes a curb opening.
        const QStringList curbOpening = {"8", "", "", "10", "0.5"};
        for (int c = 1; c <= 5; ++c) types->SetCell(c, 1, curbOpening[c - 1]);
        types->SetCell(4, 2, "");  // a grate (type 5)
        types->SetCell(5, 2, " ");
        QCOMPARE(ErrorOf([&] { e->FormToModel(false); }), QString());
        QCOMPARE(w.Model().GrateLength[1], 0.0);
        QCOMPARE(w.Model().GrateWidth[1], 0.0);
        QCOMPARE(w.Model().CurbLength[1], 10.0);
        QCOMPARE(w.Model().CurbLength[2], 0.0);
        QCOMPARE(w.Model().CurbHeight[2], 0.0);
        w.SaveProjectAs(Temp("curb.dat"));
        QCOMPARE(ErrorOf([&] { w.RunProject(1); }), QString());
        QVERIFY(!w.OutputText().isEmpty());

        // A combination inlet (row 3, type 15) uses its curb opening.
        types->SetCell(4, 3, "");
        QCOMPARE(ErrorOf([&] { e->FormToModel(false); }), QString("Input error: Curb opening L"));
        // Text that is not a number is refused even where the value is unused.
        types->SetCell(4, 3, "3");
        types->SetCell(2, 1, "x");
        QCOMPARE(ErrorOf([&] { e->FormToModel(false); }), QString("Input error: Inlet grate L"));

        // The picker: 0 in what the type does not have, the rest as typed.
        types->setCurrentCell(1, 1);  // row 2: grate 3 x 2
        e->onInletPicked(7);          // "8: Curb opening inlet"
        QStringList row2;
        for (int c = 1; c <= 5; ++c) row2 << types->Cell(c, 2);
        QCOMPARE(row2, (QStringList{"8", "0", "0", "", " "}));
        types->setCurrentCell(0, 1);  // row 1: the curb opening
        e->onInletPicked(8);          // "9: Slotted drain inlet"
        QStringList row1;
        for (int c = 1; c <= 5; ++c) row1 << types->Cell(c, 1);
        QCOMPARE(row1, (QStringList{"9", "x", "", "0", "0"}));
    }

    // ---------------------------------------------------------------- calculators

    void calculatorsPutTheCursorOnTheFieldThatFailed_data() {
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QStringList>("typed");  // field=text, over the valid inputs
        QTest::addColumn<QString>("failed");
        QTest::addColumn<QString>("message");
        QTest::newRow("spread: gutter width") << "spread" << QStringList{"gutterWidthEdit=2 ft"} << "gutterWidthEdit"
                                              << "Input error";
        QTest::newRow("spread: the first of two")
            << "spread" << QStringList{"dischargeEdit=", "crossSlopeEdit=0,02"} << "crossSlopeEdit" << "Input error";
        QTest::newRow("inlet: slope") << "inlet" << QStringList{"slopeEdit=a"} << "slopeEdit" << "Input data error";
        QTest::newRow("inlet: type") << "inlet" << QStringList{"typeIdEdit=10"} << "typeIdEdit" << "Input data error";
        QTest::newRow("inlet: curb height of a combination")
            << "inlet" << QStringList{"curbHeightEdit="} << "curbHeightEdit" << "Input data error";
        QTest::newRow("flat bridge: C above 1")
            << "flat" << QStringList{"runoffCEdit=1.5"} << "runoffCEdit" << "Input error";
        QTest::newRow("flat bridge: spread") << "flat" << QStringList{"spreadEdit=8m"} << "spreadEdit" << "Input error";
        QTest::newRow("flat bridge: intensity") << "flat" << QStringList{"rainfallEdit= "} << "rainfallEdit"
                                                << "Input error";
    }

    // "Input error" / "Input data error", then the cursor in the first field
    // that failed, its text selected for retyping.
    void calculatorsPutTheCursorOnTheFieldThatFailed() {
        QFETCH(QString, calculator);
        QFETCH(QStringList, typed);
        QFETCH(QString, failed);
        QFETCH(QString, message);
        std::unique_ptr<QWidget> window;
        QStringList valid = {"slopeEdit=0.01", "crossSlopeEdit=0.02", "gutterWidthEdit=2", "gutterSlopeEdit=0.0833",
                             "manningsNEdit=0.016", "dischargeEdit=3"};
        if (calculator == "spread") {
            window = std::make_unique<SpreadCalculator>();
        } else if (calculator == "inlet") {
            window = std::make_unique<InletCalculator>();
            valid << "typeIdEdit=11" << "grateLengthEdit=2" << "grateWidthEdit=2" << "curbLengthEdit=2.2"
                  << "curbHeightEdit=0.5";
        } else {
            window = std::make_unique<FlatBridgeCalculator>();
            valid = {"rainfallEdit=5", "runoffCEdit=0.95", "pavementWidthEdit=40", "crossSlopeEdit=0.02",
                     "gutterWidthEdit=1",  "gutterSlopeEdit=0.05", "manningsNEdit=0.016", "spreadEdit=8"};
        }
        for (const QString& f : valid + typed)
            Child<QLineEdit>(window.get(), f.section('=', 0, 0).toLatin1().constData())->setText(f.section('=', 1));
        QVERIFY(ShowActive(*window));
        QLineEdit* first = Child<QLineEdit>(window.get(), valid.front().section('=', 0, 0).toLatin1().constData());
        first->setFocus();
        test::ModalDriver driver;
        Child<QPushButton>(window.get(), "calculateButton")->click();
        QCOMPARE(driver.messages, QStringList{message});
        auto* field = Child<QLineEdit>(window.get(), failed.toLatin1().constData());
        QCOMPARE(window->focusWidget(), field);
        QCOMPARE(field->selectedText(), field->text());
    }

    // The dimensions an inlet does not have may stay empty in the inlet
    // calculator as well; the flat bridge takes C = 1.
    void calculatorsTakeWhatTheyNeed() {
        InletCalculator inlet;
        const QStringList fields = {"slopeEdit=0.01", "crossSlopeEdit=0.02", "gutterWidthEdit=0", "gutterSlopeEdit=0.02",
                                    "manningsNEdit=0.016", "dischargeEdit=1.0", "typeIdEdit=8", "grateLengthEdit=",
                                    "grateWidthEdit=", "curbLengthEdit=30", "curbHeightEdit=0.5"};
        for (const QString& f : fields)
            Child<QLineEdit>(&inlet, f.section('=', 0, 0).toLatin1().constData())->setText(f.section('=', 1));
        test::ModalDriver driver;
        Child<QPushButton>(&inlet, "calculateButton")->click();
        QCOMPARE(driver.messages, QStringList());
        QCOMPARE(Child<QLineEdit>(&inlet, "ratioEdit")->text(), QString("1"));
        // The picker writes 0 into the grate of a curb opening, and keeps the rest.
        Child<QLineEdit>(&inlet, "grateLengthEdit")->setText("2");
        inlet.onTypePicked(7);
        QCOMPARE(Child<QLineEdit>(&inlet, "grateLengthEdit")->text(), QString("0"));
        QCOMPARE(Child<QLineEdit>(&inlet, "curbLengthEdit")->text(), QString("30"));

        FlatBridgeCalculator flat;
        const QStringList deck = {"rainfallEdit=5", "runoffCEdit=1", "pavementWidthEdit=40", "crossSlopeEdit=0.02",
                                  "gutterWidthEdit=1", "gutterSlopeEdit=0.05", "manningsNEdit=0.016", "spreadEdit=8"};
        for (const QString& f : deck)
            Child<QLineEdit>(&flat, f.section('=', 0, 0).toLatin1().constData())->setText(f.section('=', 1));
        Child<QPushButton>(&flat, "calculateButton")->click();
        QCOMPARE(driver.messages, QStringList());
        QVERIFY(!Child<QLineEdit>(&flat, "spacingEdit")->text().isEmpty());
    }
};

QTEST_MAIN(InputTest)
#include "InputTest.moc"
