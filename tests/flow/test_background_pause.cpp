// A window that loses its focus or goes out of sight: a running battle pauses
// and waits for the player; the menus are left as they are.

#include <gtest/gtest.h>

#include "shared/SharedState.h"
#include "tests/support/BattleFixture.h"

namespace tw {
namespace {

struct PauseScreen : Component {};

class BackgroundPauseTest : public test::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        screens = [](UIManager& m) { m.pauseTemplate = test::ScreenTemplate<PauseScreen>("pause"); };
    }
};

TEST_F(BackgroundPauseTest, ARunningBattlePausesAndDoesNotResumeByItself) {
    Level(1, 1, 1, {{1, 1}});
    StartBattle();
    for (int i = 0; i < 120 && !shared.player.LiveTank(); ++i) Frame();
    ASSERT_NE(shared.player.LiveTank(), nullptr);
    Application::NotifyPaused(true);
    EXPECT_EQ(shared.game.gameState, GameState::Pause);
    EXPECT_EQ(world.clock().timeScale, 0);
    Application::NotifyPaused(false);
    Frame();
    EXPECT_EQ(shared.game.gameState, GameState::Pause) << "the player resumes, not the window";
}

TEST_F(BackgroundPauseTest, TheMenusAreLeftAsTheyAre) {
    StartManager(screens);
    Frame();
    const GameState before = shared.game.gameState;
    Application::NotifyPaused(true);
    EXPECT_EQ(shared.game.gameState, before);
    EXPECT_NE(world.clock().timeScale, 0);
}

}  // namespace
}  // namespace tw
