#pragma once
// A screen manager on a world with stand-in screens: each screen template is
// an empty object carrying the screen's component, so the flow can be tested
// without the drawn interface. The data folder is a fresh temporary one.

#include <gtest/gtest.h>

#include <filesystem>

#include "data/GameData.h"
#include "data/UserData.h"
#include "flow/UIManager.h"
#include "platform/app/Application.h"
#include "platform/audio/SoundSource.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "shared/Message.h"
#include "tests/support/TempFolder.h"

namespace tw::test {

// Counts the messages a screen gets, e.g. a shop's "Refresh".
struct MessageCounter : Component {
    int refreshes = 0;
    void OnMessage(std::string_view name, float) override {
        if (name == Message::Refresh) ++refreshes;
    }
};

template <class Screen>
Template ScreenTemplate(const char* name) {
    return Template(name, [](SceneObject& root) { root.Attach<Screen>(); });
}

class FlowFixture : public ::testing::Test {
protected:
    TempFolder folder;
    World world;
    UIManager* manager = nullptr;

    void SetUp() override {
        DataFolder::SetPath(folder.path());
        Preferences::Reload();
        UserData::ResetInstance();
        Application::Reset();
        Input::Reset();
        shared = SharedState{};
        World::SetCurrent(&world);
        Recipes::AddScene("Game", [](World& w) { w.CreateObject("GameScene"); });
    }
    void TearDown() override {
        World::SetCurrent(nullptr);
        shared = SharedState{};
        Application::Reset();
        Preferences::Reload();
        UserData::ResetInstance();
    }

    // Builds the manager; `configure` may fill more template slots before its creation step.
    void StartManager(const std::function<void(UIManager&)>& configure = nullptr) {
        SceneObject& root = world.CreateObject("UIManager");
        root.SetActive(false);
        manager = &root.Attach<UIManager>();
        manager->UIParent = Ref<SceneObject>(world.CreateObject("UIParent", &root));
        manager->GameUI = Ref<SceneObject>(world.CreateObject("GameUI", &root));
        manager->PopUI = Ref<SceneObject>(world.CreateObject("PopUI", &root));
        for (int i = 0; i < 7; ++i)  // ten seconds of silence each
            manager->backClip.push_back(std::make_shared<SoundClip>("clip" + std::to_string(i), 8000,
                                                                    std::vector<std::int16_t>(80000)));
        manager->gameMenuTemplate = ScreenTemplate<MessageCounter>("menu");
        manager->gameSettingTemplate = ScreenTemplate<MessageCounter>("settings");
        manager->GoldShopTemplate = ScreenTemplate<MessageCounter>("goldshop");
        manager->GameSceneTemplate = ScreenTemplate<MessageCounter>("hud");
        manager->gameOverTemplate = ScreenTemplate<MessageCounter>("results");
        manager->pauseTemplate = ScreenTemplate<MessageCounter>("pause");
        for (int i = 0; i < 24; ++i)
            manager->levelground.push_back(Template("ground" + std::to_string(i), [](SceneObject&) {}));
        if (configure) configure(*manager);
        root.SetActive(true);
        Frame();
    }
    void Frame(float dt = 1.f / 60.f) {
        Input::BeginFrame();
        world.Step(dt);
    }
    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) Frame();
    }
    int ChildCount(const Ref<SceneObject>& parent) const {
        int live = 0;
        for (int i = 0; i < parent->childCount(); ++i)
            if (!parent->GetChild(i)->IsDestroyed()) ++live;
        return live;
    }
};

}  // namespace tw::test
