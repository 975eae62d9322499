// Enemy frames: 10 or 30 live enemies of every gun kind (and a boss) on a
// real ground, steering, aiming, firing their patterns and casting their wall
// rays, one 60 Hz frame at a time. Shells are stubs that fly a second and
// hand themselves back (mines too), so only the enemies' own work is measured. Also
// counts heap allocations per frame (none once warmed up).

#include <benchmark/benchmark.h>

#include <cmath>

#include "AllocationCounter.h"
#include "battle/ObjectBuffer.h"
#include "content/BattleLayers.h"
#include "content/BattlePools.h"
#include "content/BattleScene.h"
#include "content/Grounds.h"
#include "data/EnemyConfig.h"
#include "enemies/NPC.h"
#include "enemies/NPCManager.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "shared/SharedState.h"

namespace tw {
namespace {

// A shell that flies straight for a second and goes back to its pool.
struct ShellStub : Component {
    double due = 0;
    void OnActivate() override { due = world().clock().gameTime + 1; }
    void OnFrame() override {
        transform().Translate(Vec3::Forward() * (25 * world().clock().frameTime), Space::Local);
        if (world().clock().gameTime > due) ObjectBuffer::DestroyBufferObject(owner());
    }
};

class EnemyBattle {
public:
    explicit EnemyBattle(int enemies) {
        World::SetCurrent(&world);
        EnemyConfig::Instance().Load();
        BattleLayers::Apply();
        shared.game.gameState = GameState::run;
        Random::Seed(7);
        SceneObject& camera = world.CreateObject("MainCamera");
        camera.Attach<Camera>().fieldOfView = 50;
        camera.transform().SetWorldPosition(BattleScene::kCameraOffset);
        camera.transform().LookAt(Vec3::Zero());
        world.MakeCopy(Grounds::Templates()[0]);

        SceneObject& pools = world.CreateObject("ObjectBuffer");
        pools.SetActive(false);
        ObjectBuffer& buffer = pools.Attach<ObjectBuffer>();
        buffer.buffer = BattlePools::Make();
        const Template stub("shell", [](SceneObject& root) { root.Attach<ShellStub>(); });
        for (int pool : {11, 24, 25, 26, 30, 31, 32, 33, 34, 35}) BattlePools::Set(buffer.buffer, pool, stub, 48);
        pools.SetActive(true);

        SceneObject& tank = world.CreateObject("PlayerTank");
        tank.SetTag("PC");
        tank.SetLayer(BattleLayers::kPlayerTank);
        tank.Attach<BoxVolume>(Vec3{3.2f, 1.4f, 4.2f});
        tank.transform().SetWorldPosition({0, 0.5f, 0});
        shared.player.playerTransform = Ref<Transform>(tank.transform());

        for (auto& slot : shared.enemies.SceneNpc) slot.Reset();
        const int kinds[] = {1, 2, 3, 4, 101};
        for (int i = 0; i < enemies; ++i) {
            const int kind = i == 0 ? 101 : kinds[i % 4];
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(enemies);
            const Vec3 at{std::cos(angle) * 45, 0.5f, std::sin(angle) * 45};
            SceneObject* enemy = ObjectBuffer::InstantiateObject(NPCManager::NpcIdToObjectBufferId(kind), at,
                                                                 Quat::YawAlong(Vec3{-at.x, 0, -at.z}));
            NPC& npc = *enemy->FindComponent<NPC>();
            npc.InitData(NPCManager::AddSceneNpc(npc), kind, 1e9f, 1, kind > 100 ? 1 : 0);
        }
    }
    ~EnemyBattle() {
        for (auto& slot : shared.enemies.SceneNpc) slot.Reset();
        shared.player.playerTransform.Reset();
        shared.game.gameState = GameState::Init;
        World::SetCurrent(nullptr);
    }

    void Frame() { world.Step(1.f / 60.f); }

    World world;
};

void BM_EnemyFrame(benchmark::State& state) {
    EnemyBattle battle(static_cast<int>(state.range(0)));
    for (int i = 0; i < 600; ++i) battle.Frame();  // ten seconds: every enemy has stopped and fires
    long long frames = 0, allocated = 0;
    for (auto _ : state) {
        const long long at = bench::allocations.load(std::memory_order_relaxed);
        battle.Frame();
        allocated += bench::allocations.load(std::memory_order_relaxed) - at;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
    state.counters["extra_copies"] = ObjectBuffer::ExtraCopies();
}
BENCHMARK(BM_EnemyFrame)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
