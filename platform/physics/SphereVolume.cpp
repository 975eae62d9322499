/*
 * Builds the world-space ball of a sphere volume from its local centre and radius.
 */
#include "platform/physics/SphereVolume.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Transform.h"

namespace tw {

ColliderShape SphereVolume::ComputeShape() const {
    const Transform& t = transform();
    const Vec3 scale = t.worldScale();
    // Magnitudes keep a mirrored object's radius positive: scale (-3, 1, 2) gives 3, so radius 0.5
    // becomes 1.5.
    const float grow = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return ColliderShape::Sphere(t.LocalToWorldPoint(center), radius * grow);
}

}  // namespace tw
