#pragma once
// A small battle (the battle fixture) with the real battle screens and shops
// in the screen manager's slots, the shipped tables, and helpers that click
// a screen's buttons by name the way a finger does.

#include <memory>
#include <string>

#include "content/BattleScreens.h"
#include "content/MenuScreens.h"
#include "data/GameData.h"
#include "flow/Loading.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerHandler.h"
#include "shared/SharedState.h"
#include "tests/support/BattleFixture.h"

namespace tw::test {

class ScreensFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        screens = [](UIManager& m) {
            BattleScreens::Fill(m);
            m.NotEnoughCoin = MenuScreens::NotEnoughCoinTemplate();
            m.loadingTemplate = ScreenTemplate<Loading>("loading");
            m.GameLevelTemplate = ScreenTemplate<MessageCounter>("levels");
        };
        Level(8, 2, 20, {{1, 2}});
    }

    // A battle whose HUD has started it, with the tank alive.
    void StartRunningBattle() {
        shared.level.current_sub_level_info = &level;  // a results button may have made a table record current
        StartBattle();
        Seconds(0.6f);
        ASSERT_EQ(shared.game.gameState, GameState::run);
        ASSERT_NE(shared.player.LiveTank(), nullptr);
    }

    // The active object named `name` below `root`, depth first; null when none.
    static SceneObject* Find(SceneObject* root, const std::string& name) {
        if (!root || !root->isActive()) return nullptr;
        if (root->name() == name) return root;
        for (int i = 0; i < root->childCount(); ++i)
            if (SceneObject* found = Find(root->GetChild(i), name)) return found;
        return nullptr;
    }
    // Clicks the active button named `name` on the screen in `slot`; false when there is none.
    bool Click(const Ref<SceneObject>& slot, const std::string& name) {
        SceneObject* object = Find(slot && !slot->IsDestroyed() ? slot.get() : nullptr, name);
        Button* button = object ? object->FindComponent<Button>() : nullptr;
        if (!button) return false;
        button->OnClick(PointerEvent{});
        return true;
    }
    void BackKey() {
        Input::FeedBackKey();
        Frame();
    }
    bool IsOpen(const Ref<SceneObject>& slot) const { return slot && !slot->IsDestroyed(); }
    float TimeScale() const { return world.clock().timeScale; }
    // The user record as the save file holds it now.
    UserData Saved() {
        UserData live = UserData::Instance();
        GameData::Instance().ReadUserData();
        UserData saved = UserData::Instance();
        UserData::ReplaceInstance(std::make_unique<UserData>(live));
        return saved;
    }
};

}  // namespace tw::test
