#pragma once
// What a ray cast hit: the collider, the point, the distance and the normal there.

#include "platform/core/Vec.h"

namespace tw {

class Collider;

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

}  // namespace tw
