/*
 * Fires an enemy tank's volleys through a small state machine on game time and turns its gun
 * carriage. OnFrame first advances the running cycle and then, while switched on, starts a new one
 * if _isShoot says the last is over. Volley takes a shot from the object buffer for each muzzle
 * and gives it the damage of the NPC on the same object. stageEnds_ holds the planned end of the
 * current stage, and each wait is added to it rather than to the current time.
 */
#include "enemies/BulletFlower.h"

#include "battle/Bullet.h"
#include "battle/ObjectBuffer.h"
#include "enemies/NPC.h"
#include "platform/scene/World.h"
#include "shared/SharedState.h"

namespace tw {

void BulletFlower::OnCreate() { npc_ = owner().FindComponent<NPC>(); }

void BulletFlower::OnActivate() {
    _isShoot = true;
    shotsFired_ = 0;
}

void BulletFlower::OnDeactivate() {
    // A tank killed mid-cycle fires no further volley; its next life starts a fresh cycle.
    stage_ = Stage::Idle;
}

const Parameter* BulletFlower::Current() const {
    if (paraIndex < 0 || paraIndex >= static_cast<std::int32_t>(parameter.size())) return nullptr;
    return &parameter[static_cast<std::size_t>(paraIndex)];
}

void BulletFlower::OnFrame() {
    const Parameter* p = Current();
    if (!p) return;
    const double now = world().clock().gameTime;
    endedThisFrame_ = false;
    // The old cycle has to advance before a new one may start: StartCycle needs endedThisFrame_
    // and the final stageEnds_ from it.
    if (stage_ != Stage::Idle) RunCycle(*p, now);
    if (!switchedOn_) return;
    // A pattern with another fireType starts no cycle, but its carriage is still handled below.
    if (_isShoot && (p->fireType == 0 || p->fireType == 1)) StartCycle(*p);
    TurnCarriage(*p, world().clock().frameTime);
}

void BulletFlower::StartCycle(const Parameter& p) {
    _isShoot = false;
    // A cycle that follows the last one starts where that one ended, so the period does not drift by a frame a cycle.
    const double now = world().clock().gameTime;
    // A cycle due to end at 10.00 but noticed at 10.01 is followed by one counted from 10.00; with
    // a fireTime of 2 its volley is due at 12.00.
    const double start = endedThisFrame_ ? stageEnds_ : now;
    stage_ = Stage::Delay;
    stageEnds_ = start + p.fireTime;
    volleysLeft_ = p.fireType == 1 ? p.shootNum : 1;
}

// Moves through as many stages as the time allows: a wait of 0 passes in the same frame.
void BulletFlower::RunCycle(const Parameter& p, double now) {
    // A late frame catches up: with three burst volleys 0.1 apart, the first due at 5.0, a frame
    // at 5.25 fires those of 5.0, 5.1 and 5.2 together.
    while (stage_ != Stage::Idle && now >= stageEnds_) {
        switch (stage_) {
            case Stage::Delay:
            case Stage::Burst:
                // Reached one singleIntervalTime after the last volley of a burst, or straight
                // after the delay when shootNum is 0 or less; that cycle goes to its pause without
                // firing.
                if (volleysLeft_ <= 0) {
                    stage_ = Stage::Pause;
                    stageEnds_ += p.intervalTime;
                    break;
                }
                Volley(p);
                --volleysLeft_;
                if (p.fireType == 1) {
                    stage_ = Stage::Burst;
                    stageEnds_ += p.singleIntervalTime;
                } else {
                    stage_ = Stage::Pause;
                    stageEnds_ += p.intervalTime;
                }
                break;
            case Stage::Pause:
                stage_ = Stage::Idle;
                _isShoot = true;
                endedThisFrame_ = true;
                break;
            case Stage::Idle: break;
        }
    }
}

void BulletFlower::Volley(const Parameter& p) {
    for (const Ref<Transform>& muzzle : p.bulletPos) {
        if (!owner().isActive()) return;
        const Transform* at = muzzle.get();
        if (!at) continue;
        SceneObject* shot = ObjectBuffer::InstantiateObject(p.bulletPool, at->worldPosition(), at->worldRotation());
        if (!shot) continue;
        if (Bullet* bullet = shot->FindComponent<Bullet>()) bullet->setDamage(npc_ ? npc_->damage : 0);
        ++shotsFired_;
    }
}

void BulletFlower::TurnCarriage(const Parameter& p, float dt) const {
    Transform* carriage = p.gunCarriage.get();
    if (!carriage) return;
    if (p.rotateType == 0) {
        const Transform* tank = shared.player.LiveTank();
        if (!tank) return;
        const Vec3 toTank = tank->worldPosition() - carriage->worldPosition();
        // A player straight above or below gives no heading to turn to, so the carriage stays as
        // it is.
        if (toTank.x == 0 && toTank.z == 0) return;
        // Turns by a share of the angle still left: a rate of 2 and a frame of 0.02 s give 4 %, so
        // the carriage slows as it comes into line.
        carriage->SetWorldRotation(Slerp(carriage->worldRotation(), Quat::YawAlong(toTank), kAimRate * dt));
    } else if (p.rotateType == 1) {
        carriage->Rotate(Vec3::Up(), p.gunRotateSpeed * dt, Space::Local);
    }
}

}  // namespace tw
