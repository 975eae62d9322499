/*
 * Flies a pooled missile from activation to its blast. OnFrame steers and moves it while the
 * battle runs, and either the ground check there or OnContactEnter ends the flight, handing it
 * back to the pool before placing the explosion.
 */
#include "battle/SkillBullet.h"

#include "battle/ObjectBuffer.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"
#include "shared/BattleHost.h"
#include "shared/Message.h"
#include "shared/SharedState.h"

namespace tw {

void SkillBullet::OnActivate() {
    transform().SetWorldRotation(Quat::FromEuler(90, 0, 0));
    // Sounded on its first frame: the members made for the pool and put away at once stay silent.
    launchSoundDue_ = true;
}

void SkillBullet::OnDeactivate() { target.Reset(); }

void SkillBullet::OnFrame() {
    if (launchSoundDue_) {
        launchSoundDue_ = false;
        BattleHost::PlayMusic(launchClip);
    }
    if (shared.game.gameState != GameState::run) return;
    // Re-aimed every frame to follow a moving target; without one it keeps its last heading.
    if (const Transform* goal = target.get()) transform().LookAt(goal->worldPosition());
    transform().Translate(Vec3::Forward() * (kSpeed * clock().frameTime));
    const Vec3 at = transform().worldPosition();
    if (at.y >= 0) return;
    const Quat turn = transform().worldRotation();
    ObjectBuffer::DestroyBufferObject(owner());
    // One step can overshoot the ground: ending at y = -1, it blasts at 7.
    Blast(at + Vec3::Up() * kGroundBlastHeight, turn);
}

void SkillBullet::OnContactEnter(Collider& other) {
    // A further contact after the hand-back must not blast or hurt again.
    if (!owner().isActive()) return;
    ObjectBuffer::DestroyBufferObject(owner());
    SceneObject& hit = other.owner();
    if (!hit.HasTag("Enemy")) return;
    Blast(hit.transform().worldPosition(), hit.transform().worldRotation());
    hit.SendByName(Message::ApplyPlayDamage, static_cast<float>(kDamage));
}

void SkillBullet::Blast(const Vec3& at, const Quat& turn) const { ObjectBuffer::InstantiateObject(explosionPool, at, turn); }

}  // namespace tw
