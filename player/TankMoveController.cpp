/*
 * Once per physics step the knob's offset becomes a world direction, which is handed to the motor
 * before the body's height is reset and the camera follows. The ground axes are taken from the
 * camera once, in OnFirstFrame, so a later turn of the camera does not change the steering.
 * OnCreate measures the camera's offset from the tank, which the follow code then preserves.
 */
#include "player/TankMoveController.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/DampedFollow.h"
#include "platform/scene/World.h"
#include "player/MovementMotor.h"
#include "player/ScrollCircle.h"

namespace tw {

void TankMoveController::OnCreate() {
    if (!Instance) Instance = this;
    // References already set are kept; only empty ones are looked up.
    if (!motor) motor = Ref<MovementMotor>(owner().FindComponent<MovementMotor>());
    if (MovementMotor* m = motor.get()) m->movementDirection = m->facingDirection = Vec3::Zero();
    if (!mainCamera) mainCamera = Ref<Camera>(Camera::FindByRole(CameraRole::Main));
    if (!character) character = Ref<Transform>(transform());
    if (const Camera* camera = mainCamera.get())
        initOffsetToPlayer = camera->transform().worldPosition() - character->worldPosition();
}

void TankMoveController::OnRemove() {
    if (Instance == this) Instance = nullptr;
}

void TankMoveController::OnFirstFrame() {
    const Camera* camera = mainCamera.get();
    const Vec3 ahead = camera ? camera->transform().forward() : Vec3::Forward();
    // Dropping the height part leaves only the camera's heading, so a camera tilted down does not
    // steer the tank into the ground.
    screenMovementSpace = Quat::YawAlong(Vec3{ahead.x, 0, ahead.z});
    screenMovementForward = screenMovementSpace * Vec3::Forward();
    screenMovementRight = screenMovementSpace * Vec3::Right();
}

void TankMoveController::OnFixedStep() {
    const ScrollCircle* stick = ScrollCircle::Instance;
    MovementMotor* m = motor.get();
    Transform* body = character.get();
    if (!stick || !m || !body) return;
    const Vec2 knob = stick->KnobOffset();
    // A knob at (3, 4) gives a vector of length 5, which is cut to 1 for movement; (0.3, 0.4)
    // stays at 0.5, half speed.
    const Vec3 dir = screenMovementRight * knob.x + screenMovementForward * knob.y;
    m->facingDirection = dir;
    // Any deflection past one stick unit is full speed.
    m->movementDirection = dir.SqrLength() > 1 ? dir.Normalized() : dir;
    const Vec3 at = body->worldPosition();
    body->SetWorldPosition({at.x, kGroundHeight, at.z});
    // The camera looks ahead along the travel, at most cameraPreview units.
    FollowWithCamera(m->movementDirection * cameraPreview);
}

void TankMoveController::FollowWithCamera(const Vec3& lookAhead) {
    Camera* camera = mainCamera.get();
    if (!camera) return;
    const Vec3 at = character->worldPosition();
    // Only the followed point is bounded: at x = 120 the camera keeps following 100 while the tank
    // drives on. The look-ahead is added afterwards and can reach past the bound.
    const Vec3 followed{std::clamp(at.x, CamPos[1], CamPos[0]), at.y, std::clamp(at.z, CamPos[3], CamPos[2])};
    Transform& eye = camera->transform();
    eye.SetWorldPosition(DampedFollow(eye.worldPosition(), followed + initOffsetToPlayer + lookAhead, cameraVelocity,
                                      cameraSmoothing, clock().fixedStep));
}

// Tells whether movement is wanted, not whether the body moves: it stays true against a wall.
bool TankMoveController::IsMoving() const {
    const MovementMotor* m = motor.get();
    return m && m->movementDirection.SqrLength() > 0;
}

}  // namespace tw
