#pragma once
// A small battle on top of the flow fixture: the screen manager with its
// stand-in screens, the battle view open, a main camera looking down on the
// field, a pool manager with plain enemies of kinds 1 and 2, a wave director
// with spawn points and a player manager whose tank is a bare object. The
// sub-level in play is a record of the test's own.

#include <map>

#include "battle/ObjectBuffer.h"
#include "enemies/NPC.h"
#include "enemies/NPCManager.h"
#include "flow/GameLevelQuarn.h"
#include "platform/physics/BoxVolume.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "player/PlayerManager.h"
#include "shared/Message.h"
#include "shared/SharedState.h"
#include "tests/support/FlowFixture.h"

namespace tw::test {

class BattleFixture : public FlowFixture {
protected:
    static constexpr int kPickLayer = 15;

    SubLevelInfo level;
    NPCManager* director = nullptr;
    // Fills more screen slots before the manager starts (the real battle screens, say).
    std::function<void(UIManager&)> screens;
    PlayerManager* player = nullptr;

    // The sub-level record dies with the fixture: no later test may find it current.
    void TearDown() override {
        if (shared.level.current_sub_level_info == &level) shared.level.current_sub_level_info = nullptr;
        FlowFixture::TearDown();
    }

    // The sub-level: `waves` waves of `npcNum` spawns from a list of kind → copies.
    void Level(int waves, int npcNum, float interval, const std::map<int, int>& kinds) {
        level = SubLevelInfo{};
        level.wave_num = waves;
        level.npc_num = npcNum;
        level.wave_interval = interval;
        for (const auto& [kind, copies] : kinds) {
            NpcInfo info;
            info.npc_id = kind;
            info.blood = 30;
            info.damage = 4;
            info.num = copies;
            level.npcs[kind] = info;
        }
        shared.level.current_sub_level_info = &level;
    }

    // Builds the battle and lets it run; `spawnAt` are the spawn points.
    void StartBattle(int poolSize = 8, std::vector<Vec3> spawnAt = {{0, 0.5f, 20}}) {
        shared.ResetForBattle();  // as the battle scene's load does
        StartManager(screens);
        manager->ShowGameScene();
        BuildCamera();
        SceneObject& pools = world.CreateObject("ObjectBuffer");
        pools.SetActive(false);
        ObjectBuffer& buffer = pools.Attach<ObjectBuffer>();
        buffer.buffer.resize(2);
        for (int kind : {1, 2}) {
            Buffer& pool = buffer.buffer[static_cast<std::size_t>(kind - 1)];
            pool.objectTemplate = EnemyTemplate(kind);
            pool.bufferSize = poolSize;
        }
        pools.SetActive(true);
        SceneObject& directorObject = world.CreateObject("NPCManager");
        director = &directorObject.Attach<NPCManager>();
        for (const Vec3& at : spawnAt) {
            SceneObject& point = world.CreateObject("createPos", &directorObject);
            point.transform().SetWorldPosition(at);
            director->createPos.push_back(Ref<Transform>(point.transform()));
        }
        player = &world.CreateObject("PlayerManager").Attach<PlayerManager>();
        player->playerTemplate = {TankTemplate(), TankTemplate()};
        Frame();
        shared.game.gameState = GameState::run;
    }

    static Template EnemyTemplate(int kind) {
        return Template("enemy" + std::to_string(kind), [kind](SceneObject& root) {
            root.SetTag("Enemy");
            root.Attach<NPC>().npc_id = kind;
            root.SetLayer(kPickLayer);
            root.Attach<BoxVolume>().size = {3, 2, 4};
        });
    }
    static Template TankTemplate() {
        return Template("tank", [](SceneObject& root) { root.SetTag("PC"); });
    }

    void BuildCamera() {
        SceneObject& eye = world.CreateObject("MainCamera");
        Camera& camera = eye.Attach<Camera>();
        camera.role = CameraRole::Main;
        eye.transform().SetWorldPosition({0, 58, -30});
        eye.transform().LookAt({0, 0, 0});
    }

    NPC* Slot(int i) const { return shared.enemies.SceneNpc[static_cast<std::size_t>(i)].get(); }
    // Kills the enemy in slot i the way a hit does.
    void Kill(int i) {
        if (NPC* npc = Slot(i)) npc->owner().SendByName(Message::ApplyPlayDamage, 1e6f);
    }
    void KillAll() {
        for (int i = 0; i < NPCManager::kSlots; ++i)
            if (shared.enemies.IsSlotTaken(i)) Kill(i);
    }
    // Runs frames until `done` holds, at most `seconds` of game time; false when it never did.
    template <class Done>
    bool RunUntil(Done done, float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    double Now() const { return world.clock().gameTime; }
};

}  // namespace tw::test
