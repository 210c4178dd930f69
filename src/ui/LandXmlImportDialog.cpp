/*
 * Lets the user pick one ProfAlign profile of a parsed LandXML file, and optionally a station
 * window, before importing it. The alignment list drives the profile list. Any change of profile
 * or window runs UpdateSummary, which builds a ProfileImportRequest, runs ImportProfile and shows
 * its summary or the error. ok_ and imported_ always describe the last summary, and Import is
 * enabled and accepted only when ok_ is true. The file's alignments are never changed, so list
 * rows map straight to their indices.
 */
#include "ui/LandXmlImportDialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "model/Error.h"
#include "model/Format.h"
#include "ui/UiText.h"

namespace vorla {

namespace {

// A missing value shows as "?" instead of a number.
QString Optional(const std::optional<double>& v) { return v ? ToQ(ShortestNumber(*v)) : QString("?"); }

}  // namespace

LandXmlImportDialog::LandXmlImportDialog(LandXmlFile file, int unitOption, QWidget* parent)
    : QDialog(parent), file_(std::move(file)), unitOption_(unitOption) {
    setObjectName("landXmlImportDialog");
    setWindowTitle("Import Profile from LandXML");
    // Modal to the main window only: the help window it opens stays usable.
    setWindowModality(Qt::WindowModal);

    // The station window and its labels are in the project's input unit, not the file's.
    const QString unit = unitOption_ == kUnitsMetric ? "m" : "ft";
    QString about = "<b>" + ToQ(file_.fileName).toHtmlEscaped() + "</b><br>";
    about += file_.namespaceUri.empty() ? QString("LandXML without a namespace")
                                        : "Namespace " + ToQ(file_.namespaceUri).toHtmlEscaped();
    if (!file_.application.empty()) about += ", written by " + ToQ(file_.application).toHtmlEscaped();
    about += "<br>Linear unit of the file: " +
             (file_.hasUnits ? ToQ(file_.linearUnit).toHtmlEscaped() : QString("none given")) +
             "; the project's input unit: " + unit;
    auto* aboutLabel = new QLabel(about, this);
    aboutLabel->setObjectName("fileLabel");
    aboutLabel->setWordWrap(true);

    alignmentList_ = new QListWidget(this);
    alignmentList_->setObjectName("alignmentList");
    for (std::size_t a = 0; a < file_.alignments.size(); ++a) {
        const Alignment& al = file_.alignments[a];
        // Rows are numbered from 1 for the user; row a still matches file_.alignments[a].
        alignmentList_->addItem(QString("%1  %2  (line %3; start %4, length %5)")
                                    .arg(a + 1)
                                    .arg(ToQ(al.name))
                                    .arg(al.line)
                                    .arg(Optional(al.staStart), Optional(al.length)));
    }
    profileList_ = new QListWidget(this);
    profileList_->setObjectName("profileList");

    fromEdit_ = new QLineEdit(this);
    fromEdit_->setObjectName("fromEdit");
    toEdit_ = new QLineEdit(this);
    toEdit_->setObjectName("toEdit");
    fromEdit_->setPlaceholderText("the profile's start");
    toEdit_->setPlaceholderText("the profile's end");
    // A blank edit leaves that end of the window open.
    for (QLineEdit* e : {fromEdit_, toEdit_})
        e->setToolTip("A station in " + unit + ": a plain number (1250.25) or as the report writes it (12+50.25, 1+250); "
                      "empty: the profile's end");

    summaryView_ = new QPlainTextEdit(this);
    summaryView_->setObjectName("summaryView");
    summaryView_->setReadOnly(true);
    summaryView_->setLineWrapMode(QPlainTextEdit::NoWrap);
    summaryView_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttons_->setObjectName("buttons");
    buttons_->button(QDialogButtonBox::Ok)->setObjectName("okButton");
    buttons_->button(QDialogButtonBox::Ok)->setText("Import");
    buttons_->button(QDialogButtonBox::Cancel)->setObjectName("cancelButton");
    connect(buttons_, &QDialogButtonBox::accepted, this, [this] {
        // Guards the accepted signal as well, so Import cannot close the dialog while the summary
        // holds an error.
        if (ok_) accept();
    });
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // F1 and the Help button both emit the LandXML page; the receiver decides how to show it.
    connect(buttons_, &QDialogButtonBox::helpRequested, this, [this] { emit helpRequested(kLandXmlHelpPage); });
    auto* help = new QAction(this);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::WindowShortcut);
    connect(help, &QAction::triggered, this, [this] { emit helpRequested(kLandXmlHelpPage); });
    addAction(help);

    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel("Alignments:", this), 0, 0);
    lists->addWidget(new QLabel("Profiles (ProfAlign; surfaces are listed only):", this), 0, 1);
    lists->addWidget(alignmentList_, 1, 0);
    lists->addWidget(profileList_, 1, 1);

    auto* window = new QHBoxLayout;
    auto* fromLabel = new QLabel("Window from:", this);
    fromLabel->setBuddy(fromEdit_);
    auto* toLabel = new QLabel("to:", this);
    toLabel->setBuddy(toEdit_);
    window->addWidget(fromLabel);
    window->addWidget(fromEdit_);
    window->addWidget(toLabel);
    window->addWidget(toEdit_);
    window->addWidget(new QLabel(unit, this));
    window->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(aboutLabel);
    layout->addLayout(lists, 2);
    layout->addLayout(window);
    layout->addWidget(new QLabel("What will be imported:", this));
    layout->addWidget(summaryView_, 3);
    layout->addWidget(buttons_);
    resize(860, 620);

    connect(alignmentList_, &QListWidget::currentRowChanged, this, [this] { ShowProfiles(); });
    connect(profileList_, &QListWidget::currentRowChanged, this, [this] { UpdateSummary(); });
    connect(fromEdit_, &QLineEdit::textChanged, this, [this] { UpdateSummary(); });
    connect(toEdit_, &QLineEdit::textChanged, this, [this] { UpdateSummary(); });

    // The first alignment that has a profile.
    int first = 0;
    for (std::size_t a = 0; a < file_.alignments.size(); ++a)
        if (!file_.alignments[a].profiles.empty()) {
            first = static_cast<int>(a);
            break;
        }
    // Selecting the row triggers ShowProfiles through currentRowChanged. With no alignments
    // nothing would fire, so the summary is built directly and says the file holds none.
    if (!file_.alignments.empty()) alignmentList_->setCurrentRow(first);
    else UpdateSummary();
}

void LandXmlImportDialog::ShowProfiles() {
    // Blocks the profile list's signals so that clear() and setCurrentRow(0) do not each rebuild
    // the summary; UpdateSummary runs once at the end.
    const QSignalBlocker block(profileList_);
    profileList_->clear();
    const int a = alignmentList_->currentRow();
    if (a >= 0 && a < static_cast<int>(file_.alignments.size())) {
        const Alignment& al = file_.alignments[static_cast<std::size_t>(a)];
        for (std::size_t k = 0; k < al.profiles.size(); ++k) {
            const ProfAlign& pa = al.profiles[k];
            QString text = QString("%1  %2  (line %3; %4 %5")
                               .arg(k + 1)
                               .arg(ToQ(pa.name))
                               .arg(pa.line)
                               .arg(pa.points.size())
                               .arg(pa.points.size() == 1 ? "element" : "elements");
            if (!pa.points.empty())
                text += ", stations " + ToQ(ShortestNumber(pa.points.front().station)) + " to " +
                        ToQ(ShortestNumber(pa.points.back().station));
            profileList_->addItem(text + ")");
        }
        // Surfaces are added after every profile, so profile rows 0..n-1 match al.profiles[k],
        // which UpdateSummary relies on.
        for (const ProfSurf& ps : al.surfaces) {
            auto* item = new QListWidgetItem(QString("surface  %1  (line %2; %3 points: listed only)")
                                                 .arg(ToQ(ps.name))
                                                 .arg(ps.line)
                                                 .arg(ps.pointCount),
                                             profileList_);
            // Without flags a surface row cannot be selected, so it never becomes the current
            // profile.
            item->setFlags(Qt::NoItemFlags);
        }
        // The first profile is preselected; an alignment with only surfaces leaves no current row.
        if (!al.profiles.empty()) profileList_->setCurrentRow(0);
    }
    UpdateSummary();
}

void LandXmlImportDialog::UpdateSummary() {
    // Cleared first, so a failure below never leaves a previous import or an enabled Import
    // button.
    ok_ = false;
    imported_ = {};
    QStringList lines;
    const int a = alignmentList_->currentRow();
    const int k = profileList_->currentRow();
    try {
        // The alignment and profile checks come before the indexing that depends on them.
        if (a < 0 || a >= static_cast<int>(file_.alignments.size()))
            ReportError(file_.alignments.empty() ? file_.fileName + " holds no alignments" : "Choose an alignment");
        const Alignment& al = file_.alignments[static_cast<std::size_t>(a)];
        if (k < 0 || k >= static_cast<int>(al.profiles.size()))
            ReportError(al.profiles.empty() ? "The alignment \"" + al.name + "\" has no ProfAlign profile"
                                            : std::string("Choose a profile"));
        ProfileImportRequest request;
        request.alignment = static_cast<std::size_t>(a);
        request.profile = static_cast<std::size_t>(k);
        request.unitOption = unitOption_;
        for (auto [edit, target] : {std::pair{fromEdit_, &request.from}, std::pair{toEdit_, &request.to}}) {
            const std::string text = FromQ(edit->text());
            // A blank end is skipped, so the request keeps its own value for it.
            if (IsBlank(text)) continue;
            double value = 0;
            // Accepts the forms the tooltip lists, such as 1250.25 or 12+50.25.
            if (!ParseStation(text, value))
                ReportError("\"" + text + "\" is not a station: write a number (1250.25) or a station (12+50.25, 1+250)");
            *target = value;
        }
        // ok_ is set only after ImportProfile returns, so an exception from it leaves the import
        // disabled.
        imported_ = ImportProfile(file_, request);
        for (const std::string& line : imported_.summary) lines << ToQ(line);
        ok_ = true;
    } catch (const std::exception& e) {
        // Any std::exception raised above ends up here, and its message is shown in place of the
        // summary.
        lines << "Cannot import:" << ToQ(e.what());
    }
    summaryView_->setPlainText(lines.join('\n'));
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(ok_);
}

// Returns the text as displayed, either the import summary or the "Cannot import:" message.
QString LandXmlImportDialog::SummaryText() const { return summaryView_->toPlainText(); }

}  // namespace vorla
