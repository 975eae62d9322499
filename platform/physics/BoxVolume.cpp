/*
 * Turns the volume's local box into a world-space oriented box, using its object's transform.
 */
#include "platform/physics/BoxVolume.h"

#include <cmath>

#include "platform/scene/Transform.h"

namespace tw {

ColliderShape BoxVolume::ComputeShape() const {
    const Transform& t = transform();
    const Quat rotation = t.worldRotation();
    const Vec3 scale = t.worldScale();
    const Vec3 axes[3] = {rotation * Vec3::Right(), rotation * Vec3::Up(), rotation * Vec3::Forward()};
    // The absolute value keeps half extents positive under mirroring: size 2 at scale -3 gives 3.
    const Vec3 half{std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f,
                    std::fabs(size.z * scale.z) * 0.5f};
    return ColliderShape::Box(t.LocalToWorldPoint(center), axes, half);
}

}  // namespace tw
