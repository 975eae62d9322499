#pragma once
// Turns the movement stick into the tank's wanted direction, relative to the
// camera, keeps the tank on the ground and makes the main camera follow it
// within bounds. Runs in the physics step.
//
// With an arena set, the bounds follow it and the camera's view at the
// screen's present shape: the screen's bottom and top edges and its bottom
// corners reach at most kBeyondArena past the arena's edge, so what lies past
// the walls never fills the screen while the tank stands by them. Heavy damage
// in a short time shakes the camera a little.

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
    // Half the size of the field to its walls' outer faces; 0 keeps CamPos as it is.
    float arenaHalfSize = 0;
    static constexpr float kBeyondArena = 6;  // world units of ground past the walls a screen edge may show
    // Health lost within about half a second, as a share of the maximum, that shakes the camera.
    static constexpr float kShakeShare = 0.08f;
    static constexpr float kShakeFade = 0.5f;   // the recent damage loses a fixed step's share of this each step
    static constexpr float kShakeSize = 0.6f;   // world units at the strongest

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnRemove() override;

    bool IsMoving() const;

private:
    void FollowWithCamera(const Vec3& lookAhead);
    void FitBoundsToArena(const Camera& camera);
    Vec3 Shake();
};

}  // namespace tw
