#pragma once
// A half-line from an origin along a unit direction.

#include "platform/core/Vec.h"

namespace tw {

struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::Forward();

    Ray() = default;
    // The direction is normalised; a zero direction stays zero and hits nothing.
    Ray(const Vec3& origin_, const Vec3& direction_) : origin(origin_), direction(direction_.Normalized()) {}

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
    // Where the ray's line crosses the level plane at `height` (behind the origin
    // when the ray leads away from it); a level ray never does.
    Vec3 PointAtHeight(float height) const { return PointAt((height - origin.y) / direction.y); }
};

}  // namespace tw
