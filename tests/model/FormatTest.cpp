/*
 * Checks the text helpers that read and write project numbers and stations. FormatNumber uses
 * fixed notation with d decimals while |x| is below 10^(w-d), and above that it switches to
 * general notation with a capital E and no exponent sign. FormatTrimmed drops trailing zeros, and
 * fixed output must round exactly as printf does. FormatStation inserts the station plus by unit
 * system, and the Parse functions accept only whole, finite numbers. Two tests change the C++
 * global locale or the C process locale to a decimal comma. They make every call first and restore
 * the locale before any check, so later tests run under the usual locale.
 */
#include <gtest/gtest.h>

#include "../TestSupport.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>
#include <random>
#include <string>

#include "model/Format.h"

namespace vorla {
namespace {

// `w` is the width and `d` the decimal count, and `number` and `trimmed` are the expected outputs
// of FormatNumber and FormatTrimmed.
struct NumberCase {
    int w;
    int d;
    double x;
    const char* number;
    const char* trimmed;
};

TEST(FormatNumber, FixedBelowTheLimitGeneralAtAndAbove) {
    // With w 10 and d 4 the limit is 10^6. 999999.99994 rounds to 999999.9999 and stays fixed,
    // while 1000000 itself turns general. With w 2 and d 4 the limit is 10^-2, so 0.5 is general
    // ("0.5") and 0.005 is fixed ("0.0050"). With w 30 the limit 10^26 keeps 1e25 fixed, showing
    // the full digits of its binary value.
    const NumberCase cases[] = {
        {10, 4, 0.02, "0.0200", "0.02"},
        {10, 4, 2, "2.0000", "2"},
        {10, 4, 12.5, "12.5000", "12.5"},
        {10, 4, 0, "0.0000", "0"},
        {10, 4, -1.25, "-1.2500", "-1.25"},
        {10, 4, 0.00001, "0.0000", "0"},
        {10, 4, 100.0, "100.0000", "100"},
        {10, 4, 999999.99994, "999999.9999", "999999.9999"},
        // 10^(w-d) itself goes to general notation.
        {10, 4, 1000000, "1000000", "1000000"},
        {10, 4, -1000000, "-1000000", "-1000000"},
        {10, 4, 1234567.891, "1234567.891", "1234567.891"},
        {10, 4, 1.5e15, "1.5E15", "1.5E15"},
        {10, 4, 1e20, "1E20", "1E20"},
        {10, 4, -2.5e10, "-2.5E10", "-2.5E10"},
        {10, 4, 12345678901.0, "1.23456789E10", "1.23456789E10"},
        {10, 2, 1400, "1400.00", "1400"},
        {10, 3, 4.5678, "4.568", "4.568"},
        {5, 0, 7.5, "8", "8"},
        // Beyond the table of exact powers of ten, and below 1 (w < d).
        {30, 4, 1e25, "10000000000000000905969664.0000", "10000000000000000905969664"},
        {2, 4, 0.5, "0.5", "0.5"},
        {2, 4, 0.005, "0.0050", "0.005"},
        // Many significant digits: longer than the usual room.
        {80, 0, 1e90, "9.9999999999999996648411271546390004982518609262012550297967459730917975543737923E89",
         "9.9999999999999996648411271546390004982518609262012550297967459730917975543737923E89"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x));
        EXPECT_EQ(FormatNumber(c.w, c.d, c.x), c.number);
        EXPECT_EQ(FormatTrimmed(c.w, c.d, c.x), c.trimmed);
    }
}

TEST(FormatNumber, FixedRoundsAsPrintf) {
    // Ties of exactly representable values and many random values.
    const double ties[] = {0.125, 0.375, 2.5, 0.5, 1.5, 1.005, 2.675, -0.125, 1e-7, 123.4565};
    char buffer[64];
    for (double x : ties) {
        for (int d = 0; d <= 4; ++d) {
            std::snprintf(buffer, sizeof buffer, "%.*f", d, x);
            EXPECT_EQ(FormatFixed(x, d), buffer) << x << " " << d;
        }
    }
    // A fixed seed keeps the 2000 values the same on every run. All of them stay below the 10^6
    // limit, so each must match printf's fixed output. ASSERT stops at the first mismatch.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> value(-5000, 5000);
    for (int i = 0; i < 2000; ++i) {
        const double x = value(random);
        std::snprintf(buffer, sizeof buffer, "%.4f", x);
        ASSERT_EQ(FormatNumber(10, 4, x), buffer) << x;
    }
}

TEST(RightJustify, PadsOrCutsAndFlagsTheCut) {
    bool cut = true;
    // Shorter text is padded on the left. Longer text keeps its leftmost `width` characters and
    // sets the flag, and text of exactly `width` is neither padded nor cut.
    EXPECT_EQ(RightJustify("abc", 6, &cut), "   abc");
    EXPECT_FALSE(cut);
    EXPECT_EQ(RightJustify("123456789012", 10, &cut), "1234567890");
    EXPECT_TRUE(cut);
    EXPECT_EQ(RightJustify("abc", 3, &cut), "abc");
    EXPECT_FALSE(cut);
    // A width of zero or less never cuts.
    EXPECT_EQ(RightJustify("abc", 0, &cut), "abc");
    EXPECT_FALSE(cut);
    EXPECT_EQ(FormatRight(8, 2, 3.14159), "    3.14");
    EXPECT_EQ(FormatIntRight(-42, 5), "  -42");
    // The cut keeps the leftmost digits, so 123456 in width 3 becomes "123".
    EXPECT_EQ(FormatIntRight(123456, 3), "123");
}

TEST(TextHelpers, BlanksAndExtensions) {
    EXPECT_EQ(RemoveBlanks(" a b  c "), "abc");
    EXPECT_TRUE(IsBlank("   "));
    EXPECT_TRUE(IsBlank(""));
    EXPECT_FALSE(IsBlank("  x "));
    EXPECT_EQ(AddExtension("road", "dat"), "road.dat");
    // Leading blanks are removed and trailing ones kept.
    EXPECT_EQ(AddExtension("  road ", "dat"), "road .dat");
    EXPECT_EQ(AddExtension("road.txt", "dat"), "road.txt");
    // A dot anywhere in the path, even in a folder name, leaves the name without the extension.
    EXPECT_EQ(AddExtension("/home/u/proj.v2/road", "dat"), "/home/u/proj.v2/road");
}

TEST(FormatStation, InsertsThePlusByUnitSystem) {
    struct Case {
        double x;
        int unitOption;
        const char* text;
    };
    // Two decimals are padded to width 10 before the plus goes in, so "   1400.00" becomes "
    // 14+00.00". Unit option 0 puts two integer digits after the plus and option 1 three. Values
    // below the group, negatives and infinity get no plus, and nothing is cut when the text grows
    // past 10.
    const Case cases[] = {
        {99.5, 0, "     99.50"},
        {100, 0, "    1+00.00"},
        {1400, 0, "   14+00.00"},
        {1400, 1, "   1+400.00"},
        {999.99, 2, "    999.99"},
        {12345.678, 0, "  123+45.68"},
        {-250, 0, "   -250.00"},
        {0, 1, "      0.00"},
        {123456789.5, 1, "123456+789.50"},
        {std::numeric_limits<double>::infinity(), 0, "       inf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatStation(c.x, c.unitOption), c.text) << c.x;
    }
}

TEST(ParseReal, AcceptsNumbersOnly) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // The whole text, blanks at either end aside, must be one finite decimal number. Underflow to
    // zero is accepted, while overflow, nan, inf, hex and trailing characters are refused.
    const Case cases[] = {
        {"2.5", true, 2.5},      {"-0.02", true, -0.02}, {"+3", true, 3},     {".5", true, 0.5},
        {"5.", true, 5},         {"1e3", true, 1000},    {"1.5E-2", true, 0.015},
        {" 7 ", true, 7},        {"1e-400", true, 0},    {"", false, 0},      {"   ", false, 0},
        {"1 2", false, 0},       {"1,5", false, 0},      {"abc", false, 0},   {"1e400", false, 0},
        {"-1e400", false, 0},    {"nan", false, 0},      {"inf", false, 0},   {".", false, 0},
        {"1e", false, 0},        {"--1", false, 0},      {"0x10", false, 0},  {"2.5x", false, 0},
    };
    for (const auto& c : cases) {
        // The -99 preset is checked only on success, since the value after a failure is not part
        // of the contract.
        double value = -99;
        EXPECT_EQ(ParseReal(c.text, value), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(ParseStation, TakesNumbersAndStationsAsTheReportWritesThem) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // The plus form needs exactly two or three digits before any decimals. A sign may stand only
    // in front and applies to the whole value, so -1+50 is -150. "1e+3" succeeds because that plus
    // belongs to the exponent of a plain number.
    const Case cases[] = {
        {"1250.25", true, 1250.25}, {"12+50.25", true, 1250.25}, {"1+250", true, 1250},
        {"-1+50", true, -150},      {"-0+50", true, -50},        {"0+00", true, 0},
        {"12+50.", true, 1250},     {" 12+50 ", true, 1250},     {"1e+3", true, 1000},
        {"1+250.125", true, 1250.125},
        {"12+5", false, 0},         {"1+2500", false, 0},        {"+12+50", false, 0},
        {"12+50e1", false, 0},      {"12+inf", false, 0},        {"12++50", false, 0},
        {"12+-50", false, 0},       {"1 2+50", false, 0},        {"", false, 0},
        {"+", false, 0},            {"-+50", false, 0},          {"12+50.2.5", false, 0},
    };
    for (const auto& c : cases) {
        double value = -99;
        EXPECT_EQ(ParseStation(c.text, value), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    // The station form gives the plain number's value to the last bit.
    for (const auto& [station, plain] : {std::pair{"12+50.1", "1250.1"}, std::pair{"987+65.4321", "98765.4321"},
                                         std::pair{"5+000.3", "5000.3"}}) {
        double a = 0, b = 0;
        ASSERT_TRUE(ParseStation(station, a));
        ASSERT_TRUE(ParseReal(plain, b));
        EXPECT_EQ(a, b) << station;
    }
}

// A station typed in the plus form is shown as the plain number it stands
// for, keeping every decimal typed; anything else is left as typed.
TEST(PlainStationText, WritesThePlainNumberOfAStation) {
    // At least two decimals are shown and any more typed are kept. Blanks, leading zeros and the
    // sign of a zero are dropped. Plain numbers and invalid text give an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"25+00", "2500.00"},     {"12+50.25", "1250.25"}, {"1+250", "1250.00"},   {"12+50.255", "1250.255"},
        {"-0+50", "-50.00"},      {"0+00", "0.00"},        {"-0+00", "0.00"},      {" 007+05.5 ", "705.50"},
        {"12+50.", "1250.00"},    {"2500", ""},            {"1e+3", ""},           {"12+5", ""},
        {"abc", ""},              {"", ""},                {"+12+50", ""},
    };
    for (const auto& [text, plain] : cases) {
        const std::string shown = PlainStationText(text);
        EXPECT_EQ(shown, plain) << '"' << text << '"';
        double a = 0, b = 0;
        // Whenever text is shown, it must parse to the same value as the station it came from.
        if (!shown.empty()) {
            ASSERT_TRUE(ParseStation(text, a));
            ASSERT_TRUE(ParseReal(shown, b));
            EXPECT_EQ(a, b) << text;
        }
    }
}

TEST(ParseInt, AcceptsSignAndDigitsOnly) {
    struct Case {
        const char* text;
        bool ok;
        long value;
    };
    const Case cases[] = {
        {"12", true, 12},   {"-3", true, -3},   {"+4", true, 4},  {" 5 ", true, 5},
        {"1.0", false, 0},  {"", false, 0},     {"+", false, 0},  {"+-5", false, 0},
        {"1e2", false, 0},  {"99999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        long value = -99;
        EXPECT_EQ(ParseInt(c.text, value), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

// A global C++ locale with a decimal comma changes nothing either.
TEST(Format, IgnoresTheGlobalStreamLocale) {
    // This facet gives a decimal comma and point grouping in threes, so a formatter that used the
    // global stream locale would write "1.234,5".
    struct CommaPunct : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The new locale takes ownership of the facet, and `previous` keeps the old global locale to
    // put back.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    const std::string trimmed = FormatTrimmed(10, 4, 1234.5);
    const std::string fixed = FormatFixed(0.02, 4);
    const std::string station = FormatStation(1400, 0);
    double value = 0;
    const bool parsed = ParseReal("1234.5", value);
    std::locale::global(previous);
    EXPECT_EQ(trimmed, "1234.5");
    EXPECT_EQ(fixed, "0.0200");
    EXPECT_EQ(station, "   14+00.00");
    EXPECT_TRUE(parsed);
    EXPECT_EQ(value, 1234.5);
}

// The decimal separator stays the point under a locale that uses the comma.
TEST(Format, IgnoresTheProcessLocale) {
    // These are common names for a German locale, and setlocale returns null for any that is not
    // installed.
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE"};
    const char* chosen = nullptr;
    for (const char* name : names) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr) VORLA_SKIP_UNLESS_REQUIRED("no German locale on this machine");
    const std::string text = FormatTrimmed(10, 4, 12.5);
    double value = 0;
    const bool parsed = ParseReal("2.25", value);
    // The C locale is restored before the checks, so a failed expectation cannot leave the comma
    // locale in force for later tests.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(text, "12.5");
    EXPECT_TRUE(parsed);
    EXPECT_EQ(value, 2.25);
}

}  // namespace
}  // namespace vorla
