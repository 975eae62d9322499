#pragma once
// A ball around `center`; its radius grows with the largest scale of its object.

#include "platform/physics/Collider.h"

namespace tw {

class SphereVolume : public Collider {
public:
    float radius = 0.5f;

    SphereVolume() = default;
    explicit SphereVolume(float radius_, const Vec3& center_ = Vec3::Zero(), bool asTrigger = false) : radius(radius_) {
        center = center_;
        trigger = asTrigger;
    }

    ColliderShape ComputeShape() const override;
};

}  // namespace tw
