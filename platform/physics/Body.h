#pragma once
// A body the physics moves every fixed step: velocity and angular velocity
// are integrated, gravity pulls it when asked, and the solid colliders of
// walls and other tanks stop it, letting it slide along them. It never sinks
// below the ground plane.

#include "platform/core/Vec.h"
#include "platform/scene/Component.h"

namespace tw {

class Body : public Component {
public:
    Vec3 velocity;
    Vec3 angularVelocity;   // world axis × radians per second
    bool affectedByGravity = true;

    // An acceleration, whatever the mass, for the next fixed step only: the
    // velocity changes by acceleration × step time. Accelerations added before
    // a step add up.
    void AddAcceleration(const Vec3& acceleration) { acceleration_ += acceleration; }
    const Vec3& pendingAcceleration() const { return acceleration_; }

    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class Physics;
    Vec3 acceleration_;
};

}  // namespace tw
