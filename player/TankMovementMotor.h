#pragma once
// Drives the tank's body toward the wanted velocity each physics step and
// turns the hull toward the direction of travel; the turret turns on its own.

#include "platform/scene/SceneObject.h"
#include "player/MovementMotor.h"

namespace tw {

class Body;

class TankMovementMotor : public MovementMotor {
public:
    // Without the speed prop the tank runs at 1.2 × its upgraded speed.
    static constexpr float kNormalSpeedFactor = 1.2f;
    static constexpr float kHullTurnRate = 3;

    float walkingSnappyness = 50;
    Ref<Transform> armors;  // the hull model

    void OnCreate() override;
    void OnFixedStep() override;

    // The factor on the upgraded speed: the "Speed" prop's while it runs.
    static float SpeedFactor();

private:
    Ref<Body> body_;
};

}  // namespace tw
