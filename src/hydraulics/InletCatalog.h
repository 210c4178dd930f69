// The inlet catalogue: type codes, the texts of the type pickers, the scupper
// entries and the grate constants. Pickers, dialogs, the report and the
// hydraulics all read this one table.
#pragma once

#include <array>
#include <cstdint>

namespace vorla {

enum class InletKind { Grate, CurbOpening, SlottedDrain, Combination };

inline constexpr int kGrateTypeCount = 7;      // grate types 1..7
inline constexpr int kCurbOpeningCode = 8;
inline constexpr int kSlottedDrainCode = 9;
inline constexpr int kCombinationOffset = 10;  // combination code = grate type + 10

// One line of the type pickers. The first sixteen fill only the type code;
// the four scupper lines also fill the four dimensions (ft).
struct InletPickerEntry {
    const char* text;
    std::uint8_t typeCode;
    bool fillsDimensions;
    double L, W, Lc, Hc;
};

inline constexpr int kInletPickerCount = 20;
inline constexpr std::array<InletPickerEntry, kInletPickerCount> kInletPicker{{
    {"1: P-1-7/8 parallel bar grate", 1, false, 0, 0, 0, 0},
    {"2: P-1-7/8-4 parallel bar grate", 2, false, 0, 0, 0, 0},
    {"3: P-1-1/8 parallel bar grate", 3, false, 0, 0, 0, 0},
    {"4: CV-3-1/4 or 4-1/4 curved vane grate", 4, false, 0, 0, 0, 0},
    {"5: 45-degree tilt-bar grate", 5, false, 0, 0, 0, 0},
    {"6: 30-degree tilt-bar grate", 6, false, 0, 0, 0, 0},
    {"7: Recticuline grate", 7, false, 0, 0, 0, 0},
    {"8: Curb opening inlet", 8, false, 0, 0, 0, 0},
    {"9: Slotted drain inlet", 9, false, 0, 0, 0, 0},
    {"11: Combination inlet with P-1-7/8 parallel bar grate", 11, false, 0, 0, 0, 0},
    {"12: Combination inlet with P-1-7/8-4 parallel bar grate", 12, false, 0, 0, 0, 0},
    {"13: Combination inlet with P-1-1/8 parallel bar grate", 13, false, 0, 0, 0, 0},
    {"14: Combination inlet with CV-3-1/4 or 4-1/4 curved vane grate", 14, false, 0, 0, 0, 0},
    {"15: Combination inlet with 45-degree tilt-bar grate", 15, false, 0, 0, 0, 0},
    {"16: Combination inlet with 30-degree tilt-bar grate", 16, false, 0, 0, 0, 0},
    {"17: Combination inlet with Recticuline grate", 17, false, 0, 0, 0, 0},
    {"Type I & IA Scupper: Recticuline grate 2 ft long 3.5 ft wide", 7, true, 2.0, 3.5, 0, 0},
    {"Type II & III Scupper: Curb opening inlet 2 ft long 0.25 ft high", 8, true, 0, 0, 2.0, 0.25},
    {"Type IV & V Scupper: Recticuline grate 4 ft long 1 ft wide", 7, true, 4.0, 1.0, 0, 0},
    {"Type VI Scupper: Recticuline grate 2 ft long 2.54 ft wide", 7, true, 2.0, 2.54, 0, 0},
}};

// Grate constants by grate type (index 0 unused): splash-over velocity
// Vo = a * L^b (ft/s), power fits of HEC-22's splash-over velocity chart (the
// manual reads the chart: the power law is this method's departure), and the
// net open fraction of the grate area used by the sag grate orifice.
struct GrateConstants {
    double a, b, openingRatio;
};
inline constexpr std::array<GrateConstants, kGrateTypeCount + 1> kGrateConstants{{
    {0.0, 0.0, 0.0},
    {5.8, 0.5, 0.9},
    {3.0, 0.65, 0.8},
    {4.6, 0.5, 0.6},
    {3.9, 0.6, 0.35},
    {3.3, 0.6, 0.32},
    {2.7, 0.75, 0.34},
    {2.4, 0.8, 0.8},
}};

// True for the codes of the catalogue: 1..9 and 11..17.
bool IsInletTypeCode(int code);
// The kind of a catalogue code; raises a vorla::Error for any other code.
InletKind InletKindOf(int code);
// Whether a code's inlet has a grate (or slots: a slotted drain's length and
// width are its grate dimensions), and whether it has a curb opening. A code
// outside the catalogue has both, so that nothing of it is passed over.
bool HasGrateDimensions(int code);
bool HasCurbDimensions(int code);
// The grate type (1..7) of a grate or combination code; raises for any other code.
int GrateTypeOf(int code);
// The constants of grate type 1..7; raises for any other type.
const GrateConstants& GrateConstantsOf(int grateType);
// The picker text of a catalogue code; raises for any other code.
const char* InletTypeText(int code);
// The text of the error raised for a code outside the catalogue.
const char* InvalidInletTypeMessage();

}  // namespace vorla
