#pragma once
// Looking at a drawn picture around a point of the world.

#include <cmath>

#include "platform/core/Color.h"
#include "platform/core/Vec.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"

namespace tw::test {

// How far apart two colours are: the sum of their red, green and blue differences.
inline float ColourDistance(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The square of the screen around `at` as `camera` sees it: its centre in
// pixels from the bottom left, and half its side, the pixels that `reach`
// world units along x span there.
struct ScreenSquare {
    Vec3 centre;
    float reach;
};

inline ScreenSquare SquareAround(const Camera& camera, Vec3 at, float reach) {
    const Vec3 centre = camera.WorldToScreen(at);
    return {centre, camera.WorldToScreen(at + Vec3{reach, 0, 0}).x - centre.x};
}

// How many pixels of `picture` within `reach` world units of `at` pass
// `test(colour, x, row)`; `x` and `row` place the pixel in the picture (rows
// from the top), for comparing it with another picture. Pixels off the
// picture are left out.
template <class Test>
int PixelsAround(const Texture& picture, const Camera& camera, Vec3 at, float reach, Test test) {
    const ScreenSquare square = SquareAround(camera, at, reach);
    int passed = 0;
    for (int y = static_cast<int>(square.centre.y - square.reach); y < square.centre.y + square.reach; ++y)
        for (int x = static_cast<int>(square.centre.x - square.reach); x < square.centre.x + square.reach; ++x) {
            const int row = picture.height() - 1 - y;
            if (x < 0 || row < 0 || x >= picture.width() || row >= picture.height()) continue;
            if (test(picture.GetPixel(x, row), x, row)) ++passed;
        }
    return passed;
}

}  // namespace tw::test
