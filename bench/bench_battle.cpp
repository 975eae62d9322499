// The whole battle as the game runs it, no drawing. BM_BattleFrame: one 60 Hz
// frame at a load given in percent of 30 enemies closing in and firing, 300
// shells in flight, 60 pickups lying, with their effects and the battle screen;
// it counts heap allocations per frame (none in steady state) and the physics'
// contacts. A load above the full one gets pools and a field as much larger, so
// it holds every enemy, shell and pickup as densely as the full load. BM_Battle11:
// sub-level 1-1 played whole by the autopilot from a fresh save, reported as
// game time per wall-clock time.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include "AllocationCounter.h"
#include "autopilot/Autopilot.h"
#include "battle/ObjectBuffer.h"
#include "content/BattlePools.h"
#include "content/GameContent.h"
#include "enemies/NPC.h"
#include "enemies/NPCManager.h"
#include "flow/UIManager.h"
#include "platform/app/Application.h"
#include "platform/app/FrameRunner.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "player/Weapons.h"
#include "shared/SharedState.h"

namespace tw {
namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kShellPools[] = {BattlePools::kPlayerShellSet0, BattlePools::kPlayerShellSet1, BattlePools::kPlayerShellSet3,
                               BattlePools::kHomingMissile, 24, 25, 26, 27, 30, 31, 32, 33, 34, 35};
constexpr int kEnemyKinds[] = {1, 2, 3, 4, 101};
// Free members the top-up leaves in each shell pool for the guns of the battle itself at the
// full load, as many more for more guns (the enemies' pattern pools keep half).
constexpr int kLeftForTheGuns = 6;
constexpr int kDropKinds = 6;
// Mines lie till they are shot or driven over, which the bench's tank does not do; it clears
// those beyond what a battle of the campaign had lying at once (25), as a player would.
constexpr int kMinesLying = 25;
// The full load: one ring of enemies this far from the tank, shells flying inside it, pickups
// lying in a square of this half side.
constexpr float kFightRadius = 40;
constexpr float kPickupHalfSide = 70;
constexpr float kShellsFrom = 5;
constexpr int kEnemiesARing = 30;
constexpr int kEnemiesABoss = 15;
// Shells fly 1 above the ground; skill missiles start their dive where the volley launches
// them (placed at shell height, each would blow up the frame after it was placed).
float LaunchHeight(int pool) { return pool == ObjectBuffer::kSkillMissile ? Weapons::kSkillHeight : 1; }

// A fresh data folder for one benchmark run.
class ScratchData {
public:
    ScratchData() {
        path_ = std::filesystem::temp_directory_path() / ("tankwaves-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        DataFolder::SetPath(path_.string());
        Preferences::Reload();
    }
    ~ScratchData() { std::filesystem::remove_all(path_); }

private:
    std::filesystem::path path_;
};

void Frames(World& world, int n) {
    for (int i = 0; i < n; ++i) FrameRunner::RunFrame(world, kFrame);
}

int LiveShells() {
    int live = 0;
    for (const int pool : kShellPools) {
        if (pool >= static_cast<int>(ObjectBuffer::objectBuffer->buffer.size())) continue;
        for (const auto& member : ObjectBuffer::objectBuffer->buffer[static_cast<std::size_t>(pool)].objects)
            if (member && member->activeFlag()) ++live;
    }
    return live;
}

int PoolSizeOf(int pool) {
    return pool < static_cast<int>(ObjectBuffer::objectBuffer->buffer.size())
               ? static_cast<int>(ObjectBuffer::objectBuffer->buffer[static_cast<std::size_t>(pool)].objects.size())
               : 0;
}

int FreeMembers(int pool) {
    if (pool >= static_cast<int>(ObjectBuffer::objectBuffer->buffer.size())) return 0;
    int free = 0;
    for (const auto& member : ObjectBuffer::objectBuffer->buffer[static_cast<std::size_t>(pool)].objects)
        if (member && !member->activeFlag()) ++free;
    return free;
}

int LyingPickups() {
    int lying = 0;
    for (int drop = 1; drop <= kDropKinds; ++drop) {
        const int pool = ObjectBuffer::PoolOfDrop(drop);
        lying += PoolSizeOf(pool) - FreeMembers(pool);
    }
    return lying;
}

// The game up to a running battle of 1-1, then loaded to `percent` of full load.
class LoadedBattle {
public:
    explicit LoadedBattle(int percent)
        : shells_(300 * percent / 100),
          pickups_(60 * percent / 100),
          mines_(kMinesLying * percent / 100),
          spread_(std::sqrt(std::max(percent, 100) / 100.f)),
          leftForTheGuns_(kLeftForTheGuns * std::max(percent, 100) / 100) {
        Application::SetHeadless(true);
        GameContent::Register();
        World::SetCurrent(&world);
        Random::Seed(3);
        world.LoadScene(GameContent::kFirstScene);
        Frames(world, 30);
        level_.wave_num = 1;
        level_.npc_num = 0;  // the director spawns nothing: the bench places the enemies
        level_.wave_interval = 1;
        shared.level.current_sub_level_info = &level_;
        shared.level.curlevel = 0;
        world.LoadScene("Game");
        UIManager::UIManagerScript->ShowGameScene();
        Frames(world, 60);
        shared.player.tankInvincible = true;
        GrowPools(percent);
        PlaceEnemies(30 * percent / 100);
        WarmUp();
    }
    ~LoadedBattle() { World::SetCurrent(nullptr); }

    // Keeps the shells in flight and the pickups lying at the load's numbers, from the pools'
    // free members only (a throw-away copy would be the pools' growth, not the frame's cost).
    void TopUp() {
        TopUpShells();
        TopUpPickups();
        ClearMines();
    }

    World world;

private:
    // Runs the battle, topped up, until a whole second of it allocates nothing: every pool and
    // list has grown to what the load needs. At most half a minute of it.
    void WarmUp() {
        for (int frame = 0, still = 0; frame < 30 * 60 && still < 60; ++frame) {
            TopUp();
            const long long before = bench::allocations.load();
            FrameRunner::RunFrame(world, kFrame);
            still = bench::allocations.load() == before ? still + 1 : 0;
        }
    }
    void TopUpShells() {
        int live = LiveShells();
        for (const int pool : kShellPools) {
            const int keep = pool >= BattlePools::kPatternShellFirst ? PoolSizeOf(pool) / 2 : leftForTheGuns_;
            for (; live < shells_ && FreeMembers(pool) > keep; ++live) {
                const float a = Random::Float(0, 6.283f);
                // Even over the ring's area: as many to a square unit near the tank as far from it.
                const float outer = kFightRadius * spread_;
                const float r = std::sqrt(Random::Float(kShellsFrom * kShellsFrom, outer * outer));
                const Vec3 at{std::cos(a) * r, LaunchHeight(pool), std::sin(a) * r};
                ObjectBuffer::InstantiateObject(pool, at, Quat::YawAlong({std::sin(a), 0, std::cos(a)}));
            }
        }
    }
    // Pickups lie 20 s or fly to the tank; each kind in turn takes the place of one gone.
    void TopUpPickups() {
        int lying = LyingPickups();
        for (int full = 0; lying < pickups_ && full < kDropKinds; nextDrop_ = nextDrop_ % kDropKinds + 1) {
            const int pool = ObjectBuffer::PoolOfDrop(nextDrop_);
            if (FreeMembers(pool) == 0) {
                ++full;
                continue;
            }
            full = 0;
            const float half = kPickupHalfSide * spread_;
            ObjectBuffer::InstantiateObject(pool, {Random::Float(-half, half), 0.5f, Random::Float(-half, half)},
                                            Quat::Identity());
            ++lying;
        }
    }
    void ClearMines() const {
        int lying = 0;
        for (const auto& mine : ObjectBuffer::objectBuffer->buffer[ObjectBuffer::kEnemyMine].objects)
            if (mine && mine->activeFlag() && ++lying > mines_) ObjectBuffer::DestroyBufferObject(*mine);
    }
    // A pool holds what a full battle needs; a larger load gets pools as much larger, with room
    // in the physics' tables for their colliders as the pool manager makes for its own, and as
    // many more floating widgets kept ready.
    void GrowPools(int percent) {
        if (percent <= 100) return;
        std::vector<Collider*> colliders;
        for (Buffer& pool : ObjectBuffer::objectBuffer->buffer) {
            const std::size_t had = pool.objects.size();
            pool.Grow(world, pool.bufferSize * percent / 100);
            for (std::size_t i = had; i < pool.objects.size(); ++i)
                if (pool.objects[i]) pool.objects[i]->CollectComponentsBelow(colliders);
        }
        world.Service<Physics>().MakeRoom(colliders.size());
        // The health bars, edge markers and gain texts over the battle, as many more.
        UIManager& ui = *UIManager::UIManagerScript;
        ui.floatingWidgets.KeepMore(percent);
        if (SceneObject* parent = ui.SpecialEffectParent.get()) ui.floatingWidgets.Prepare(*parent);
    }
    // Rings of kEnemiesARing about the tank, each as far out as keeps the enemies as dense as the
    // full load's one ring, and each stopping as much farther from the tank as it starts: a larger
    // load takes a larger field, not a denser crowd round the tank. One enemy in kEnemiesABoss is
    // a boss.
    void PlaceEnemies(int n) {
        for (int i = 0; i < n; ++i) {
            const int kind = kEnemyKinds[i % kEnemiesABoss == kEnemiesABoss - 1 ? 4 : i % 4];
            const int ring = i / kEnemiesARing;
            const float spreadOfRing = std::sqrt(static_cast<float>(ring + 1));
            const float radius = kFightRadius * spreadOfRing;
            const float a = 6.283f * (static_cast<float>(i % kEnemiesARing) + 0.5f * static_cast<float>(ring)) /
                            static_cast<float>(std::min(n, kEnemiesARing));
            SceneObject* enemy = ObjectBuffer::InstantiateObject(NPCManager::NpcIdToObjectBufferId(kind),
                                                                 {std::cos(a) * radius, 0.5f, std::sin(a) * radius},
                                                                 Quat::Identity());
            NPC* npc = enemy ? enemy->FindComponent<NPC>() : nullptr;
            if (!npc) continue;
            const int slot = NPCManager::AddSceneNpc(*npc);
            npc->InitData(slot, kind, 1e9f, 1, kind > 100 ? 1 : 0);
            npc->stopDistance *= spreadOfRing;
            ++shared.enemies.currentSceneNpcSum;
        }
    }

    ScratchData data_;
    SubLevelInfo level_;
    int shells_;
    int pickups_;
    int mines_;
    float spread_;   // how much wider than the full load's field the load is spread
    int leftForTheGuns_;
    int nextDrop_ = 1;
};

void BM_BattleFrame(benchmark::State& state) {
    LoadedBattle battle(static_cast<int>(state.range(0)));
    long long frames = 0, allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        battle.TopUp();
        const long long before = bench::allocations.load();
        state.ResumeTiming();
        FrameRunner::RunFrame(battle.world, kFrame);
        allocations += bench::allocations.load() - before;
        ++frames;
    }
    state.counters["allocs/frame"] = frames ? static_cast<double>(allocations) / frames : 0;
    state.counters["enemies"] = shared.enemies.currentSceneNpcSum;
    state.counters["shells"] = LiveShells();
    state.counters["pickups"] = LyingPickups();
    state.counters["contacts"] = battle.world.Service<Physics>().contactCount();
    state.counters["pool copies"] = ObjectBuffer::ExtraCopies();
    for (std::size_t id = 0; id < ObjectBuffer::objectBuffer->buffer.size(); ++id)
        if (ObjectBuffer::objectBuffer->buffer[id].extraCopies > 0)
            state.counters["copies of pool " + std::to_string(id)] = ObjectBuffer::objectBuffer->buffer[id].extraCopies;
}
BENCHMARK(BM_BattleFrame)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_Battle11(benchmark::State& state) {
    for (auto _ : state) {
        ScratchData data;
        Application::SetHeadless(true);
        GameContent::Register();
        World world;
        World::SetCurrent(&world);
        Random::Seed(5);
        Autopilot bot(world, {1, 1, 0, nullptr});
        FrameRunner::SetInputSource([&bot] { bot.BeforeFrame(); });
        world.LoadScene(GameContent::kFirstScene);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 60 * 60 * 30 && !bot.done(); ++i) FrameRunner::RunFrame(world, kFrame);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["x real time"] = world.clock().gameTime / std::max(wall, 1e-9);
        state.counters["won"] = bot.done() ? 1 : 0;
        FrameRunner::SetInputSource(nullptr);
        Input::Reset();
        World::SetCurrent(nullptr);
    }
}
BENCHMARK(BM_Battle11)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw
