/*
 * Measures text without a font engine from fixed advance widths, and maps world coordinates to
 * pixels and back for a view. A text's width is the sum of its per-character widths in em, divided
 * by the cell height in em, then scaled by the requested pixel height. Every pixel result passes
 * through ClampPixel.
 */
#include "graphics/Canvas.h"

#include <cmath>
#include <limits>

namespace vorla {

namespace {

// Arial advance widths in 1/1000 em for the printable ASCII characters 32..126.
constexpr int kArialWidths[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // ' '../
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,                                // 0..9
    278, 278, 584, 584, 584, 556, 1015,                                              // :..@
    667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833,                 // A..M
    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,                 // N..Z
    278, 278, 278, 469, 556, 333,                                                    // [..`
    556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833,                 // a..m
    556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500,                 // n..z
    334, 260, 334, 584};                                                             // {..~

// Arial's character cell (ascent plus descent) in em.
constexpr double kArialCellEm = 1.117;

// Pixel coordinates are kept inside what a 32-bit device accepts.
int ClampPixel(double v) {
    constexpr double kLimit = 1e9;
    // NaN maps to 0, and values beyond ±1e9 map to that limit; the rest round to the nearest
    // integer.
    if (std::isnan(v)) return 0;
    if (v > kLimit) return static_cast<int>(kLimit);
    if (v < -kLimit) return static_cast<int>(-kLimit);
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace

double ApproxTextMetrics::WidthToHeight(const std::string& text) {
    double em = 0;
    for (unsigned char c : text) {
        // Bytes outside 32..126, including each byte of a multi-byte UTF-8 character, count with a
        // fixed width of 0.556 em.
        em += (c >= 32 && c <= 126) ? kArialWidths[c - 32] / 1000.0 : 0.556;
    }
    return em / kArialCellEm;
}

TextSize ApproxTextMetrics::Extent(const std::string& text, const std::string& /*fontName*/,
                                   int heightPx) const {
    // The height passes through unchanged; only the width is estimated.
    return {ClampPixel(WidthToHeight(text) * heightPx), heightPx};
}

const TextMetrics& DefaultTextMetrics() {
    // The object is built once, on first use; C++ initialises a function-local static only once,
    // even across threads.
    static const ApproxTextMetrics metrics;
    return metrics;
}

int ViewTransform::PixelX(double x) const {
    return ClampPixel(Left + (x - OriginX) / WorldPerPixel);
}

int ViewTransform::PixelY(double y) const {
    // Row = Bottom − Top − (y − OriginY)/WorldPerPixel, so rows grow as y falls. With Bottom 50,
    // Top 0 and WorldPerPixel 2, a y that is 10 above OriginY gives row 45, and WorldY(45) returns
    // 10.
    return ClampPixel(Bottom - (y - OriginY) / WorldPerPixel - Top);
}

// This is the inverse of PixelX apart from rounding.
double ViewTransform::WorldX(int column) const {
    return (column - Left) * WorldPerPixel + OriginX;
}

double ViewTransform::WorldY(int row) const {
    return (Bottom - row - Top) * WorldPerPixel + OriginY;
}

}  // namespace vorla
