/*
 * Blends two colours channel by channel, alpha included, with t held to 0 … 1.
 */
#include "platform/core/Color.h"

#include <algorithm>

namespace tw {

Color LerpColor(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace tw
