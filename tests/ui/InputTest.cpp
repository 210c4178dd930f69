// Input as engineers type it: stations in the plus form, the dimensions an
// inlet does not have, the cursor on the calculator field that failed, and a
// change of the unit option that converts what the form holds.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "ModalDriver.h"
#include "model/Error.h"
#include "ui/FlatBridgeCalculator.h"
#include "ui/FormState.h"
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

// Answers the unit question with the button of that caption, and records it.
struct UnitQuestion {
    QString answer;
    QStringList asked;
    bool operator()(QDialog* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        if (!box || box->objectName() != "unitConversionQuestion") return false;
        asked << box->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == answer) b->click();
        return true;
    }
};

// Every value of the form: edits, then the grids' cells (not the numbering
// column, where the Tc grid shows the stations of the divisions).
QStringList Texts(const FormState& form) {
    QStringList texts;
    for (const FormValue& v : form.edits) texts << QString::fromStdString(v.text);
    for (const auto& grid : form.grids)
        for (const auto& row : grid)
            for (std::size_t c = 1; c < row.size(); ++c) texts << QString::fromStdString(row[c].text);
    return texts;
}

// The report without its "Unit option:" line.
QStringList WithoutUnitOption(const QString& report) {
    QStringList lines = report.split('\n');
    lines.removeIf([](const QString& l) { return l.startsWith("Unit option:"); });
    return lines;
}

}  // namespace

class InputTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<MainWindow> w_;

    QString Temp(const QString& name) const { return dir_->filePath(name); }
    void Click(const char* button) { Child<QRadioButton>(w_.get(), button)->click(); }
    QString Edit(const char* name) { return Child<QLineEdit>(w_->Editor(), name)->text(); }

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

    // ---------------------------------------------------------------- unit conversion

    // Converted to metric input, the example runs as it does with English
    // input and metric output: only the report's "Unit option:" line differs.
    // Converted back, the form shows what the file holds.
    void aProjectConvertedToMetricRunsTheSame() {
        MainWindow& w = *w_;
        UnitQuestion question{"Convert", {}};
        test::ModalDriver driver(std::ref(question));

        w.OpenProject(kExample);
        const QStringList typed = Texts(w.Editor()->FormValues());
        Click("metricOutputButton");  // both English input: nothing asked
        QCOMPARE(question.asked, QStringList());
        QCOMPARE(Texts(w.Editor()->FormValues()), typed);
        w.SaveProjectAs(Temp("metric-output.dat"));
        w.RunProject(1);
        const QString metricOutput = w.OutputText();

        w.OpenProject(kExample);
        Click("metricUnitsButton");
        QCOMPARE(question.asked, QStringList{"Convert the entered values to metric (SI) units?"});
        QCOMPARE(Edit("gutterWidthEdit"), QString("0.6096"));
        QCOMPARE(Edit("idfK1Edit"), QString("1778"));                 // 70 in/hr
        QCOMPARE(Edit("idfK2Edit"), QString("12"));                   // minutes
        QCOMPARE(w.Editor()->profileGrid()->Cell(3, 2), QString("30.48"));    // K 100
        QCOMPARE(w.Editor()->drainageGrid()->Cell(6, 5), QString("0.4645"));  // 5000 ft^2
        w.SaveProjectAs(Temp("metric.dat"));
        w.RunProject(1);
        QCOMPARE(WithoutUnitOption(w.OutputText()), WithoutUnitOption(metricOutput));
        QVERIFY(w.OutputText() != metricOutput);

        Click("englishUnitsButton");
        QCOMPARE(question.asked.last(), QString("Convert the entered values to English units?"));
        QCOMPARE(Texts(w.Editor()->FormValues()), typed);
    }

    // Only a change that crosses metric input asks; Cancel keeps the option
    // and the values, Keep numbers the values only; an empty form asks nothing.
    void theUnitQuestionAndItsAnswers() {
        MainWindow& w = *w_;
        UnitQuestion question{"Cancel", {}};
        test::ModalDriver driver(std::ref(question));
        Click("metricUnitsButton");
        Click("englishUnitsButton");
        QCOMPARE(question.asked, QStringList());

        w.OpenProject(kExample);
        const QStringList typed = Texts(w.Editor()->FormValues());
        Click("metricUnitsButton");
        QCOMPARE(question.asked.size(), 1);
        QVERIFY(Child<QRadioButton>(&w, "englishUnitsButton")->isChecked());
        QCOMPARE(Texts(w.Editor()->FormValues()), typed);
        QCOMPARE(Child<QLabel>(w.Editor(), "gutterWidthUnit")->text(), QString("ft"));

        question.answer = "Keep numbers";
        Click("metricUnitsButton");
        QCOMPARE(question.asked.size(), 2);
        QVERIFY(Child<QRadioButton>(&w, "metricUnitsButton")->isChecked());
        QCOMPARE(Texts(w.Editor()->FormValues()), typed);
        QCOMPARE(Child<QLabel>(w.Editor(), "gutterWidthUnit")->text(), QString("m"));
        Click("metricUnitsButton");  // the same option again
        QCOMPARE(question.asked.size(), 2);
    }

    // Which values convert and by what, for the option codes that decide
    // what a field holds.
    void conversionFactorsByField_data() {
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("runoff");
        QTest::addColumn<int>("profile");
        QTest::addColumn<int>("rainfall");
        // control:column=text after converting "100" to metric (column 0: an edit)
        QTest::addColumn<QStringList>("expected");
        const QStringList always = {
            "GutterWidthEdit:0=30.48", "SpreadEdit:0=30.48", "CrossSlopeEdit:0=100", "GutterSlopeEdit:0=100",
            "ManningEdit:0=100", "InterceptEdit:0=100", "PICountEdit:0=100", "TypeCountEdit:0=100",
            "SumpTypeEdit:0=100", "K1Edit:0=2540", "K2Edit:0=100", "K3Edit:0=100",
            // Clogging fractions and the switch have no unit.
            "ClogGrateOnGradeEdit:0=100", "ClogCurbOnGradeEdit:0=100", "ClogGrateSagEdit:0=100",
            "ClogCurbSagEdit:0=100", "ClogSwitchCheck:0=100",
            "ProfileGrid:0=100", "ProfileGrid:1=30.48", "ProfileGrid:2=30.48",
            "SuperGrid:1=30.48", "SuperGrid:2=100",
            "DrainageGrid:1=30.48", "DrainageGrid:2=30.48", "DrainageGrid:3=100", "DrainageGrid:4=30.48",
            "DrainageGrid:5=100", "DrainageGrid:6=9.2903", "DrainageGrid:7=100",
            "TcGrid:0=100", "TcGrid:1=100", "TcGrid:2=100", "TcGrid:3=30.48", "TcGrid:4=100", "TcGrid:5=100",
            "InletTypeGrid:1=100", "InletTypeGrid:2=30.48", "InletTypeGrid:3=30.48", "InletTypeGrid:4=30.48",
            "InletTypeGrid:5=30.48"};
        QTest::newRow("given inlets and discharges, K values")
            << 2 << 1 << 1 << 1
            << always + QStringList{"SumpDischargeEdit:0=2.8317", "RainEdit:0=2540", "InletGrid:1=30.48",
                                    "InletGrid:2=100", "InletGrid:3=2.8317"};
        QTest::newRow("intensity at each given inlet, curve lengths")
            << 2 << 2 << 2 << 1
            << always + QStringList{"SumpDischargeEdit:0=100", "InletGrid:3=2540", "ProfileGrid:3=30.48"};
        QTest::newRow("Tc at each given inlet, fitted points")
            << 2 << 2 << 3 << 2
            << always + QStringList{"RainEdit:0=100", "InletGrid:3=100", "ProfileGrid:3=100"};
        QTest::newRow("placed inlets") << 1 << 3 << 1 << 1 << always + QStringList{"InletGrid:1=100"};
    }

    void conversionFactorsByField() {
        QFETCH(int, location);
        QFETCH(int, runoff);
        QFETCH(int, profile);
        QFETCH(int, rainfall);
        QFETCH(QStringList, expected);
        auto options = std::make_unique<Project>();
        options->LocationMethod = static_cast<std::uint8_t>(location);
        options->RunoffMethod = static_cast<std::uint8_t>(runoff);
        options->ProfileMethod = static_cast<std::uint8_t>(profile);
        options->RainfallOption = static_cast<std::uint8_t>(rainfall);
        options->RainfallInputOption = 2;
        const QStringList names = {"RainEdit",         "K1Edit",         "K2Edit",          "K3Edit",
                                   "PICountEdit",      "DrainCountEdit", "InletCountEdit",  "TypeCountEdit",
                                   "CrossSlopeEdit",   "ManningEdit",    "GutterSlopeEdit", "GutterWidthEdit",
                                   "SpreadEdit",       "InterceptEdit",  "SumpTypeEdit",    "SumpDischargeEdit",
                                   "ClogGrateOnGradeEdit", "ClogCurbOnGradeEdit", "ClogGrateSagEdit",
                                   "ClogCurbSagEdit",  "ClogSwitchCheck",
                                   "ProfileGrid",      "SuperGrid",      "DrainageGrid",    "TcGrid",
                                   "InletTypeGrid",    "InletGrid"};
        QCOMPARE(names.size(), kFormControlCount);
        FormState form;
        for (auto& v : form.edits) v.text = "100";
        for (int k = 0; k < kFormControlCount; ++k)
            if (IsGrid(static_cast<FormControl>(k))) form.grids[static_cast<std::size_t>(k)].assign(2, std::vector<FormValue>(8, FormValue{"100", {}}));
        QVERIFY(HoldsConvertibleValues(form, *options));
        const FormState metric = ConvertFormUnits(form, *options, true);
        for (const QString& e : expected) {
            const int k = names.indexOf(e.section(':', 0, 0));
            QVERIFY2(k >= 0, qPrintable(e));
            const int col = e.section(':', 1).section('=', 0, 0).toInt();
            const auto& value = IsGrid(static_cast<FormControl>(k))
                                    ? metric.grids[static_cast<std::size_t>(k)][1][static_cast<std::size_t>(col)]
                                    : metric.edits[static_cast<std::size_t>(k)];
            QVERIFY2(QString::fromStdString(value.text) == e.section('=', 1),
                     qPrintable(e + " gave " + QString::fromStdString(value.text)));
        }
        // Back: every text as it was, however the conversion rounded it.
        QCOMPARE(Texts(ConvertFormUnits(metric, *options, false)), Texts(form));
    }

    // A station in the plus form converts as its number; what a conversion
    // rounded comes back exactly; blank and text that is not a number stay.
    void conversionOfSingleValues() {
        auto options = std::make_unique<Project>();
        options->RunoffMethod = 2;
        FormState form;
        auto& profile = form.grids[static_cast<std::size_t>(FormControl::ProfileGrid)];
        profile.assign(3, std::vector<FormValue>(4));
        profile[0][1].text = "25+00";
        profile[1][1].text = "1234.56";
        profile[2][1].text = "abc";
        profile[2][2].text = " ";
        const FormState metric = ConvertFormUnits(form, *options, true);
        QCOMPARE(metric.grids[static_cast<std::size_t>(FormControl::ProfileGrid)][0][1].text, std::string("762"));
        QCOMPARE(metric.grids[static_cast<std::size_t>(FormControl::ProfileGrid)][1][1].text, std::string("376.29"));
        QCOMPARE(metric.grids[static_cast<std::size_t>(FormControl::ProfileGrid)][2][1].text, std::string("abc"));
        QCOMPARE(metric.grids[static_cast<std::size_t>(FormControl::ProfileGrid)][2][2].text, std::string(" "));
        const FormState back = ConvertFormUnits(metric, *options, false);
        QCOMPARE(back.grids[static_cast<std::size_t>(FormControl::ProfileGrid)][0][1].text, std::string("2500"));
        QCOMPARE(back.grids[static_cast<std::size_t>(FormControl::ProfileGrid)][1][1].text, std::string("1234.56"));

        FormState empty;
        empty.edits[static_cast<std::size_t>(FormControl::PICountEdit)].text = "5";
        empty.edits[static_cast<std::size_t>(FormControl::CrossSlopeEdit)].text = "0.02";
        QVERIFY(!HoldsConvertibleValues(empty, *options));
    }
};

QTEST_MAIN(InputTest)
#include "InputTest.moc"
