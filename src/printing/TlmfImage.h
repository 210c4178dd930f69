// Recorded pages: a page is the list of drawing records that a recording
// canvas (TlmfCanvas) appended, in page dots; replaying it draws the records
// onto any canvas, stretched into a target rectangle. The report preview, the
// printer and the PDF writer all replay the same pages.
#pragma once

#include <climits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "graphics/Canvas.h"

namespace vorla {

struct PixelRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const PixelRect&) const = default;
};

// The clip record of this rectangle switches clipping off.
inline constexpr PixelRect kNoClipRect{0, 0, INT_MAX, INT_MAX};

class TlmfImage;

// One drawing record.
class TlmfObject {
public:
    virtual ~TlmfObject() = default;
    // Draws the record onto `target` with the page's replay mapping.
    virtual void Play(const TlmfImage& page, Canvas& target) const = 0;
    virtual std::unique_ptr<TlmfObject> Clone() const = 0;
};

// ---- point records ----
class TlmfAnchor : public TlmfObject {
public:
    int X = 0, Y = 0;
};

// A line from (X, Y) to (X2, Y2).
class TlmfLine : public TlmfAnchor {
public:
    TlmfLine(int x1, int y1, int x2, int y2) : X2(x2), Y2(y2) { X = x1, Y = y1; }
    int X2, Y2;
    void Play(const TlmfImage& page, Canvas& target) const override;
    std::unique_ptr<TlmfObject> Clone() const override { return std::make_unique<TlmfLine>(*this); }
};

// Text with the top-left corner of its cell at (X, Y).
class TlmfText : public TlmfAnchor {
public:
    TlmfText(int x, int y, std::string text) : Text(std::move(text)) { X = x, Y = y; }
    std::string Text;
    void Play(const TlmfImage& page, Canvas& target) const override;
    std::unique_ptr<TlmfObject> Clone() const override { return std::make_unique<TlmfText>(*this); }
};

// One pixel set to a colour.
class TlmfColor : public TlmfAnchor {
public:
    TlmfColor(int x, int y, Color color) : PixelColor(color) { X = x, Y = y; }
    Color PixelColor;
    void Play(const TlmfImage& page, Canvas& target) const override;
    std::unique_ptr<TlmfObject> Clone() const override { return std::make_unique<TlmfColor>(*this); }
};

// ---- rectangle records ----
class TlmfClip : public TlmfObject {
public:
    explicit TlmfClip(PixelRect r) : Rect(r) {}
    PixelRect Rect;
    void Play(const TlmfImage& page, Canvas& target) const override;
    std::unique_ptr<TlmfObject> Clone() const override { return std::make_unique<TlmfClip>(*this); }
};

class TlmfRect : public TlmfClip {
public:
    using TlmfClip::TlmfClip;
    void Play(const TlmfImage& page, Canvas& target) const override;
    std::unique_ptr<TlmfObject> Clone() const override { return std::make_unique<TlmfRect>(*this); }
};

class TlmfFillRect : public TlmfRect {
public:
    using TlmfRect::TlmfRect;
    void Play(const TlmfImage& page, Canvas& target) const override;
    std::unique_ptr<TlmfObject> Clone() const override {
        return std::make_unique<TlmfFillRect>(*this);
    }
};

class TlmfEllipse : public TlmfClip {
public:
    using TlmfClip::TlmfClip;
    void Play(const TlmfImage& page, Canvas& target) const override;
    std::unique_ptr<TlmfObject> Clone() const override { return std::make_unique<TlmfEllipse>(*this); }
};

// Rect is the clip rectangle when the polyline was recorded (not replayed).
class TlmfPolyline : public TlmfRect {
public:
    TlmfPolyline(std::vector<PixelPoint> points, PixelRect clip)
        : TlmfRect(clip), Points(std::move(points)) {}
    std::vector<PixelPoint> Points;
    void Play(const TlmfImage& page, Canvas& target) const override;
    std::unique_ptr<TlmfObject> Clone() const override {
        return std::make_unique<TlmfPolyline>(*this);
    }

protected:
    std::vector<PixelPoint> Mapped(const TlmfImage& page) const;
};

class TlmfPolygon : public TlmfPolyline {
public:
    using TlmfPolyline::TlmfPolyline;
    void Play(const TlmfImage& page, Canvas& target) const override;
    std::unique_ptr<TlmfObject> Clone() const override { return std::make_unique<TlmfPolygon>(*this); }
};

// ---- tool records: copies of the canvas's font, brush and pen ----
class TlmfFont : public TlmfObject {
public:
    std::string Name;
    int Height = 0;       // character cell in page dots
    Color FontColor = kBlack;
    int Orientation = 0;  // degrees counterclockwise
    void Play(const TlmfImage& page, Canvas& target) const override;
    std::unique_ptr<TlmfObject> Clone() const override { return std::make_unique<TlmfFont>(*this); }
};

class TlmfBrush : public TlmfObject {
public:
    Color BrushColor = kWhite;
    bool Hollow = false;
    void Play(const TlmfImage& page, Canvas& target) const override;
    std::unique_ptr<TlmfObject> Clone() const override { return std::make_unique<TlmfBrush>(*this); }
};

class TlmfPen : public TlmfObject {
public:
    Color PenColor = kBlack;
    int Style = kPenSolid;
    int Width = 1;
    void Play(const TlmfImage& page, Canvas& target) const override;
    std::unique_ptr<TlmfObject> Clone() const override { return std::make_unique<TlmfPen>(*this); }
};

// A recorded page. Its size is in page dots; the page owns its records.
class TlmfImage {
public:
    TlmfImage() = default;
    TlmfImage(int width, int height) : width_(width), height_(height) {}
    TlmfImage(const TlmfImage&) = delete;
    TlmfImage& operator=(const TlmfImage&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetWidth(int width) { width_ = width; }
    void SetHeight(int height) { height_ = height; }

    const std::vector<std::unique_ptr<TlmfObject>>& Records() const { return records_; }
    void Add(std::unique_ptr<TlmfObject> record) { records_.push_back(std::move(record)); }
    bool Empty() const { return records_.empty(); }
    void Clear() { records_.clear(); }
    // This page becomes a copy of `other` (size and records).
    void Assign(const TlmfImage& other);

    // ---- the mapping of a replay (scales 1 at all other times) ----
    int PlayOriginX() const { return playOriginX_; }
    int PlayOriginY() const { return playOriginY_; }
    double PlayScaleX() const { return playScaleX_; }
    double PlayScaleY() const { return playScaleY_; }
    int MX(int x) const;
    int MY(int y) const;

private:
    friend void ReplayPage(TlmfImage& page, Canvas& canvas, PixelRect r);
    int width_ = 0, height_ = 0;
    std::vector<std::unique_ptr<TlmfObject>> records_;
    std::mutex lock_;  // held while the page is replayed
    int playOriginX_ = 0, playOriginY_ = 0;
    double playScaleX_ = 1, playScaleY_ = 1;
};

// Draws every record of the page onto `canvas`, the page stretched into `r`.
// A page without a size draws nothing.
void ReplayPage(TlmfImage& page, Canvas& canvas, PixelRect r);

}  // namespace vorla
