#pragma once
// The battle's shared state: what the screens, the player, the wave director,
// the enemies, the shots and the pickups all read, in one home. The managers
// write it (the screen manager the game state and the flags, level selection
// the sub-level in play, the player manager the player's values, the wave
// director the live-enemy table); the rule folders read it here instead of
// reaching up into the screens. `shared` is the one object that owns it; a
// battle scene's load starts the battle's part afresh (ResetForBattle).

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/LevelConfig.h"
#include "platform/scene/SceneObject.h"
#include "shared/GameState.h"

namespace tw {

class NPC;
class Weapons;

// The game state and the flags every screen and battle object reads.
struct GameFlags {
    GameState gameState = GameState::Init;
    bool useSkill = false;                // the revived tank fires a skill volley
    bool currentLevelInvincible = false;  // a designer's switch: nothing hurts the player
    bool bossInvincible = false;          // shots pass through enemies while a boss is announced
    bool isShowWaveTip = false;           // the wave banner is showing
    Ref<SceneObject> selectPlayerTarget;  // the enemy the player touched
    std::int32_t ResurrectionNum = 0;     // stored revives (a watched revive video gives one)
    bool reviveOffered = false;           // the revive offer came in this battle (it comes once)
    std::string currentLang;              // the language the interface is shown in (a preference)
};

// The prop timers: each runs from 1 down to 0 (0.1 a second of game time); a
// prop is on while its timer is above 0.
struct PropTimers {
    float firePowerProp = 0, magnetProp = 0, shieldProp = 0, speedProp = 0;
};

// The sub-level in play, chosen on level selection; it outlives the battle.
struct SubLevelInPlay {
    std::int32_t current_level_id = 0;
    std::int32_t current_sub_level_id = 0;
    // The level table's record of the sub-level in play (the table owns it).
    const SubLevelInfo* current_sub_level_info = nullptr;
    std::int32_t next_level_id = 0;
    std::int32_t next_sub_level_id = 0;
    // The running sub-level index, (level − 1) × 3 + sub-level, from 1.
    std::int32_t curlevel = 1;
};

enum class PlayerState : std::int32_t { wait = 0, birth = 1, dead = 2, Resurrection = 3 };

// The player's values every battle object reads.
struct PlayerShared {
    static constexpr float kFullHealth = 100;

    Ref<Transform> playerTransform;  // the tank, kept (inactive) while destroyed
    Ref<Weapons> WeaponsScript;
    PlayerState playerState = PlayerState::wait;
    std::int32_t playerGoldNum = 0;  // gold picked up in this battle
    std::int32_t playerScoreNum = 0;
    std::int32_t currentTank = 0;
    float playerHP = kFullHealth;
    float playerMaxHP = kFullHealth;
    Ref<Transform> playerTarget;  // what the turret aims at; read it through Target()
    bool tankInvincible = false;
    // Health lost lately, fading over about half a second: the camera shakes
    // a little while it is high (a boss's volley landing).
    float recentDamage = 0;

    // The tank while it is alive on the field; null before its birth and while it lies destroyed.
    Transform* LiveTank() const;
    // The aim target while it is an active object; null otherwise.
    Transform* Target() const;

    void AddScore(int num);
    // Gold picked up: the user's and this battle's.
    void AddGold(int num);
    // Health back, up to the full bar.
    void AddHP(float hp);
};

enum class EnemyState : std::int32_t { NPCUnits, CNPC, WaitNextWave, WaitResult, Win, Idle };

// The live-enemy table of the battle, which the wave director keeps.
struct EnemyTable {
    static constexpr int kSlots = 30;

    // The live enemies; an empty, destroyed or inactive entry is a free slot.
    std::array<Ref<NPC>, kSlots> SceneNpc{};
    std::int32_t npcUpperLimit = kSlots;
    std::int32_t currentSceneNpcSum = 0;
    std::int32_t currentWaveNum = 1;
    EnemyState enemyState = EnemyState::NPCUnits;
    std::vector<NpcInfo> npc_info_list;               // the wave's spawn list, in spawn order
    std::map<std::int32_t, std::int32_t> leftNpcNum;  // kind → enemies still owed
    bool destroyNPCBullet = false;                    // the skill volley clears the enemies' shells

    // The slot holding an active enemy?
    bool IsSlotTaken(int index) const;
    bool isSceneNpcAllKilled() const;
};

class SharedState {
public:
    GameFlags game;
    PropTimers props;
    SubLevelInPlay level;
    PlayerShared player;
    EnemyTable enemies;

    // A battle scene loads: no prop is on, the health bar is full, no gold is
    // picked up yet, and no enemy, target or selection of an earlier battle stays.
    void ResetForBattle();
    // The last wave is all out and none of it is left: the battle is as good as won.
    bool LastEnemyGone() const;
};

inline SharedState shared;

}  // namespace tw
