/*
 * Steers the body by acceleration, in proportion to the gap between wanted and present velocity,
 * and turns the hull by a Slerp on its model; both directions come from the MovementMotor fields.
 */
#include "player/TankMovementMotor.h"

#include "data/MoneyPropConfig.h"
#include "data/UserData.h"
#include "platform/physics/Body.h"
#include "platform/scene/World.h"
#include "shared/SharedState.h"

namespace tw {

void TankMovementMotor::OnCreate() { body_ = Ref<Body>(owner().FindComponent<Body>()); }

float TankMovementMotor::SpeedFactor() {
    if (shared.props.speedProp <= 0) return kNormalSpeedFactor;
    return MoneyPropConfig::Instance().RatioByName("Speed", kNormalSpeedFactor);
}

void TankMovementMotor::OnFixedStep() {
    Body* body = body_.get();
    if (!body) return;
    if (shared.game.gameState != GameState::run) {
        // Outside run only the spin is cleared; the velocity is left alone.
        body->angularVelocity = Vec3::Zero();
        return;
    }
    const Vec3 wanted = movementDirection * (UserData::Instance().player_attribute.moveSpeed * SpeedFactor());
    Vec3 change = wanted - body->velocity;
    // Falling is left to gravity; otherwise the flat wanted velocity would brake it.
    if (body->affectedByGravity) change.y = 0;
    body->AddAcceleration(change * walkingSnappyness);
    // A centred stick gives no facing, so the travel direction stands in.
    const Vec3 facing = facingDirection.SqrLength() > 0 ? facingDirection : movementDirection;
    if (facing.SqrLength() <= 0) {
        body->angularVelocity = Vec3::Zero();
        return;
    }
    if (Transform* hull = armors.get())
        hull->SetWorldRotation(Slerp(hull->worldRotation(), Quat::LookAlong(facing), clock().fixedStep * kHullTurnRate));
}

}  // namespace tw
