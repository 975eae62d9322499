#pragma once
// An enemy tank: its health and damage, its distance to the player (checked
// twice a second), the floating health bar after hits and the edge marker
// while it is off screen, the damage it takes and the death protocol
// (counters, effects, drops, score). The wave director takes it from its
// pool, puts it in a slot of the live-enemy table and hands it its data.
//
// An ordinary tank is driven by its steering (NPCAI) and fires through its
// fire pattern (BulletFlower); kind 4 lays mines, kind 5 is the TNT tank that
// stops next to the player and blows up. A boss-class tank (boss flag 1) flies
// in from afar, walks when near and fires its own three routines when close:
//
//   distance > 40: Fly (40 u/s, routine 3 within 100)
//   stopDistance < distance ≤ 40: Move (10 u/s, routine 3)
//   distance ≤ stopDistance: Shoot (routines 1 and 2 while "attack" plays)
//
// Each frame in `run`: health bar → edge marker (sets inScreen) → fire
// pattern and mines (ordinary) or the boss state step.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class BulletFlower;
class ClipPlayer;
class Drawable;
class MaterialFlash;
class NPCAI;
class SoundSource;

class NPC : public Component {
public:
    enum class BossState : std::int32_t { Fly = 0, Move = 1, Shoot = 2 };

    static constexpr float kDistanceCheckEvery = 0.5f;
    static constexpr int kScore = 10;
    static constexpr int kMineLayer = 4;
    static constexpr int kTnt = 5;
    static constexpr float kFireReach = 50;     // an ordinary tank's pattern switches on within this
    static constexpr float kTntReach = 20;      // a TNT blast, or a TNT killed, hurts the player within this
    static constexpr float kTntFuse = 0.5f;     // stop → "explode" clip → blast, 0.5 s each
    static constexpr float kFirstMineAfter = 10;
    static constexpr float kMineEvery = 30;
    static constexpr float kBarShownFor = 3;
    static constexpr float kBossFlyBeyond = 40;
    static constexpr float kBossRoutine3Reach = 100;
    static constexpr float kBossWalkSpeed = 10;
    static constexpr float kBossFlySpeed = 40;
    static constexpr float kBossTurnRate = 10;      // standing and flying; walking turns slower
    static constexpr float kBossWalkTurnRate = 4;
    static constexpr float kCannonEvery = 0.2f;
    static constexpr float kLauncherEvery = 1.5f;

    // Set by the template; InitData sets kind, health, damage and boss flag again.
    std::int32_t npc_id = 0;
    std::int32_t index = -1;
    float maxHealth = 1;
    float _currentHealth = 1;
    float damage = 0;
    std::int32_t boss = 0;
    float moveSpeed = 6;
    float stopDistance = 30;
    static constexpr float kFarAway = 1000;  // the distance of a tank not measured yet
    float npcDis = kFarAway;
    bool inScreen = false;
    Vec3 _screenPos;
    std::array<bool, 2> _once{};
    float bombTime = 0;
    bool isShowBlood = false;
    float showBloodTime = 0;
    Ref<SceneObject> _bloodBar;
    Ref<SceneObject> _npcDire;
    BossState bossState = BossState::Fly;
    std::array<float, 3> fireTime{};
    std::int32_t bulletIndex = 0;
    std::int32_t guideIndex = 0;
    std::vector<Ref<Transform>> bulletPosL, bulletPosR, guidePosL, guidePosR;
    std::vector<Ref<Drawable>> muzzle;  // the boss-class tank's two muzzle flashes
    // Siblings on the tank's object, found at creation when the template leaves them empty.
    NPCAI* npcAI = nullptr;
    BulletFlower* bulletFlower = nullptr;
    MaterialFlash* flash = nullptr;
    ClipPlayer* mAnima = nullptr;
    SoundSource* sound = nullptr;       // the TNT tank's fuse
    int explosionPool = -1;     // the pool of the explosion at its death; −1: none
    int tntExplosionPool = -1;  // the pool of the TNT tank's blast; −1: none

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void OnMessage(std::string_view name, float value) override;

    void InitData(int slot, int kind, float blood, float hitDamage, int bossFlag);
    void ApplyPlayDamage(int amount);
    void DistanceAndPlayer();
    // Lowers the live counters, once a death.
    void ChangeUnitsNum();
    void InitProp();
    void DeadSpecialEffect();
    void TNTExplodeWait();
    void TNTExplode();

    static int PropIdToObjectBufferId(int prop_id);
    // What one hit of `amount` takes: at least 1.
    static float AmountTaken(int amount) { return amount >= 2 ? static_cast<float>(amount) : 1.f; }
    // The health bar's fill: 0 when there is no health to measure against.
    static float FillOf(float health, float full) { return full > 0 ? health / full : 0.f; }
    static const char* BossStateName(BossState state);
    // Where on the screen's edge the marker of a tank at screen point (x, y) goes, and its turn in
    // degrees; false for a point on the screen, or exactly on an edge line (the marker stays put).
    static bool EdgeMarkerPlace(float x, float y, float w, float h, Vec2& at, float& angle);
    bool isBoss() const { return boss == 1; }

private:
    void CheckOrdinary();
    void CheckBoss();
    void ShowBloodBar();
    void HideBloodBar();
    void PlaceEdgeMarker();
    void OrdinaryStep();
    void BossStep(float dt);
    void TurnToPlayer(float rate, float dt);
    void ShowMuzzles(bool on);
    void FireRoutine(int routine, float interval, int pool, const std::vector<Ref<Transform>>& left,
                     const std::vector<Ref<Transform>>& right, std::int32_t& pair);
    void Die();
    void HandBack(bool blastDebris);
    void PlayClip(std::string_view clip) const;
    bool IsClipPlaying(std::string_view clip) const;
    void StartFuseSound(bool loop) const;
};

}  // namespace tw
