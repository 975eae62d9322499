// One fixed physics step of a busy battle: enemy tanks with their five
// sensors, shells, pickups and walls, all moving as they do in play, and the
// player's tank driving among them. The argument is the load in percent of
// 30 tanks, 300 shells, 60 pickups and 200 walls on a battlefield of 200 × 290;
// another load gets a field as much larger or smaller, so that every load is
// as crowded as the full one and its contacts grow with it.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxVolume.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Body.h"
#include "platform/physics/SphereVolume.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"


namespace tw {
namespace {

enum Layer { kWalls = 0, kSensors = 2, kPlayer = 8, kShells = 10, kPickups = 11, kEnemies = 15 };
constexpr float kHalfWidth = 100.f, kHalfDepth = 145.f;
constexpr float kFightHalfSide = 25.f;   // where half the shells fly, about the player

struct Mover {
    Transform* transform;
    Vec3 velocity;
};

class Battle {
public:
    explicit Battle(int percent)
        : spread_(std::sqrt(static_cast<float>(percent) / 100.f)),
          halfWidth_(kHalfWidth * spread_),
          halfDepth_(kHalfDepth * spread_) {
        World::SetCurrent(&world);
        Random::Seed(7);
        Physics::ResetIgnoredLayers();
        for (const int other : {kSensors, kShells, kPickups}) Physics::SetLayersIgnored(kSensors, other);
        for (const int other : {kShells, kPickups}) Physics::SetLayersIgnored(kShells, other);
        for (const int other : {kWalls, kPickups, kEnemies}) Physics::SetLayersIgnored(kPickups, other);

        const auto scaled = [&](int n) { return n * percent / 100; };
        for (int i = 0; i < scaled(200); ++i) AddWall();
        for (int i = 0; i < scaled(30); ++i) AddTank();
        for (int i = 0; i < scaled(300); ++i) AddShell(i);
        for (int i = 0; i < scaled(60); ++i) AddPickup();
        SceneObject& player = world.CreateObject("player");
        player.SetLayer(kPlayer);
        player.transform().SetWorldPosition({0, 0.5f, 0});
        player.Attach<BoxVolume>(Vec3{2.5f, 1.f, 3.f});
        body = &player.Attach<Body>();
        physics = &world.Service<Physics>();
    }

    void Step() {
        ++frame;
        const float dt = 0.02f;
        // Enemy tanks circle round, shells fly straight and come back in at the far side.
        for (std::size_t i = 0; i < tanks.size(); ++i) {
            Transform& t = *tanks[i];
            t.Rotate(Vec3::Up(), 40.f * dt);
            t.SetWorldPosition(t.worldPosition() + t.forward() * (6.f * dt));
        }
        for (Mover& m : shells) {
            Vec3 p = m.transform->worldPosition() + m.velocity * dt;
            if (std::fabs(p.x) > halfWidth_) p.x = -p.x;
            if (std::fabs(p.z) > halfDepth_) p.z = -p.z;
            m.transform->SetWorldPosition(p);
        }
        const float heading = static_cast<float>(frame) * 0.01f;
        body->velocity = Vec3{std::cos(heading), 0.f, std::sin(heading)} * 12.f;
        physics->FixedStep(dt);
    }

    World world;
    Physics* physics = nullptr;

private:
    Vec3 Anywhere(float y) {
        return {Random::Float(-halfWidth_, halfWidth_), y, Random::Float(-halfDepth_, halfDepth_)};
    }

    void AddWall() {
        SceneObject& wall = world.CreateObject("wall");
        wall.SetTag("newwall");
        wall.transform().SetWorldPosition(Anywhere(1.5f));
        wall.transform().SetWorldEuler({0, Random::Float(0.f, 90.f), 0});
        wall.Attach<BoxVolume>(Vec3{Random::Float(2.f, 12.f), 3.f, Random::Float(1.f, 3.f)});
    }

    void AddTank() {
        SceneObject& tank = world.CreateObject("enemy");
        tank.SetTag("Enemy");
        tank.SetLayer(kEnemies);
        tank.transform().SetWorldPosition(Anywhere(0.5f));
        tank.Attach<BoxVolume>(Vec3{2.5f, 1.5f, 3.f});
        struct Sensor {
            const char* name;
            Vec3 at;
        };
        for (const Sensor& s : {Sensor{"front", {0, 0, 2.5f}}, Sensor{"left", {-2, 0, 0}}, Sensor{"right", {2, 0, 0}},
                                Sensor{"leftfront", {-1.8f, 0, 2}}, Sensor{"rightfront", {1.8f, 0, 2}}}) {
            SceneObject& sensor = world.CreateObject(s.name, &tank);
            sensor.SetLayer(kSensors);
            sensor.transform().SetLocalPosition(s.at);
            sensor.Attach<BoxVolume>(Vec3{1, 1, 1}, Vec3::Zero(), true);
        }
        tanks.push_back(&tank.transform());
    }

    void AddShell(int i) {
        SceneObject& shell = world.CreateObject("shell");
        shell.SetLayer(kShells);
        // Half of them fly about the player, where the fighting is.
        const float fight = kFightHalfSide * spread_;
        const Vec3 at = i % 2 ? Anywhere(1.f) : Vec3{Random::Float(-fight, fight), 1.f, Random::Float(-fight, fight)};
        shell.transform().SetWorldPosition(at);
        shell.Attach<SphereVolume>(0.3f, Vec3::Zero(), true);
        const float angle = Random::Float(0.f, 6.2831853f);
        shells.push_back({&shell.transform(), Vec3{std::cos(angle), 0, std::sin(angle)} * 30.f});
    }

    void AddPickup() {
        SceneObject& pickup = world.CreateObject("PC_Coin");
        pickup.SetLayer(kPickups);
        pickup.transform().SetWorldPosition(Anywhere(0.5f));
        pickup.Attach<SphereVolume>(1.f, Vec3::Zero(), true);
    }

    float spread_;   // how much wider and deeper the field is than the full load's
    float halfWidth_, halfDepth_;
    std::vector<Transform*> tanks;
    std::vector<Mover> shells;
    Body* body = nullptr;
    long long frame = 0;
};

void BM_BattleFixedStep(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)));
    for (int i = 0; i < 200; ++i) battle.Step();   // warm up: every buffer at its working size
    long long steps = 0, allocated = 0, allocatingSteps = 0;
    for (auto _ : state) {
        const long long at = bench::allocations.load(std::memory_order_relaxed);
        battle.Step();
        const long long made = bench::allocations.load(std::memory_order_relaxed) - at;
        allocated += made;
        allocatingSteps += made > 0;
        ++steps;
    }
    state.counters["allocating_steps"] = static_cast<double>(allocatingSteps);
    state.counters["colliders"] = battle.physics->colliderCount();
    state.counters["contacts"] = battle.physics->contactCount();
    state.counters["allocs_per_step"] = static_cast<double>(allocated) / static_cast<double>(steps);
}
BENCHMARK(BM_BattleFixedStep)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
