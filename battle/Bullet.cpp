/*
 * Takes a shell from activation through flight to its hand-back. Each running frame turns a homing
 * shell toward its goal, moves it and tests its expiry, while the contact handler sorts what was
 * touched into enemy, player or anything else. The player's damage is worked out at the hit from
 * shared state, an enemy's was stored by setDamage beforehand and is reduced by the armour here.
 * Expiry and contact both end in ObjectBuffer::DestroyBufferObject.
 */
#include "battle/Bullet.h"

#include "battle/ObjectBuffer.h"
#include "battle/PlayerDamage.h"
#include "data/MoneyPropConfig.h"
#include "data/UserData.h"
#include "platform/physics/Collider.h"
#include "platform/render/Drawable.h"
#include "platform/scene/World.h"
#include "shared/BattleHost.h"
#include "shared/Message.h"
#include "shared/SharedState.h"

namespace tw {

// The sprite takes its own material when the shell is made, so that a pooled shell's first
// flight copies nothing.
void Bullet::OnCreate() {
    if (Drawable* look = GroundLook()) look->OwnMaterial();
}

void Bullet::OnFirstFrame() {
    // A shell without a "Ground" child keeps its material as it is.
    if (Drawable* look = GroundLook()) SelectCell(look->OwnMaterial(), Index);
}

Drawable* Bullet::GroundLook() const {
    SceneObject* ground = owner().FindChild("Ground");
    return ground ? ground->FindComponent<Drawable>() : nullptr;
}

// Counted anew at each activation, so a reused shell gets its full life: activated at game time 10
// with 0.5 s, it expires after 10.5.
void Bullet::OnActivate() { _destroyTime = clock().gameTime + destroyTime; }

void Bullet::OnFrame() {
    if (!isPlayer && shared.enemies.destroyNPCBullet) {
        Expire();
        return;
    }
    if (shared.game.gameState != GameState::run) return;
    const float dt = clock().frameTime;
    Steer(dt);
    if (way == MoveWay::line || way == MoveWay::lookAtPlayer || way == MoveWay::lookAtEnemy)
        transform().Translate(Vec3::Forward() * (speed * dt));
    if (clock().gameTime > _destroyTime) Expire();
}

void Bullet::Steer(float frameTime) {
    // With no goal the heading stays as it is, so a homing shell whose tank or target is gone
    // flies straight on.
    const Transform* goal = nullptr;
    if (way == MoveWay::lookAtPlayer) goal = shared.player.LiveTank();
    else if (way == MoveWay::lookAtEnemy) goal = shared.player.Target();
    if (!goal) return;
    const Vec3 toward = goal->worldPosition() - transform().worldPosition();
    if (toward.x == 0 && toward.z == 0) return;
    // The fraction applies to the turn still left: a 0.02 s frame closes 0.04 of it, 3.6 degrees
    // of 90, so turning slows as the shell lines up.
    transform().SetWorldRotation(Slerp(transform().worldRotation(), Quat::YawAlong(toward), kTurnRate * frameTime));
}

void Bullet::Expire() {
    MakeAtShell(selfDestructionPool);
    ObjectBuffer::DestroyBufferObject(owner());
}

void Bullet::OnContactEnter(Collider& other) {
    // A pooled shell is inactive once handed back, so a further contact cannot deal its damage
    // twice.
    if (!owner().isActive()) return;
    SceneObject& hit = other.owner();
    if (isPlayer && hit.HasTag("Enemy")) HitEnemy(hit);
    else if (!isPlayer && hit.HasTag("PC")) HitPlayer();
    else ObjectBuffer::DestroyBufferObject(owner());
}

void Bullet::HitEnemy(SceneObject& enemy) {
    MakeAtShell(sparkPool);
    BattleHost::PlayMusic(hitClip, transform().worldPosition());
    _currentDamage = PlayerDamage();
    // The flag holds back the damage to any enemy, not just a boss; spark, sound and hand-back
    // still happen.
    if (!shared.game.bossInvincible) enemy.SendByName(Message::ApplyPlayDamage, _currentDamage);
    ObjectBuffer::DestroyBufferObject(owner());
}

void Bullet::HitPlayer() {
    ObjectBuffer::DestroyBufferObject(owner());
    MakeAtShell(sparkPool);
    BattleHost::PlayMusic(hitClip, transform().worldPosition());
    // Armour may exceed the damage: 10 less 12 gives -2, which ApplyNPCDamage raises to 1.
    PlayerDamage::ApplyNPCDamage(_currentDamage - UserData::Instance().player_attribute.armor);
}

void Bullet::MakeAtShell(int pool) const {
    ObjectBuffer::InstantiateObject(pool, transform().worldPosition(), transform().worldRotation());
}

float Bullet::PlayerDamage() {
    const float weapons = UserData::Instance().player_attribute.weapons;
    if (shared.props.firePowerProp <= 0) return weapons;
    return weapons * MoneyPropConfig::Instance().RatioByName("FirePower", 1);
}

void Bullet::SelectCell(Material& material, int index) {
    const float w = 1.f / kSheetColumns, h = 1.f / kSheetRows;
    material.SetMainTextureScale({w, h});
    // The vertical offset runs from the bottom, hence the subtraction: index 6 is column 2, row 1,
    // at offset 0.5 across and 1 - 0.125 - 0.125 = 0.75 up.
    material.SetMainTextureOffset({w * static_cast<float>(index % kSheetColumns),
                                   1 - h - h * static_cast<float>(index / kSheetColumns)});
}

}  // namespace tw
