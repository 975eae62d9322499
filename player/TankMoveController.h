#pragma once
// Turns the movement stick into the tank's wanted direction, relative to the
// camera, keeps the tank on the ground and makes the main camera follow it
// within fixed bounds. Runs in the physics step.

#include "platform/core/Quat.h"
#include "platform/core/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class Camera;
class MovementMotor;

class TankMoveController : public Component {
public:
    static constexpr float kGroundHeight = 0.5f;

    // The controller of the live tank; empty once its tank is gone.
    static inline TankMoveController* Instance = nullptr;

    Ref<MovementMotor> motor;
    Ref<Transform> character;        // the body that moves; the own transform when unset
    float cameraSmoothing = 0.01f;
    float cameraPreview = 2;         // how far the camera looks ahead along the travel
    Ref<Camera> mainCamera;
    Vec3 cameraVelocity;
    Vec3 initOffsetToPlayer;
    Quat screenMovementSpace;
    Vec3 screenMovementForward;
    Vec3 screenMovementRight;
    // Bounds of the point the camera follows: max x, min x, max z, min z.
    float CamPos[4] = {100, -100, 145, -145};

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnRemove() override;

    bool IsMoving() const;

private:
    void FollowWithCamera(const Vec3& lookAhead);
};

}  // namespace tw
