#pragma once
// A running battle on the real battle scene, with the screen manager's
// floating-widget layer and the shells', pickups' and effects' templates:
// the tank is born and the state is `run`. No waves come (no sub-level is
// chosen); tests place what they need from the pools. A target stand-in
// records the damage messages it gets.

#include <vector>

#include "battle/ObjectBuffer.h"
#include "content/BattleLayers.h"
#include "content/BattleScene.h"
#include "content/ShotContent.h"
#include "flow/GameScene.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/InterfaceRoot.h"
#include "platform/ui/Panel.h"
#include "shared/Message.h"
#include "shared/SharedState.h"
#include "tests/support/FlowFixture.h"

namespace tw::test {

struct DamageRecorder : Component {
    std::vector<float> hits;
    void OnMessage(std::string_view name, float value) override {
        if (name == Message::ApplyPlayDamage) hits.push_back(value);
    }
};

class ShotFixture : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        Screen::SetSize(1280, 720);
        BattleScene::Register();
        StartManager([this](UIManager& m) {
            SceneObject& root = m.owner();
            root.Attach<InterfaceRoot>().designHeight = 720;
            Camera& widgets = world.CreateObject("WidgetCamera", &root).Attach<Camera>();
            widgets.role = CameraRole::Widget;
            widgets.orthographic = true;
            SceneObject& floating = world.CreateObject("SpecialEffectParent", &root);
            floating.Attach<Panel>();
            m.SpecialEffectParent = Ref<SceneObject>(floating);
            ShotContent::FillScreenManager(m);
            m.GameSceneTemplate = Template("hud", [](SceneObject& hud) {
                hud.Attach<GameScene>();
                ShotContent::AddLowHealthOverlay(hud);
            });
        });
        world.LoadScene(BattleScene::kName);
        manager->ShowGameScene();
        Seconds(0.6f);
        ASSERT_EQ(shared.game.gameState, GameState::run);
        ASSERT_NE(shared.player.LiveTank(), nullptr);
    }

    Transform& Tank() { return *shared.player.LiveTank(); }
    void PlaceTank(Vec3 at) {
        Tank().SetWorldPosition(at);
        Frame();
    }
    // A stand-in enemy hull at `at`, tagged and layered as the enemies are.
    DamageRecorder& Enemy(Vec3 at) {
        SceneObject& enemy = world.CreateObject("enemy");
        enemy.SetTag("Enemy");
        enemy.SetLayer(BattleLayers::kEnemyTank);
        enemy.transform().SetWorldPosition(at);
        enemy.Attach<BoxVolume>().size = {3, 2, 4};
        return enemy.Attach<DamageRecorder>();
    }
    SceneObject& Take(int pool, Vec3 at, Quat turn = Quat::Identity()) {
        SceneObject* taken = ObjectBuffer::InstantiateObject(pool, at, turn);
        EXPECT_NE(taken, nullptr) << "pool " << pool;
        return *taken;
    }
    int FloatingWidgets() const { return manager->FloatingWidgetsShown(); }
};

}  // namespace tw::test
