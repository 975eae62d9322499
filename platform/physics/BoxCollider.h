#pragma once
// A box around `center`, `size` wide on each local axis; it turns and scales with its object.

#include "platform/physics/Collider.h"

namespace tw {

class BoxCollider : public Collider {
public:
    Vec3 size = Vec3::One();

    BoxCollider() = default;
    explicit BoxCollider(const Vec3& size_, const Vec3& center_ = Vec3::Zero(), bool trigger = false) : size(size_) {
        center = center_;
        isTrigger = trigger;
    }

    ColliderShape ComputeShape() const override;
};

}  // namespace tw
