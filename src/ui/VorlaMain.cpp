/*
 * The program's main window holds the editing tabs (option buttons, edits and six grids) for one
 * drainage project, a File menu with recent files, run commands and help. ReadOptions copies the
 * checked buttons into the Project model, and UpDateForm shows or hides tabs, edits and grid
 * columns to suit those options. FormToModel parses the fields in use into the model before a save
 * or a run, stopping at the first field that does not convert with that field's message.
 * ModelToForm refills the whole form after a file is opened. Commands run inside Guard, which
 * turns exceptions into error boxes. The current file name, kNoName while unsaved, decides whether
 * Run works and what enters the history.
 */
#include "ui/VorlaMain.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <exception>

#include "engine/RunDesign.h"
#include "hydraulics/InletCatalog.h"
#include "model/Error.h"
#include "model/Format.h"
#include "model/ProjectFile.h"
#include "report/Report.h"
#include "report/SaveResults.h"
#include "ui/ProjectGrid.h"
#include "ui/QtAsker.h"
#include "ui/UiText.h"
#include "ui/VorlaAbout.h"

namespace vorla {

namespace {

// Names of the values FormToModel reads, by field number.
constexpr std::array<const char*, 47> kFieldNames = {
    "",
    "Rainfall intensity", "Time of concentration", "I-D-F K1", "I-D-F K2", "I-D-F K3",
    "No. of PI point", "No. of drainage area", "No. of on grade inlet", "No. of Inlet type",
    "Pavement cross slope", "Manning's n", "Gutter cross slope", "Gutter width", "Design Spread",
    "Interception Ratio", "PI Station", "PI Elevation", "VC Curve Length", "VC K-Value",
    "VC Point ID", "Super Station", "Super Elevation", "Drainage area station", "Pavement width",
    "Pavement Runoff C", "Adj. area width", "Adj. area runoff C", "Point inflow A/100",
    "Point inflow Runoff C", "Drainage Tc Adj. area slope", "Drainage Tc Adj. area n",
    "Draingage Tc point inflow length", "Drainage Tc point inflow slope",
    "Drainage Tc point inflow n", "Inlet type ID", "Inlet grate L", "Inlet grate W",
    "Curb opening L", "Curb opening H", "Inlet station", "Inlet type no.", "Inlet dischrage",
    "Inlet Rainfall Intensity", "Inlet Tc", "Sump Inlet Type No.", "Sump Inlet Discharge",
};

// Field numbers used by name below.
enum Field {
    // Numbering runs on from kFRain = 1. The explicit 30, 35 and 40 skip numbers that are reached
    // only by offset in FormToModel: kFDrainStation + c - 1 for c = 1..7 gives 23..29,
    // kFTcAdjSlope + c - 1 gives 30..34, and kFGrateL + c - 2 for c = 2..5 gives 36..39. Each
    // number indexes kFieldNames, for example 13 gives "Gutter width".
    kFRain = 1, kFTc, kFK1, kFK2, kFK3, kFPICount, kFDrainCount, kFInletCount, kFTypeCount,
    kFXSlope, kFManning, kFGXSlope, kFGutterWidth, kFSpread, kFIntercept, kFPIStation,
    kFPIElevation, kFCurveLength, kFCurveK, kFPointID, kFSuperStation, kFSuperSlope,
    kFDrainStation, kFTcAdjSlope = 30, kFTypeID = 35, kFGrateL, kFInletStation = 40, kFInletType,
    kFInletQ, kFInletIntensity, kFInletTc, kFSumpType, kFSumpQ,
};

// HelpUrl strips this prefix from help keywords, because the pages are looked up directly in a
// "help" folder.
constexpr const char* kHelpPrefix = "HTML/";
constexpr const char* kDefaultHelp = "HTML/Vorla2.html";
constexpr const char* kNoNameWarning = "Please save the NONAME input file before running the program!";
constexpr const char* kFileFilter = "VORLA input file: *.dat (*.dat)";
// The splash is deleted this many milliseconds after the window is first shown.
constexpr int kSplashMs = 1000;
// An 8-bit code or count of the model.
constexpr long kByteMax = 255;

// Parses a whole field. Text that does not parse is reported with the field's message, for example
// field 13 gives "Input error: Gutter width".
double ReadReal(const QString& text, int field) {
    double v = 0;
    if (!ParseReal(text.toStdString(), v)) ReportError(InputErrorMessage(field));
    return v;
}

// Both range ends are inclusive. With lo 0 and hi 255, "255" is accepted, while "256", "-1" and
// "2.5" are refused with the field's message.
long ReadInt(const QString& text, int field, long lo, long hi) {
    long v = 0;
    if (!ParseInt(text.toStdString(), v) || v < lo || v > hi) ReportError(InputErrorMessage(field));
    return v;
}

QString Trimmed(int w, int d, double x) { return ToQ(FormatTrimmed(w, d, x)); }
QString IntText(long n) { return ToQ(std::to_string(n)); }

QLineEdit* MakeEdit(const char* name, const char* help, QWidget* parent) {
    auto* ed = new QLineEdit(parent);
    ed->setObjectName(name);
    // HelpKeyPressed reads this property while walking up from the focused widget, so each edit
    // opens its own help page on F1.
    ed->setProperty("helpKeyword", help);
    return ed;
}

// Adds the extension to the file name only and rejoins it with its folder, so "C:/jobs.v2/road"
// keeps its folder and gets ".dat" on its name.
QString AddDatExtension(const QString& fileName) {
    const QFileInfo info(fileName);
    const std::string name = AddExtension(info.fileName().toStdString(), "dat");
    return QDir(info.path()).filePath(ToQ(name));
}

}  // namespace

std::string InputErrorMessage(int field) {
    // Numbers outside 1..46 still yield a message, just without a field name.
    if (field < 1 || field >= static_cast<int>(kFieldNames.size())) return "Input error: ";
    return std::string("Input error: ") + kFieldNames[static_cast<std::size_t>(field)];
}

// Strips the "HTML/" prefix, then looks for a "help" folder beside the program, or else one in the
// current directory. For example, "HTML/MH3006.html" with the folder "/opt/vorla" that holds
// "help" gives the local file "/opt/vorla/help/MH3006.html". The fallback is used even when that
// folder is missing too.
QUrl HelpUrl(const QString& keyword, const QString& programFolder) {
    QString page = keyword;
    if (page.startsWith(kHelpPrefix)) page = page.mid(static_cast<qsizetype>(std::string(kHelpPrefix).size()));
    const QDir beside(QDir(programFolder).filePath("help"));
    const QDir base = beside.exists() ? beside : QDir(QDir::current().filePath("help"));
    return QUrl::fromLocalFile(base.absoluteFilePath(page));
}

// ---------------------------------------------------------------- creation

TVORLAMainForm::TVORLAMainForm(const QString& programFolder, QWidget* parent)
    : QMainWindow(parent),
      model_(std::make_unique<Project>()),
      programFolder_(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder),
      currentFileName_(kNoName),
      urlOpener_([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    // The order matters. The tabs and grids must exist before headings and row counts are set.
    // ReadOptions copies the default checked buttons into the model before UpDateForm uses them to
    // hide controls. The history path depends on programFolder_, which the initializer list set,
    // and defaults to the application folder when none is given.
    setObjectName("VORLAMainForm");
    // The asker shows the run's question dialogs with this window as their parent.
    asker_ = std::make_unique<QtAsker>(this);
    BuildMenus();
    BuildTabs();
    statusBar()->setObjectName("StatusBar1");
    BuildHeadings();
    ResetRowCounts();
    ReadOptions();
    UpDateForm();
    ShowProjectTab();
    historyPath_ = HistoryFilePath(programFolder_);
    history_.LoadHistory(historyPath_);
    RebuildHistoryMenu();
    SetCaption();
    SetClosedState();

    // F1 works anywhere in the window. HelpKeyPressed chooses the page from the focused widget.
    auto* help = new QAction(this);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::WindowShortcut);
    connect(help, &QAction::triggered, this, &TVORLAMainForm::HelpKeyPressed);
    addAction(help);
    resize(980, 680);
}

TVORLAMainForm::~TVORLAMainForm() = default;

// Builds the menus. The history items are later inserted before Exit1 by RebuildHistoryMenu, so
// they appear between the separator after "Save Results as Input" and Exit.
void TVORLAMainForm::BuildMenus() {
    File1 = menuBar()->addMenu("&File");
    File1->setObjectName("File1");
    New1 = File1->addAction("&New", this, &TVORLAMainForm::New1Click);
    New1->setObjectName("New1");
    Open1 = File1->addAction("&Open", this, &TVORLAMainForm::Open1Click);
    Open1->setObjectName("Open1");
    Open1->setShortcut(QKeySequence::Open);
    Save1 = File1->addAction("&Save", this, &TVORLAMainForm::Save1Click);
    Save1->setObjectName("Save1");
    Save1->setShortcut(QKeySequence::Save);
    Saveas1 = File1->addAction("Save &as", this, &TVORLAMainForm::Saveas1Click);
    Saveas1->setObjectName("Saveas1");
    File1->addSeparator();
    Saveas2 = File1->addAction("Save Results as &Input", this, &TVORLAMainForm::Saveas2Click);
    Saveas2->setObjectName("Saveas2");
    historySeparator_ = File1->addSeparator();
    Exit1 = File1->addAction("E&xit", this, &TVORLAMainForm::Exit1Click);
    Exit1->setObjectName("Exit1");
    Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    Run1 = menuBar()->addMenu("&Run");
    Run1->setObjectName("Run1");
    Run1->menuAction()->setStatusTip(
        "This menu only available when open an existing input file, or the new file has been saved");
    PavementorBridgeAnalysis1 =
        Run1->addAction("Pavement or Normal Bridge", this, &TVORLAMainForm::PavementorBridgeAnalysis1Click);
    PavementorBridgeAnalysis1->setObjectName("PavementorBridgeAnalysis1");
    FlatBridge1 = Run1->addAction("Flat Bridge", this, &TVORLAMainForm::FlatBridge1Click);
    FlatBridge1->setObjectName("FlatBridge1");

    Help1 = menuBar()->addMenu("&Help");
    Help1->setObjectName("Help1");
    Help1->addAction("How to use help", this, &TVORLAMainForm::MenuItem1Click)->setObjectName("MenuItem1");
    Help1->addAction("&Contents", this, &TVORLAMainForm::Contents1Click)->setObjectName("Contents1");
    Help1->addAction("&About", this, &TVORLAMainForm::About1Click)->setObjectName("About1");
}

// Grids 3 and 6 get two fixed rows for their two-line headings, and the others get one. The column
// counts 4, 3, 8, 6, 4 and 6 include column 0. Grid n is stored at grids_[n - 1] and reached
// through Grid(n). Both hovering a cell and moving the current cell show the column's hint.
void TVORLAMainForm::BuildTabs() {
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    setCentralWidget(PageControl1);

    for (int n = 1; n <= 6; ++n) {
        const int fixedRows = (n == 3 || n == 6) ? 2 : 1;
        static constexpr std::array<int, 6> kCols = {4, 3, 8, 6, 4, 6};
        auto* grid = new ProjectGrid(fixedRows, kCols[static_cast<std::size_t>(n - 1)], this);
        grid->setObjectName(QString("StringGrid%1").arg(n));
        // Mouse tracking lets cellEntered fire while the pointer merely passes over cells, with no
        // button held.
        grid->setMouseTracking(true);
        connect(grid, &QTableWidget::cellEntered, this,
                [this, grid](int, int col) { ShowColumnHint(grid, col); });
        connect(grid, &QTableWidget::currentCellChanged, this,
                [this, grid](int, int col, int, int) { ShowColumnHint(grid, col); });
        grids_[static_cast<std::size_t>(n - 1)] = grid;
    }
    static constexpr std::array<const char*, 6> kGridHelp = {
        "HTML/MH3017.html", "HTML/MH3100.html", "HTML/MH3020.html",
        "HTML/MH3025.html", "HTML/MH3032.html", "HTML/MH3037.html"};
    // Each grid opens this page on F1 until a column hint sets its own page.
    for (std::size_t i = 0; i < grids_.size(); ++i) grids_[i]->setProperty("helpKeyword", kGridHelp[i]);

    TabSheet1 = BuildProjectTab();
    TabSheet2 = BuildOptionsTab();
    TabSheet3 = BuildRoadwayTab();
    // The grid tabs are built in grid order. Grid 4's tab is built after its picker, and grid 5
    // sits inside the inlet info tab.
    TabSheet4 = BuildGridTab(Grid(1), false);
    TabSheet5 = BuildGridTab(Grid(2), false);
    TabSheet6 = BuildGridTab(Grid(3), false);
    TabSheet10 = BuildGridTab(Grid(6), true);

    // This picker fills the current row of the inlet type grid. The placeholder keeps the first
    // entry from looking chosen.
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    for (const InletPickerEntry& e : kInletPicker) ComboBox1->addItem(QString::fromUtf8(e.text));
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setPlaceholderText("(choose a type for the current row)");
    ComboBox1->setMinimumContentsLength(44);
    connect(ComboBox1, &QComboBox::activated, this, &TVORLAMainForm::ComboBox1Change);
    auto* picker = new QWidget(this);
    auto* pickerLayout = new QHBoxLayout(picker);
    pickerLayout->setContentsMargins(0, 0, 0, 0);
    pickerLayout->addWidget(new QLabel("Pick Inlet ID:", picker));
    pickerLayout->addWidget(ComboBox1);
    pickerLayout->addStretch(1);
    TabSheet7 = BuildGridTab(Grid(4), false, picker);
    TabSheet8 = BuildInletInfoTab();

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TabSheet9 = Memo1;

    // Tabs are added in this order, so the Tc tab (TabSheet10) sits between Drainage Area and
    // Inlet Type despite its name.
    const std::array<std::pair<QWidget*, const char*>, 10> tabs = {{
        {TabSheet1, "Project"}, {TabSheet2, "Options"}, {TabSheet3, "Roadway"},
        {TabSheet4, "Profile"}, {TabSheet5, "Super EL"}, {TabSheet6, "Drainage Area"},
        {TabSheet10, "Tc"}, {TabSheet7, "Inlet Type"}, {TabSheet8, "Inlet Info"},
        {TabSheet9, "Output"},
    }};
    for (const auto& [page, caption] : tabs) PageControl1->addTab(page, caption);
    // TabSheet9 is Memo1 itself and keeps the name "Memo1".
    TabSheet1->setObjectName("TabSheet1");
    TabSheet2->setObjectName("TabSheet2");
    TabSheet3->setObjectName("TabSheet3");
    TabSheet4->setObjectName("TabSheet4");
    TabSheet5->setObjectName("TabSheet5");
    TabSheet6->setObjectName("TabSheet6");
    TabSheet10->setObjectName("TabSheet10");
    TabSheet7->setObjectName("TabSheet7");
    TabSheet8->setObjectName("TabSheet8");
    // currentChanged gives only the new tab, so lastTab_ records the tab being left for
    // OnTabChanged.
    lastTab_ = TabSheet1;
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) { OnTabChanged(); });
}

// Radio buttons are numbered 1..14 across five groups. Each is stored in radio_ under its number
// and added to its button group with that number as id. ReadOptions and SetOptionButtons depend on
// these numbers.
QWidget* TVORLAMainForm::BuildProjectTab() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    ProjectEd = MakeEdit("ProjectEd", "HTML/MH2900.html", page);
    top->addWidget(new QLabel("Project:", page));
    top->addWidget(ProjectEd, 1);
    layout->addLayout(top);

    struct GroupDef {
        const char* caption;
        const char* help;
        int first, last;
    };
    static constexpr std::array<GroupDef, 5> kGroups = {{
        {"Inlet location method", "HTML/MH2901.html", 1, 3},
        {"Method of computing Runoff Q", "HTML/MH2910.html", 4, 6},
        {"Method of input profile grade", "HTML/MH2915.html", 7, 9},
        {"Cross slope option", "HTML/MH3090.html", 10, 11},
        {"Unit option", "HTML/MH2940.html", 12, 14},
    }};
    static constexpr std::array<const char*, 15> kCaptions = {
        "",
        "Computer selects locations by spread/intercept criteria",
        "All locations input initially",
        "One by one selection of locations",
        "Input Q at each inlet",
        "Input rainfall intensity or time of concentration",
        "Compute Tc using kinematic wave equation",
        "Input PI points && curve K",
        "Input PI points && curve length",
        "Curve fitting",
        "Constant cross slope",
        "Varied cross slope",
        "English unit I/O",
        "English input, Metric output",
        "Metric (SI) I/O",
    };
    // One checked number per group. For example, group 2 (buttons 4..6) checks 5, so the default
    // RunoffMethod read later is 5 - 4 + 1 = 2.
    static constexpr std::array<int, 5> kChecked = {1, 5, 8, 10, 12};
    auto* grid = new QGridLayout;
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        auto* box = new QGroupBox(kGroups[g].caption, page);
        box->setProperty("helpKeyword", kGroups[g].help);
        auto* boxLayout = new QVBoxLayout(box);
        // A button group makes the buttons of one box exclusive.
        groups_[g] = new QButtonGroup(this);
        for (int n = kGroups[g].first; n <= kGroups[g].last; ++n) {
            // "&&" shows one ampersand on a button caption.
            auto* rb = new QRadioButton(QString(kCaptions[static_cast<std::size_t>(n)]), box);
            rb->setObjectName(QString("RadioButton%1").arg(n));
            rb->setChecked(n == kChecked[g]);
            boxLayout->addWidget(rb);
            groups_[g]->addButton(rb, n);
            radio_[static_cast<std::size_t>(n)] = rb;
        }
        boxLayout->addStretch(1);
        // Two boxes per row: g = 0..4 lands at (0,0), (0,1), (1,0), (1,1) and (2,0).
        grid->addWidget(box, static_cast<int>(g / 2), static_cast<int>(g % 2));
    }
    // Button 13 gets its own page. The other buttons fall back to their box's page when F1 walks
    // up the parents.
    radio_[13]->setProperty("helpKeyword", "HTML/MH2940_1.html");
    layout->addLayout(grid);

    auto* button = new QPushButton("&Update Form", page);
    button->setObjectName("Button1");
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, &TVORLAMainForm::Button1Click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(button);
    layout->addLayout(buttons);
    layout->addStretch(1);
    return page;
}

// Groups 5 and 6 hold buttons 15–16 and 17–18, each starting with its first button checked,
// matching option code 1 in ReadRainfallOptions.
QWidget* TVORLAMainForm::BuildOptionsTab() {
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    struct GroupDef {
        const char* caption;
        const char* help;
        int first;
        const char* a;
        const char* b;
    };
    static constexpr std::array<GroupDef, 2> kGroups = {{
        {"Rainfall Option", "HTML/MH2920.html", 15, "Input intensity", "Input Tc and I-D-F curve parameters"},
        {"Intensity/Tc Input Option", "HTML/MH2930.html", 17, "Constant for all inlets", "Varies for each inlet"},
    }};
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        auto* box = new QGroupBox(kGroups[g].caption, page);
        box->setProperty("helpKeyword", kGroups[g].help);
        auto* boxLayout = new QVBoxLayout(box);
        groups_[5 + g] = new QButtonGroup(this);
        const int n = kGroups[g].first;
        const std::array<const char*, 2> captions = {kGroups[g].a, kGroups[g].b};
        for (int k = 0; k < 2; ++k) {
            auto* rb = new QRadioButton(captions[static_cast<std::size_t>(k)], box);
            rb->setObjectName(QString("RadioButton%1").arg(n + k));
            rb->setChecked(k == 0);
            boxLayout->addWidget(rb);
            groups_[5 + g]->addButton(rb, n + k);
            radio_[static_cast<std::size_t>(n + k)] = rb;
        }
        boxLayout->addStretch(1);
        layout->addWidget(box, 0, Qt::AlignTop);
    }
    layout->addStretch(1);
    return page;
}

// The labels UpDateForm hides or renames are kept as members. Rows given as plain text keep their
// label inside the form layout.
QWidget* TVORLAMainForm::BuildRoadwayTab() {
    auto* page = new QWidget(this);
    auto* columns = new QHBoxLayout(page);
    auto* left = new QFormLayout;
    auto* right = new QFormLayout;
    left->setLabelAlignment(Qt::AlignRight);
    right->setLabelAlignment(Qt::AlignRight);

    RainLab = new QLabel("Rainfall intensity:", page);
    RainLab->setObjectName("RainLab");
    RainEd = MakeEdit("RainEd", "HTML/MH3006.html", page);
    left->addRow(RainLab, RainEd);
    nPIEd = MakeEdit("nPIEd", "HTML/MH3009.html", page);
    left->addRow("No. of PIs or elevation points:", nPIEd);
    nDrainLab = new QLabel("No. of drainage area divisions:", page);
    nDrainEd = MakeEdit("nDrainEd", "HTML/MH3010.html", page);
    left->addRow(nDrainLab, nDrainEd);
    nOGInletLab = new QLabel("No. of on-grade inlets:", page);
    nOGInletEd = MakeEdit("nOGInletEd", "HTML/MH3011.html", page);
    left->addRow(nOGInletLab, nOGInletEd);
    nTypeEd = MakeEdit("nTypeEd", "HTML/MH3016.html", page);
    left->addRow("No. of inlet types:", nTypeEd);

    XSlopeEd = MakeEdit("XSlopeEd", "HTML/MH3012.html", page);
    right->addRow("Pavement cross slope:", XSlopeEd);
    nEd = MakeEdit("nEd", "HTML/MH3015.html", page);
    right->addRow("Mannings n value:", nEd);
    GXSlopeEd = MakeEdit("GXSlopeEd", "HTML/MH3013.html", page);
    right->addRow("Gutter cross slope:", GXSlopeEd);
    GWEd = MakeEdit("GWEd", "HTML/MH3014.html", page);
    right->addRow("Gutter Width:", GWEd);
    SpreadEd = MakeEdit("SpreadEd", "HTML/MH3041.html", page);
    right->addRow("Design spread:", SpreadEd);
    InterceptEd = MakeEdit("InterceptEd", "HTML/MH3050.html", page);
    right->addRow("Interception Ratio:", InterceptEd);

    IdfGroup = new QGroupBox("Rainfall I-D-F Curve Parameters", page);
    IdfGroup->setObjectName("GroupBox1");
    auto* idf = new QFormLayout(IdfGroup);
    K1Ed = MakeEdit("K1Ed", "HTML/MH3008.html", IdfGroup);
    K2Ed = MakeEdit("K2Ed", "HTML/MH3008.html", IdfGroup);
    K3Ed = MakeEdit("K3Ed", "HTML/MH3008.html", IdfGroup);
    idf->addRow("K1:", K1Ed);
    idf->addRow("K2:", K2Ed);
    idf->addRow("K3:", K3Ed);

    auto* leftColumn = new QVBoxLayout;
    leftColumn->addLayout(left);
    leftColumn->addSpacing(12);
    leftColumn->addWidget(IdfGroup);
    leftColumn->addStretch(1);
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addLayout(right);
    rightColumn->addStretch(1);
    columns->addLayout(leftColumn);
    columns->addSpacing(24);
    columns->addLayout(rightColumn);
    columns->addStretch(1);
    return page;
}

// The row buttons connect straight to the grid's slots. capitalRow changes only two captions. An
// extra widget, such as the inlet picker, goes above the grid.
QWidget* TVORLAMainForm::BuildGridTab(ProjectGrid* grid, bool capitalRow, QWidget* extra) {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    if (extra) layout->addWidget(extra);
    layout->addWidget(grid, 1);
    auto* buttons = new QHBoxLayout;
    auto* insert = new QPushButton(capitalRow ? "Insert Row" : "Insert row", page);
    auto* remove = new QPushButton(capitalRow ? "Delete Row" : "Delete row", page);
    auto* add = new QPushButton("Add new row", page);
    connect(insert, &QPushButton::clicked, grid, &ProjectGrid::InsertGridRow);
    connect(remove, &QPushButton::clicked, grid, &ProjectGrid::DeleteGridRow);
    connect(add, &QPushButton::clicked, grid, &ProjectGrid::AddGridRow);
    buttons->addWidget(insert);
    buttons->addWidget(remove);
    buttons->addWidget(add);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return page;
}

// Grid 5's page is nested in a group box, so its margins are zeroed to avoid a double border. The
// sump edits below are the only inputs of this tab outside the grid.
QWidget* TVORLAMainForm::BuildInletInfoTab() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* group = new QGroupBox("On Grade Inlet Info", page);
    auto* groupLayout = new QVBoxLayout(group);
    QWidget* gridPage = BuildGridTab(Grid(5), false);
    gridPage->layout()->setContentsMargins(0, 0, 0, 0);
    groupLayout->addWidget(gridPage);
    layout->addWidget(group, 1);

    auto* sump = new QFormLayout;
    sump->setLabelAlignment(Qt::AlignRight);
    SumpTypeEd = MakeEdit("SumpTypeEd", "HTML/MH3043.html", page);
    SumpTypeEd->setMaximumWidth(160);
    sump->addRow("Sump Inlet Type No.:", SumpTypeEd);
    SumpQLab = new QLabel("Sump Inlet Discharge:", page);
    SumpQEd = MakeEdit("SumpQEd", "HTML/MH3044.html", page);
    SumpQEd->setMaximumWidth(160);
    sump->addRow(SumpQLab, SumpQEd);
    layout->addLayout(sump);
    return page;
}

// Grids 3 and 6 get a second heading line, matching their two fixed rows. Grid 5's fourth heading
// is left empty for UpDateForm to set once the options are known.
void TVORLAMainForm::BuildHeadings() {
    Grid(1)->SetHeadings({"PI No.", "PI Station", "Elevation", "Curve length"});
    Grid(2)->SetHeadings({"Data No.", "Station", "Cross Slope"});
    Grid(3)->SetHeadings({"Area No.", "Station", "Pavement", "Pavement", "Adj. Area", "Adj. Area",
                          "Point Inflow", "Point Inflow"},
                         {"", "", "Width", "Runoff C", "Width", "Runoff C", "Area/1000", "Runoff C"});
    Grid(6)->SetHeadings({"Station", "Adj. Area", "Adj. Area", "Point Inflow", "Point Inflow", "Point Inflow"},
                         {"", "Slope", "n", "Length", "Slope", "n"});
    Grid(4)->SetHeadings({"Type No.", "Type ID", "Grate L", "Grate W", "Curb Open L", "Curb Open H"});
    Grid(5)->SetHeadings({"Inlet No.", "Station", "Type No.", ""});
    for (ProjectGrid* g : grids_) g->Renumber();
}

void TVORLAMainForm::ResetRowCounts() {
    // These counts include the heading rows, so grid 3 and grid 6 have two fewer data rows than
    // their totals.
    static constexpr std::array<int, 6> kRows = {101, 51, 101, 51, 51, 52};
    for (std::size_t i = 0; i < grids_.size(); ++i) {
        grids_[i]->SetRowCount(kRows[i]);
        grids_[i]->Renumber();
    }
}

// ---------------------------------------------------------------- options and visibility

void TVORLAMainForm::ReadOptions() {
    // A code is the checked button's number minus the group's first number plus a base. For
    // example, RadioButton13 gives UnitOption 13 - 12 + 0 = 1. Location, runoff and profile
    // methods start at 1, while cross slope and units start at 0.
    Project& p = *model_;
    p.ProjectDescription = FromQ(ProjectEd->text());
    // A group with no checked button yields its last code.
    auto code = [this](int first, int last, int base) {
        for (int n = first; n <= last; ++n)
            if (radio_[static_cast<std::size_t>(n)]->isChecked()) return static_cast<std::uint8_t>(n - first + base);
        return static_cast<std::uint8_t>(last - first + base);
    };
    p.LocationMethod = code(1, 3, 1);
    p.RunoffMethod = code(4, 6, 1);
    p.ProfileMethod = code(7, 9, 1);
    p.CrossSlopeOption = code(10, 11, 0);
    p.UnitOption = code(12, 14, 0);
    ReadRainfallOptions();
}

void TVORLAMainForm::ReadRainfallOptions() {
    Project& p = *model_;
    // Each option is 1 when its first button is checked, and 2 otherwise.
    p.RainfallOption = radio_[15]->isChecked() ? 1 : 2;
    p.RainfallInputOption = radio_[17]->isChecked() ? 1 : 2;
}

// Reverses ReadOptions. A code outside its group leaves that group's buttons as they were: for
// example, LocationMethod 0 gives n = 0, below the first button 1.
void TVORLAMainForm::SetOptionButtons() {
    const Project& p = *model_;
    auto check = [this](int first, int last, int index) {
        const int n = first + index;
        // Checking a button in an exclusive group unchecks the others in it.
        if (n >= first && n <= last) radio_[static_cast<std::size_t>(n)]->setChecked(true);
    };
    check(1, 3, p.LocationMethod - 1);
    check(4, 6, p.RunoffMethod - 1);
    check(7, 9, p.ProfileMethod - 1);
    check(10, 11, p.CrossSlopeOption);
    check(12, 14, p.UnitOption);
    check(15, 16, p.RainfallOption - 1);
    check(17, 18, p.RainfallInputOption - 1);
}

// The Options tab appears only for runoff method 2. Rainfall edits show for method 2 when
// intensity is input or one value holds for all inlets. The I-D-F parameters show for the
// kinematic-wave method 3, or for method 2 with Tc input. Drainage areas show for methods 2 and 3,
// the Tc grid only for method 3, and the sump discharge only for method 1.
void TVORLAMainForm::UpDateForm() {
    const Project& p = *model_;
    const int rm = p.RunoffMethod, lm = p.LocationMethod, ro = p.RainfallOption, rio = p.RainfallInputOption;

    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet2), rm == 2);
    const bool rain = rm == 2 && (ro == 1 || rio == 1);
    RainLab->setVisible(rain);
    RainEd->setVisible(rain);
    // The label text changes only when one value holds for all inlets. Otherwise it keeps its last
    // text while hidden.
    if (rio == 1) RainLab->setText(ro == 2 ? "Time of concentration" : "Rainfall Intensity");
    IdfGroup->setVisible(rm == 3 || (rm == 2 && ro == 2));
    nDrainLab->setVisible(rm == 2 || rm == 3);
    nDrainEd->setVisible(rm == 2 || rm == 3);
    nOGInletLab->setVisible(lm == 2);
    nOGInletEd->setVisible(lm == 2);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet5), p.CrossSlopeOption == 1);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), rm == 2 || rm == 3);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet10), rm == 3);
    SumpQLab->setVisible(rm == 1);
    SumpQEd->setVisible(rm == 1);

    static constexpr std::array<const char*, 4> kCurveHeading = {"Curve length", "Curve K-Value", "Curve Length",
                                                                 "Point ID"};
    const int pm = p.ProfileMethod;
    // ProfileMethod 1..3 picks the heading, for example 1 gives "Curve K-Value". Any other value
    // uses entry 0.
    Grid(1)->SetHeading(3, kCurveHeading[static_cast<std::size_t>(pm >= 1 && pm <= 3 ? pm : 0)]);

    ProjectGrid* g5 = Grid(5);
    // With given locations (option 2), grid 5 holds station and type, plus a fourth column when a
    // value varies by inlet. Otherwise it shrinks to one data row holding only a type number.
    if (lm == 2) {
        g5->SetHeading(1, "Station");
        g5->SetHeading(2, "Type No.");
        // A fourth column is needed only for a per-inlet value: the discharge under method 1, or
        // intensity or Tc under method 2 with option 2.
        if (rm == 3 || (rm == 2 && rio == 1)) {
            g5->SetColCount(3);
        } else {
            g5->SetColCount(4);
            if (rm == 1) g5->SetHeading(3, "Discharge");
            else if (ro == 1) g5->SetHeading(3, "Rainfall Intensity");
            else g5->SetHeading(3, "Tc");
        }
    } else {
        g5->SetColCount(2);
        g5->SetHeading(1, "Type No.");
        g5->SetRowCount(2);
        g5->Renumber();
    }
}

// Applies the option buttons at once, without leaving the tab.
void TVORLAMainForm::Button1Click() {
    Guard([this] {
        ReadOptions();
        UpDateForm();
    });
}

// Hiding tabs in UpDateForm can change the current tab and emit currentChanged again, so re-entry
// is refused while a change is handled. Leaving the Project or Options tab applies its buttons
// first. lastTab_ is updated even when Guard caught an error.
void TVORLAMainForm::OnTabChanged() {
    if (inTabChange_) return;
    inTabChange_ = true;
    Guard([this] {
        if (lastTab_ == TabSheet1) {
            ReadOptions();
            UpDateForm();
        } else if (lastTab_ == TabSheet2) {
            ReadRainfallOptions();
            UpDateForm();
        }
        TabEnter(PageControl1->currentWidget());
    });
    lastTab_ = PageControl1->currentWidget();
    inTabChange_ = false;
}

// Entering a grid's tab sizes it from its count edit. The inlet info grid is sized only while its
// count edit is in use, that is, with given locations.
void TVORLAMainForm::TabEnter(QWidget* tab) {
    if (tab == TabSheet4) SetRowsFromCount(Grid(1), nPIEd, 1);
    else if (tab == TabSheet6) SetRowsFromCount(Grid(3), nDrainEd, 2);
    else if (tab == TabSheet10) SetRowsFromCount(Grid(6), nDrainEd, 2);
    else if (tab == TabSheet7) SetRowsFromCount(Grid(4), nTypeEd, 1);
    else if (tab == TabSheet8 && nOGInletEd->isVisibleTo(this)) SetRowsFromCount(Grid(5), nOGInletEd, 1);
}

// A count that does not parse, or is zero or less, leaves the rows alone. Larger counts are capped
// at kMaxDataRows. For example, a count of 5 on a grid with two heading rows gives 7 rows.
void TVORLAMainForm::SetRowsFromCount(ProjectGrid* grid, QLineEdit* countEdit, int headingRows) {
    long count = 0;
    if (!ParseInt(FromQ(countEdit->text()), count) || count <= 0) return;
    if (count > ProjectGrid::kMaxDataRows) count = ProjectGrid::kMaxDataRows;
    // Rows already there keep column 0 (the Tc grid shows stations there).
    grid->SetRowCount(static_cast<int>(count) + headingRows);
}

// ---------------------------------------------------------------- form and model

void TVORLAMainForm::CommitGridEdits() {
    // Each grid commits its pending edit before any cell is read.
    for (ProjectGrid* g : grids_) g->CommitEdit();
}

// Reads the fields in form order. Any field that fails ends the whole read with its own message,
// and the model may by then hold some new values. Only the fields the current options use are
// read.
void TVORLAMainForm::FormToModel(bool convert) {
    CommitGridEdits();
    Project& p = *model_;
    // Options are read from the buttons first, so the branches below follow the form as it stands
    // rather than older model values.
    ReadOptions();
    const int rm = p.RunoffMethod, lm = p.LocationMethod, ro = p.RainfallOption, rio = p.RainfallInputOption;
    constexpr long kCap = kListCapacity;

    // A value common to all inlets is stored in slot 1 of the per-inlet list.
    if (rm == 2 && rio == 1) {
        if (ro == 1) p.InletIntensity[1] = ReadReal(RainEd->text(), kFRain);
        else p.InletTc[1] = ReadReal(RainEd->text(), kFTc);
    }
    if (rm == 3 || (rm == 2 && ro == 2)) {
        p.IdfK1 = ReadReal(K1Ed->text(), kFK1);
        p.IdfK2 = ReadReal(K2Ed->text(), kFK2);
        p.IdfK3 = ReadReal(K3Ed->text(), kFK3);
    }
    // Counts beyond a list's capacity cannot be stored: the count is refused.
    p.PICount = static_cast<std::uint8_t>(ReadInt(nPIEd->text(), kFPICount, 0, kCap));
    // These counts share one limit, kListCapacity, so no later loop indexes past a list.
    if (rm == 2 || rm == 3)
        p.DrainCount = static_cast<std::uint8_t>(ReadInt(nDrainEd->text(), kFDrainCount, 0, kCap));
    if (lm == 2) p.InletCount = static_cast<std::int32_t>(ReadInt(nOGInletEd->text(), kFInletCount, 0, kCap));
    p.TypeCount = static_cast<std::uint8_t>(ReadInt(nTypeEd->text(), kFTypeCount, 0, kCap));

    p.PavementCrossSlope = ReadReal(XSlopeEd->text(), kFXSlope);
    p.ManningN = ReadReal(nEd->text(), kFManning);
    p.GutterCrossSlope = ReadReal(GXSlopeEd->text(), kFGXSlope);
    p.GutterWidth = ReadReal(GWEd->text(), kFGutterWidth);
    p.DesignSpread = ReadReal(SpreadEd->text(), kFSpread);
    p.DesignInterception = ReadReal(InterceptEd->text(), kFIntercept);

    const ProjectGrid* g1 = Grid(1);
    const int n = p.PICount;
    // The lists are indexed from 1, so grid row r fills index r. Curve values are read only for
    // interior PIs: with n = 4, rows 2 and 3 fill CurveValue[1] and CurveValue[2], and column 3 of
    // the first and last rows is ignored.
    for (int row = 1; row <= n; ++row) {
        const auto i = static_cast<std::size_t>(row);
        p.PIStation[i] = ReadReal(g1->Cell(1, row), kFPIStation);
        p.PIElevation[i] = ReadReal(g1->Cell(2, row), kFPIElevation);
        if (p.ProfileMethod == 3) {
            p.PointID[i] = static_cast<std::uint8_t>(ReadInt(g1->Cell(3, row), kFPointID, 0, kByteMax));
        } else if (row > 1 && row < n) {
            p.CurveValue[i - 1] = ReadReal(g1->Cell(3, row), p.ProfileMethod == 1 ? kFCurveK : kFCurveLength);
        }
    }

    if (p.CrossSlopeOption == 1) {
        const ProjectGrid* g2 = Grid(2);
        int count = 0;
        // Rows are read until the first blank station or the end of the grid, and the count
        // becomes the last row read. The first row past kSuperCapacity is refused.
        for (int row = 1; row < g2->RowCount() && !IsBlank(FromQ(g2->Cell(1, row))); ++row) {
            // The varied cross slope table holds kSuperCapacity points.
            if (row > kSuperCapacity) ReportError(InputErrorMessage(kFSuperStation));
            const auto i = static_cast<std::size_t>(row);
            p.SuperStation[i] = ReadReal(g2->Cell(1, row), kFSuperStation);
            p.SuperSlope[i] = ReadReal(g2->Cell(2, row), kFSuperSlope);
            count = row;
        }
        p.SuperCount = static_cast<std::uint8_t>(count);
    }

    if (rm == 2 || rm == 3) {
        const ProjectGrid* g3 = Grid(3);
        std::array<RealList*, 7> drain = {&p.DrainStation, &p.PavementWidth, &p.PavementC, &p.AdjacentWidth,
                                          &p.AdjacentC, &p.InflowArea, &p.InflowC};
        // The drainage grid has two heading rows, so area j is on grid row j + 1. Columns 1..7
        // fill the seven lists, with field numbers 23..29 for errors.
        for (int j = 1; j <= p.DrainCount; ++j)
            for (int c = 1; c <= 7; ++c)
                (*drain[static_cast<std::size_t>(c - 1)])[static_cast<std::size_t>(j)] =
                    ReadReal(g3->Cell(c, j + 1), kFDrainStation + c - 1);
        if (rm == 3) {
            const ProjectGrid* g6 = Grid(6);
            std::array<RealList*, 5> tc = {&p.AdjacentSlope, &p.AdjacentN, &p.InflowLength, &p.InflowSlope,
                                           &p.InflowN};
            for (int j = 1; j <= p.DrainCount; ++j)
                for (int c = 1; c <= 5; ++c)
                    (*tc[static_cast<std::size_t>(c - 1)])[static_cast<std::size_t>(j)] =
                        ReadReal(g6->Cell(c, j + 1), kFTcAdjSlope + c - 1);
        }
    }

    const ProjectGrid* g4 = Grid(4);
    std::array<RealList*, 4> sizes = {&p.GrateLength, &p.GrateWidth, &p.CurbLength, &p.CurbHeight};
    // Columns 2..5 fill the four size lists, with field numbers 36..39.
    for (int row = 1; row <= p.TypeCount; ++row) {
        const auto i = static_cast<std::size_t>(row);
        p.TypeID[i] = static_cast<std::uint8_t>(ReadInt(g4->Cell(1, row), kFTypeID, 0, kByteMax));
        for (int c = 2; c <= 5; ++c) (*sizes[static_cast<std::size_t>(c - 2)])[i] = ReadReal(g4->Cell(c, row), kFGrateL + c - 2);
    }

    const ProjectGrid* g5 = Grid(5);
    if (lm == 2) {
        // What column 3 holds depends on the options, in the same way as UpDateForm's heading for
        // it.
        for (int row = 1; row <= p.InletCount; ++row) {
            const auto i = static_cast<std::size_t>(row);
            p.InletStation[i] = ReadReal(g5->Cell(1, row), kFInletStation);
            p.InletType[i] = static_cast<std::uint8_t>(ReadInt(g5->Cell(2, row), kFInletType, 0, kByteMax));
            if (rm == 1) p.InletRunoff[i] = ReadReal(g5->Cell(3, row), kFInletQ);
            else if (rm == 2 && ro == 1 && rio == 2) p.InletIntensity[i] = ReadReal(g5->Cell(3, row), kFInletIntensity);
            else if (rm == 2 && ro == 2 && rio == 2) p.InletTc[i] = ReadReal(g5->Cell(3, row), kFInletTc);
        }
    } else {
        // Without given locations, only one type number is read, from the single data row.
        p.InletType[1] = static_cast<std::uint8_t>(ReadInt(g5->Cell(1, 1), kFInletType, 0, kByteMax));
    }

    // The sump type names a catalogue row, so it must lie within the list.
    p.SumpType = static_cast<std::uint8_t>(ReadInt(SumpTypeEd->text(), kFSumpType, 0, kCap));
    if (rm == 1) p.SumpQ = ReadReal(SumpQEd->text(), kFSumpQ);

    // A run converts the values, while a save derives inputs instead.
    if (convert) ConvertForRun(p);
    else DeriveInputs(p);
}

void TVORLAMainForm::ClearEdits() {
    for (QLineEdit* ed : findChildren<QLineEdit*>()) {
        // Only the editing surface: the question dialogs are children too.
        if (ed->window() == this) ed->clear();
    }
}

// Clears everything, then sets the buttons and runs UpDateForm, so grid 5's shape matches before
// it is filled. Only the fields the options use are written, and the rest stay empty. Numbers are
// written 10 wide, with 2 decimals for stations and 4 elsewhere.
void TVORLAMainForm::ModelToForm() {
    const Project& p = *model_;
    ClearEdits();
    for (ProjectGrid* g : grids_) g->ClearData();
    SetOptionButtons();
    UpDateForm();
    const int rm = p.RunoffMethod, lm = p.LocationMethod, ro = p.RainfallOption, rio = p.RainfallInputOption;
    constexpr int kW = 10;

    ProjectEd->setText(ToQ(p.ProjectDescription));
    if (rm == 2 && rio == 1) RainEd->setText(Trimmed(kW, 3, ro == 1 ? p.InletIntensity[1] : p.InletTc[1]));
    if (rm == 3 || (rm == 2 && ro == 2)) {
        K1Ed->setText(Trimmed(kW, 4, p.IdfK1));
        K2Ed->setText(Trimmed(kW, 4, p.IdfK2));
        K3Ed->setText(Trimmed(kW, 4, p.IdfK3));
    }
    nPIEd->setText(IntText(p.PICount));
    if (rm == 2 || rm == 3) nDrainEd->setText(IntText(p.DrainCount));
    if (lm == 2) nOGInletEd->setText(IntText(p.InletCount));
    nTypeEd->setText(IntText(p.TypeCount));
    XSlopeEd->setText(Trimmed(kW, 4, p.PavementCrossSlope));
    nEd->setText(Trimmed(kW, 4, p.ManningN));
    GXSlopeEd->setText(Trimmed(kW, 4, p.GutterCrossSlope));
    GWEd->setText(Trimmed(kW, 4, p.GutterWidth));
    SpreadEd->setText(Trimmed(kW, 4, p.DesignSpread));
    InterceptEd->setText(Trimmed(kW, 4, p.DesignInterception));

    // The counts of a read project never exceed the lists; clamp all the same.
    auto clampCount = [](long c) { return static_cast<int>(std::clamp<long>(c, 0, kListCapacity)); };

    ProjectGrid* g1 = Grid(1);
    const int n = clampCount(p.PICount);
    g1->SetRowCount(n + 1);
    for (int row = 1; row <= n; ++row) {
        const auto i = static_cast<std::size_t>(row);
        g1->SetCell(1, row, Trimmed(kW, 2, p.PIStation[i]));
        g1->SetCell(2, row, Trimmed(kW, 4, p.PIElevation[i]));
        // The first and last PI rows show "0" in column 3, the column FormToModel skips for them.
        if (p.ProfileMethod == 3) g1->SetCell(3, row, IntText(p.PointID[i]));
        else if (row == 1 || row == n) g1->SetCell(3, row, "0");
        else g1->SetCell(3, row, Trimmed(kW, 4, p.CurveValue[i - 1]));
    }

    ProjectGrid* g2 = Grid(2);
    if (p.CrossSlopeOption == 1) {
        const int count = std::min<int>(p.SuperCount, kSuperCapacity);
        g2->SetRowCount(count + 1);
        for (int row = 1; row <= count; ++row) {
            g2->SetCell(1, row, Trimmed(kW, 2, p.SuperStation[static_cast<std::size_t>(row)]));
            g2->SetCell(2, row, Trimmed(kW, 4, p.SuperSlope[static_cast<std::size_t>(row)]));
        }
    }

    const int nd = clampCount(p.DrainCount);
    if (rm == 2 || rm == 3) {
        ProjectGrid* g3 = Grid(3);
        g3->SetRowCount(nd + 2);
        const std::array<const RealList*, 7> drain = {&p.DrainStation, &p.PavementWidth, &p.PavementC,
                                                      &p.AdjacentWidth, &p.AdjacentC, &p.InflowArea, &p.InflowC};
        for (int j = 1; j <= nd; ++j)
            for (int c = 1; c <= 7; ++c)
                g3->SetCell(c, j + 1, Trimmed(kW, c == 1 ? 2 : 4, (*drain[static_cast<std::size_t>(c - 1)])[static_cast<std::size_t>(j)]));
    }
    if (rm == 3) {
        ProjectGrid* g6 = Grid(6);
        g6->SetRowCount(nd + 2);
        const std::array<const RealList*, 5> tc = {&p.AdjacentSlope, &p.AdjacentN, &p.InflowLength, &p.InflowSlope,
                                                   &p.InflowN};
        for (int j = 1; j <= nd; ++j) {
            // Column 0 of the Tc grid shows each area's station, which is why the renumbering
            // below skips grid 6 under method 3.
            g6->SetCell(0, j + 1, Trimmed(kW, 2, p.DrainStation[static_cast<std::size_t>(j)]));
            for (int c = 1; c <= 5; ++c)
                g6->SetCell(c, j + 1, Trimmed(kW, 4, (*tc[static_cast<std::size_t>(c - 1)])[static_cast<std::size_t>(j)]));
        }
    }

    ProjectGrid* g4 = Grid(4);
    const int nt = clampCount(p.TypeCount);
    g4->SetRowCount(nt + 1);
    const std::array<const RealList*, 4> sizes = {&p.GrateLength, &p.GrateWidth, &p.CurbLength, &p.CurbHeight};
    for (int row = 1; row <= nt; ++row) {
        const auto i = static_cast<std::size_t>(row);
        g4->SetCell(1, row, IntText(p.TypeID[i]));
        for (int c = 2; c <= 5; ++c) g4->SetCell(c, row, Trimmed(kW, 4, (*sizes[static_cast<std::size_t>(c - 2)])[i]));
    }

    ProjectGrid* g5 = Grid(5);
    if (lm == 2) {
        const int ni = clampCount(p.InletCount);
        g5->SetRowCount(ni + 1);
        for (int row = 1; row <= ni; ++row) {
            const auto i = static_cast<std::size_t>(row);
            g5->SetCell(1, row, Trimmed(kW, 2, p.InletStation[i]));
            g5->SetCell(2, row, IntText(p.InletType[i]));
            if (rm == 1) g5->SetCell(3, row, Trimmed(kW, 4, p.InletRunoff[i]));
            else if (rm == 2 && ro == 1 && rio == 2) g5->SetCell(3, row, Trimmed(kW, 4, p.InletIntensity[i]));
            else if (rm == 2 && ro == 2 && rio == 2) g5->SetCell(3, row, Trimmed(kW, 4, p.InletTc[i]));
        }
    } else {
        g5->SetRowCount(2);
        g5->SetCell(1, 1, IntText(p.InletType[1]));
    }
    for (ProjectGrid* g : grids_)
        if (g != Grid(6) || rm != 3) g->Renumber();

    SumpTypeEd->setText(IntText(p.SumpType));
    if (rm == 1) SumpQEd->setText(Trimmed(kW, 4, p.SumpQ));
}

// ---------------------------------------------------------------- commands

void TVORLAMainForm::Guard(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        ShowError(QString::fromStdString(e.what()));
    }
}

void TVORLAMainForm::ShowError(const QString& text) { ShowMessage(this, MessageKind::Error, text); }

void TVORLAMainForm::SetCaption() { setWindowTitle(currentFileName_); }

void TVORLAMainForm::ShowProjectTab() { PageControl1->setCurrentWidget(TabSheet1); }

// With no saved project, Run is disabled, and so is saving results until a run.
void TVORLAMainForm::SetClosedState() {
    Run1->menuAction()->setEnabled(false);
    Saveas2->setEnabled(false);
}

void TVORLAMainForm::SetProjectOpenState() {
    Run1->menuAction()->setEnabled(true);
    // Saving results stays disabled until a run succeeds.
    Saveas2->setEnabled(false);
}

void TVORLAMainForm::PushCurrentToHistory() {
    // An unsaved project never enters the history.
    if (currentFileName_ != kNoName) history_.PushHistory(currentFileName_);
}

// The old items are removed and deleted later, because a history item's own triggered handler can
// rebuild this menu while that item is still in use. The menu then reads separator, History1..N, a
// closing separator, and Exit. No names means no items and no extra separator.
void TVORLAMainForm::RebuildHistoryMenu() {
    for (QAction* a : historyItems_) {
        File1->removeAction(a);
        a->deleteLater();
    }
    historyItems_.clear();
    history_.Cut();
    const QStringList& names = history_.Names();
    if (names.isEmpty()) return;
    for (int k = 1; k <= names.size(); ++k) {
        auto* item = new QAction(HistoryItemCaption(k, names[k - 1]), File1);
        item->setObjectName(QString("History%1").arg(k));
        // k is captured by value, and OpenHistoryItem reads the names at click time, so each item
        // opens whatever file is at its position then.
        connect(item, &QAction::triggered, this, [this, k] { Guard([this, k] { OpenHistoryItem(k); }); });
        File1->insertAction(Exit1, item);
        historyItems_.push_back(item);
    }
    auto* closing = new QAction(File1);
    closing->setSeparator(true);
    File1->insertAction(Exit1, closing);
    historyItems_.push_back(closing);
}

void TVORLAMainForm::SetHistoryPath(const QString& path) {
    historyPath_ = path;
    history_.LoadHistory(historyPath_);
    RebuildHistoryMenu();
}

QString TVORLAMainForm::DialogFolder() const {
    // File dialogs start in the current file's folder, or in the program folder while the project
    // is unsaved.
    if (currentFileName_ != kNoName) return QFileInfo(currentFileName_).absolutePath();
    return programFolder_;
}

QString TVORLAMainForm::OutputText() const { return Memo1->toPlainText(); }

// Clears the form and puts the previous file on the history. The option buttons are not reset, so
// the new project takes the options that are checked now.
void TVORLAMainForm::NewProject() {
    ClearEdits();
    for (ProjectGrid* g : grids_) g->ClearData();
    Memo1->clear();
    BuildHeadings();
    if (currentFileName_ != kNoName) {
        history_.PushHistory(currentFileName_);
        RebuildHistoryMenu();
    }
    currentFileName_ = kNoName;
    SetCaption();
    ShowProjectTab();
    ResetRowCounts();
    ReadOptions();
    UpDateForm();
    SetClosedState();
}

void TVORLAMainForm::OpenProject(const QString& chosen) {
    const QString fileName = AddDatExtension(chosen);
    // Read into a fresh record: a file that fails to read changes neither the
    // model nor the current name, so a later Save cannot write the project on
    // screen into that file.
    auto read = std::make_unique<Project>();
    ReadProjectFile(FromQ(fileName), *read);

    // The file now opened is removed from the list, since it is the current file rather than a
    // recent one.
    PushCurrentToHistory();
    history_.RemoveFromHistory(fileName);
    RebuildHistoryMenu();
    *model_ = *read;
    currentFileName_ = fileName;
    ModelToForm();
    SetCaption();
    ShowProjectTab();
    SetProjectOpenState();
}

void TVORLAMainForm::OpenHistoryItem(int k) {
    const QStringList& names = history_.Names();
    // Positions outside the list are ignored.
    if (k < 1 || k > names.size()) return;
    OpenProject(names[k - 1]);
}

void TVORLAMainForm::SaveProject() {
    // Save1Click sends an unsaved project to Save as first, so this message is reached only by
    // direct calls.
    if (currentFileName_ == kNoName) ReportError("Please choose a file name: use Save as.");
    FormToModel(false);
    WriteProjectFile(FromQ(currentFileName_), *model_);
}

// The file is written before the name and history change, so a failed write leaves both as they
// were. The history changes only when the name is new.
void TVORLAMainForm::SaveProjectAs(const QString& chosen) {
    FormToModel(false);
    const QString fileName = AddDatExtension(chosen);
    WriteProjectFile(FromQ(fileName), *model_);
    if (fileName != currentFileName_) {
        PushCurrentToHistory();
        history_.RemoveFromHistory(fileName);
        RebuildHistoryMenu();
    }
    currentFileName_ = fileName;
    SetCaption();
}

// The output is cleared first, so a run that fails leaves it empty. RunCase is set before
// FormToModel converts the values. A non-empty fixedTimeStamp_ replaces the current time in the
// report.
void TVORLAMainForm::RunProject(int runCase) {
    if (currentFileName_ == kNoName) {
        ShowMessage(this, MessageKind::Warning, kNoNameWarning);
        return;
    }
    Memo1->clear();
    Project& p = *model_;
    p.RunCase = static_cast<std::uint8_t>(runCase);
    FormToModel(true);
    RunDesign(p, runCase, *asker_);
    if (p.RunError != 0) return;  // the user stopped the run: no report
    const std::string stamp = fixedTimeStamp_.empty() ? CurrentTimeStamp() : fixedTimeStamp_;
    const std::vector<std::string> lines = WriteReport(p, stamp);
    QString text;
    for (const std::string& line : lines) {
        text += ToQ(line);
        text += '\n';
    }
    Memo1->setPlainText(text);
    PageControl1->setCurrentWidget(TabSheet9);
    // Results can be saved as input only after a run whose inlet locations were not given.
    Saveas2->setEnabled(p.LocationMethod != 2);
}

void TVORLAMainForm::SaveResultsAsInputFile(const QString& chosen) {
    const QString fileName = AddDatExtension(chosen);
    SaveResultsAsInput(*model_, FromQ(fileName));
    // Show the saved project, so that the tabs, the caption and a later Save
    // all refer to the same file.
    OpenProject(fileName);
}

// ---------------------------------------------------------------- menu handlers

void TVORLAMainForm::New1Click() {
    Guard([this] { NewProject(); });
}

void TVORLAMainForm::Open1Click() {
    const QString name = QFileDialog::getOpenFileName(this, "Open", DialogFolder(), kFileFilter);
    if (name.isEmpty()) return;
    Guard([this, name] { OpenProject(name); });
}

void TVORLAMainForm::Save1Click() {
    if (currentFileName_ == kNoName) {
        // An unsaved project goes through Save as.
        Saveas1Click();
        return;
    }
    Guard([this] { SaveProject(); });
}

void TVORLAMainForm::Saveas1Click() {
    Guard([this] {
        FormToModel(false);  // a field that does not convert stops before the dialog
        const QString name = QFileDialog::getSaveFileName(this, "Save as", DialogFolder(), kFileFilter);
        if (!name.isEmpty()) SaveProjectAs(name);
        SetProjectOpenState();
    });
}

void TVORLAMainForm::Saveas2Click() {
    Guard([this] {
        // Only runs that choose locations, by criteria or one by one, have results to save as
        // input.
        if (model_->LocationMethod != 1 && model_->LocationMethod != 3) {
            ShowMessage(this, MessageKind::Information, kNotDesignMessage);
            return;
        }
        const QString name = QFileDialog::getSaveFileName(this, "Save Results as Input", DialogFolder(), kFileFilter);
        if (!name.isEmpty()) SaveResultsAsInputFile(name);
    });
}

// close() leads to closeEvent, which saves the history.
void TVORLAMainForm::Exit1Click() { close(); }

void TVORLAMainForm::PavementorBridgeAnalysis1Click() {
    Guard([this] { RunProject(kRunPavement); });
}

void TVORLAMainForm::FlatBridge1Click() {
    Guard([this] { RunProject(kRunFlatBridge); });
}

void TVORLAMainForm::MenuItem1Click() { OpenHelp("HTML/gethelp.html"); }

void TVORLAMainForm::Contents1Click() { OpenHelp(kDefaultHelp); }

void TVORLAMainForm::About1Click() {
    // The About form is created once and reused for later calls.
    if (!about_) about_ = new TAboutForm(false, this);
    about_->CentreOnScreen();
    about_->exec();
}

void TVORLAMainForm::OpenHelp(const QString& keyword) { urlOpener_(HelpUrl(keyword, programFolder_)); }

// Walks from the focused widget up through its parents and opens the first non-empty helpKeyword.
// An edit uses its own page, a radio button its box's page, and a grid the page of its last column
// hint. With no keyword found, the contents page opens.
void TVORLAMainForm::HelpKeyPressed() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        const QVariant kw = w->property("helpKeyword");
        if (kw.isValid() && !kw.toString().isEmpty()) {
            OpenHelp(kw.toString());
            return;
        }
    }
    OpenHelp(kDefaultHelp);
}

// Writes into the inlet type grid's current row, or row 1 when there is no current data row. The
// row must already exist.
void TVORLAMainForm::ComboBox1Change(int index) {
    if (index < 0 || index >= kInletPickerCount) return;
    ProjectGrid* g4 = Grid(4);
    int row = g4->CurrentRow();
    if (row < 1) row = 1;
    const InletPickerEntry& e = kInletPicker[static_cast<std::size_t>(index)];
    g4->SetCell(1, row, IntText(e.typeCode));
    if (e.fillsDimensions) {
        g4->SetCell(2, row, Trimmed(10, 4, e.L));
        g4->SetCell(3, row, Trimmed(10, 4, e.W));
        g4->SetCell(4, row, Trimmed(10, 4, e.Lc));
        g4->SetCell(5, row, Trimmed(10, 4, e.Hc));
    }
}

// The grid's number is its position in grids_ plus 1. The status bar text and the grid's
// helpKeyword are both set, so F1 opens the page of the column last hovered or selected. Columns
// without a hint leave both unchanged.
void TVORLAMainForm::ShowColumnHint(ProjectGrid* grid, int col) {
    struct Hint {
        const char* text;
        const char* help;
    };
    const Project& p = *model_;
    // The options come from the model, that is, as last read from the buttons. With given
    // locations, grid 5's columns are station, type and value; without them, column 1 is the type.
    const bool given = p.LocationMethod == 2;
    Hint hint{nullptr, nullptr};
    const int n = static_cast<int>(std::find(grids_.begin(), grids_.end(), grid) - grids_.begin()) + 1;
    switch (n) {
        case 1: {
            static constexpr std::array<Hint, 3> kCol3 = {{
                {"Vertical curve rate of curvature in ft (m), first one and last one 0.0)", "HTML/MH3019.html"},
                {"Enter curve length in ft (m), first one and last one 0.0", "HTML/MH3052.html"},
                {"Enter 1 if the point is in tangent, enter 2 if point is in curve", "HTML/MH3053.html"},
            }};
            if (col == 1) hint = {"Station of the PI point in ft (m), Sta. 14+00 enter as 1400", "HTML/MH3017.html"};
            else if (col == 2) hint = {"Elevation of PI point in ft (m)", "HTML/MH3018.html"};
            else if (col == 3 && p.ProfileMethod >= 1 && p.ProfileMethod <= 3)
                hint = kCol3[static_cast<std::size_t>(p.ProfileMethod - 1)];
            break;
        }
        case 2:
            if (col == 1) hint = {"Station where the cross slope begin to change linearly, ft (m)", "HTML/MH3100.html"};
            else if (col == 2) hint = {"Cross slope at the station", "HTML/MH3101.html"};
            break;
        case 3: {
            static constexpr std::array<Hint, 7> kCols = {{
                {"Drainage subdivision ENDING station in ft (m), <F1> for more detials", "HTML/MH3020.html"},
                {"Width of pavement that drain to the gutter in ft (m)", "HTML/MH3021.html"},
                {"Pavement runoff coefficient", "HTML/MH3022.html"},
                {"Width of the area outside of the pavement that drain to the gutter in ft (m)", "HTML/MH3023.html"},
                {"Runoff coefficient of the area outside of the pavement", "HTML/MH3024.html"},
                {"Drainage area of the point inflow in ft^2/1000 (m^2/1000)", "HTML/MH3027.html"},
                {"Runoff coefficient of the point inflow drainage area", "HTML/MH3028.html"},
            }};
            if (col >= 1 && col <= 7) hint = kCols[static_cast<std::size_t>(col - 1)];
            break;
        }
        case 4: {
            static constexpr std::array<Hint, 5> kCols = {{
                {"Inlet type ID, use pick list to select", "HTML/MH3032.html"},
                {"Length of the grate in the flow direction in ft (m)", "HTML/MH3033.html"},
                {"Width of the grate perpendicular to flow direction in ft (m)", "HTML/MH3034.html"},
                {"Curb opening length in ft (m). Enter 0 if not applicable", "HTML/MH3035.html"},
                {"Curb opening height in ft (m). Enter 0 if not applicable", "HTML/MH3036.html"},
            }};
            if (col >= 1 && col <= 5) hint = kCols[static_cast<std::size_t>(col - 1)];
            break;
        }
        case 5:
            if (col == 1) hint = given ? Hint{"Inlet station starting from lower station, in ft (m)", "HTML/MH3037.html"}
                                       : Hint{"Inlet type number", "HTML/MH3038.html"};
            else if (col == 2) hint = given ? Hint{"Inlet type number", "HTML/MH3038.html"}
                                            : Hint{"Inlet discharge/Tc", "HTML/MH3039.html"};
            else if (col == 3) hint = {"Inlet discharge/Tc", "HTML/MH3039.html"};
            break;
        case 6: {
            static constexpr std::array<Hint, 5> kCols = {{
                {"Slope of the area outside the pavement that drain to the gutter", "HTML/MH3035.html"},
                {"Manning's roughness of the area outside the pavement", "HTML/MH3026.html"},
                {"Flow path length in feet (m) of the point inflow area", "HTML/MH3029.html"},
                {"Ground slope of the point inflow area", "HTML/MH3030.html"},
                {"Manning's roughness of the point inflow area", "HTML/MH3031.html"},
            }};
            if (col >= 1 && col <= 5) hint = kCols[static_cast<std::size_t>(col - 1)];
            break;
        }
        default: break;
    }
    if (!hint.text) return;
    statusBar()->showMessage(hint.text);
    grid->setProperty("helpKeyword", hint.help);
}

// ---------------------------------------------------------------- window events

void TVORLAMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The splash is removed kSplashMs after the first show. The flag keeps later shows from
    // starting another timer.
    if (splash_ && !splashTimerStarted_) {
        splashTimerStarted_ = true;
        QTimer::singleShot(kSplashMs, this, [this] {
            delete splash_;
            splash_ = nullptr;
        });
    }
}

void TVORLAMainForm::closeEvent(QCloseEvent* event) {
    // The current file is put on the history before it is saved. A failed save only warns, and the
    // window still closes.
    PushCurrentToHistory();
    if (!history_.SaveHistory(historyPath_)) ShowMessage(this, MessageKind::Warning, kHistorySaveFailed);
    // The current name is now on the list: a second close must not push it again.
    currentFileName_ = kNoName;
    event->accept();
}

}  // namespace vorla
