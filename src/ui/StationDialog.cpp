/*
 * Shows one station's question modally and collects the station and the inlet type and size the
 * user enters. Ask fills every field from the question and runs exec. OK calls ReadEdits, which
 * validates the texts and stores them in answer_ before accepting, while Abort and Skip end the
 * dialog with their own result codes. The catalogue picker fills in the type and, for some
 * entries, the four dimensions.
 */
#include "ui/StationDialog.h"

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
// Both codes differ from QDialog::Accepted and QDialog::Rejected, so Ask can tell all three
// buttons apart by the result of exec.
constexpr int kSkipResult = 4;
// Decimal places of the catalogue dimensions written into the edits.
constexpr int kSizeDecimals = 4;
}  // namespace

StationDialog::StationDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("stationDialog");
    setWindowTitle("Ask Station");
    setModal(true);

    stationLabel = new QLabel(this);
    stationLabel->setObjectName("stationLabel");
    rangeLabel = new QLabel(this);
    rangeLabel->setObjectName("rangeLabel");
    spreadLabel = new QLabel(this);
    spreadLabel->setObjectName("spreadLabel");
    stationEdit = new QLineEdit(this);
    stationEdit->setObjectName("stationEdit");

    auto* group = new QGroupBox("Inlet type and size information", this);
    auto* form = new QFormLayout(group);
    auto makeEdit = [&](const char* name, const char* caption) {
        auto* ed = new QLineEdit(group);
        ed->setObjectName(name);
        form->addRow(caption, ed);
        return ed;
    };
    typeEdit = makeEdit("typeEdit", "Type ID:");
    grateLengthEdit = makeEdit("grateLengthEdit", "Grate Length:");
    grateWidthEdit = makeEdit("grateWidthEdit", "Grate Width:");
    curbLengthEdit = makeEdit("curbLengthEdit", "Curb Opening Length:");
    curbHeightEdit = makeEdit("curbHeightEdit", "Curb Opening Height:");
    inletPicker = new QComboBox(group);
    inletPicker->setObjectName("inletPicker");
    for (const InletPickerEntry& e : kInletPicker) inletPicker->addItem(QString::fromUtf8(e.text));
    // No entry is selected at first, so the placeholder shows; activated fires only on a user's
    // choice, even when the same entry is picked again.
    inletPicker->setCurrentIndex(-1);
    inletPicker->setPlaceholderText("(pick from the catalogue)");
    form->addRow("Pick Inlet Type:", inletPicker);
    connect(inletPicker, &QComboBox::activated, this, &StationDialog::onInletPicked);

    okButton = new QPushButton("OK", this);
    okButton->setObjectName("okButton");
    okButton->setDefault(true);
    abortButton = new QPushButton("Abort", this);
    abortButton->setObjectName("abortButton");
    skipButton = new QPushButton("Skip", this);
    skipButton->setObjectName("skipButton");
    connect(okButton, &QPushButton::clicked, this, &StationDialog::onOk);
    connect(abortButton, &QPushButton::clicked, this, [this] { done(kAbortResult); });
    connect(skipButton, &QPushButton::clicked, this, [this] { done(kSkipResult); });

    auto* stationRow = new QHBoxLayout;
    stationRow->addWidget(stationLabel);
    stationRow->addWidget(stationEdit, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(abortButton);
    buttons->addWidget(skipButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rangeLabel);
    layout->addWidget(spreadLabel);
    layout->addLayout(stationRow);
    layout->addWidget(group);
    layout->addLayout(buttons);
    setMinimumWidth(520);
}

StationAnswer StationDialog::Ask(const StationQuestion& q) {
    stationLabel->setText(QString::fromStdString(q.label));
    rangeLabel->setText(QString::fromStdString(q.rangeText));
    spreadLabel->setText(QString::fromStdString(q.spreadText));
    // The spread line is shown only when the question supplies text for it.
    spreadLabel->setVisible(!q.spreadText.empty());
    stationEdit->setText(QString::fromStdString(q.station));
    // The station row appears only on grade, and ReadEdits parses the station only when that edit
    // is visible.
    stationLabel->setVisible(q.onGrade);
    stationEdit->setVisible(q.onGrade);
    typeEdit->setText(QString::fromStdString(q.type));
    grateLengthEdit->setText(QString::fromStdString(q.grateLength));
    grateWidthEdit->setText(QString::fromStdString(q.grateWidth));
    curbLengthEdit->setText(QString::fromStdString(q.curbLength));
    curbHeightEdit->setText(QString::fromStdString(q.curbHeight));
    inletPicker->setCurrentIndex(-1);
    // Cleared so that an answer from an earlier run cannot be returned.
    answer_ = StationAnswer{};

    const int result = exec();
    if (result == kAbortResult) return StationAnswer{StationButton::Abort};
    if (result == kSkipResult) return StationAnswer{StationButton::Skip};
    // Only OK accepts, and only after ReadEdits has stored the parsed values in answer_.
    answer_.button = StationButton::Ok;
    return answer_;
}

bool StationDialog::ReadEdits() {
    StationAnswer a;
    a.button = StationButton::Ok;
    long type = 0;
    // The type must be a whole number from 0 to 255; a hidden station edit counts as valid and
    // leaves a.station unparsed.
    bool ok = (!stationEdit->isVisibleTo(this) || ParseStation(stationEdit->text().toStdString(), a.station)) &&
              ParseInt(typeEdit->text().toStdString(), type) && type >= 0 && type <= 255;
    // A dimension the inlet does not have may be left empty: it reads as 0.
    const auto dimension = [&](const QLineEdit* edit, bool used, double& value) {
        const std::string text = edit->text().toStdString();
        // A blank edit reads as 0 only for a dimension the type does not use; a used dimension, or
        // any non-blank text, must parse as a real number.
        if (!used && IsBlank(text)) {
            value = 0;
            return true;
        }
        return ParseReal(text, value);
    };
    if (ok) {
        // Dimensions are checked only once the type has parsed, since the type decides which of
        // them are required.
        const bool grate = HasGrateDimensions(static_cast<int>(type)), curb = HasCurbDimensions(static_cast<int>(type));
        ok = dimension(grateLengthEdit, grate, a.grateLength) && dimension(grateWidthEdit, grate, a.grateWidth) &&
             dimension(curbLengthEdit, curb, a.curbLength) && dimension(curbHeightEdit, curb, a.curbHeight);
    }
    if (!ok) {
        ShowMessage(this, MessageKind::Error, "Input error! please check input.");
        return false;
    }
    a.type = static_cast<int>(type);
    // answer_ is replaced only on success; a failed OK leaves the dialog open.
    answer_ = a;
    return true;
}

void StationDialog::onOk() {
    if (ReadEdits()) accept();
}

void StationDialog::reject() {
    // Escape and the close box answer nothing: the question stays open until
    // OK, Skip or Abort.
}

void StationDialog::onInletPicked(int index) {
    if (index < 0 || index >= kInletPickerCount) return;
    const InletPickerEntry& e = kInletPicker[static_cast<std::size_t>(index)];
    typeEdit->setText(QString::fromStdString(std::to_string(e.typeCode)));
    // Entries without dimensions set only the type: a type with grate but no curb dimensions
    // zeroes the two curb fields and leaves the grate fields as the user typed them.
    if (!e.fillsDimensions) {
        // The dimensions the type has no use for read 0; the others stay for the user.
        if (!HasGrateDimensions(e.typeCode)) {
            grateLengthEdit->setText("0");
            grateWidthEdit->setText("0");
        }
        if (!HasCurbDimensions(e.typeCode)) {
            curbLengthEdit->setText("0");
            curbHeightEdit->setText("0");
        }
        return;
    }
    // Other entries overwrite all four dimensions, each with four decimals.
    grateLengthEdit->setText(QString::fromStdString(FormatFixed(e.L, kSizeDecimals)));
    grateWidthEdit->setText(QString::fromStdString(FormatFixed(e.W, kSizeDecimals)));
    curbLengthEdit->setText(QString::fromStdString(FormatFixed(e.Lc, kSizeDecimals)));
    curbHeightEdit->setText(QString::fromStdString(FormatFixed(e.Hc, kSizeDecimals)));
}

void StationDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus goes to the station with its text selected, so typing replaces it; off grade the type
    // edit gets focus instead.
    if (stationEdit->isVisible()) {
        stationEdit->setFocus();
        stationEdit->selectAll();
    } else {
        typeEdit->setFocus();
    }
}

}  // namespace vorla
