#pragma once
// A picture in memory, drawn in code: 32-bit pixels (0xAARRGGBB, straight
// alpha), row 0 at the top. Drawing backends upload it on first use and again
// whenever its version changes.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Color.h"

namespace tw {

class Texture {
public:
    Texture(int width, int height, Color fill = Color::Clear());
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Unique for the life of the program; backends key their copies by it.
    std::uint32_t id() const { return id_; }
    std::uint32_t version() const { return version_; }
    const std::uint32_t* pixels() const { return pixels_.data(); }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    // Lays `c` over the pixel with `coverage` (0 … 1) of its alpha.
    void BlendPixel(int x, int y, const Color& c, float coverage);
    void Fill(const Color& c);
    // Call after changing pixels so backends upload them again.
    void MarkChanged() { ++version_; }

    // Repeats when texture coordinates run past 0 … 1 (scrolling textures).
    bool wrap = false;
    // Smooth (bilinear) scaling; off for pixel art.
    bool smooth = true;

    static std::uint32_t Pack(const Color& c);
    static Color Unpack(std::uint32_t argb);

private:
    int width_;
    int height_;
    std::uint32_t id_;
    std::uint32_t version_ = 1;
    std::vector<std::uint32_t> pixels_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace tw
