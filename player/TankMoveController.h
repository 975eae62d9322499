#pragma once
// Turns the movement stick into the tank's wanted direction, keeps the tank
// on the ground and makes the main camera follow it.

#include "platform/scene/Component.h"

namespace tw {

class TankMoveController : public Component {
public:
    // The controller of the live tank.
    static inline TankMoveController* Instance = nullptr;

    void OnCreate() override;
    void OnRemove() override;

    bool IsMoving() const;
};

}  // namespace tw
