#include "hydraulics/InletCatalog.h"

#include "model/Error.h"

namespace vorla {

namespace {
// Codes 10 and 18 upward have no row of the catalogue; input validation keeps
// them out, and one that slips through must never index the grate table.
constexpr const char* kInvalidInletType = "Illegal inlet type ID: use 1 to 9 or 11 to 17";
}  // namespace

const char* InvalidInletTypeMessage() { return kInvalidInletType; }

bool IsInletTypeCode(int code) {
    return (code >= 1 && code <= kSlottedDrainCode) ||
           (code > kCombinationOffset && code <= kCombinationOffset + kGrateTypeCount);
}

InletKind InletKindOf(int code) {
    if (!IsInletTypeCode(code)) ReportError(kInvalidInletType);
    if (code <= kGrateTypeCount) return InletKind::Grate;
    if (code == kCurbOpeningCode) return InletKind::CurbOpening;
    if (code == kSlottedDrainCode) return InletKind::SlottedDrain;
    return InletKind::Combination;
}

bool HasGrateDimensions(int code) { return !IsInletTypeCode(code) || code != kCurbOpeningCode; }

bool HasCurbDimensions(int code) {
    return !IsInletTypeCode(code) || code == kCurbOpeningCode || code > kCombinationOffset;
}

int GrateTypeOf(int code) {
    switch (InletKindOf(code)) {
        case InletKind::Grate: return code;
        case InletKind::Combination: return code - kCombinationOffset;
        default: ReportError(kInvalidInletType);
    }
}

const GrateConstants& GrateConstantsOf(int grateType) {
    if (grateType < 1 || grateType > kGrateTypeCount) ReportError(kInvalidInletType);
    return kGrateConstants[static_cast<std::size_t>(grateType)];
}

const char* InletTypeText(int code) {
    if (!IsInletTypeCode(code)) ReportError(kInvalidInletType);
    // The first sixteen picker lines are the catalogue codes in order.
    const int item = code <= kSlottedDrainCode ? code : code - 1;
    return kInletPicker[static_cast<std::size_t>(item - 1)].text;
}

}  // namespace vorla
