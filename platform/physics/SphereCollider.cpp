/*
 * Builds the world-space ball of a sphere collider from its local centre and radius.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Transform.h"

namespace tw {

ColliderShape SphereCollider::ComputeShape() const {
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    // Magnitudes keep a mirrored object's radius positive: scale (-3, 1, 2) gives 3, so radius 0.5
    // becomes 1.5.
    const float grow = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return ColliderShape::Sphere(t.TransformPoint(center), radius * grow);
}

}  // namespace tw
