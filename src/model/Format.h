// Number and text formatting for edits, grid cells, dialogs and the report.
// Independent of the process locale: the decimal separator is always the point.
#pragma once

#include <string>

namespace vorla {

// Fixed notation with d decimals when |x| < 10^(w-d), otherwise general notation.
std::string FormatNumber(int w, int d, double x);
// FormatNumber with trailing fraction zeros, a trailing point and blanks removed.
std::string FormatTrimmed(int w, int d, double x);
// FormatNumber right-justified in w characters.
std::string FormatRight(int w, int d, double x);
// Decimal text of n right-justified in w characters.
std::string FormatIntRight(int n, int w);
// Pads s on the left to w characters; cuts it to w when longer, and then sets
// `*cut` (when given) to true.
std::string RightJustify(const std::string& s, int w, bool* cut = nullptr);
std::string RemoveBlanks(const std::string& s);
bool IsBlank(const std::string& s);
std::string AddExtension(const std::string& name, const std::string& ext);
// Station notation (14+00.00 English, 1+400.00 metric); unitOption as in Project.
std::string FormatStation(double x, int unitOption);
// Fixed notation with d decimals, as C's printf "%.*f" in the C locale.
std::string FormatFixed(double x, int d);

// Text to number with the point as decimal separator; false on anything that
// is not wholly a number (empty text, inner blanks, stray characters, overflow).
bool ParseReal(const std::string& text, double& value);
bool ParseInt(const std::string& text, long& value);
// A station typed as a plain number or as the report writes it: two digits
// after the plus sign count hundreds ("12+50.25" is 1250.25), three count
// thousands ("1+250" is 1250); a leading minus negates the whole station.
// No exponent, infinity or NaN in the plus form; false on anything else.
bool ParseStation(const std::string& text, double& value);
// The plain number a station in the plus form stands for, written with at
// least two decimals and every decimal typed: "25+00" gives "2500.00",
// "1+250" gives "1250.00", "12+50.255" gives "1250.255", "-0+50" gives
// "-50.00". Empty when the text is not a station in the plus form (a plain
// number included), so a caller can keep such text as it was typed.
std::string PlainStationText(const std::string& text);

}  // namespace vorla
