/*
 * Builds a calculator window for one inlet on grade. The gutter inputs sit in the left column; the
 * inlet type, its sizes and clogging sit in the right. Choosing an entry in the type picker fills
 * the type code and, for entries flagged fillsDimensions, the sizes. Calculate or Return in any
 * input field passes every field's text to CalcInlet. The spread and interception ratio are
 * written back, and the field named by a failure is marked. The unit system is kept in units_ and
 * used both for the labels and for the calculation.
 */
#include "ui/InletCalculator.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <exception>

#include "calc/Calculators.h"
#include "hydraulics/InletCatalog.h"
#include "model/Format.h"
#include "ui/UiText.h"

namespace vorla {

namespace {
constexpr int kSizeWidth = 10;
constexpr int kSizeDecimals = 4;
}  // namespace

InletCalculator::InletCalculator(QWidget* parent)
    : CalculatorWindow("inletCalculator", "Grate Inlet Capacity", "CalcInlet.html", parent) {
    auto* gutter = new QGridLayout;
    slope_ = AddField(gutter, "Profile Slope:", "slopeEdit", UnitKind::Slope);
    crossSlope_ = AddField(gutter, "Pavement Cross Slope:", "crossSlopeEdit", UnitKind::Slope);
    gutterWidth_ = AddField(gutter, "Gutter Width:", "gutterWidthEdit", UnitKind::Length);
    gutterSlope_ = AddField(gutter, "Gutter Cross Slope:", "gutterSlopeEdit", UnitKind::Slope);
    manningsN_ = AddField(gutter, "Mannings n:", "manningsNEdit", UnitKind::None);
    discharge_ = AddField(gutter, "Discharge:", "dischargeEdit", UnitKind::Discharge);
    spread_ = AddField(gutter, "Spread:", "spreadEdit", UnitKind::Length, true);

    auto* inlet = new QGridLayout;
    typePicker_ = new QComboBox(this);
    typePicker_->setObjectName("typePicker");
    for (const InletPickerEntry& e : kInletPicker) typePicker_->addItem(QString::fromUtf8(e.text));
    // No entry is selected at first, so the placeholder shows until the user picks an inlet type.
    typePicker_->setCurrentIndex(-1);
    typePicker_->setPlaceholderText("(choose an inlet)");
    typePicker_->setMinimumContentsLength(30);
    typePicker_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* pickLabel = new QLabel("Pick ID:", this);
    pickLabel->setBuddy(typePicker_);
    inlet->addWidget(pickLabel, 0, 0);
    inlet->addWidget(typePicker_, 0, 1, 1, 2);
    // activated fires only on a user choice, so setting the index in code never overwrites the
    // size fields.
    connect(typePicker_, &QComboBox::activated, this, &InletCalculator::onTypePicked);
    typeId_ = AddField(inlet, "Inlet Type ID:", "typeIdEdit", UnitKind::None);
    grateLength_ = AddField(inlet, "Grate Length:", "grateLengthEdit", UnitKind::Length);
    grateWidth_ = AddField(inlet, "Grate Width:", "grateWidthEdit", UnitKind::Length);
    curbLength_ = AddField(inlet, "Curb Open L:", "curbLengthEdit", UnitKind::Length);
    curbHeight_ = AddField(inlet, "Curb Open H:", "curbHeightEdit", UnitKind::Length);
    // The blocked fraction of the inlet's own length (grate, curb opening or
    // slot); left empty it is 0, as the command's --clog.
    clog_ = AddField(inlet, "Clogging:", "clogEdit", UnitKind::Fraction);
    // Starts at "0" so the window begins with the blank-means-zero default shown.
    clog_.edit->setText("0");
    ratio_ = AddField(inlet, "Interception Ratio:", "ratioEdit", UnitKind::None, true);

    QPushButton* calculate = AddButton("&Calculate", "calculateButton");
    calculate->setDefault(true);
    calculate->setAutoDefault(true);
    connect(calculate, &QPushButton::clicked, this, &InletCalculator::onCalculate);
    connect(AddButton("Close", "closeButton"), &QPushButton::clicked, this, &QWidget::close);
    // Only input fields are wired to Return; spread_ and ratio_ hold results.
    for (Field* f : {&slope_, &crossSlope_, &gutterWidth_, &gutterSlope_, &manningsN_, &discharge_, &typeId_,
                     &grateLength_, &grateWidth_, &curbLength_, &curbHeight_, &clog_})
        connect(f->edit, &QLineEdit::returnPressed, this, &InletCalculator::onCalculate);

    auto* columns = new QHBoxLayout;
    columns->addLayout(gutter);
    columns->addSpacing(16);
    columns->addLayout(inlet);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addStretch(1);
    layout->addWidget(ButtonRow());
    // Called last, once every field exists, so that all unit labels are set.
    SetUnitSystem(kEnglish);
}

void InletCalculator::SetUnitSystem(int system) {
    // Any value other than kMetric, for example 0 or 3, becomes English.
    units_ = system == kMetric ? kMetric : kEnglish;
    SetUnits({&slope_, &crossSlope_, &gutterWidth_, &gutterSlope_, &manningsN_, &discharge_, &typeId_, &grateLength_,
              &grateWidth_, &curbLength_, &curbHeight_, &clog_, &spread_, &ratio_},
             units_);
}

void InletCalculator::onTypePicked(int index) {
    // Guards against the -1 of an empty choice and against any index past the picker table.
    if (index < 0 || index >= kInletPickerCount) return;
    const InletPickerEntry& e = kInletPicker[static_cast<std::size_t>(index)];
    typeId_.edit->setText(QString::number(e.typeCode));
    // Entries without listed sizes keep what the user typed, except for the sizes the type has no
    // use for.
    if (!e.fillsDimensions) {
        // The dimensions the type has no use for read 0; the others stay for the user.
        for (Field* f : {&grateLength_, &grateWidth_})
            if (!HasGrateDimensions(e.typeCode)) f->edit->setText("0");
        for (Field* f : {&curbLength_, &curbHeight_})
            if (!HasCurbDimensions(e.typeCode)) f->edit->setText("0");
        return;
    }
    // The scupper sizes are listed in feet.
    const double factor = ConversionFactor(Quantity::Length, units_);
    const std::array<std::pair<Field*, double>, 4> sizes{
        {{&grateLength_, e.L}, {&grateWidth_, e.W}, {&curbLength_, e.Lc}, {&curbHeight_, e.Hc}}};
    for (const auto& [field, feet] : sizes)
        field->edit->setText(ToQ(FormatTrimmed(kSizeWidth, kSizeDecimals, feet * factor)));
}

void InletCalculator::onCalculate() {
    const auto text = [](const Field& f) { return FromQ(f.edit->text()); };
    const InletResult r = CalcInlet({text(slope_), text(crossSlope_), text(gutterWidth_), text(gutterSlope_),
                                     text(manningsN_), text(discharge_), text(typeId_), text(grateLength_),
                                     text(grateWidth_), text(curbLength_), text(curbHeight_), units_,
                                     IsBlank(text(clog_)) ? std::string("0") : text(clog_)});
    // Both results are written even on failure, so old values never stay beside a new error.
    spread_.edit->setText(ToQ(r.spread.text));
    ratio_.edit->setText(ToQ(r.ratio.text));
    // The fields in the order of the calculator's input; the unit system is no field.
    Field units;
    // The list follows CalcInlet's input order, with the empty units field in the twelfth place,
    // so that r.failedField counted in that order reaches clog_ as the thirteenth entry.
    if (!r.error.empty())
        ShowFieldError(ToQ(r.error), FieldEdit({&slope_, &crossSlope_, &gutterWidth_, &gutterSlope_, &manningsN_,
                                                &discharge_, &typeId_, &grateLength_, &grateWidth_, &curbLength_,
                                                &curbHeight_, &units, &clog_},
                                               r.failedField));
}

}  // namespace vorla
