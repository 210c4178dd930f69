// The table of input controls against the main window it builds: every input
// widget has exactly one row, every row names a widget of the right kind,
// every value of the form belongs to a row, and every help page a row or a
// grid column names is in the help folder and on the contents page.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "model/Project.h"
#include "ui/FormFields.h"
#include "ui/HelpTopics.h"
#include "ui/HelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/ProjectEditor.h"
#include "ui/ProjectGrid.h"
#include "ui/UnitLabels.h"

using namespace vorla;

namespace {

// The object names of the table: its rows and the option buttons of its groups.
QMap<QString, int> NamesInTables() {
    // Counts how often each name occurs across the rows and the option-group buttons; a name used
    // twice counts 2, and value() reads an absent name as 0.
    QMap<QString, int> names;
    for (const InputControl& c : InputControls()) names[c.name] += 1;
    // Only the first buttonCount entries of each group are counted.
    for (const OptionGroup& g : OptionGroups())
        for (int b = 0; b < g.buttonCount; ++b) names[g.buttons[static_cast<std::size_t>(b)].name] += 1;
    return names;
}

// Every input widget of the window itself (the calculators are windows of their own).
QList<QWidget*> InputWidgets(QWidget& window) {
    QList<QWidget*> inputs;
    // findChildren also returns widgets whose top-level window is another one; comparing window()
    // with the main window keeps only its own widgets.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // A grid is caught by the QTableWidget test, so ProjectGrid widgets count as inputs too.
        const bool input = qobject_cast<QLineEdit*>(w) || qobject_cast<QRadioButton*>(w) ||
                           qobject_cast<QComboBox*>(w) || qobject_cast<QTableWidget*>(w) ||
                           qobject_cast<QCheckBox*>(w);
        if (input && w->window() == &window) inputs << w;
    }
    return inputs;
}

// Builds a project that sets only the option codes deciding help pages and units;
// RainfallInputOption is fixed at 1, and each code is cast to uint8.
std::unique_ptr<Project> Options(int location, int runoff, int profile, int rainfall, int unit) {
    auto p = std::make_unique<Project>();
    p->LocationMethod = static_cast<std::uint8_t>(location);
    p->RunoffMethod = static_cast<std::uint8_t>(runoff);
    p->ProfileMethod = static_cast<std::uint8_t>(profile);
    p->RainfallOption = static_cast<std::uint8_t>(rainfall);
    p->RainfallInputOption = 1;
    p->UnitOption = static_cast<std::uint8_t>(unit);
    return p;
}

}  // namespace

// dir_ serves as the program folder of every MainWindow built in this fixture, and all slots of a
// run share it.
class InputControlsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    // Checks both directions: each input widget occurs exactly once in the tables, and each row
    // finds exactly one widget in the window, of the kind its step names.
    void everyInputWidgetHasOneRowAndEveryRowItsWidget() {
        MainWindow w(dir_.path());
        const QMap<QString, int> names = NamesInTables();
        const QList<QWidget*> inputs = InputWidgets(w);
        // This floor keeps the loop below from passing when the search finds almost no widgets.
        QVERIFY(inputs.size() >= 40);
        for (QWidget* input : inputs) {
            const QString name = input->objectName();
            // For example, a widget that two rows name is reported with its name, its class and
            // the count 2.
            QVERIFY2(names.value(name) == 1, qPrintable(QString("input widget '%1' (%2) has %3 rows")
                                                            .arg(name, input->metaObject()->className())
                                                            .arg(names.value(name))));
        }

        ProjectEditor* editor = w.Editor();
        for (const InputControl& c : InputControls()) {
            QList<QWidget*> found = w.findChildren<QWidget*>(c.name);
            found.removeIf([&w](const QWidget* x) { return x->window() != &w; });  // a calculator's own
            QVERIFY2(found.size() == 1, c.name);
            QWidget* widget = found.front();
            QVERIFY2(inputs.contains(widget), c.name);
            switch (c.step) {
                case StepKind::Typing: QVERIFY2(qobject_cast<QLineEdit*>(widget), c.name); break;
                case StepKind::Cell: QVERIFY2(qobject_cast<ProjectGrid*>(widget), c.name); break;
                case StepKind::Pick: QVERIFY2(qobject_cast<QComboBox*>(widget), c.name); break;
                case StepKind::Check: QVERIFY2(qobject_cast<QCheckBox*>(widget), c.name); break;
            }
            // A row without a form control gives the editor no key, so only its widget kind is
            // checked.
            if (c.control == FormControl::None) continue;
            // The editor finds the control by the row's key.
            if (IsGrid(c.control)) {
                // The editor's grid(), check() or edit() must return the very widget found by
                // name, and the row's step must match that kind of control.
                QCOMPARE(static_cast<QWidget*>(editor->grid(c.control)), widget);
                QCOMPARE(c.step, StepKind::Cell);
            } else if (IsCheck(c.control)) {
                QCOMPARE(static_cast<QWidget*>(editor->check(c.control)), widget);
                QCOMPARE(c.step, StepKind::Check);
                QCOMPARE(static_cast<QCheckBox*>(widget)->text(), QString(c.caption));
                // Options(1, 2, 2, 1, 0) supplies the option codes under which the help page for
                // the widget must equal the row's page.
                QCOMPARE(HelpPageForWidget(widget, *Options(1, 2, 2, 1, 0)), QString(c.help));
            } else {
                QCOMPARE(static_cast<QWidget*>(editor->edit(c.control)), widget);
                QCOMPARE(c.step, StepKind::Typing);
                QVERIFY2(c.caption && *c.caption, c.name);
                // Its unit label beside it, and F1 on it opens the row's page.
                QString unitName = c.name;
                // A unit label is named after its edit, with Edit replaced by Unit; for example,
                // gutterWidthEdit pairs with gutterWidthUnit.
                unitName.replace("Edit", "Unit");
                QVERIFY2(w.findChild<QLabel*>(unitName), qPrintable(unitName));
                QCOMPARE(HelpPageForWidget(widget, *Options(1, 2, 2, 1, 0)), QString(c.help));
            }
        }
        // Option buttons are only looked up by name, as radio buttons anywhere below the window.
        for (const OptionGroup& g : OptionGroups())
            for (int b = 0; b < g.buttonCount; ++b)
                QVERIFY2(w.findChild<QRadioButton*>(g.buttons[static_cast<std::size_t>(b)].name),
                         g.buttons[static_cast<std::size_t>(b)].name);
    }

    // Checks the table against the form: no control has two rows, each grid row carries its column
    // help and its list, and each field lies within its control's columns.
    void everyValueBelongsToOneRowOfItsControl() {
        QSet<int> controls;
        for (const InputControl& c : InputControls()) {
            if (c.control == FormControl::None) {
                QVERIFY2(c.fields.empty(), c.name);
                continue;
            }
            QVERIFY2(!controls.contains(static_cast<int>(c.control)), c.name);
            controls << static_cast<int>(c.control);
            QVERIFY2(!c.fields.empty(), c.name);
            // A grid row must have a unit; an edit or check row may have none.
            QVERIFY2(c.unit != nullptr || !IsGrid(c.control), c.name);
            if (IsGrid(c.control)) {
                QVERIFY2(c.columnHelp != nullptr, c.name);
                QCOMPARE(c.list.grid, c.control);
                QVERIFY2(c.list.headingRows >= 1 && c.list.capacity >= 1 && c.list.count, c.name);
                // ListOf must return the row's own list object, as the comparison is by address.
                QCOMPARE(&ListOf(c.control), &c.list);
            }
            // For example, a grid with five columns accepts field columns 0 to 4, while every
            // field of an edit or check uses column 0.
            for (const FormField& f : c.fields) {
                QCOMPARE(f.control, c.control);
                // An edit holds one value; a grid column lies within the grid.
                if (IsGrid(c.control)) QVERIFY2(f.column >= 0 && f.column < c.columns, f.name);
                else QCOMPARE(f.column, 0);
            }
        }
        // Every control of the form has its row.
        QCOMPARE(controls.size(), kFormControlCount);
        // This covers every field of the form, not only those reached through the rows, and each
        // must map to a row.
        for (const FormField& f : FormFields()) QVERIFY2(InputControlOf(f.control), f.name);
        QCOMPARE(static_cast<int>(FormLists().size()), 6);
        // Grid numbers 1 to 6 each map to a grid control, one for each of the six form lists.
        for (int n = 1; n <= 6; ++n) QVERIFY(IsGrid(GridOfNumber(n)));
    }

    void everyHelpPageIsInTheHelpFolder() {
        // The search starts from the test program's own folder; an empty path means no help folder
        // was found.
        const std::filesystem::path folder =
            FindHelpFolder(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
        QVERIFY2(!folder.empty(), "no help folder beside the test program");
        QSet<QString> topics;
        // Every page named by the contents topics, so each collected page can be checked against
        // the contents.
        for (const HelpTopic& t : AllHelpTopics()) topics << t.page;

        QSet<QString> pages;
        for (const InputControl& c : InputControls()) {
            pages << c.help;
            QCOMPARE(HelpPageOfControl(c.name), std::string(c.help));
            if (!IsGrid(c.control)) continue;
            // For each location and profile code from 1 to 3, col runs from 0 through c.columns
            // inclusive, so five columns ask for six pages, 0 to 5.
            for (int location = 1; location <= 3; ++location)
                for (int profile = 1; profile <= 3; ++profile)
                    for (int col = 0; col <= c.columns; ++col)
                        pages << QString::fromStdString(
                            GridColumnHelpOf(c.control, col, *Options(location, 2, profile, 1, 0)).page);
        }
        for (const OptionGroup& g : OptionGroups()) {
            pages << g.help;
            // A button without a page of its own has a null help pointer and is skipped.
            for (int b = 0; b < g.buttonCount; ++b)
                if (const char* page = g.buttons[static_cast<std::size_t>(b)].help) pages << page;
        }
        for (const QString& page : pages) {
            // Each page must exist as a file in the help folder and must also be a topic of the
            // contents.
            QVERIFY2(QFileInfo::exists(QDir(QString::fromStdString(folder.string())).filePath(page)), qPrintable(page));
            QVERIFY2(topics.contains(page), qPrintable(page));
        }
    }

    // The unit labels beside the edits follow the unit option from the table.
    void unitLabelsFollowTheTable() {
        // Clicks each unit button, then compares every edit's unit label with InputUnitText under
        // unit code 0 for English or 2 for metric.
        MainWindow w(dir_.path());
        for (const char* button : {"englishUnitsButton", "metricUnitsButton"}) {
            w.findChild<QRadioButton*>(button)->click();
            const auto p = Options(1, 2, 2, 1, QString(button) == "metricUnitsButton" ? 2 : 0);
            for (const InputControl& c : InputControls()) {
                // Grids and check boxes have no unit label beside them, and rows without a control
                // have none either.
                if (c.control == FormControl::None || IsGrid(c.control) || IsCheck(c.control)) continue;
                QString unitName = c.name;
                unitName.replace("Edit", "Unit");
                QCOMPARE(w.findChild<QLabel*>(unitName)->text(), QString::fromStdString(InputUnitText(c, 0, *p)));
            }
        }
        // The metric button is clicked last in the loop, so the gutter width label reads m.
        QCOMPARE(w.findChild<QLabel*>("gutterWidthUnit")->text(), QString("m"));
    }
};

QTEST_MAIN(InputControlsTest)
#include "InputControlsTest.moc"
