/*
 * Measures printed text with Cairo and converts input strings to displayable UTF-8. DisplayText
 * keeps valid UTF-8 and turns control characters into blanks. It maps stray bytes through
 * Windows-1252, or through Latin-1 above 0x9F. CairoTextMetrics keeps one unhinted face per font
 * name, measured once at a 1000-unit em and scaled linearly to the pixel height asked for. A mutex
 * guards the cache. PrintTextMetrics gives one shared instance.
 */
#include "printing/CairoTextMetrics.h"

#include <cairo.h>

#include <cmath>

namespace vorla {

namespace {

// Text is measured at this em size and scaled: with hinting off the advances
// grow linearly with the size.
constexpr double kMeasureEm = 1000;

// Windows-1252 characters 0x80..0x9F (0 where the code page has none).
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes one to three bytes. Callers pass only code points below 0x10000.
void AppendUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Length of the valid UTF-8 sequence at i, or 0.
std::size_t Utf8Length(const std::string& s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    std::size_t n = 0;
    char32_t min = 0;
    // Lead bytes 0xC0, 0xC1 and above 0xF4 return 0 here, since they could only start overlong or
    // out-of-range sequences.
    if (c >= 0xC2 && c <= 0xDF) n = 2, min = 0x80;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, min = 0x800;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, min = 0x10000;
    else return 0;
    if (i + n > s.size()) return 0;
    // Keeps the payload bits of the lead byte: 5 bits for n = 2, 4 bits for n = 3 and 3 bits for n
    // = 4.
    char32_t v = c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        v = (v << 6) | (b(i + k) & 0x3F);
    }
    // Rejects overlong forms, code points above 0x10FFFF and surrogates. For example, E0 80 80
    // decodes to 0, which is below 0x800, so it returns 0.
    if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
    return n;
}

cairo_font_options_t* UnhintedOptions() {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    return o;
}

}  // namespace

std::string DisplayText(const std::string& text) {
    std::string s;
    s.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            // Control characters have no glyph; they print as blanks.
            s += c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c);
            ++i;
            continue;
        }
        const std::size_t n = Utf8Length(text, i);
        if (n > 0) {
            s.append(text, i, n);
            i += n;
            continue;
        }
        // A byte that does not start valid UTF-8 is taken as one character. For example, a lone
        // 0xE9 becomes U+00E9 and is written as C3 A9, and an unmapped 0x81 becomes '?'.
        const char32_t u = c < 0xA0 ? kCp1252High[c - 0x80] : c;
        AppendUtf8(s, u == 0 ? U'?' : u);
        ++i;
    }
    return s;
}

struct CairoTextMetrics::FaceEntry {
    cairo_font_face_t* face = nullptr;
    cairo_scaled_font_t* scaled = nullptr;  // at kMeasureEm
    EmExtents em;
    ~FaceEntry() {
        if (scaled) cairo_scaled_font_destroy(scaled);
        if (face) cairo_font_face_destroy(face);
    }
};

CairoTextMetrics::CairoTextMetrics() = default;
CairoTextMetrics::~CairoTextMetrics() = default;

// The first call for a name creates and measures the face under the lock. The entry is held by a
// unique_ptr, so the returned reference stays valid when later names are added.
const CairoTextMetrics::FaceEntry& CairoTextMetrics::Entry(const std::string& fontName) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    auto it = faces_.find(fontName);
    if (it != faces_.end()) return *it->second;
    auto e = std::make_unique<FaceEntry>();
    e->face = cairo_toy_font_face_create(fontName.c_str(), CAIRO_FONT_SLANT_NORMAL,
                                         CAIRO_FONT_WEIGHT_NORMAL);
    cairo_matrix_t size, ctm;
    cairo_matrix_init_scale(&size, kMeasureEm, kMeasureEm);
    cairo_matrix_init_identity(&ctm);
    cairo_font_options_t* options = UnhintedOptions();
    e->scaled = cairo_scaled_font_create(e->face, &size, &ctm, options);
    cairo_font_options_destroy(options);
    if (cairo_scaled_font_status(e->scaled) == CAIRO_STATUS_SUCCESS) {
        cairo_font_extents_t fe;
        cairo_scaled_font_extents(e->scaled, &fe);
        // If the font reports no height, em keeps its default extents.
        if (fe.ascent + fe.descent > 0) e->em = {fe.ascent / kMeasureEm, fe.descent / kMeasureEm};
    }
    return *faces_.emplace(fontName, std::move(e)).first->second;
}

cairo_font_face_t* CairoTextMetrics::Face(const std::string& fontName) const {
    return Entry(fontName).face;
}

CairoTextMetrics::EmExtents CairoTextMetrics::Extents(const std::string& fontName) const {
    return Entry(fontName).em;
}

double CairoTextMetrics::EmSize(const std::string& fontName, double cellPx) const {
    // Gives the em size whose font cell measures cellPx pixels.
    return cellPx / Extents(fontName).Cell();
}

TextSize CairoTextMetrics::Extent(const std::string& text, const std::string& fontName,
                                  int heightPx) const {
    const FaceEntry& e = Entry(fontName);
    // A negative height is treated like its magnitude.
    const double em = std::abs(heightPx) / e.em.Cell();
    double advance = 0;
    if (!text.empty() && cairo_scaled_font_status(e.scaled) == CAIRO_STATUS_SUCCESS) {
        cairo_text_extents_t te;
        cairo_scaled_font_text_extents(e.scaled, DisplayText(text).c_str(), &te);
        // Scales the advance measured at 1000 units to the target em. For example, an x_advance of
        // 5000 at em 12 gives 60 pixels.
        advance = te.x_advance / kMeasureEm * em;
    }
    return {static_cast<int>(std::nearbyint(advance)),
            static_cast<int>(std::nearbyint(e.em.Cell() * em))};
}

const CairoTextMetrics& PrintTextMetrics() {
    // A function-local static is built once, and C++ makes its first initialisation thread-safe.
    static const CairoTextMetrics metrics;
    return metrics;
}

}  // namespace vorla
