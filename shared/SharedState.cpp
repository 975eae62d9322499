/*
 * Holds the rules for reading and changing the shared battle state. References to the tank and its
 * target are filtered through one activity test, so callers get either an active object or null.
 * Counts are added with saturation, and the enemy table is scanned slot by slot to judge whether
 * the battle is won.
 */
#include "shared/SharedState.h"

#include <limits>

#include "data/UserData.h"
#include "platform/scene/Transform.h"

namespace tw {

namespace {

// A sum that stops at the largest count instead of wrapping round.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    // The sum is formed in 64 bits because overflowing a signed 32-bit value is undefined;
    // 2147483647 + 1 therefore stays 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

Transform* IfActive(const Ref<Transform>& ref) {
    Transform* transform = ref.get();
    return transform && transform->owner().isActive() ? transform : nullptr;
}

}  // namespace

Transform* PlayerShared::LiveTank() const { return IfActive(playerTransform); }

Transform* PlayerShared::Target() const { return IfActive(playerTarget); }

void PlayerShared::AddScore(int num) { playerScoreNum = SaturatingAdd(playerScoreNum, num); }

void PlayerShared::AddGold(int num) {
    // Two balances move together: the user's lasting gold and the count for this battle.
    UserData::Instance().AddGold(num);
    playerGoldNum = SaturatingAdd(playerGoldNum, num);
}

void PlayerShared::AddHP(float hp) {
    playerHP += hp;
    if (playerHP >= playerMaxHP) playerHP = playerMaxHP;
}

bool EnemyTable::IsSlotTaken(int index) const {
    const SceneObject* npc = SceneNpc[static_cast<std::size_t>(index)].object();
    return npc && npc->isActive();
}

bool EnemyTable::isSceneNpcAllKilled() const {
    // Only slots below npcUpperLimit are looked at, so that limit must not exceed kSlots.
    for (int i = 0; i < npcUpperLimit; ++i)
        if (IsSlotTaken(i)) return false;
    return true;
}

void SharedState::ResetForBattle() {
    // Score, tank reference and chosen sub-level are left alone; assigning a fresh EnemyTable also
    // puts the wave number back to 1.
    props = PropTimers{};
    player.playerMaxHP = PlayerShared::kFullHealth;
    player.playerHP = PlayerShared::kFullHealth;
    player.playerGoldNum = 0;
    player.recentDamage = 0;
    player.playerTarget.Reset();
    enemies = EnemyTable{};
    game.selectPlayerTarget.Reset();
    game.reviveOffered = false;
}

bool SharedState::LastEnemyGone() const {
    if (enemies.enemyState == EnemyState::Win) return true;
    const SubLevelInfo* info = level.current_sub_level_info;
    const bool lastWaveOut = enemies.enemyState == EnemyState::WaitNextWave || enemies.enemyState == EnemyState::WaitResult;
    // The live count and the slot scan must both agree, and without a sub-level record the answer
    // is false unless the state is already Win.
    return lastWaveOut && info && enemies.currentWaveNum >= info->wave_num && enemies.currentSceneNpcSum == 0 &&
           enemies.isSceneNpcAllKilled();
}

}  // namespace tw
