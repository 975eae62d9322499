#pragma once
// A box around `center`, `size` wide on each local axis; it turns and scales with its object.

#include "platform/physics/Collider.h"

namespace tw {

class BoxVolume : public Collider {
public:
    Vec3 size = Vec3::One();

    BoxVolume() = default;
    explicit BoxVolume(const Vec3& size_, const Vec3& center_ = Vec3::Zero(), bool asTrigger = false) : size(size_) {
        center = center_;
        trigger = asTrigger;
    }

    ColliderShape ComputeShape() const override;
};

}  // namespace tw
