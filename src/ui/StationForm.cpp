/*
 * Asks, in a modal dialog, for the station and the inlet type and sizes of one inlet during a run,
 * or for the sump inlet when the station edit is hidden. Ask fills the labels and edits from a
 * StationQuestion, clears the stored answer and runs exec. OK and the close box both call
 * ReadEdits, which parses every edit in use and stores a StationAnswer in answer_ only when all of
 * them parse; otherwise it shows an error and the dialog stays open. Abort and Skip end exec with
 * their own result codes without reading anything. Picking a catalogue entry writes its type code,
 * and for some entries its four sizes, into the edits.
 */
#include "ui/StationForm.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "hydraulics/InletCatalog.h"
#include "model/Format.h"
#include "ui/UiText.h"

namespace vorla {

namespace {
// Result codes of the two buttons besides OK.
constexpr int kAbortResult = 3;
constexpr int kSkipResult = 4;
// Number of decimals used by FormatFixed when a catalogue entry's sizes are written into the
// edits.
constexpr int kSizeDecimals = 4;
}  // namespace

TStationForm::TStationForm(QWidget* parent) : QDialog(parent) {
    setObjectName("StationForm");
    setWindowTitle("Ask Station");
    setModal(true);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    StaLab = new QLabel(this);
    StaLab->setObjectName("StaLab");
    SpreadLab = new QLabel(this);
    SpreadLab->setObjectName("SpreadLab");
    StaEd = new QLineEdit(this);
    StaEd->setObjectName("StaEd");

    auto* group = new QGroupBox("Inlet type and size information", this);
    auto* form = new QFormLayout(group);
    auto makeEdit = [&](const char* name, const char* caption) {
        auto* ed = new QLineEdit(group);
        ed->setObjectName(name);
        form->addRow(caption, ed);
        return ed;
    };
    TypeEd = makeEdit("TypeEd", "Type ID:");
    GLEd = makeEdit("GLEd", "Grate Length:");
    GWEd = makeEdit("GWEd", "Grate Width:");
    CLEd = makeEdit("CLEd", "Curb Opening Length:");
    CHEd = makeEdit("CHEd", "Curb Opening Height:");
    ComboBox1 = new QComboBox(group);
    ComboBox1->setObjectName("ComboBox1");
    for (const InletPickerEntry& e : kInletPicker) ComboBox1->addItem(QString::fromUtf8(e.text));
    // The dialog starts with no entry chosen, so the placeholder shows and the edits keep the
    // question's values until the user picks an entry.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setPlaceholderText("(pick from the catalogue)");
    form->addRow("Pick Inlet Type:", ComboBox1);
    // activated is emitted only for a user's choice. The setCurrentIndex(-1) in Ask therefore
    // never reaches ComboBox1Change and never overwrites the edits.
    connect(ComboBox1, &QComboBox::activated, this, &TStationForm::ComboBox1Change);

    BitBtn1 = new QPushButton("OK", this);
    BitBtn1->setObjectName("BitBtn1");
    // As the default button, OK is pressed by Enter in any edit, which runs the same check as a
    // click.
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton("Abort", this);
    BitBtn2->setObjectName("BitBtn2");
    Button1 = new QPushButton("Skip", this);
    Button1->setObjectName("Button1");
    connect(BitBtn1, &QPushButton::clicked, this, &TStationForm::BitBtn1Click);
    // done() with the two codes ends exec without calling ReadEdits, so text that does not parse
    // never blocks Abort or Skip.
    connect(BitBtn2, &QPushButton::clicked, this, [this] { done(kAbortResult); });
    connect(Button1, &QPushButton::clicked, this, [this] { done(kSkipResult); });

    auto* stationRow = new QHBoxLayout;
    stationRow->addWidget(Label1);
    stationRow->addWidget(StaEd, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(Button1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StaLab);
    layout->addWidget(SpreadLab);
    layout->addLayout(stationRow);
    layout->addWidget(group);
    layout->addLayout(buttons);
    setMinimumWidth(520);
}

// Every edit shows the question's text unchanged. When onGrade is false, the station label and
// edit are hidden, and ReadEdits then leaves the station alone. answer_ is reset before exec, so
// an answer from an earlier question cannot be returned.
StationAnswer TStationForm::Ask(const StationQuestion& q) {
    Label1->setText(QString::fromStdString(q.label));
    StaLab->setText(QString::fromStdString(q.rangeText));
    SpreadLab->setText(QString::fromStdString(q.spreadText));
    // With no spread text, the label is hidden rather than left as an empty line.
    SpreadLab->setVisible(!q.spreadText.empty());
    StaEd->setText(QString::fromStdString(q.station));
    Label1->setVisible(q.onGrade);
    StaEd->setVisible(q.onGrade);
    TypeEd->setText(QString::fromStdString(q.type));
    GLEd->setText(QString::fromStdString(q.grateLength));
    GWEd->setText(QString::fromStdString(q.grateWidth));
    CLEd->setText(QString::fromStdString(q.curbLength));
    CHEd->setText(QString::fromStdString(q.curbHeight));
    ComboBox1->setCurrentIndex(-1);
    answer_ = StationAnswer{};

    // In the code here, the only way exec returns something other than the two codes is accept(),
    // reached only after ReadEdits succeeded. So answer_ holds parsed values when it is returned
    // below.
    const int result = exec();
    if (result == kAbortResult) return StationAnswer{StationButton::Abort};
    if (result == kSkipResult) return StationAnswer{StationButton::Skip};
    answer_.button = StationButton::Ok;
    return answer_;
}

// Parses into a local answer and copies it to answer_ only when every field parses, so a failed
// read leaves the earlier answer in place. The && chain stops at the first bad field. The type
// must be a whole number from 0 to 255: "12" passes, while "300" or "1.5" fails. isVisibleTo(this)
// asks whether the station edit would show with the dialog, so the station is read only for the
// on-grade question.
bool TStationForm::ReadEdits() {
    StationAnswer a;
    a.button = StationButton::Ok;
    long type = 0;
    const bool ok = (!StaEd->isVisibleTo(this) || ParseReal(StaEd->text().toStdString(), a.station)) &&
                    ParseInt(TypeEd->text().toStdString(), type) && type >= 0 && type <= 255 &&
                    ParseReal(GLEd->text().toStdString(), a.grateLength) &&
                    ParseReal(GWEd->text().toStdString(), a.grateWidth) &&
                    ParseReal(CLEd->text().toStdString(), a.curbLength) &&
                    ParseReal(CHEd->text().toStdString(), a.curbHeight);
    if (!ok) {
        ShowMessage(this, MessageKind::Error, "Input error! please check input.");
        return false;
    }
    // The range check above keeps the type within 0..255, so the narrowing to int loses nothing.
    a.type = static_cast<int>(type);
    answer_ = a;
    return true;
}

void TStationForm::BitBtn1Click() {
    if (ReadEdits()) accept();
}

// Escape and the window's close box both end up here. When the edits do not parse, the error box
// is shown and the dialog stays open, exactly as with OK.
void TStationForm::reject() {
    // The window's close box counts as OK with the edits as they stand.
    if (ReadEdits()) accept();
}

void TStationForm::ComboBox1Change(int index) {
    // An index of -1 means no entry is chosen.
    if (index < 0 || index >= kInletPickerCount) return;
    const InletPickerEntry& e = kInletPicker[static_cast<std::size_t>(index)];
    TypeEd->setText(QString::fromStdString(std::to_string(e.typeCode)));
    // An entry that does not fill dimensions changes only the type. The four size edits keep what
    // the user typed.
    if (!e.fillsDimensions) return;
    GLEd->setText(QString::fromStdString(FormatFixed(e.L, kSizeDecimals)));
    GWEd->setText(QString::fromStdString(FormatFixed(e.W, kSizeDecimals)));
    CLEd->setText(QString::fromStdString(FormatFixed(e.Lc, kSizeDecimals)));
    CHEd->setText(QString::fromStdString(FormatFixed(e.Hc, kSizeDecimals)));
}

// Focus goes to the station edit when it is shown, with its text selected so that typing replaces
// it. For the sump question, focus goes to the type edit.
void TStationForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (StaEd->isVisible()) {
        StaEd->setFocus();
        StaEd->selectAll();
    } else {
        TypeEd->setFocus();
    }
}

}  // namespace vorla
