// A target canvas for replays: it keeps what it is asked to draw.
#pragma once

#include <string>
#include <vector>

#include "graphics/Canvas.h"
#include "printing/TlmfImage.h"

namespace vorla::test {

class EvenMetrics : public TextMetrics {
public:
    // Every character is 30 dots wide; the cell is the height asked for.
    TextSize Extent(const std::string& text, const std::string&, int heightPx) const override {
        return {static_cast<int>(text.size()) * 30, heightPx};
    }
};

struct Drawn {
    std::string what;  // "line", "text", "clip", "noclip", "pixel", "rect", "ellipse", ...
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;
    int fontHeight = 0, penWidth = 0;
};

class TargetCanvas : public Canvas {
public:
    TargetCanvas() : Canvas(metrics_) {}
    void Line(int x1, int y1, int x2, int y2) override { Add("line", x1, y1, x2, y2); }
    void Rectangle(int x1, int y1, int x2, int y2) override { Add("rect", x1, y1, x2, y2); }
    void FillRect(int x1, int y1, int x2, int y2) override { Add("fill", x1, y1, x2, y2); }
    void Ellipse(int x1, int y1, int x2, int y2) override { Add("ellipse", x1, y1, x2, y2); }
    void Polyline(const std::vector<PixelPoint>& p) override {
        Add("polyline", p.front().x, p.front().y, p.back().x, p.back().y);
    }
    void Polygon(const std::vector<PixelPoint>& p) override {
        Add("polygon", p.front().x, p.front().y, p.back().x, p.back().y);
    }
    void TextOut(int x, int y, const std::string& text) override {
        Add("text", x, y, x, y);
        drawn.back().text = text;
    }
    void SetPixel(int x, int y, Color) override { Add("pixel", x, y, x, y); }
    void SetClipRect(int l, int t, int r, int b) override { Add("clip", l, t, r, b); }
    void ResetClip() override { Add("noclip", 0, 0, 0, 0); }

    std::vector<Drawn> drawn;

private:
    void Add(const char* what, int x1, int y1, int x2, int y2) {
        drawn.push_back({what, x1, y1, x2, y2, "", fontHeight, penWidth});
    }
    EvenMetrics metrics_;
};

// The texts of a recorded page with their positions, in recording order.
struct PlacedText {
    int x, y;
    std::string text;
};
inline std::vector<PlacedText> TextsOf(const TlmfImage& page) {
    std::vector<PlacedText> texts;
    for (const auto& r : page.Records())
        if (const auto* t = dynamic_cast<const TlmfText*>(r.get())) texts.push_back({t->X, t->Y, t->Text});
    return texts;
}

}  // namespace vorla::test
