#pragma once
// A canvas that draws nothing: it sums up everything a frame asks of it (the
// clear colour, clips, every vertex, each texture with its version, every text
// with its size, place and colour) into one number. Two frames with the same
// number look the same, so a window whose screen stands still need not draw it
// again. Text is measured by the real canvas, as the frame's layout expects.

#include <cstdint>

#include "platform/render/Canvas.h"

namespace tw {

class FrameFingerprint : public Canvas {
public:
    explicit FrameFingerprint(Canvas& measurer) : measurer_(measurer) {}

    // Starts a new frame's sum.
    void Begin() { sum_ = kStart; }
    std::uint64_t sum() const { return sum_; }

    int width() const override { return measurer_.width(); }
    int height() const override { return measurer_.height(); }
    void Clear(const Color& c) override;
    void SetClip(const Rect* pixels) override;
    void DrawTriangles(const Texture* texture, const CanvasVertex* vertices, int vertexCount) override;
    Vec2 MeasureText(std::string_view text, int pixelSize) override { return measurer_.MeasureText(text, pixelSize); }
    void DrawText(std::string_view text, int pixelSize, const Vec2 corners[4], const Color& color) override;

private:
    static constexpr std::uint64_t kStart = 14695981039346656037ull;  // FNV-1a offset basis

    void Mix(const void* bytes, std::size_t size);
    template <class T>
    void MixValue(const T& value) {
        Mix(&value, sizeof value);
    }

    Canvas& measurer_;
    std::uint64_t sum_ = kStart;
};

}  // namespace tw
