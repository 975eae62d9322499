#pragma once
// The directions the movement controller hands to the motor that drives the
// tank's body.

#include "platform/core/Vec.h"
#include "platform/scene/Component.h"

namespace tw {

class MovementMotor : public Component {
public:
    Vec3 movementDirection;  // wanted direction of travel, world space, length ≤ 1
    Vec3 facingDirection;    // the stick's raw direction in world space; zero when centred
};

}  // namespace tw
