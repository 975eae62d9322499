#pragma once
// A ball around `center`; its radius grows with the largest scale of its object.

#include "platform/physics/Collider.h"

namespace tw {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    SphereCollider() = default;
    explicit SphereCollider(float radius_, const Vec3& center_ = Vec3::Zero(), bool trigger = false) : radius(radius_) {
        center = center_;
        isTrigger = trigger;
    }

    ColliderShape ComputeShape() const override;
};

}  // namespace tw
