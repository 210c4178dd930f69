#include "model/Format.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <iterator>
#include <vector>

namespace vorla {


namespace {

// Room for the longest fixed text of a double (309 integer digits) plus sign,
// point and the requested decimals.
constexpr int kFixedRoom = 330;
// Decimals beyond this add nothing a double can carry.
constexpr int kMaxDecimals = 60;

std::string ToChars(double x, std::chars_format format, int precision) {
    // The report formats thousands of numbers: the usual ones need no heap.
    char room[kFixedRoom + kMaxDecimals];
    std::vector<char> large;
    char* first = room;
    char* last = room + sizeof room;
    if (precision > kMaxDecimals) {
        large.resize(static_cast<std::size_t>(kFixedRoom + precision));
        first = large.data();
        last = first + large.size();
    }
    auto result = std::to_chars(first, last, x, format, precision);
    return std::string(first, result.ptr);
}

// 10^k: exact from a table where a double holds it exactly (as pow gives it).
double PowerOfTen(int k) {
    static constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (k >= 0 && k < static_cast<int>(std::size(kExact))) return kExact[k];
    return std::pow(10.0, k);
}

// General notation with at most `digits` significant digits: the exponent
// written as "E" and a bare number (1.5E15, 1E20, 2.5E-7).
std::string FormatGeneral(double x, int digits) {
    std::string s = ToChars(x, std::chars_format::general, std::max(digits, 1));
    const auto e = s.find('e');
    if (e == std::string::npos) return s;
    std::string exponent = s.substr(e + 1);
    std::string sign;
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        if (exponent[0] == '-') sign = "-";
        exponent.erase(0, 1);
    }
    const auto firstDigit = exponent.find_first_not_of('0');
    exponent = firstDigit == std::string::npos ? "0" : exponent.substr(firstDigit);
    return s.substr(0, e) + "E" + sign + exponent;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string TrimSpaces(const std::string& s) {
    std::size_t first = 0;
    std::size_t last = s.size();
    while (first < last && IsSpace(s[first])) ++first;
    while (last > first && IsSpace(s[last - 1])) --last;
    return s.substr(first, last - first);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a syntactically valid real text that the conversion rejected as out
// of range is too large (true) or merely too small to be told from zero.
bool IsOverflow(const std::string& t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    long long magnitude = 0;
    bool seenNonZero = false;
    for (; i < t.size() && IsDigit(t[i]); ++i) {
        if (t[i] != '0') seenNonZero = true;
        if (seenNonZero) ++magnitude;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        for (; i < t.size() && IsDigit(t[i]); ++i) {
            if (seenNonZero) continue;
            if (t[i] != '0') {
                seenNonZero = true;
            } else {
                --magnitude;
            }
        }
    }
    if (!seenNonZero) return false;
    long long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
        for (; i < t.size(); ++i) {
            // The exponent saturates: anything this far out is decided already.
            if (exponent < 100000) exponent = exponent * 10 + (t[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    return magnitude + exponent > 0;
}

// Optional sign, digits with an optional point (at least one digit in all),
// optional exponent with optional sign and digits.
bool IsRealSyntax(const std::string& t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    int digits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        int exponentDigits = 0;
        while (i < t.size() && IsDigit(t[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == t.size();
}

}  // namespace

std::string FormatFixed(double x, int d) {
    return ToChars(x, std::chars_format::fixed, std::clamp(d, 0, kMaxDecimals));
}

std::string FormatNumber(int w, int d, double x) {
    d = std::clamp(d, 0, kMaxDecimals);
    if (std::fabs(x) < PowerOfTen(w - d)) return FormatFixed(x, d);
    return FormatGeneral(x, w);
}

std::string FormatTrimmed(int w, int d, double x) {
    std::string s = FormatNumber(w, d, x);
    // Zeros are stripped only from a fraction, never from an exponent.
    const auto point = s.find('.');
    if (point != std::string::npos && s.find_first_of("Ee") == std::string::npos) {
        for (std::size_t i = s.size() - 1; i > point; --i) {
            if (s[i] == '0' && (i + 1 == s.size() || s[i + 1] == ' ')) s[i] = ' ';
        }
    }
    s = RemoveBlanks(s);
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s.empty()) return "0";
    return s;
}

std::string RightJustify(const std::string& s, int w, bool* cut) {
    const auto size = static_cast<int>(s.size());
    if (cut != nullptr) *cut = size > w && w > 0;
    if (size > w && w > 0) return s.substr(0, static_cast<std::size_t>(w));
    if (size >= w) return s;
    return std::string(static_cast<std::size_t>(w - size), ' ') + s;
}

std::string FormatRight(int w, int d, double x) { return RightJustify(FormatNumber(w, d, x), w); }

std::string FormatIntRight(int n, int w) { return RightJustify(std::to_string(n), w); }

std::string RemoveBlanks(const std::string& s) {
    std::string result;
    result.reserve(s.size());
    for (char c : s) {
        if (c != ' ') result += c;
    }
    return result;
}

bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

std::string AddExtension(const std::string& name, const std::string& ext) {
    if (name.find('.') != std::string::npos) return name;
    return TrimSpaces(name + "." + ext);
}

std::string FormatStation(double x, int unitOption) {
    // Width 10, growing when the text is longer; never cut.
    constexpr std::size_t kStationWidth = 10;
    std::string s = FormatFixed(x, 2);
    if (s.size() < kStationWidth) s.insert(0, kStationWidth - s.size(), ' ');
    const std::size_t groupDigits = unitOption == 0 ? 2 : 3;
    const double threshold = unitOption == 0 ? 100.0 : 1000.0;
    if (x >= threshold) {
        // Only a finite number has a point to count the digits from.
        const auto point = s.find('.');
        if (point != std::string::npos && point >= groupDigits) s.insert(point - groupDigits, "+");
    }
    return s;
}

bool ParseReal(const std::string& text, double& value) {
    std::string t = TrimSpaces(text);
    if (!IsRealSyntax(t)) return false;
    const bool negative = t[0] == '-';
    // from_chars takes no plus sign.
    const std::size_t start = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    double parsed = 0;
    auto result = std::from_chars(t.data() + start, t.data() + t.size(), parsed);
    if (result.ec == std::errc::result_out_of_range) {
        if (IsOverflow(t)) return false;
        parsed = 0;
    } else if (result.ec != std::errc() || result.ptr != t.data() + t.size()) {
        return false;
    }
    value = negative ? -parsed : parsed;
    return true;
}

bool ParseInt(const std::string& text, long& value) {
    std::string t = TrimSpaces(text);
    std::size_t start = 0;
    if (!t.empty() && t[0] == '+') start = 1;
    if (start < t.size() && t[start] == '-' && start == 1) return false;  // "+-5"
    if (start >= t.size()) return false;
    long parsed = 0;
    auto result = std::from_chars(t.data() + start, t.data() + t.size(), parsed);
    if (result.ec != std::errc() || result.ptr != t.data() + t.size()) return false;
    value = parsed;
    return true;
}

bool ParseStation(const std::string& text, double& value) {
    const std::string t = TrimSpaces(text);
    if (ParseReal(t, value)) return true;
    const std::size_t plus = t.find('+');
    if (plus == std::string::npos || plus == 0) return false;
    // Station notation: [-]digits+DD[.ddd] or [-]digits+DDD[.ddd].
    std::size_t i = t[0] == '-' ? 1 : 0;
    if (i == plus) return false;
    for (std::size_t k = i; k < plus; ++k)
        if (!IsDigit(t[k])) return false;
    std::size_t j = plus + 1;
    std::size_t places = 0;
    while (j < t.size() && IsDigit(t[j])) ++j, ++places;
    if (places != 2 && places != 3) return false;
    if (j < t.size() && t[j] == '.') {
        ++j;
        while (j < t.size() && IsDigit(t[j])) ++j;
    }
    if (j != t.size()) return false;
    // The digits on both sides of the plus sign written as one number, so the
    // value is the one the plain number would give, to the last bit.
    return ParseReal(t.substr(0, plus) + t.substr(plus + 1), value);
}

std::string PlainStationText(const std::string& text) {
    const std::string t = TrimSpaces(text);
    double value = 0;
    const std::size_t plus = t.find('+');
    if (plus == std::string::npos || plus == 0 || ParseReal(t, value) || !ParseStation(t, value)) return {};
    // The syntax is known good here: [-]digits+digits[.digits].
    const bool negative = t[0] == '-';
    std::string whole = t.substr(negative ? 1 : 0, plus - (negative ? 1 : 0));
    const std::size_t point = t.find('.', plus);
    whole += t.substr(plus + 1, (point == std::string::npos ? t.size() : point) - plus - 1);
    std::string fraction = point == std::string::npos ? std::string() : t.substr(point + 1);
    const std::size_t first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? "0" : whole.substr(first);
    while (fraction.size() < 2) fraction += '0';
    const bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
    return (negative && !zero ? "-" : "") + whole + "." + fraction;
}

}  // namespace vorla
