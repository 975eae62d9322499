// The game's own screens, built from their recipes on a headless world, at
// the sizes a player's window may take.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "content/BattleScene.h"
#include "content/GameContent.h"
#include "content/LayoutAudit.h"
#include "content/UiKit.h"
#include "content/UiStyle.h"
#include "data/PreferenceKeys.h"
#include "data/UserData.h"
#include "enemies/NPC.h"
#include "flow/CounterFade.h"
#include "flow/GameScene.h"
#include "flow/UIManager.h"
#include "layout/ShowFPS.h"
#include "platform/app/Application.h"
#include "platform/raster/OffscreenCanvas.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "player/PlayerManager.h"
#include "shared/SharedState.h"
#include "tests/support/TempFolder.h"

namespace tw {
namespace {

class ScreensTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    World world;

    void SetUp() override {
        DataFolder::SetPath(folder.path());
        Preferences::Reload();
        UserData::ResetInstance();
        Application::Reset();
        Application::SetHeadless(true);
        Screen::SetSize(1280, 720);
        GameContent::Register();
        World::SetCurrent(&world);
        world.LoadScene(GameContent::kFirstScene);
        Frames(5);
    }
    void TearDown() override {
        World::SetCurrent(nullptr);
        Screen::SetSize(1280, 720);
        Application::Reset();
        Preferences::Reload();
        UserData::ResetInstance();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.f / 60.f);
    }
    SceneObject& LevelScreen() {
        UIManager::UIManagerScript->ShowGameLevelQuarn();
        Frames(3);
        return *UIManager::UIManagerScript->gameLevel;
    }
};

TEST_F(ScreensTest, TheFrameRateReadoutShowsOnlyWhenAskedForAndIsRemembered) {
    Frames(40);  // past one measuring interval
    EXPECT_TRUE(world.Service<ImmediateGui>().items().empty());
    ShowFPS::ToggleReadout();
    Frames(1);
    const auto& items = world.Service<ImmediateGui>().items();
    ASSERT_EQ(items.size(), 1u);
    int fps = 0;
    const std::string& text = items[0].text;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), fps);
    EXPECT_EQ(std::string(read.ptr), " FPS");
    EXPECT_EQ(fps, 60) << text;  // frames counted over half a second of real time
    EXPECT_EQ(Preferences::GetInt(std::string(PreferenceKeys::ShowFrameRate)), 1);
    ShowFPS::ToggleReadout();
    Frames(1);
    EXPECT_TRUE(world.Service<ImmediateGui>().items().empty());
}

// With the readout off nothing on the main menu moves once it has opened: a
// still picture stays still (the readout's changing figure was what moved).
TEST_F(ScreensTest, TheMainMenuIsStillFromFrame30To90) {
    const auto picture = [this](int frame) {
        Frames(frame - static_cast<int>(world.clock().frameCount));
        OffscreenCanvas canvas(1280, 720);
        canvas.Draw(world);
        const auto texture = canvas.Read();
        return std::vector<std::uint32_t>(texture->pixels(), texture->pixels() + texture->width() * texture->height());
    };
    const auto at30 = picture(30);
    EXPECT_TRUE(at30 == picture(90));
}

// The layout audit on the level screen, once clean and then with a fault of
// each kind planted in it.
TEST_F(ScreensTest, TheLayoutAuditNamesTextsThatSpillAndWidgetsOffScreenOrCovered) {
    SceneObject& screen = LevelScreen();
    EXPECT_EQ(LayoutAudit::Summary(world), "ok");
    SceneObject& back = *screen.FindChild("topLeft/Close");
    UiKit::CaptionOf(*back.FindComponent<Button>()).SetText("BACK TO THE MAIN MENU");
    UiKit::AddSprite(screen, "stray", "coin", {0, 600}, {60, 60});  // above the top edge
    SceneObject& gold = *screen.FindChild("bottom/GoldShop");
    UiKit::AddSprite(screen, "badge", "badge", {-105 + 100, gold.transform().worldPosition().y}, {60, 60}, Color::White(), 9);
    UiKit::AddLabel(screen, "fine", "SMALL PRINT", {0, 250}, 8, UiStyle::kText, 3);  // a line 10 pixels high at 1280 x 720
    Frames(1);  // drawn once they have started
    const std::vector<std::string> faults = LayoutAudit::Faults(world);
    const auto said = [&faults](const std::string& text) {
        return std::any_of(faults.begin(), faults.end(), [&text](const std::string& f) { return f.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(said("GameLevelQuarn/topLeft/Close/caption 'BACK TO THE MAIN MENU': does not fit in GameLevelQuarn/topLeft/Close"));
    EXPECT_TRUE(said("GameLevelQuarn/stray: runs off the screen"));
    EXPECT_TRUE(said("covered by GameLevelQuarn/badge"));
    EXPECT_TRUE(said("GameLevelQuarn/fine 'SMALL PRINT': 10 pixels high, below 11"));
    for (const std::string& fault : faults)  // and nothing but what was planted
        EXPECT_TRUE(fault.find("BACK TO THE MAIN MENU") != std::string::npos || fault.find("stray") != std::string::npos ||
                    fault.find("badge") != std::string::npos || fault.find("SMALL PRINT") != std::string::npos)
            << fault;
}

// Every enemy counter of the battle screen at once (the bosses' last in the
// row) stays clear of the shop buttons at each shape of screen.
TEST_F(ScreensTest, AllTheEnemyCountersStayClearOfTheHudsButtons) {
    world.LoadScene(BattleScene::kName);
    UIManager::UIManagerScript->ShowGameScene();
    Frames(2);
    GameScene& hud = *UIManager::UIManagerScript->gameScene->FindComponent<GameScene>();
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2340, 1080}, std::pair{800, 450}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Screen::SetSize(width, height);
        Frames(2);
        for (const Ref<SceneObject>& unit : hud.unitWidget) unit->SetActive(true);
        EXPECT_EQ(LayoutAudit::Summary(world), "ok");
    }
}

// An enemy under an enemy counter fades the counter, so the counter never
// hides it; the counter comes back once the enemy has gone on.
TEST_F(ScreensTest, ACounterFadesWhileAnEnemyIsUnderIt) {
    world.LoadScene(BattleScene::kName);
    UIManager::UIManagerScript->ShowGameScene();
    Frames(2);
    SceneObject& hud = *UIManager::UIManagerScript->gameScene;
    CounterFade& fade = *hud.FindComponent<CounterFade>();
    hud.FindComponent<GameScene>()->unitWidget[0]->SetActive(true);
    Panel& counter = *fade.counters[0];
    SceneObject& tank = world.CreateObject("enemy");
    shared.enemies.SceneNpc[0] = Ref<NPC>(tank.Attach<NPC>());
    // Where the counter's middle falls on the ground.
    const Camera& eye = *Camera::FindByRole(CameraRole::Main);
    const Vec3 middle = UIManager::UIManagerScript->uiCamera->WorldToScreen(counter.owner().transform().worldPosition());
    const Ray ray = eye.RayThroughScreen({middle.x, middle.y});
    tank.transform().SetWorldPosition(ray.PointAtHeight(0.5f));
    Frames(1);
    EXPECT_TRUE(fade.Covers(counter));
    EXPECT_FALSE(fade.Covers(*fade.counters[3])) << "a counter further along the row";
    Frames(15);
    EXPECT_FLOAT_EQ(counter.alpha, CounterFade::kFadedAlpha);
    tank.transform().SetWorldPosition({0, 0.5f, 0});
    Frames(15);
    EXPECT_FALSE(fade.Covers(counter));
    EXPECT_FLOAT_EQ(counter.alpha, 1);
    shared.enemies.SceneNpc[0] = Ref<NPC>();
}

// Every gold sum, however long, shows whole right of its coin and inside the
// panel that holds both: the victory's gold of the battle, the level
// selection's purse.
TEST_F(ScreensTest, EveryGoldSumStaysBesideItsCoinInsideItsPanel) {
    struct Case {
        const char* where;
        std::vector<int> sums;
        std::function<SceneObject&(int)> show;  // the panel, showing that sum
        const char* label;
        const char* coin;
        bool audited;  // the layout audit finds nothing wrong either
    };
    UIManager& manager = *UIManager::UIManagerScript;
    const Case cases[] = {
        {"victory", {0, 150, 240, 99999},
         [&](int gold) -> SceneObject& {
             if (manager.gameOver) world.DestroyNow(*manager.gameOver);
             if (!manager.gameScene) {
                 world.LoadScene(BattleScene::kName);
                 manager.ShowGameScene();
                 Frames(40);
             }
             shared.player.playerGoldNum = gold;
             shared.game.gameState = GameState::GameWin;
             manager.ShowGameWin();
             Frames(40);  // past the opening motion
             return *manager.gameOver->FindChild("GameVictory/window");
         },
         "coinNumwin", "coinNumwinCoin", true},
        {"level selection's purse", {0, 9999, 123456, std::numeric_limits<int>::max()},
         [&](int gold) -> SceneObject& {
             if (!manager.gameLevel) LevelScreen();
             UserData::Instance().player_gold_num = gold;
             Frames(1);
             return *manager.gameLevel->FindChild("bottomLeft/purse");
         },
         "gold", "coin", false},
    };
    for (const Case& c : cases) {
        for (const int gold : c.sums) {
            SCOPED_TRACE(testing::Message() << c.where << ", " << gold);
            SceneObject& panel = c.show(gold);
            OffscreenCanvas(1280, 720).Draw(world);  // measures the text
            const SceneObject& readout = *panel.FindChild(c.label);
            const SceneObject& coin = *panel.FindChild(c.coin);
            const Label& label = *readout.FindComponent<Label>();
            EXPECT_EQ(label.text, std::to_string(gold));
            const float coinRight = coin.transform().localPosition().x + coin.FindComponent<Sprite>()->size.x / 2;
            const float panelRight = panel.FindComponent<Sprite>()->size.x / 2;
            const Rect r = label.localRect();
            const float x = readout.transform().localPosition().x;
            EXPECT_GE(x + r.x, coinRight);
            EXPECT_LE(x + r.x + r.width, panelRight);
            if (c.audited) {
                EXPECT_EQ(LayoutAudit::Summary(world), "ok");
            }
        }
    }
}

TEST_F(ScreensTest, LevelSelectionFollowsTheWindowWhileOpen) {
    SceneObject& screen = LevelScreen();
    for (const auto& [width, height] : {std::pair{900, 600}, std::pair{800, 900}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Screen::SetSize(width, height);
        Frames(2);
        const float halfWidth = UiKit::ScreenWidth() / 2;
        for (const char* arrow : {"LeftBtn", "RightBtn"}) {
            const SceneObject& button = *screen.FindChild(arrow);
            const float x = button.transform().localPosition().x;
            const float half = button.FindComponent<Sprite>()->size.x / 2;
            EXPECT_LE(std::abs(x) + half, halfWidth) << arrow;
        }
    }
}

// The marker of an enemy off screen stands on the edge facing it, turned as the
// enemy's rule says: its arrow must lie wholly inside the screen and point out,
// toward the enemy.
TEST_F(ScreensTest, AnEdgeMarkerPointsAtItsEnemyFromInsideTheScreen) {
    struct Case {
        float angle;
        Vec2 outward;  // from the edge toward the enemy
    };
    const float d = 1 / std::sqrt(2.f);
    const Case cases[] = {{-90, {-1, 0}}, {90, {1, 0}}, {0, {0, -1}}, {180, {0, 1}},
                          {-45, {-d, -d}}, {45, {d, -d}}, {-135, {-d, d}}, {135, {d, d}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        SceneObject& marker = *world.MakeCopy(UIManager::UIManagerScript->npcDireTemplate);
        marker.transform().SetLocalEuler({0, 0, c.angle});
        const SceneObject& arrow = *marker.FindChild("arrow");
        const Sprite& sprite = *arrow.FindComponent<Sprite>();
        const Vec3 centre = arrow.transform().worldPosition();
        const Vec3 pointing = arrow.transform().up();  // the arrow is drawn pointing up
        EXPECT_NEAR(pointing.x, c.outward.x, 1e-4f);
        EXPECT_NEAR(pointing.y, c.outward.y, 1e-4f);
        // However it is turned, its whole square stays on the inner side of the edge lines.
        const float reach = sprite.size.x * 0.5f * std::sqrt(2.f);
        if (c.outward.x != 0) {
            EXPECT_GE(-centre.x * (c.outward.x > 0 ? 1 : -1), reach - 1e-3f);
        }
        if (c.outward.y != 0) {
            EXPECT_GE(-centre.y * (c.outward.y > 0 ? 1 : -1), reach - 1e-3f);
        }
        world.DestroyNow(marker);
    }
}

}  // namespace
}  // namespace tw
