#pragma once
// A battle in miniature: the battle's pools (enemy templates from the
// shipped numbers), a main camera above the field, a player's tank standing
// at the origin, and every shell pool replaced by a probe that counts the
// shots it hands out. The game state is `run`.

#include <gtest/gtest.h>

#include <array>

#include "battle/Bullet.h"
#include "battle/ObjectBuffer.h"
#include "content/BattleLayers.h"
#include "content/BattlePools.h"
#include "content/BattleScene.h"
#include "data/EnemyConfig.h"
#include "data/NpcPropConfig.h"
#include "data/UserData.h"
#include "enemies/NPC.h"
#include "enemies/NPCAI.h"
#include "enemies/NPCManager.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "player/PlayerManager.h"
#include "shared/SharedState.h"

namespace tw::test {

// Counts the shots a pool hands out, and goes back to it a frame later.
struct ShotProbe : Component {
    static inline std::array<int, BattlePools::kPoolCount> taken{};
    int pool = 0;
    void OnActivate() override {
        if (!world().IsConstructing()) ++taken[static_cast<std::size_t>(pool)];
    }
    void OnFrame() override { ObjectBuffer::DestroyBufferObject(owner()); }
};

class EnemyFixture : public ::testing::Test {
protected:
    World world;
    SceneObject* tank = nullptr;

    void SetUp() override {
        World::SetCurrent(&world);
        UserData::ResetInstance();
        EnemyConfig::ResetInstance();
        NpcPropConfig::ResetInstance();
        EnemyConfig::Instance().Load();
        NpcPropConfig::Instance().Load();
        BattleLayers::Apply();
        ShotProbe::taken.fill(0);
        shared = SharedState{};
        shared.game.gameState = GameState::run;

        SceneObject& cameraObject = world.CreateObject("MainCamera");
        Camera& camera = cameraObject.Attach<Camera>();
        camera.fieldOfView = 50;
        cameraObject.transform().SetWorldPosition(BattleScene::kCameraOffset);
        cameraObject.transform().LookAt(Vec3::Zero());

        SceneObject& pools = world.CreateObject("ObjectBuffer");
        pools.SetActive(false);
        ObjectBuffer& buffer = pools.Attach<ObjectBuffer>();
        buffer.buffer = BattlePools::Make();
        for (int pool : {24, 25, 26, 30, 31, 32, 33, 34, 35}) BattlePools::Set(buffer.buffer, pool, Probe(pool), 8);
        pools.SetActive(true);
        ShotProbe::taken.fill(0);

        tank = &world.CreateObject("PlayerTank");
        tank->SetTag("PC");
        tank->SetLayer(BattleLayers::kPlayerTank);
        tank->transform().SetWorldPosition({0, 0.5f, 0});
        tank->Attach<BoxVolume>(Vec3{3.2f, 1.4f, 4.2f});
        shared.player.playerTransform = Ref<Transform>(tank->transform());
    }

    void TearDown() override {
        shared = SharedState{};
        EnemyConfig::ResetInstance();
        NpcPropConfig::ResetInstance();
        UserData::ResetInstance();
        World::SetCurrent(nullptr);
    }

    static Template Probe(int pool) {
        return Template("probe" + std::to_string(pool), [pool](SceneObject& root) {
            root.Attach<Bullet>();
            root.Attach<ShotProbe>().pool = pool;
        });
    }

    // An enemy of `kind` from its pool at `at`, facing the player, registered as the wave director does.
    NPC& Spawn(int kind, Vec3 at, float blood = 100, float damage = 5) {
        const Vec3 toTank = Vec3{0, 0, 0} - Vec3{at.x, 0, at.z};
        SceneObject* object = ObjectBuffer::InstantiateObject(NPCManager::NpcIdToObjectBufferId(kind), at, Quat::YawAlong(toTank));
        EXPECT_NE(object, nullptr);
        NPC& npc = *object->FindComponent<NPC>();
        const int slot = NPCManager::AddSceneNpc(npc);
        npc.InitData(slot, kind, blood, damage, kind > 100 ? 1 : 0);
        ++shared.enemies.currentSceneNpcSum;
        ++shared.enemies.leftNpcNum[kind];
        return npc;
    }

    // The next object taken from its pool is this one.
    static void ReuseNext(const SceneObject& member) {
        for (Buffer& pool : ObjectBuffer::objectBuffer->buffer)
            for (std::size_t i = 0; i < pool.objects.size(); ++i)
                if (pool.objects[i].get() == &member) pool.index = static_cast<int>(i);
    }
    void Frame(float dt = 1.f / 60.f) { world.Step(dt); }
    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) Frame();
    }
    static float Flat(const Vec3& a, const Vec3& b) { return Vec3{a.x - b.x, 0, a.z - b.z}.Length(); }
    float DistanceToTank(const NPC& npc) const { return Flat(npc.transform().worldPosition(), tank->transform().worldPosition()); }
    static int Taken(int pool) { return ShotProbe::taken[static_cast<std::size_t>(pool)]; }
    int ActiveIn(int pool) const {
        int active = 0;
        for (const Ref<SceneObject>& member : ObjectBuffer::objectBuffer->buffer[static_cast<std::size_t>(pool)].objects)
            if (member && member->activeFlag()) ++active;
        return active;
    }
};

}  // namespace tw::test
