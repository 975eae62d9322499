#pragma once
// The wave director of one battle. It starts the sub-level's waves one after
// another, spawns each wave's enemies one a second at random spawn points,
// keeps at most 30 alive in the shared table of live enemies, chooses the
// player's target (the enemy touched, else the nearest one on screen), tints
// the ambient light as a wave fills up and declares the win 5 s after the last
// wave's last enemy is gone.
//
// A boss-class enemy is announced kBossWarning seconds before it comes: the
// spawning waits for it. Between waves the player may call the next wave at
// once while no enemy is alive.
//
// A battle passes through the states in their order:
//   NPCUnits (build the wave's spawn list, one frame) → CNPC (spawning) →
//   WaitNextWave (wave timer) → NPCUnits … → WaitResult (no enemy left?) → Win.
// Idle: there is no sub-level to play. Nothing advances outside `run`.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/LevelConfig.h"
#include "platform/core/Color.h"
#include "platform/core/Ray.h"
#include "platform/physics/RayHit.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "shared/SharedState.h"

namespace tw {

class NPC;

class NPCManager : public Component {
public:
    // The enemy tank a touch at this pixel picks, through the main camera; null for none.
    static SceneObject* EnemyUnder(Vec2 pixel);
    // The enemy tank a touch ray hits first (the hit is kept in `touchHit`); null for none.
    static SceneObject* PickEnemy(const Ray& touchRay, RayHit& touchHit);
    using EnemyState = tw::EnemyState;

    static constexpr int kSlots = EnemyTable::kSlots;
    static constexpr float kWinDelay = 5;
    static constexpr float kPickRayLength = 100;
    static constexpr std::uint32_t kPickMask = 1u << 15;
    // A later slot becomes the nearest only when it is this much nearer.
    static constexpr float kNearerBy = 3;
    static constexpr float kAmbientFadeTime = 3;
    // The light leans this share of the way from the battle's own light toward
    // the wave's colour, at this rate a second: the tint of a filling wave is
    // seen without flashing (the full colours swing from orange to white to blue).
    static constexpr float kTintShare = 0.3f;
    static constexpr float kAmbientFadeRate = 0.25f;
    static constexpr float kBossWarning = 2;

    // The director of the battle that is loaded.
    static inline Ref<NPCManager> running;

    // Set by the battle scene.
    std::vector<Ref<Transform>> createPos;
    float creatTime = 1;
    Template hitArrowsTemplate;

    float nextCreate = 0;
    float nextWaveTime = 0;   // 0: the wave timer is not armed
    std::int32_t waveNpcNum = 0;
    std::int32_t currentWaveCreatedNpcSum = 0;
    bool changeAmbient = false;
    Color ambientValue;
    float ambientTime = kAmbientFadeTime;
    Color baseAmbient;  // the scene's light when the battle started, which the tint leans away from
    Ref<SceneObject> hitArrows;
    Ray ray;
    RayHit hit;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnRemove() override;
    void OnMessage(std::string_view name, float value) override;

    static int AddSceneNpc(NPC& npc);
    static void RemoveSceneNpc(int index);
    static int GetNearestNPCIdx();
    // Chooses the next enemy on screen by distance from the tank: `step` 1 the
    // next farther, -1 the next nearer, wrapping round; the nearest when none
    // is chosen (a game controller's shoulder buttons).
    void CycleTarget(int step);
    static int NpcIdToObjectBufferId(int npc_id);
    // Shows the win screen, while this battle is still on.
    void GameOver();
    bool isAllowNextWave();

    // Enemies spawned in this battle, and of those the ones that are gone.
    std::int32_t spawnedInBattle() const { return spawnedInBattle_; }
    std::int32_t killsInBattle() const { return spawnedInBattle_ - shared.enemies.currentSceneNpcSum; }
    static const char* StateName(EnemyState state);
    // The boss kind being announced, 0 while none is.
    std::int32_t AnnouncedBoss() const { return bossDueAt_ >= 0 ? announcedBoss_ : 0; }
    // Seconds until the next wave starts, while one is still to come; −1 otherwise.
    float SecondsToNextWave() const;
    // Starts the next wave now, when one is still to come and no enemy is alive.
    bool CallNextWave();
    // The ambient target colour once `fraction` of the wave is out.
    static Color AmbientFor(float fraction);

private:
    void StartBattle();
    void StartWave();
    void SpawnStep();
    void Spawn(const NpcInfo& info);
    // Whether a boss may come now; the first ask announces it.
    bool BossArrives(const NpcInfo& boss, double now);
    void WaitNextWave();
    void WaitResult();
    void FadeAmbient();
    void GetPlayerTarget();
    void MarkTarget(SceneObject& enemy);
    void DropSelection();

    std::int32_t spawnedInBattle_ = 0;
    double bossDueAt_ = -1;  // −1: no boss announced
    std::int32_t announcedBoss_ = 0;
};

}  // namespace tw
