#include "enemies/NPC.h"

#include <cmath>

#include "battle/ObjectBuffer.h"
#include "enemies/NPCManager.h"
#include "flow/UIManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "player/PlayerManager.h"

namespace tw {

void NPC::OnActivate() {
    _currentHealth = maxHealth;
    CallEvery("DistanceAndPlayer", 0, kDistanceCheckEvery);
}

void NPC::OnDeactivate() {
    CancelCalls("DistanceAndPlayer");
    if (npc_id != 0 && index != -1) NPCManager::RemoveSceneNpc(index);
}

void NPC::InitData(int slot, int kind, float blood, float hitDamage, int bossFlag) {
    index = slot;
    npc_id = kind;
    maxHealth = _currentHealth = blood;
    damage = hitDamage;
    boss = bossFlag;
}

void NPC::OnMessage(std::string_view name, float value) {
    if (name == "DistanceAndPlayer") DistanceAndPlayer();
    else if (name == "ApplyPlayDamage") ApplyPlayDamage(static_cast<int>(std::lround(value)));
}

void NPC::DistanceAndPlayer() {
    if (const Transform* tank = PlayerManager::playerTransform.get())
        npcDis = (tank->worldPosition() - transform().worldPosition()).Length();
}

void NPC::OnFrame() {
    if (UIManager::gameState != GameState::run) return;
    if (const Camera* camera = Camera::FindByRole(CameraRole::Main)) {
        const Vec3 p = camera->WorldToScreen(transform().worldPosition());
        inScreen = p.x > 0 && p.x < Screen::width() && p.y > 0 && p.y < Screen::height();
    }
}

void NPC::ApplyPlayDamage(int amount) {
    _currentHealth -= amount >= 2 ? static_cast<float>(amount) : 1.f;
    if (_currentHealth > 0) return;
    Die();
}

void NPC::ChangeUnitsNum() {
    if (!owner().isActive()) return;
    --NPCManager::currentSceneNpcSum;
    --NPCManager::leftNpcNum[npc_id];
}

void NPC::Die() {
    ChangeUnitsNum();
    ObjectBuffer::DestroyBufferObject(owner());
    PlayerManager::AddScore(kScore);
}

}  // namespace tw
