#pragma once
// A collider's volume in world space, worked out once a step from its
// object's transform, and the geometry the physics needs of it.

#include <cstdint>

#include "platform/core/Ray.h"
#include "platform/core/Vec.h"

namespace tw {

struct Aabb {
    Vec3 min, max;

    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
};

struct ColliderShape {
    enum class Kind : std::uint8_t { Box, Sphere };

    Kind kind = Kind::Box;
    Vec3 center;
    Vec3 axis[3] = {Vec3::Right(), Vec3::Up(), Vec3::Forward()};  // box axes, unit length
    Vec3 half;       // box half extents along its axes
    float radius = 0;
    Aabb bounds;

    static ColliderShape Box(const Vec3& center, const Vec3 axes[3], const Vec3& halfExtents);
    static ColliderShape Sphere(const Vec3& center, float radius);

    bool Contains(const Vec3& point) const;
    bool Overlaps(const ColliderShape& other) const;
    // Distance along the ray to where it enters the volume, if it does within
    // maxDistance. A ray that starts inside does not hit.
    bool CastRay(const Ray& ray, float maxDistance, float& distance, Vec3& normal) const;
    // How far this volume must move on the ground plane (x, z) to stop overlapping
    // `other`, when their heights overlap; false when they do not touch. Boxes are
    // taken as turned about the vertical axis, spheres as upright cylinders.
    bool GroundPushOut(const ColliderShape& other, Vec3& push) const;
    // The least half width of the footprint on the ground plane.
    float FootprintRadius() const;
};

}  // namespace tw
