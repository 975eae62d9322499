#pragma once
// An enemy tank: its health and damage, its distance to the player (checked
// twice a second), whether it is on screen, and what happens when a hit
// kills it. The wave director takes it from its pool, puts it in a slot of
// the live-enemy table and hands it its data with InitData.

#include <cstdint>
#include <string_view>

#include "platform/scene/Component.h"

namespace tw {

class NPC : public Component {
public:
    static constexpr float kDistanceCheckEvery = 0.5f;
    static constexpr int kScore = 10;

    // Set by the template; InitData sets kind, health, damage and boss flag again.
    std::int32_t npc_id = 0;
    std::int32_t index = -1;
    float maxHealth = 1;
    float _currentHealth = 1;
    float damage = 0;
    std::int32_t boss = 0;
    float moveSpeed = 6;
    float stopDistance = 30;
    float npcDis = 1000;
    bool inScreen = false;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void OnMessage(std::string_view name, float value) override;

    void InitData(int slot, int kind, float blood, float hitDamage, int bossFlag);
    void ApplyPlayDamage(int amount);
    void DistanceAndPlayer();
    // Lowers the live counters, once a death.
    void ChangeUnitsNum();

private:
    void Die();
};

}  // namespace tw
