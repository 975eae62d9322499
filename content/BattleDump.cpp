/*
 * Registers the battle's values with StateDump under short names, each with a function that gives
 * its text. The functions capture nothing and read the shared state and the running NPCManager
 * when called, so the keys can be added before a battle exists. Each one that goes through a
 * pointer checks it first and has a fallback for null.
 */
#include "content/BattleDump.h"

#include <cmath>
#include <string>

#include "battle/ObjectBuffer.h"
#include "data/LevelConfig.h"
#include "enemies/NPC.h"
#include "enemies/NPCManager.h"
#include "platform/script/StateDump.h"
#include "player/PlayerManager.h"
#include "shared/SharedState.h"

namespace tw {

namespace {

// The slot of the live enemy the turret aims at; −1 for none.
int TargetSlot() {
    // The target is a bare transform, so its slot is found by comparing addresses with the enemy
    // in each taken slot. A target that sits in none of them gives -1, the same as no target.
    const Transform* target = shared.player.Target();
    if (!target) return -1;
    for (int i = 0; i < NPCManager::kSlots; ++i)
        if (shared.enemies.IsSlotTaken(i) && &shared.enemies.SceneNpc[static_cast<std::size_t>(i)]->transform() == target)
            return i;
    return -1;
}

}  // namespace

void BattleDump::AddKeys() {
    AddPlayerKeys();
    AddDirectorKeys();
}

void BattleDump::AddPlayerKeys() {
    StateDump::Add("hp", [] { return StateDump::Number(shared.player.playerHP); });
    StateDump::Add("maxHp", [] { return StateDump::Number(shared.player.playerMaxHP); });
    StateDump::Add("playerState",
                   [] { return StateDump::Quote(PlayerManager::StateName(shared.player.playerState)); });
    StateDump::Add("tank", [] { return StateDump::Number(shared.player.currentTank); });
    StateDump::Add("px", [] {
        const Transform* tank = shared.player.playerTransform.get();
        // Without a tank both coordinates read 0, so a 0 alone does not prove that a tank stands
        // there.
        return StateDump::OneDecimal(tank ? tank->worldPosition().x : 0.f);
    });
    StateDump::Add("pz", [] {
        const Transform* tank = shared.player.playerTransform.get();
        return StateDump::OneDecimal(tank ? tank->worldPosition().z : 0.f);
    });
    StateDump::Add("battleGold", [] { return StateDump::Number(shared.player.playerGoldNum); });
    StateDump::Add("score", [] { return StateDump::Number(shared.player.playerScoreNum); });
}

void BattleDump::AddDirectorKeys() {
    StateDump::Add("wave", [] { return StateDump::Number(shared.enemies.currentWaveNum); });
    StateDump::Add("waves", [] {
        const SubLevelInfo* level = shared.level.current_sub_level_info;
        // No level chosen counts as 0 waves.
        return StateDump::Number(level ? level->wave_num : 0);
    });
    StateDump::Add("director", [] {
        // enemyState lives in the shared state and can be read without a director, so the name is
        // given only while one is running; otherwise the text is empty.
        return StateDump::Quote(NPCManager::running ? NPCManager::StateName(shared.enemies.enemyState) : "");
    });
    StateDump::Add("alive", [] { return StateDump::Number(shared.enemies.currentSceneNpcSum); });
    StateDump::Add("spawned", [] {
        const NPCManager* director = NPCManager::running.get();
        // Wave and battle counts belong to the director itself, so without one they read 0.
        return StateDump::Number(director ? director->currentWaveCreatedNpcSum : 0);
    });
    StateDump::Add("kills", [] {
        const NPCManager* director = NPCManager::running.get();
        return StateDump::Number(director ? director->killsInBattle() : 0);
    });
    // Builds a JSON object from enemy kind to the number left. Kinds are quoted because JSON keys
    // must be strings: 3 left of kind 1 and 2 of kind 101 give {"1":3,"101":2}, and an empty map
    // gives {}.
    StateDump::Add("left", [] {
        std::string json = "{";
        for (const auto& [kind, count] : shared.enemies.leftNpcNum) {
            // Longer than the opening brace means an entry is already there, so a comma goes
            // between entries and none before the first.
            if (json.size() > 1) json += ",";
            json += StateDump::Quote(std::to_string(kind)) + ":" + StateDump::Number(count);
        }
        return json + "}";
    });
    // A slot index from 0 up to kSlots - 1, or -1 for no target.
    StateDump::Add("target", [] { return StateDump::Number(TargetSlot()); });
    StateDump::Add("extraCopies", [] { return StateDump::Number(ObjectBuffer::ExtraCopies()); });
}

}  // namespace tw
