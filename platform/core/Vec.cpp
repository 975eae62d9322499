/*
 * Normalising, distance, blending and angles for vectors, where one too short to have a direction
 * gives zero instead of a huge or NaN result.
 */
#include "platform/core/Vec.h"

#include <algorithm>

#include "platform/core/Maths.h"

namespace tw {

namespace {
constexpr float kTinyLength = 1e-6f;
constexpr float kRadToDeg = 57.29577951308232f;
}  // namespace

Vec2 Vec2::Normalized() const {
    const float len = Length();
    return len > kTinyLength ? *this / len : Vec2{};
}

Vec3 Vec3::Normalized() const {
    const float len = Length();
    return len > kTinyLength ? *this / len : Vec3{};
}

float Distance(const Vec3& a, const Vec3& b) { return (a - b).Length(); }

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

float AngleBetween(const Vec3& a, const Vec3& b) {
    const float lengths = a.Length() * b.Length();
    if (lengths < kTinyLength) return 0.f;
    // Rounding can push the ratio just past 1, where Acos gives NaN.
    const float c = std::clamp(Dot(a, b) / lengths, -1.f, 1.f);
    return Maths::Acos(c) * kRadToDeg;
}

}  // namespace tw
