/*
 * Replays recorded pages by mapping page dots into a target rectangle. ReplayPage sets the page's
 * origin and scales under the page mutex and plays each record in turn, and every record maps its
 * own coordinates through MX and MY. A scope guard puts the scales back to 1 when the replay ends,
 * even by an exception, but the origins keep their last values. Tool records copy colours and
 * styles onto the target and rescale pen widths and font heights by the vertical scale.
 */
#include "printing/TlmfImage.h"

#include <algorithm>
#include <cmath>

namespace vorla {

namespace {

// NaN gives 0, values beyond the int range saturate, and all other values are truncated toward
// zero.
int ClampToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// Round to nearest, halves to the even neighbour.
int RoundScaled(int value, double scale) {
    // With the default rounding mode, a height of 25 at scale 0.5 gives 12.5, which becomes 12.
    return ClampToInt(std::nearbyint(value * scale));
}

// Each corner is mapped on its own and the corners are not reordered, so a rectangle keeps its
// orientation.
PixelRect MapRect(const TlmfImage& page, PixelRect r) {
    return {page.MX(r.Left), page.MY(r.Top), page.MX(r.Right), page.MY(r.Bottom)};
}

}  // namespace

// Origin plus the truncated scaled offset: origin 100, scale 0.25 and x 10 give 100 + trunc(2.5) =
// 102.
int TlmfImage::MX(int x) const {
    return ClampToInt(playOriginX_ + std::trunc(x * playScaleX_));
}

int TlmfImage::MY(int y) const {
    return ClampToInt(playOriginY_ + std::trunc(y * playScaleY_));
}

// Returning on self-assignment matters: clearing records_ first would otherwise destroy the
// records that are about to be cloned.
void TlmfImage::Assign(const TlmfImage& other) {
    if (&other == this) return;
    width_ = other.width_;
    height_ = other.height_;
    records_.clear();
    records_.reserve(other.records_.size());
    for (const auto& r : other.records_) records_.push_back(r->Clone());
}

void ReplayPage(TlmfImage& page, Canvas& canvas, PixelRect r) {
    // A page with a zero or negative size returns before the lock is taken and leaves the mapping
    // untouched.
    if (page.width_ <= 0 || page.height_ <= 0) return;
    const std::lock_guard<std::mutex> lock(page.lock_);
    // Restores both scales on every exit, so MX and MY outside a replay scale by 1.
    struct ResetScales {
        TlmfImage& p;
        ~ResetScales() {
            p.playScaleX_ = 1;
            p.playScaleY_ = 1;
        }
    } reset{page};
    page.playOriginX_ = r.Left;
    page.playOriginY_ = r.Top;
    // Target size over page size: a page 2550 dots wide drawn into 850 pixels gives 1/3.
    page.playScaleX_ = static_cast<double>(r.Right - r.Left) / page.width_;
    page.playScaleY_ = static_cast<double>(r.Bottom - r.Top) / page.height_;
    // Order matters, because tool records set the target's fields that the shape records after
    // them draw with.
    for (const auto& record : page.records_) record->Play(page, canvas);
}

void TlmfLine::Play(const TlmfImage& page, Canvas& target) const {
    target.Line(page.MX(X), page.MY(Y), page.MX(X2), page.MY(Y2));
}

void TlmfText::Play(const TlmfImage& page, Canvas& target) const {
    target.TextOut(page.MX(X), page.MY(Y), Text);
}

void TlmfColor::Play(const TlmfImage& page, Canvas& target) const {
    target.SetPixel(page.MX(X), page.MY(Y), PixelColor);
}

void TlmfClip::Play(const TlmfImage& page, Canvas& target) const {
    // The no-clip rectangle is tested in page dots before mapping, because once mapped it would no
    // longer equal kNoClipRect.
    if (Rect == kNoClipRect) {
        target.ResetClip();
        return;
    }
    const PixelRect m = MapRect(page, Rect);
    target.SetClipRect(m.Left, m.Top, m.Right, m.Bottom);
}

void TlmfRect::Play(const TlmfImage& page, Canvas& target) const {
    const PixelRect m = MapRect(page, Rect);
    target.Rectangle(m.Left, m.Top, m.Right, m.Bottom);
}

void TlmfFillRect::Play(const TlmfImage& page, Canvas& target) const {
    const PixelRect m = MapRect(page, Rect);
    target.FillRect(m.Left, m.Top, m.Right, m.Bottom);
}

void TlmfEllipse::Play(const TlmfImage& page, Canvas& target) const {
    const PixelRect m = MapRect(page, Rect);
    target.Ellipse(m.Left, m.Top, m.Right, m.Bottom);
}

std::vector<PixelPoint> TlmfPolyline::Mapped(const TlmfImage& page) const {
    std::vector<PixelPoint> m;
    m.reserve(Points.size());
    for (const PixelPoint& p : Points) m.push_back({page.MX(p.x), page.MY(p.y)});
    return m;
}

void TlmfPolyline::Play(const TlmfImage& page, Canvas& target) const {
    target.Polyline(Mapped(page));
}

void TlmfPolygon::Play(const TlmfImage& page, Canvas& target) const {
    target.Polygon(Mapped(page));
}

void TlmfFont::Play(const TlmfImage& page, Canvas& target) const {
    target.fontName = Name;
    target.fontColor = FontColor;
    // A font never shrinks to nothing, however small the page is shown.
    target.fontHeight = std::max(1, std::abs(RoundScaled(Height, page.PlayScaleY())));
    target.fontAngle = Orientation;
}

// Colour and hollowness do not depend on the mapping, so the page is not used.
void TlmfBrush::Play(const TlmfImage& /*page*/, Canvas& target) const {
    target.brushColor = BrushColor;
    target.brushHollow = Hollow;
}

void TlmfPen::Play(const TlmfImage& page, Canvas& target) const {
    target.penColor = PenColor;
    target.penStyle = Style;
    // Canvas pens are at least one pixel wide.
    target.penWidth = std::max(1, RoundScaled(Width, page.PlayScaleY()));
}

}  // namespace vorla
