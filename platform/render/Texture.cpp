/*
 * Stores pixels as packed 32-bit values and converts to float colours for reading and blending.
 * Coordinates outside the picture read as clear and are ignored on writing. SetPixel and
 * BlendPixel leave the version alone so that many writes can share one MarkChanged; Fill calls it
 * itself.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>

namespace tw {

namespace {
// The atomic counter gives distinct ids even to textures made on different threads.
std::uint32_t NextTextureId() {
    static std::atomic<std::uint32_t> next{1};
    return next++;
}

// The cast truncates, so adding 0.5 rounds to nearest: 0.5 becomes 128.
std::uint32_t Channel(float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
}  // namespace

Texture::Texture(int width, int height, Color fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), id_(NextTextureId()),
      pixels_(static_cast<std::size_t>(width_) * height_, Pack(fill)) {}

std::uint32_t Texture::Pack(const Color& c) {
    return Channel(c.a) << 24 | Channel(c.r) << 16 | Channel(c.g) << 8 | Channel(c.b);
}

Color Texture::Unpack(std::uint32_t p) {
    return {((p >> 16) & 0xff) / 255.f, ((p >> 8) & 0xff) / 255.f, (p & 0xff) / 255.f, (p >> 24) / 255.f};
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    return Unpack(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void Texture::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = Pack(c);
}

void Texture::BlendPixel(int x, int y, const Color& c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float a = std::clamp(c.a * coverage, 0.f, 1.f);
    if (a <= 0) return;
    std::uint32_t& pixel = pixels_[static_cast<std::size_t>(y) * width_ + x];
    if (a >= 1) {  // covers what lies under it
        pixel = Pack({c.r, c.g, c.b, 1});
        return;
    }
    const Color under = Unpack(pixel);
    const float outA = a + under.a * (1 - a);
    if (outA <= 0) return;
    // Straight alpha needs the division by the joint alpha. White at 0.5 over black at 0.5 gives
    // alpha 0.75 and a channel of 0.5 / 0.75, about 0.67; undivided, it would come out too dark.
    const auto mix = [&](float top, float bottom) { return (top * a + bottom * under.a * (1 - a)) / outA; };
    pixel = Pack({mix(c.r, under.r), mix(c.g, under.g), mix(c.b, under.b), outA});
}

void Texture::Fill(const Color& c) {
    std::fill(pixels_.begin(), pixels_.end(), Pack(c));
    MarkChanged();
}

}  // namespace tw
