// The help: every page the controls name exists beside the program and loads
// in the help window, the contents page reaches every page, a missing page
// says which one it is, F1's page for a focused control, and the unit labels
// under each unit option.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/Project.h"
#include "ui/HelpTopics.h"
#include "ui/HelpWindow.h"
#include "ui/UnitLabels.h"

using vorla::HelpWindow;
using vorla::Project;
using vorla::UnitKind;

namespace {

namespace fs = std::filesystem;

// The folder the program finds beside itself (the build copies the pages
// there).
QString BuiltHelpFolder() {
    // Searches from the folder of the running test program; an empty result means no help folder
    // was found, which everyReferencedPageLoads reports.
    const fs::path f = vorla::FindHelpFolder(fs::path(QCoreApplication::applicationDirPath().toStdString()));
    return QString::fromStdString(f.string());
}

// Returns an empty string if the file can't be opened; the bytes are decoded as UTF-8.
QString Slurp(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// Collects every double-quoted href value in document order; single-quoted or unquoted hrefs are
// not matched.
QStringList Links(const QString& html) {
    QStringList out;
    // The static regular expression is compiled once and reused on later calls.
    static const QRegularExpression href(QStringLiteral("href\\s*=\\s*\"([^\"]*)\""));
    for (auto it = href.globalMatch(html); it.hasNext();) out << it.next().captured(1);
    return out;
}

// Only the option fields are set and the rest of the Project stays default; RainfallInputOption is
// always 1, and the ints are narrowed to uint8_t.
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

// Object names of form controls and option groups whose help page is looked up; the lambda runs
// once, during static initialisation.
const QStringList kControls = [] {
    QStringList names = {"projectEdit", "rainEdit", "piCountEdit", "drainCountEdit", "inletCountEdit", "typeCountEdit", "crossSlopeEdit",
                         "manningEdit", "gutterSlopeEdit", "gutterWidthEdit", "spreadEdit", "interceptEdit", "idfK1Edit", "idfK2Edit", "idfK3Edit",
                         "sumpTypeEdit", "sumpDischargeEdit", "inletPicker", "LocationMethod", "RunoffMethod",
                         "ProfileMethod", "CrossSlopeOption", "UnitOption", "RainfallOption",
                         "RainfallInputOption"};
    names << "computerLocationsButton" << "givenLocationsButton" << "oneByOneLocationsButton"
          << "givenDischargeButton" << "rainfallButton" << "kinematicWaveButton" << "curveKButton"
          << "curveLengthButton" << "curveFittingButton" << "constantCrossSlopeButton" << "variedCrossSlopeButton"
          << "englishUnitsButton" << "metricOutputButton" << "metricUnitsButton" << "intensityButton"
          << "idfCurveButton" << "constantRainfallButton" << "variedRainfallButton";
    names << "profileGrid" << "superGrid" << "drainageGrid" << "inletTypeGrid" << "inletGrid" << "tcGrid";
    return names;
}();

// Every page a control, a grid column or the Help menu can ask for.
QSet<QString> ReferencedPages() {
    // The contents and how-to pages belong to the set even though no control names them.
    QSet<QString> pages = {vorla::kHelpContentsPage, vorla::kHelpHowToPage};
    // An unknown name yields an empty string, as "Button1" shows below; that would add "" to the
    // set and fail the topic check, so every name here must map to a page.
    for (const QString& c : kControls) pages << QString::fromStdString(vorla::HelpPageOfControl(c.toStdString()));
    // Tries every location and profile method from 1 to 3, with runoff 2, rainfall 1 and unit 0
    // fixed; 9 option sets × 6 grids × 9 columns gives 486 lookups.
    for (int loc = 1; loc <= 3; ++loc)
        for (int prof = 1; prof <= 3; ++prof) {
            const auto p = Options(loc, 2, prof, 1, 0);
            for (int grid = 1; grid <= 6; ++grid)
                for (int col = 0; col <= 8; ++col)
                    pages << QString::fromStdString(vorla::GridColumnHelpOf(grid, col, *p).page);
        }
    return pages;
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void keywordsAndGridPages() {
        // HelpPageOfKeyword strips an "HTML/" prefix and leaves a bare name unchanged, and
        // HelpKeyword adds the prefix back.
        QCOMPARE(vorla::HelpPageOfKeyword("HTML/MH3017.html"), std::string("MH3017.html"));
        QCOMPARE(vorla::HelpPageOfKeyword("MH3017.html"), std::string("MH3017.html"));
        QCOMPARE(vorla::HelpKeyword("gethelp.html"), std::string("HTML/gethelp.html"));
        QCOMPARE(vorla::HelpPageOfControl("metricOutputButton"), std::string("MH2940_1.html"));
        QCOMPARE(vorla::HelpPageOfControl("metricUnitsButton"), std::string("MH2940.html"));
        QCOMPARE(vorla::HelpPageOfControl("idfK2Edit"), std::string("MH3008.html"));
        QCOMPARE(vorla::HelpPageOfControl("sumpDischargeEdit"), std::string("MH3044.html"));
        QVERIFY(vorla::HelpPageOfControl("Button1").empty());

        // Each grid has its own default page, also for column 0.
        const auto p = Options(2, 2, 1, 1, 0);
        const std::vector<std::string> kGridNames = {"profileGrid", "superGrid", "drainageGrid",
                                                     "inletTypeGrid", "inletGrid", "tcGrid"};
        const std::vector<std::string> defaults = {"MH3017.html", "MH3100.html", "MH3020.html",
                                                   "MH3032.html", "MH3037.html", "MH3025.html"};
        for (int grid = 1; grid <= 6; ++grid) {
            // grid - 1 turns the 1-based grid number into an index into defaults.
            QCOMPARE(vorla::GridDefaultHelpPage(grid), defaults[static_cast<std::size_t>(grid - 1)]);
            QCOMPARE(vorla::HelpPageOfControl(kGridNames[static_cast<std::size_t>(grid - 1)]), defaults[static_cast<std::size_t>(grid - 1)]);
            const vorla::GridColumnHelp c0 = vorla::GridColumnHelpOf(grid, 0, *p);
            // Column 0 has a page but no hint pointer.
            QVERIFY(c0.hint == nullptr);
            QCOMPARE(c0.page, defaults[static_cast<std::size_t>(grid - 1)]);
        }

        struct Case {
            int grid, col, location, profile;
            const char* page;
            const char* hint;
        };
        // The same column can change with the options: grid 1, column 3 gives MH3019 under profile
        // 1, MH3052 under 2 and MH3053 under 3; grid 5, column 1 is the station under location 2
        // but the type number under location 1.
        const std::vector<Case> cases = {
            {1, 1, 1, 2, "MH3017.html", "Station of the PI point in ft (m), Sta. 14+00 enter as 1400"},
            {1, 3, 1, 1, "MH3019.html", "Vertical curve rate of curvature in ft (m), first one and last one 0.0)"},
            {1, 3, 1, 2, "MH3052.html", "Enter curve length in ft (m), first one and last one 0.0"},
            {1, 3, 1, 3, "MH3053.html", "Enter 1 if the point is in tangent, enter 2 if point is in curve"},
            {2, 2, 1, 2, "MH3101.html", "Cross slope at the station"},
            {3, 6, 1, 2, "MH3027.html", "Drainage area of the point inflow in ft^2/1000 (m^2/1000)"},
            {3, 7, 1, 2, "MH3028.html", "Runoff coefficient of the point inflow drainage area"},
            {4, 4, 1, 2, "MH3035.html", "Curb opening length in ft (m). Enter 0 if not applicable"},
            {5, 1, 2, 2, "MH3037.html", "Inlet station starting from lower station, in ft (m)"},
            {5, 2, 2, 2, "MH3038.html", "Inlet type number"},
            {5, 3, 2, 2, "MH3039.html", "Inlet discharge/Tc"},
            {5, 1, 1, 2, "MH3038.html", "Inlet type number"},
            {5, 2, 3, 2, "MH3039.html", "Inlet discharge/Tc"},
            // The adjacent area's slope is explained on the Tc grid's page.
            {6, 1, 1, 2, "MH3025.html", "Slope of the area outside the pavement that drain to the gutter"},
            {6, 5, 1, 2, "MH3031.html", "Manning's roughness of the point inflow area"},
            // Beyond the listed columns: the grid's page, no hint.
            {2, 3, 1, 2, "MH3100.html", nullptr},
            {4, 6, 1, 2, "MH3032.html", nullptr},
        };
        for (const Case& c : cases) {
            const auto opts = Options(c.location, 2, c.profile, 1, 0);
            const vorla::GridColumnHelp h = vorla::GridColumnHelpOf(c.grid, c.col, *opts);
            QCOMPARE(h.page, std::string(c.page));
            // hint is a C string, so both sides become QString to compare text rather than pointer
            // addresses.
            if (c.hint) QCOMPARE(QString(h.hint), QString(c.hint));
            else QVERIFY(h.hint == nullptr);
        }
    }

    void everyReferencedPageLoads() {
        const QString folder = BuiltHelpFolder();
        QVERIFY2(!folder.isEmpty(), "no help folder beside the test program");

        // No page may be listed as a topic twice; the duplicated name is the failure message.
        QSet<QString> topics;
        for (const vorla::HelpTopic& t : vorla::AllHelpTopics()) {
            QVERIFY2(!topics.contains(t.page), t.page);
            topics << t.page;
        }
        const QSet<QString> referenced = ReferencedPages();
        // Every page a control or grid column can ask for must be one of the listed topics.
        for (const QString& page : referenced) QVERIFY2(topics.contains(page), qPrintable(page));

        HelpWindow w(folder);
        for (const QString& page : topics) {
            // Each topic must also exist in the source tree's docs/help folder, not only in the
            // copy beside the program.
            QVERIFY2(QFileInfo::exists(QString(VORLA_SOURCE_DIR "/docs/help/") + page), qPrintable(page));
            // showPage takes the "HTML/"-prefixed keyword, while currentPage reports the bare
            // name.
            w.showPage(vorla::HelpKeyword(page.toStdString()).c_str());
            QCOMPARE(w.currentPage(), page);
            QVERIFY2(w.currentPageFound(), qPrintable(page));
            QVERIFY2(!w.browser()->documentTitle().isEmpty(), qPrintable(page));
            // More than 200 characters of text rules out empty or stub pages.
            QVERIFY2(w.browser()->toPlainText().size() > 200, qPrintable(page));
            // A page of an input says what unit it is in.
            if (page.startsWith("MH")) QVERIFY2(w.browser()->toPlainText().contains("Units"), qPrintable(page));
        }
    }

    void contentsReachesEveryPageAndLinksResolve() {
        const QString folder = BuiltHelpFolder();
        QVERIFY(!folder.isEmpty());
        const QStringList contentsLinks = Links(Slurp(QDir(folder).filePath(vorla::kHelpContentsPage)));
        for (const vorla::HelpTopic& t : vorla::AllHelpTopics()) {
            // The contents page is not required to link to itself.
            if (QString(t.page) == vorla::kHelpContentsPage) continue;
            QVERIFY2(contentsLinks.contains(t.page), t.page);
        }
        // Every link of every page stays in the help folder and names a page
        // that is there; no page loads anything from outside.
        const QStringList pages = QDir(folder).entryList({"*.html"}, QDir::Files);
        // The folder may hold extra pages beyond the topics, but never fewer.
        QVERIFY(pages.size() >= static_cast<int>(vorla::AllHelpTopics().size()));
        for (const QString& page : pages) {
            const QString html = Slurp(QDir(folder).filePath(page));
            // Rejects images or style sheets fetched over http.
            QVERIFY2(!html.contains("src=\"http") && !html.contains("url(http"), qPrintable(page));
            for (QString link : Links(html)) {
                // Drops any fragment; a link that is only "#anchor" becomes empty and is skipped.
                link = link.section('#', 0, 0);
                if (link.isEmpty()) continue;
                // No colon rules out any URL scheme, and no slash keeps each link to a file in the
                // same folder.
                QVERIFY2(!link.contains(':') && !link.contains('/'), qPrintable(page + ": " + link));
                QVERIFY2(QFileInfo::exists(QDir(folder).filePath(link)), qPrintable(page + ": " + link));
            }
        }

        // Following a link of the contents page in the window, then Back and
        // Forward.
        HelpWindow w(folder);
        w.showContents();
        QCOMPARE(w.currentPage(), QString(vorla::kHelpContentsPage));
        auto* back = w.findChild<QToolButton*>("BackButton");
        auto* forward = w.findChild<QToolButton*>("ForwardButton");
        // Back starts disabled because the contents page is the first entry in the history.
        QVERIFY(!back->isEnabled());
        // Resolves the link against the current page's URL, as clicking an anchor would, then
        // loads it.
        w.browser()->setSource(w.browser()->source().resolved(QUrl("MH3014.html")));
        QCOMPARE(w.currentPage(), QString("MH3014.html"));
        QVERIFY(w.currentPageFound());
        QVERIFY(back->isEnabled());
        back->click();
        QCOMPARE(w.currentPage(), QString(vorla::kHelpContentsPage));
        QVERIFY(forward->isEnabled());
        forward->click();
        QCOMPARE(w.currentPage(), QString("MH3014.html"));
        w.findChild<QToolButton*>("ContentsButton")->click();
        QCOMPARE(w.currentPage(), QString(vorla::kHelpContentsPage));
    }

    void missingPageIsNamed() {
        QTemporaryDir dir;
        // The temporary folder holds only a contents page, so any other page name is missing.
        QFile contents(dir.filePath(vorla::kHelpContentsPage));
        QVERIFY(contents.open(QIODevice::WriteOnly));
        contents.write("<html><head><title>Contents</title></head><body>Contents</body></html>");
        contents.close();

        HelpWindow w(dir.path());
        w.showContents();
        w.showPage("HTML/MH9999.html");
        QCOMPARE(w.currentPage(), QString("MH9999.html"));
        QVERIFY(!w.currentPageFound());
        const QString text = w.browser()->toPlainText();
        QVERIFY2(text.contains("The help page MH9999.html could not be found."), qPrintable(text));
        // The message names the searched folder with the platform's native separators.
        QVERIFY(text.contains(QDir::toNativeSeparators(dir.path())));
        // The message takes its place in the history like any page.
        w.findChild<QToolButton*>("BackButton")->click();
        QCOMPARE(w.currentPage(), QString(vorla::kHelpContentsPage));
        QVERIFY(w.currentPageFound());

        // A name never reaches outside the help folder.
        w.showPage("../outside.html");
        // "../" is dropped and the page is looked up in the help folder itself.
        QCOMPARE(w.browser()->source().toLocalFile(), QDir(dir.path()).filePath("outside.html"));

        // Without any help folder the message says so, and still names the page.
        const QString noFolder = HelpWindow::MissingPageText("MH3014.html", QString());
        QVERIFY(noFolder.contains("MH3014.html"));
        QVERIFY(noFolder.contains("No folder of help pages was found"));
    }

    void helpFolderIsFoundBesideTheProgramNeverInTheWorkingFolder() {
        QTemporaryDir prefix;
        const fs::path root(prefix.path().toStdString());
        fs::create_directories(root / "bin");
        fs::create_directories(root / "share" / "vorla" / "help");
        // An empty contents page is enough for a folder to be found.
        std::FILE* f = std::fopen((root / "share" / "vorla" / "help" / vorla::kHelpContentsPage).c_str(), "w");
        QVERIFY(f);
        std::fclose(f);
        // Installed layout: bin/vorla and share/vorla/help.
        QCOMPARE(vorla::FindHelpFolder(root / "bin"), (root / "share" / "vorla" / "help").lexically_normal());
        // Beside the program wins over the installed folder.
        fs::create_directories(root / "bin" / "help");
        f = std::fopen((root / "bin" / "help" / vorla::kHelpContentsPage).c_str(), "w");
        QVERIFY(f);
        std::fclose(f);
        // With both layouts present, bin/help is chosen over the installed folder.
        QCOMPARE(vorla::FindHelpFolder(root / "bin"), root / "bin" / "help");

        // A working folder holding help/ is not looked at, nor is a relative
        // program folder resolved against it.
        const fs::path old = fs::current_path();
        // The working folder is switched to one that holds help/; it is restored before the
        // checks, so a failing QVERIFY, which returns at once, cannot leave it changed.
        fs::current_path(root / "bin");
        const fs::path empty = root / "empty";
        fs::create_directories(empty);
        // The empty folder has no help of its own, so only the working folder's help/ could give
        // this result.
        const fs::path found = vorla::FindHelpFolder(empty);
        // A relative "." must not be resolved against the working folder.
        const fs::path relative = vorla::FindHelpFolder(fs::path("."));
        fs::current_path(old);
        QVERIFY(found != root / "bin" / "help");
        QVERIFY(relative != root / "bin" / "help" && relative != fs::path(".") / "help");
        // Even for a relative program folder, each candidate path comes out absolute.
        for (const fs::path& c : vorla::HelpFolderCandidates(fs::path("bin"))) QVERIFY(c.is_absolute());
    }

    void f1PageOfTheFocusedControl() {
        const auto p = Options(2, 2, 2, 1, 0);
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        auto* gw = new QLineEdit(&form);
        gw->setObjectName("gutterWidthEdit");
        auto* tc = new QTableWidget(3, 6, &form);
        tc->setObjectName("tcGrid");
        auto* types = new QTableWidget(3, 6, &form);
        types->setObjectName("inletTypeGrid");
        auto* group = new QGroupBox("Rainfall Option", &form);
        // The group carries its own help keyword; the unnamed radio button inside it takes the
        // group's page.
        group->setProperty("helpKeyword", "HTML/MH2920.html");
        auto* unnamed = new QRadioButton("Input intensity", group);
        auto* metricOut = new QRadioButton("English input, Metric output", &form);
        metricOut->setObjectName("metricOutputButton");
        // An edit with no object name falls back to the general page, the same as a null widget.
        auto* other = new QLineEdit(&form);
        for (QWidget* w : std::initializer_list<QWidget*>{gw, tc, types, group, metricOut, other}) layout->addWidget(w);

        QCOMPARE(vorla::HelpPageForWidget(gw, *p), QString("MH3014.html"));
        QCOMPARE(vorla::HelpPageForWidget(metricOut, *p), QString("MH2940_1.html"));
        QCOMPARE(vorla::HelpPageForWidget(unnamed, *p), QString("MH2920.html"));
        QCOMPARE(vorla::HelpPageForWidget(other, *p), QString("Vorla2.html"));
        QCOMPARE(vorla::HelpPageForWidget(nullptr, *p), QString("Vorla2.html"));
        // A grid without a current cell opens its own page; with one, the
        // page of the cell's column; a cell editor inside the grid as well.
        QCOMPARE(vorla::HelpPageForWidget(types, *p), QString("MH3032.html"));
        types->setCurrentCell(1, 3);
        QCOMPARE(vorla::HelpPageForWidget(types, *p), QString("MH3034.html"));
        tc->setCurrentCell(0, 1);
        QCOMPARE(vorla::HelpPageForWidget(tc, *p), QString("MH3025.html"));
        tc->setCurrentCell(2, 3);
        // The viewport is inside the grid, so it uses the tc grid's current cell at column 3.
        QCOMPARE(vorla::HelpPageForWidget(tc->viewport(), *p), QString("MH3029.html"));
    }

    void unitLabelsUnderEachUnitOption() {
        struct Case {
            const char* control;  // an edit, or "grid:col"
            int location, runoff, profile, rainfall;
            // Indexed by UnitOption: options 0 and 1 give the English label and option 2 the
            // metric one.
            const char* units[3];  // UnitOption 0, 1, 2
        };
        const std::vector<Case> cases = {
            {"gutterWidthEdit", 1, 2, 2, 1, {"ft", "ft", "m"}},
            {"spreadEdit", 1, 2, 2, 1, {"ft", "ft", "m"}},
            {"crossSlopeEdit", 1, 2, 2, 1, {"ft/ft", "ft/ft", "m/m"}},
            {"gutterSlopeEdit", 1, 2, 2, 1, {"ft/ft", "ft/ft", "m/m"}},
            {"rainEdit", 1, 2, 2, 1, {"in/hr", "in/hr", "mm/hr"}},
            {"rainEdit", 1, 2, 2, 2, {"min", "min", "min"}},
            {"idfK1Edit", 1, 3, 2, 1, {"in/hr", "in/hr", "mm/hr"}},
            {"idfK2Edit", 1, 3, 2, 1, {"min", "min", "min"}},
            {"idfK3Edit", 1, 3, 2, 1, {"", "", ""}},
            {"sumpDischargeEdit", 1, 1, 2, 1, {"cfs", "cfs", "cms"}},
            {"manningEdit", 1, 2, 2, 1, {"", "", ""}},
            {"interceptEdit", 1, 2, 2, 1, {"", "", ""}},
            {"piCountEdit", 1, 2, 2, 1, {"", "", ""}},
            {"1:1", 1, 2, 2, 1, {"ft", "ft", "m"}},
            {"1:3", 1, 2, 1, 1, {"ft", "ft", "m"}},
            {"1:3", 1, 2, 3, 1, {"", "", ""}},
            {"2:2", 1, 2, 2, 1, {"ft/ft", "ft/ft", "m/m"}},
            {"3:3", 1, 2, 2, 1, {"", "", ""}},
            {"3:4", 1, 2, 2, 1, {"ft", "ft", "m"}},
            {"3:6", 1, 2, 2, 1, {"1000 ft^2", "1000 ft^2", "1000 m^2"}},
            {"6:1", 1, 3, 2, 1, {"ft/ft", "ft/ft", "m/m"}},
            {"6:3", 1, 3, 2, 1, {"ft", "ft", "m"}},
            {"6:5", 1, 3, 2, 1, {"", "", ""}},
            {"4:1", 1, 2, 2, 1, {"", "", ""}},
            {"4:5", 1, 2, 2, 1, {"ft", "ft", "m"}},
            {"5:1", 2, 1, 2, 1, {"ft", "ft", "m"}},
            {"5:2", 2, 1, 2, 1, {"", "", ""}},
            {"5:3", 2, 1, 2, 1, {"cfs", "cfs", "cms"}},
            {"5:3", 2, 2, 2, 1, {"in/hr", "in/hr", "mm/hr"}},
            {"5:3", 2, 2, 2, 2, {"min", "min", "min"}},
            {"5:1", 1, 2, 2, 1, {"", "", ""}},
        };
        // Each of the 31 cases is checked under all three unit options, 93 lookups in all.
        for (const Case& c : cases) {
            for (int unit = 0; unit <= 2; ++unit) {
                const auto p = Options(c.location, c.runoff, c.profile, c.rainfall, unit);
                const QString control(c.control);
                std::string got;
                // "3:6" is split into grid 3 and column 6; names without a colon are looked up as
                // edits.
                if (control.contains(':'))
                    got = vorla::GridColumnUnitText(control.section(':', 0, 0).toInt(),
                                                    control.section(':', 1, 1).toInt(), *p);
                else
                    got = vorla::ControlUnitText(c.control, *p);
                // QVERIFY2 is used so a failure names the control, the unit option and the text
                // that came back.
                QVERIFY2(got == c.units[unit],
                         qPrintable(QString("%1, unit option %2: %3").arg(control).arg(unit).arg(QString::fromStdString(got))));
            }
        }
        QCOMPARE(vorla::WithUnit("Station", UnitKind::Length, vorla::kMetric), std::string("Station (m)"));
        QCOMPARE(vorla::WithUnit("Runoff C", UnitKind::None, vorla::kMetric), std::string("Runoff C"));
        QCOMPARE(vorla::UnitText(UnitKind::Area, vorla::kEnglish), std::string("acre"));
        QCOMPARE(vorla::UnitText(UnitKind::Area, vorla::kMetric), std::string("ha"));
        QCOMPARE(vorla::UnitText(UnitKind::SurfaceArea, vorla::kMetric), std::string("m^2"));
        // Unit option 1 counts as English, matching the table, where option 1 gives ft.
        QCOMPARE(vorla::InputUnitSystem(1), vorla::kEnglish);
    }
};

// QTEST_MAIN makes the application object the help window needs and runs each private slot.
QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
