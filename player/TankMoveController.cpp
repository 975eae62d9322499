#include "player/TankMoveController.h"

#include <algorithm>

#include "platform/core/Maths.h"
#include "platform/render/Camera.h"
#include "platform/render/DampedFollow.h"
#include "platform/scene/World.h"
#include "player/MovementMotor.h"
#include "player/ScrollCircle.h"
#include "shared/SharedState.h"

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
    if (arenaHalfSize > 0) FitBoundsToArena(*camera);
    const Vec3 at = character->worldPosition();
    const Vec3 followed{std::clamp(at.x, CamPos[1], CamPos[0]), at.y, std::clamp(at.z, CamPos[3], CamPos[2])};
    Transform& eye = camera->transform();
    eye.SetWorldPosition(DampedFollow(eye.worldPosition(), followed + initOffsetToPlayer + lookAhead + Shake(),
                                      cameraVelocity, cameraSmoothing, clock().fixedStep));
}

namespace {

// Where the ray through a viewport point meets the ground, from the camera's
// position; false when it looks above the horizon.
bool GroundReach(const Camera& camera, Vec2 viewport, Vec3& reach) {
    const Ray ray = camera.RayThroughViewport(viewport);
    if (ray.direction.y >= -1e-4f) return false;
    const Vec3 ground = ray.PointAtHeight(0);
    reach = ground - camera.transform().worldPosition();
    return true;
}

// Bounds of one axis; a view wider than the arena keeps the point in the middle.
void Fit(float& low, float& high, float wantedLow, float wantedHigh) {
    if (wantedLow > wantedHigh) wantedLow = wantedHigh = (wantedLow + wantedHigh) / 2;
    low = wantedLow;
    high = wantedHigh;
}

}  // namespace

// The camera keeps its offset and angle, so the ground its edges reach moves
// with the followed point; a window resized or turned full screen changes the reach.
void TankMoveController::FitBoundsToArena(const Camera& camera) {
    const float edge = arenaHalfSize + kBeyondArena;
    Vec3 bottom, top, left, right;
    // The sides are fitted at the bottom corners, where the view is narrowest, so
    // a tank in a corner near the camera stays on the screen.
    if (!GroundReach(camera, {0.5f, 0}, bottom) || !GroundReach(camera, {0, 0}, left) ||
        !GroundReach(camera, {1, 0}, right))
        return;
    // A view to the horizon has no top edge on the ground: the bottom edge alone bounds it.
    const float farZ = GroundReach(camera, {0.5f, 1}, top) ? top.z : -bottom.z;
    const Vec3& off = initOffsetToPlayer;
    Fit(CamPos[1], CamPos[0], -edge - off.x - left.x, edge - off.x - right.x);
    Fit(CamPos[3], CamPos[2], -edge - off.z - bottom.z, edge - off.z - farZ);
}

// The shake is a fixed wobble in game time, not a draw of the random source,
// so a seed plays the same battle with or without it.
Vec3 TankMoveController::Shake() {
    float& recent = shared.player.recentDamage;
    recent *= std::max(0.f, 1 - clock().fixedStep / kShakeFade);
    const float threshold = kShakeShare * shared.player.playerMaxHP;
    if (recent < threshold || threshold <= 0) return Vec3::Zero();
    const float strength = kShakeSize * std::min(1.f, recent / (2 * threshold));
    const float t = static_cast<float>(clock().gameTime);
    return {strength * Maths::Sin(t * 53), 0, strength * Maths::Cos(t * 41)};
}

// Tells whether movement is wanted, not whether the body moves: it stays true against a wall.
bool TankMoveController::IsMoving() const {
    const MovementMotor* m = motor.get();
    return m && m->movementDirection.SqrLength() > 0;
}

}  // namespace tw
