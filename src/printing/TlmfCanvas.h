// The recording canvas: every drawing call appends records to its page
// instead of drawing, each preceded by copies of the tools it uses. Nothing
// reaches a device while a page is made. Text is measured with the metrics
// the canvas was given (the printed pages' metrics), never on a device.
#pragma once

#include "graphics/Canvas.h"
#include "printing/TlmfImage.h"

namespace vorla {

class TlmfCanvas : public Canvas {
public:
    // Bound to `page` for its life; the page outlives the canvas.
    TlmfCanvas(TlmfImage& page, const TextMetrics& metrics);

    void Line(int x1, int y1, int x2, int y2) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void FillRect(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Polyline(const std::vector<PixelPoint>& points) override;
    void Polygon(const std::vector<PixelPoint>& points) override;
    void TextOut(int x, int y, const std::string& text) override;
    void SetPixel(int x, int y, Color color) override;
    void SetClipRect(int left, int top, int right, int bottom) override;
    void ResetClip() override;

    // The last clip rectangle set (kNoClipRect when clipping is off).
    PixelRect ClipRect() const { return clip_; }
    TlmfImage& Page() const { return *page_; }

private:
    void AddPen();
    void AddBrush();
    void AddFont();

    TlmfImage* page_;
    PixelRect clip_ = kNoClipRect;
};

}  // namespace vorla
