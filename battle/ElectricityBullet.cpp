/*
 * Flies the player's lightning shot forward until it touches something or its time runs out. The
 * visible mesh doubles as the shot's live flag: activation shows it, a hit on an enemy hides it,
 * and flight, expiry and damage all depend on it. Damage and sheet cell come from Bullet's static
 * helpers.
 */
#include "battle/ElectricityBullet.h"

#include <vector>

#include "battle/Bullet.h"
#include "battle/ObjectBuffer.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshDrawable.h"
#include "platform/scene/World.h"
#include "shared/Message.h"
#include "shared/SharedState.h"

namespace tw {

// The mesh takes its own material when the shot is made, so that a pooled shot's first flight
// copies nothing.
void ElectricityBullet::OnCreate() {
    if (MeshDrawable* look = Look()) look->OwnMaterial();
}

void ElectricityBullet::OnFirstFrame() {
    if (MeshDrawable* look = Look()) Bullet::SelectCell(look->OwnMaterial(), Index);
}

MeshDrawable* ElectricityBullet::Look() const {
    std::vector<MeshDrawable*> looks;
    owner().CollectComponentsBelow(looks);
    return looks.empty() ? nullptr : looks.front();
}

void ElectricityBullet::OnActivate() {
    _destroyTime = clock().gameTime + kLifetime;
    // A hit in the previous life left the mesh hidden; without this a reused shot would neither
    // move nor expire.
    if (SceneObject* mesh = bulletMesh.get()) mesh->SetActive(true);
}

bool ElectricityBullet::MeshShown() const {
    const SceneObject* mesh = bulletMesh.get();
    return mesh && mesh->activeFlag();
}

void ElectricityBullet::OnFrame() {
    if (!MeshShown()) return;
    transform().Translate(Vec3::Forward() * (kSpeed * clock().frameTime));
    if (clock().gameTime <= _destroyTime) return;
    ObjectBuffer::InstantiateObject(selfDestructionPool, transform().worldPosition(), transform().worldRotation());
    ObjectBuffer::DestroyBufferObject(owner());
}

void ElectricityBullet::OnContactEnter(Collider& other) {
    if (!owner().isActive()) return;
    SceneObject& hit = other.owner();
    if (hit.HasTag("Enemy") && MeshShown()) {
        // Hidden before the damage is sent, so one shot cannot damage a second enemy.
        bulletMesh->SetActive(false);
        _currentDamage = Bullet::PlayerDamage();
        if (!shared.game.bossInvincible) hit.SendByName(Message::ApplyPlayDamage, _currentDamage);
    }
    // Any contact ends the shot, enemy or not; the self-destruction effect belongs to expiry
    // alone.
    ObjectBuffer::DestroyBufferObject(owner());
}

}  // namespace tw
