/*
 * Small value types, usable in constant expressions, that start out as opaque white and as an
 * empty rectangle.
 */
#pragma once
// Colours with float channels in 0 … 1, and integer pixel rectangles.

#include <cstdint>

namespace tw {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    // Reads 0xRRGGBB and ignores the top byte, since alpha comes separately: 0xFF8000 gives 1,
    // about 0.502 and 0.
    static constexpr Color Rgb(std::uint32_t hex, float alpha = 1.f) {
        return {((hex >> 16) & 0xff) / 255.f, ((hex >> 8) & 0xff) / 255.f, (hex & 0xff) / 255.f, alpha};
    }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

Color LerpColor(const Color& a, const Color& b, float t);

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr bool Contains(float px, float py) const {
        // The far edges are left out, so a point on the border between two rectangles side by side
        // lies in only one of them, and a rectangle of width 0 contains nothing.
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace tw
