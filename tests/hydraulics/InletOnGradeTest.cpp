/*
 * Checks inlet interception on grade and the inlet catalogue. Grate types run from 1 to
 * kGrateTypeCount, code 8 is a curb opening, 9 a slotted drain, and 11 to 17 a grate plus curb
 * opening whose grate is the code less 10; other codes raise InvalidInletTypeMessage.
 * GrateEfficiencyOnGrade and CurbOpeningEfficiencyOnGrade take an inlet {type, L, W, Lc, Hc}, a
 * section {Sx, Sw, Wg, n} and a flow {Q, S, T}. CurrentInletEfficiency reads these from the
 * Project's current inlet, which SelectInlet loads from the per-row tables. InletEfficiency is the
 * calculator entry that takes them directly.
 */
#include "hydraulics/InletOnGrade.h"

#include <gtest/gtest.h>

#include "../TestSupport.h"

#include <cmath>
#include <string>

#include "hydraulics/GutterFlow.h"
#include "engine/HydraulicEntries.h"
#include "hydraulics/InletCatalog.h"
#include "model/Error.h"

namespace vorla {
namespace {

using test::ExpectError;

TEST(InletCatalog, PickerOrderAndCodes) {
    // Entries from index 16 onward are presets that fill in dimensions and reuse codes 7 and 8, so
    // a code alone does not pick out one picker row.
    const int codes[kInletPickerCount] = {1,  2,  3,  4,  5,  6,  7, 8, 9, 11,
                                          12, 13, 14, 15, 16, 17, 7, 8, 7, 7};
    for (int i = 0; i < kInletPickerCount; ++i) {
        EXPECT_EQ(kInletPicker[i].typeCode, codes[i]) << i;
        EXPECT_EQ(kInletPicker[i].fillsDimensions, i >= 16) << i;
    }
    EXPECT_STREQ(kInletPicker[9].text, "11: Combination inlet with P-1-7/8 parallel bar grate");
    EXPECT_STREQ(kInletPicker[15].text, "17: Combination inlet with Recticuline grate");
    const auto& typeII = kInletPicker[17];
    EXPECT_STREQ(typeII.text, "Type II & III Scupper: Curb opening inlet 2 ft long 0.25 ft high");
    EXPECT_EQ(typeII.Lc, 2.0);
    EXPECT_EQ(typeII.Hc, 0.25);
    EXPECT_EQ(kInletPicker[19].W, 2.54);
    // InletTypeText looks up by code, not by picker index, so code 9 is picker entry 8.
    EXPECT_STREQ(InletTypeText(9), "9: Slotted drain inlet");
    EXPECT_STREQ(InletTypeText(14), "14: Combination inlet with CV-3-1/4 or 4-1/4 curved vane grate");
}

TEST(InletCatalog, CodesOutsideTheCatalogueAreRefused) {
    for (int code : {1, 7, 8, 9, 11, 17}) EXPECT_TRUE(IsInletTypeCode(code)) << code;
    // Code 10 falls in the gap between the slotted drain 9 and the first combination 11.
    for (int code : {-1, 0, 10, 18, 27, 255, 256}) {
        EXPECT_FALSE(IsInletTypeCode(code)) << code;
        ExpectError([code] { InletKindOf(code); }, InvalidInletTypeMessage());
        ExpectError([code] { InletTypeText(code); }, InvalidInletTypeMessage());
    }
    // GrateTypeOf refuses the curb opening 8, which has no grate, and maps combination 13 to grate
    // 3. GrateConstantsOf accepts only grate types.
    ExpectError([] { GrateTypeOf(8); }, InvalidInletTypeMessage());
    ExpectError([] { GrateConstantsOf(0); }, InvalidInletTypeMessage());
    ExpectError([] { GrateConstantsOf(8); }, InvalidInletTypeMessage());
    EXPECT_EQ(GrateTypeOf(13), 3);
    EXPECT_EQ(GrateConstantsOf(4).openingRatio, 0.35);
    EXPECT_EQ(GrateConstantsOf(6).b, 0.75);
}

// A grate with the whole flow in one triangle of slope Sc, from the method's
// equations (side flow always on the pavement slope Sx).
double UniformGrateE(int type, double T, double Q, double W, double L, double Sx, double Sc) {
    // The splash-over velocity Vo = a L^b comes from the table row of the grate type.
    const GrateConstants& c = kGrateConstants[type];
    const double Vo = c.a * std::pow(L, c.b);
    // Eo is the share of a triangular section's flow that lies within W of the curb, and all of it
    // once W covers the spread.
    const double Eo = W >= T ? 1 : 1 - std::pow(1 - W / T, 8.0 / 3);
    // This is the mean velocity over the triangle, whose area is T^2 Sc / 2.
    const double V = 2 * Q / (T * Sc * T);
    // Frontal efficiency drops by 0.09 per ft/s above splash-over. Side efficiency Rs rises with
    // the length L and falls as V grows.
    const double Rf = V > Vo ? 1 - 0.09 * (V - Vo) : 1;
    const double Rs = 1 / (1 + 0.15 * std::pow(V, 1.8) / Sx / std::pow(L, 2.3));
    // Frontal flow is caught at Rf and side flow at Rs.
    return Rf * Eo + Rs * (1 - Eo);
}

TEST(GrateEfficiencyOnGrade, UniformSection) {
    struct Case { int type; double T, Q, W, L, Sx; };
    for (const Case c : {Case{7, 9.82, 6.62, 2, 2, 0.025},   // splash-over
                         Case{1, 8, 1.5, 2, 3, 0.02},        // V below Vo
                         Case{5, 1.5, 0.2, 2, 2, 0.02},      // grate wider than the spread
                         Case{6, 1.8, 3, 2, 2, 0.02}}) {     // W >= T with splash-over: E = Rf
        // Passing Sw = Sx with Wg = 0 makes the section uniform, which matches the reference with
        // Sc = Sx.
        EXPECT_NEAR(GrateEfficiencyOnGrade({c.type, c.L, c.W, 0, 0}, {c.Sx, c.Sx, 0, 0.016}, {c.Q, 0, c.T}),
                    UniformGrateE(c.type, c.T, c.Q, c.W, c.L, c.Sx, c.Sx), 1e-12)
            << c.type << " " << c.T;
    }
    // Only a velocity above the splash-over velocity costs frontal flow.
    const double Vo = 2.4 * std::pow(2.0, 0.8);
    const double T = 1.5;
    // At this discharge V = 2 Q / (T^2 Sx) equals Vo for grate 7 with L = 2. With W = 2 > T = 1.5,
    // Eo = 1 and E = Rf, so a part in a billion below gives exactly 1.
    const double Qat = Vo * T * T * 0.02 / 2;
    EXPECT_EQ(GrateEfficiencyOnGrade({7, 2, 2, 0, 0}, {0.02, 0.02, 0, 0.016}, {Qat * (1 - 1e-9), 0, T}), 1.0);
    EXPECT_LT(GrateEfficiencyOnGrade({7, 2, 2, 0, 0}, {0.02, 0.02, 0, 0.016}, {Qat * 1.01, 0, T}), 1.0);
}

TEST(GrateEfficiencyOnGrade, SplashOverVelocityOfEveryGrate) {
    // Vo = a L^b (ft/s, L in ft), with a and b of the method's table of grates.
    struct Grate { int type; double a, b; };
    const Grate grates[] = {{1, 5.8, 0.5}, {2, 3.0, 0.65}, {3, 4.6, 0.5}, {4, 3.9, 0.6},
                            {5, 3.3, 0.6}, {6, 2.7, 0.75}, {7, 2.4, 0.8}};
    // A grate wider than the spread takes all the frontal flow (Eo = 1), so
    // E = Rf = 1 - 0.09 (V - Vo) above the splash-over velocity, 1 below it.
    constexpr double T = 1.5, W = 2, Sx = 0.02;
    for (const Grate& g : grates) {
        for (const double L : {2.0, 4.0}) {
            // Vo must agree with the a and b listed here for every grate and both lengths.
            const double Vo = g.a * std::pow(L, g.b);
            const auto flowAt = [&](double V) { return V * T * T * Sx / 2; };  // V = 2 Q / (T^2 Sx)
            EXPECT_EQ(GrateEfficiencyOnGrade({g.type, L, W, 0, 0}, {Sx, Sx, 0, 0.016}, {flowAt(Vo * (1 - 1e-6)), 0, T}), 1.0)
                << g.type << " L " << L;
            // At V = Vo + 2, Rf = 1 - 0.09 * 2 = 0.82.
            EXPECT_NEAR(GrateEfficiencyOnGrade({g.type, L, W, 0, 0}, {Sx, Sx, 0, 0.016}, {flowAt(Vo + 2), 0, T}), 1 - 0.09 * 2,
                        1e-9)
                << g.type << " L " << L;
        }
    }
}

TEST(GrateEfficiencyOnGrade, CompositeSectionCases) {
    // Every arrangement of grate, gutter strip and spread gives a ratio in
    // (0, 1]; a wider grate never catches less.
    struct Case { double T, W, Q; };
    for (const Case c : {Case{8, 3, 3}, Case{8, 1.5, 3}, Case{1.6, 1, 0.1}, Case{1.8, 2, 0.15},
                         Case{6, 6, 1.5}}) {
        // Grate type 4 with L = 2 sits on a 2 ft strip at 0.08. The cases set the spread well
        // beyond or inside the strip and the grate narrower than, equal to or wider than it. The
        // case after the loop puts T = 1.6 < Wg = 2, so its reference uses Sc = Sw = 0.08 and side
        // flow on Sx = 0.02.
        const double E = GrateEfficiencyOnGrade({4, 2, c.W, 0, 0}, {0.02, 0.08, 2, 0.016}, {c.Q, 0, c.T});
        EXPECT_GT(E, 0) << c.T << " " << c.W;
        EXPECT_LE(E, 1) << c.T << " " << c.W;
        EXPECT_GE(GrateEfficiencyOnGrade({4, 2, c.W + 0.5, 0, 0}, {0.02, 0.08, 2, 0.016}, {c.Q, 0, c.T}), E);
    }
    // Spread inside the strip is the uniform case at the gutter slope.
    EXPECT_NEAR(GrateEfficiencyOnGrade({1, 2, 1, 0, 0}, {0.02, 0.08, 2, 0.016}, {0.1, 0, 1.6}),
                UniformGrateE(1, 1.6, 0.1, 1, 2, 0.02, 0.08), 1e-12);
    // A grate exactly as wide as the strip: the two formulas on either side agree.
    const double at = GrateEfficiencyOnGrade({3, 2, 2, 0, 0}, {0.02, 0.08, 2, 0.016}, {3, 0, 8});
    // W nudged past Wg by 1e-9 must move E by less than 1e-6, so the formula for grates wider than
    // the strip joins the other without a step.
    const double beyond = GrateEfficiencyOnGrade({3, 2, 2 + 1e-9, 0, 0}, {0.02, 0.08, 2, 0.016}, {3, 0, 8});
    EXPECT_NEAR(at, beyond, 1e-6);
}

TEST(CurbOpeningEfficiencyOnGrade, LengthForTotalInterception) {
    // The length for total interception is 0.6 Q^0.42 S^0.3 / (n Se)^0.6, with Q = 1, S = 0.01 and
    // Se = Sx = 0.02 because there is no gutter strip.
    const double LT = 0.6 * std::pow(1.0, 0.42) * std::pow(0.01, 0.3) / std::pow(0.02 * 0.016, 0.6);
    EXPECT_EQ(CurbOpeningEfficiencyOnGrade({8, 0, 0, LT * 1.0001, 0.5}, {0.02, 0.02, 0, 0.016}, {1, 0.01, 7}), 1.0);
    // Half that length intercepts 1 - (1 - 0.5)^1.8 of the flow.
    EXPECT_NEAR(CurbOpeningEfficiencyOnGrade({8, 0, 0, LT / 2, 0.5}, {0.02, 0.02, 0, 0.016}, {1, 0.01, 7}),
                1 - std::pow(0.5, 1.8), 1e-12);
    // Height plays no part on grade; no flow is all intercepted.
    EXPECT_EQ(CurbOpeningEfficiencyOnGrade({8, 0, 0, 5, 0.25}, {0.02, 0.08, 2, 0.016}, {1, 0.01, 7}),
              CurbOpeningEfficiencyOnGrade({8, 0, 0, 5, 3}, {0.02, 0.08, 2, 0.016}, {1, 0.01, 7}));
    // Zero discharge with zero spread gives full interception.
    EXPECT_EQ(CurbOpeningEfficiencyOnGrade({8, 0, 0, 5, 0.5}, {0.02, 0.08, 2, 0.016}, {0, 0.01, 0}), 1.0);
}

// This Project has a 2 ft gutter at 0.08, n = 0.016, slope 0.02 and 4 cfs, and is shared by the
// engine tests below.
Project GutterProject() {
    Project p;
    p.GutterCrossSlope = 0.08;
    p.GutterWidth = 2;
    p.ManningN = 0.016;
    p.CurrentSlope = 0.02;
    p.CurrentQ = 4;
    return p;
}

TEST(CurrentInletEfficiency, DispatchOnTheCode) {
    Project p = GutterProject();
    p.CurrentGrateLength = 2;
    p.CurrentGrateWidth = 2;
    p.CurrentCurbLength = 4;
    p.CurrentCurbHeight = 0.5;
    const double T = 9;
    // With T passed in and Sx = 0.02, each grate and its combination code must equal the plain
    // grate on the Project's section exactly.
    for (int grate = 1; grate <= kGrateTypeCount; ++grate) {
        const double E = GrateEfficiencyOnGrade({grate, 2, 2, 0, 0}, {0.02, 0.08, 2, 0.016}, {4, 0, T});
        EXPECT_EQ(CurrentInletEfficiency(p, grate, T, 0.02), E);
        // The curb opening beside the grate adds nothing on grade.
        EXPECT_EQ(CurrentInletEfficiency(p, grate + 10, T, 0.02), E);
    }
    // Code 8 takes CurrentCurbLength and CurrentCurbHeight, with the Project's current slope as S.
    EXPECT_EQ(CurrentInletEfficiency(p, 8, T, 0.02),
              CurbOpeningEfficiencyOnGrade({8, 0, 0, 4, 0.5}, {0.02, 0.08, 2, 0.016}, {4, p.CurrentSlope, T}));
    // The slotted drain uses the slot length with the composite section.
    EXPECT_EQ(CurrentInletEfficiency(p, 9, T, 0.02),
              CurbOpeningEfficiencyOnGrade({8, 0, 0, 2, 0}, {0.02, 0.08, 2, 0.016}, {4, p.CurrentSlope, T}));
    // A pavement steeper than the gutter raises the gutter slope.
    EXPECT_EQ(CurrentInletEfficiency(p, 3, T, 0.1),
              GrateEfficiencyOnGrade({3, 2, 2, 0, 0}, {0.1, 0.1, 2, 0.016}, {4, 0, T}));
}

TEST(CurrentInletEfficiency, NoFlowOrSpreadAndBadCodes) {
    Project p = GutterProject();
    p.CurrentGrateLength = 2;
    p.CurrentGrateWidth = 2;
    // Zero spread short-circuits to full interception.
    EXPECT_EQ(CurrentInletEfficiency(p, 1, 0, 0.02), 1.0);
    EXPECT_EQ(CurrentInletEfficiency(p, 10, 0, 0.02), 1.0);  // before the type is looked at
    p.CurrentQ = 0;
    // Zero discharge does the same.
    EXPECT_EQ(CurrentInletEfficiency(p, 1, 5, 0.02), 1.0);
    p.CurrentQ = 4;
    // With both flow and spread present, each invalid code throws.
    for (int code : {0, 10, 18, 255})
        ExpectError([&p, code] { CurrentInletEfficiency(p, code, 5, 0.02); },
                    InvalidInletTypeMessage());
}

TEST(InletEfficiency, CalculatorEntry) {
    // On the calculator, code 14 ignores its curb opening (Lc 3, Hc 0.5) and equals grate type 4
    // alone.
    const double E = InletEfficiency({14, 2, 2, 3, 0.5}, {0.02, 0.08, 2, 0.016}, {4, 0.03, 9});
    EXPECT_EQ(E, GrateEfficiencyOnGrade({4, 2, 2, 0, 0}, {0.02, 0.08, 2, 0.016}, {4, 0, 9}));
    // The gutter slope is taken as given, even flatter than the pavement.
    EXPECT_EQ(InletEfficiency({3, 2, 2, 0, 0}, {0.04, 0.02, 2, 0.016}, {4, 0.03, 9}),
              GrateEfficiencyOnGrade({3, 2, 2, 0, 0}, {0.04, 0.02, 2, 0.016}, {4, 0, 9}));
    // Scupper type II & III: a 2 ft curb opening whatever its height.
    EXPECT_EQ(InletEfficiency({8, 0, 0, 2, 0.25}, {0.02, 0.08, 2, 0.016}, {4, 0.03, 9}),
              InletEfficiency({8, 0, 0, 2, 4.00}, {0.02, 0.08, 2, 0.016}, {4, 0.03, 9}));
    // Zero discharge returns 1 before code 99 is ever checked.
    EXPECT_EQ(InletEfficiency({99, 2, 2, 0, 0}, {0.02, 0.08, 2, 0.016}, {0, 0.03, 9}), 1.0);
    ExpectError([] { InletEfficiency({10, 2, 2, 0, 0}, {0.02, 0.08, 2, 0.016}, {4, 0.03, 9}); },
                InvalidInletTypeMessage());
}

TEST(InletEfficiency, SlottedDrainDiffersFromTheEngineWithAGutter) {
    Project p = GutterProject();
    p.CurrentGrateLength = 6;
    p.CurrentGrateWidth = 0.15;
    p.CurrentQ = 3;
    p.CurrentSlope = 0.02;
    // The same 6 ft by 0.15 ft slot catches more in the engine than in the calculator while the 2
    // ft gutter is present. Once GutterWidth is 0, the two agree exactly.
    const double engine = CurrentInletEfficiency(p, 9, 8, 0.02);
    const double calculator = InletEfficiency({9, 6, 0.15, 0, 0}, {0.02, 0.08, 2, 0.016}, {3, 0.02, 8});
    EXPECT_GT(engine, calculator);  // the depressed gutter steepens Se
    p.GutterWidth = 0;
    EXPECT_EQ(CurrentInletEfficiency(p, 9, 8, 0.02),
              InletEfficiency({9, 6, 0.15, 0, 0}, {0.02, 0.08, 0, 0.016}, {3, 0.02, 8}));
}

TEST(SelectInlet, LoadsTheRowOfTheInlet) {
    Project p;
    struct Row { int code; double L, W, Lc, Hc; };
    const Row rows[] = {{3, 2, 2, 9, 9}, {8, 9, 9, 5, 0.5}, {9, 20, 0.15, 9, 9}, {12, 2, 2, 3, 0.5}};
    for (int k = 1; k <= 4; ++k) {
        // Rows 1 to 4 hold each inlet's code and sizes. Fields that do not belong to the type are
        // set to 9, and the expected values show them cleared to 0.
        p.TypeID[k] = static_cast<std::uint8_t>(rows[k - 1].code);
        p.GrateLength[k] = rows[k - 1].L;
        p.GrateWidth[k] = rows[k - 1].W;
        p.CurbLength[k] = rows[k - 1].Lc;
        p.CurbHeight[k] = rows[k - 1].Hc;
        // Inlets 11 to 14 reach rows 1 to 4 through InletType.
        p.InletType[k + 10] = static_cast<std::uint8_t>(k);
    }
    struct Want { double L, W, Lc, Hc, perimeter; };
    // The perimeters are: grate L + 2W = 6, curb opening Lc = 5, slot 20 + 2 * 0.15 = 20.3, and
    // combination 2W + max(L, Lc) = 4 + 3 = 7.
    const Want want[] = {{2, 2, 0, 0, 6}, {0, 0, 5, 0.5, 5}, {20, 0.15, 0, 0, 20.3}, {2, 2, 3, 0.5, 7}};
    for (int k = 1; k <= 4; ++k) {
        SelectInlet(p, k + 10);
        const Want& w = want[k - 1];
        EXPECT_EQ(p.CurrentInletType, rows[k - 1].code);
        EXPECT_EQ(p.CurrentGrateLength, w.L) << k;
        EXPECT_EQ(p.CurrentGrateWidth, w.W) << k;
        EXPECT_EQ(p.CurrentCurbLength, w.Lc) << k;
        EXPECT_EQ(p.CurrentCurbHeight, w.Hc) << k;
        EXPECT_NEAR(InletPerimeter(p), w.perimeter, 1e-12) << k;
    }
    // A row index of 0 or 101 is refused, and the message names the inlet number.
    p.InletType[20] = 0;
    ExpectError([&p] { SelectInlet(p, 20); }, "Inlet No.20 type number out of range");
    p.InletType[20] = 101;
    ExpectError([&p] { SelectInlet(p, 20); }, "Inlet No.20 type number out of range");
    // Both -1 and kListCapacity + 2, reported as 102, are refused as inlet numbers before any row
    // is read.
    ExpectError([&p] { SelectInlet(p, -1); }, "Inlet number out of range: -1");
    ExpectError([&p] { SelectInlet(p, kListCapacity + 2); }, "Inlet number out of range: 102");
}

TEST(InletPerimeter, CombinationTakesTheLongerOpening) {
    Project p;
    p.CurrentInletType = 11;
    p.CurrentGrateLength = 2;
    p.CurrentGrateWidth = 2;
    p.CurrentCurbLength = 3;
    // The perimeter is 2W + max(L, Lc): 4 + 3 = 7 with the 3 ft opening, and 4 + 2 = 6 once the
    // grate is the longer.
    EXPECT_EQ(InletPerimeter(p), 7.0);
    p.CurrentCurbLength = 1;
    EXPECT_EQ(InletPerimeter(p), 6.0);
    // Code 10 is not a valid type, so no perimeter rule applies.
    p.CurrentInletType = 10;
    ExpectError([&p] { InletPerimeter(p); }, InvalidInletTypeMessage());
}

}  // namespace
}  // namespace vorla
