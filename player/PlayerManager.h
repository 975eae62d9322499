#pragma once
// The player's side of a battle: the tank's life cycle (born, alive,
// destroyed, revived), its health, the gold and score of this battle and the
// aim target. The state is static so that every battle component reads it
// without a reference; one player manager lives in each battle scene.
//
// Steps: creation zeroes the prop timers and fills the health bar; the first
// frame asks for a birth; each frame in `run` carries out what `playerState`
// asks for, so every transition takes one frame. A destroyed tank's results
// open a moment later, once its explosion has been seen.

#include <array>
#include <cstdint>

#include "data/PlayerAttribute.h"
#include "platform/core/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace tw {

class Weapons;

class PlayerManager : public Component {
public:
    enum class PlayerState : std::int32_t { wait = 0, birth = 1, dead = 2, Resurrection = 3 };

    static constexpr float kFullHealth = 100;
    static constexpr int kTankTemplates = 2;
    // Seconds between the tank's destruction and the results.
    static constexpr float kDefeatDelay = 1.5f;

    // Upgrade levels per tank slot, carried in the preference store.
    static inline std::array<PlayerAttribute, kTankTemplates> playerAttribute{};
    static inline Ref<Transform> playerTransform;  // the tank, kept (inactive) while destroyed
    static inline Ref<Weapons> WeaponsScript;
    static inline PlayerState playerState = PlayerState::wait;
    static inline std::int32_t playerGoldNum = 0;   // gold picked up in this battle
    static inline std::int32_t playerScoreNum = 0;
    static inline std::int32_t currentTank = 0;
    static inline float playerHP = kFullHealth;
    static inline float playerMaxHP = kFullHealth;
    static inline Ref<Transform> playerTarget;      // what the turret aims at; read it through Target()
    static inline bool tankInvincible = false;

    // Set by the battle scene.
    std::array<Template, kTankTemplates> playerTemplate;
    int playerExploPool = -1;  // the pool of the tank's destruction effect; −1: none
    Vec3 birthPos{0, 0.5f, 0};

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnMessage(std::string_view name, float value) override;

    static void AddScore(int num);
    static void AddGold(int num);
    static bool LessenGold(int num);
    static void AddHP(float hp);
    // Every enemy hit goes through here, already reduced by the armour.
    static void ApplyNPCDamage(float damage);
    void GameOver();

    // The tank while it is alive on the field; null before its birth and while it lies destroyed.
    static Transform* LiveTank();
    // The aim target while it is an active object; null otherwise.
    static Transform* Target();
    // Which of the two tank templates the upgrade levels choose.
    static std::int32_t ChooseTank(const PlayerAttribute& attribute);
    static const char* StateName(PlayerState state);

private:
    void Birth();
    void Dead();
    void Revive();
};

}  // namespace tw
