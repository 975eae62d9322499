/*
 * Ends battles by win, defeat, pause or revive and checks what is recorded, what is offered and
 * where each button leads. Most tests go through EndBattle, which brings a sub-level to its
 * results with the panel fully open; the others build the moment they need by hand. Progress,
 * stars and gold are compared both in memory and in the saved copy. Loops over cases destroy the
 * manager after each round, so the next one starts with fresh screens, while the user data lives
 * on between rounds.
 */
#include "battle/PlayerDamage.h"
#include "flow/ExitGame.h"
#include "flow/GameOver.h"
#include "flow/GamePause.h"
#include "flow/Resurrection.h"
#include "platform/ui/Tween.h"
#include "shared/SharedState.h"
#include "tests/support/ScreensFixture.h"

namespace tw {
namespace {

class BattleResultsTest : public test::ScreensFixture {
protected:
    // A running battle of sub-level index `index`, then its end, and the opening motion played.
    void EndBattle(bool won, int index = 0, std::pair<int, int> passed = {-1, -1}) {
        // The index counts sub-levels from 0, three to a level, while the ids count from 1. Index
        // 5 gives level 5 / 3 + 1 = 2 and sub-level 5 % 3 + 1 = 3, so 2-3.
        shared.level.curlevel = index;
        shared.level.current_level_id = index / 3 + 1;
        shared.level.current_sub_level_id = index % 3 + 1;
        StartRunningBattle();
        // A negative level leaves the progress alone. Zero could not serve for that, since 0-0 is
        // real progress: nothing passed yet.
        if (passed.first >= 0) PassUpTo(passed.first, passed.second);
        shared.player.AddGold(75);
        if (won) manager->ShowGameWin();
        else PlayerDamage::ApplyNPCDamage(1000);
        Frame();
        if (!won) Seconds(PlayerManager::kDefeatDelay);  // the tank's explosion before the results
        Frame();
        // A failed ASSERT leaves this helper, not the test that called it, so later failures in
        // the same test may just follow from this one.
        ASSERT_TRUE(IsOpen(manager->gameOver));
        // The results ignore clicks until the panel has opened, so callers can press a button
        // straight after this.
        Seconds(0.5f);
    }
    GameOver& Results() { return *manager->gameOver->FindComponent<GameOver>(); }
    void PassUpTo(int level, int sub) {
        UserData::Instance().max_passed_level_id = level;
        UserData::Instance().max_passed_sub_level_id = sub;
    }
    // Takes the user as an argument, so the live data and the saved copy can be compared in the
    // same form.
    std::string Passed(const UserData& user) {
        return std::to_string(user.max_passed_level_id) + "-" + std::to_string(user.max_passed_sub_level_id);
    }
};

TEST_F(BattleResultsTest, ADefeatWritesTheSaveAndRecordsNothing) {
    // Index 1 is sub-level 1-2, one past the progress given. Were the defeat recorded as a pass,
    // the save would read 1-2 instead of 1-1.
    EndBattle(false, 1, {1, 1});
    EXPECT_EQ(shared.game.gameState, GameState::GameOver);
    EXPECT_FALSE(Results().GameVictory->activeFlag());
    EXPECT_TRUE(Results().GameLose->activeFlag());
    EXPECT_EQ(TimeScale(), 0.f);
    EXPECT_EQ(Results().coinNum->text, "75");  // this battle's gold only
    const UserData saved = Saved();
    EXPECT_EQ(Passed(saved), "1-1");
    // The battle's gold has reached the file although the progress stands still, which shows that
    // a defeat saves too.
    EXPECT_EQ(saved.player_gold_num, UserData::Instance().player_gold_num);
    EXPECT_FALSE(Results().nextLevelButton->activeFlag());
    EXPECT_EQ(manager->PlayingBackClip(), 5) << "the defeat's sting, heard whole before the menu music";
}

TEST_F(BattleResultsTest, AWinRaisesThePassedSubLevelAndNeverLowersIt) {
    struct Case {
        int passedLevel, passedSub, index;
        const char* after;
    };
    // The first two cases move forward, to 1-2 and 1-3. The third replays 1-2 with 2-1 passed: its
    // sub-level number is higher but its level lower, so the level has to be compared first. The
    // fourth replays 1-1 after 1-3.
    const Case cases[] = {{0, 0, 1, "1-2"}, {1, 2, 2, "1-3"}, {2, 1, 1, "2-1"}, {1, 3, 0, "1-3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        EndBattle(true, c.index, {c.passedLevel, c.passedSub});
        EXPECT_TRUE(Results().GameVictory->activeFlag());
        EXPECT_EQ(Passed(UserData::Instance()), c.after);
        EXPECT_EQ(Passed(Saved()), c.after);
        world.DestroyNow(manager->owner());
        Frame();
    }
}

TEST_F(BattleResultsTest, AWinEarnsStarsByTheHealthLeftAndTheBestAreKept) {
    struct Case {
        float health;
        int earned, kept;
    };
    // One sub-level won again and again: the stars shown are this win's, the kept ones the best so far.
    const Case cases[] = {{70, 3, 3}, {69, 2, 3}, {30, 2, 3}, {29.5f, 1, 3}, {1, 1, 3}};
    // The values sit at the edges: 70 still earns three stars and 69 two, 30 still earns two and
    // 29.5 one, so the health must not be rounded up. The order matters as well: the first win
    // earns three, and each later, poorer one has to leave that record standing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        // Index 3 is sub-level 2-1, matching the ids set next and the stars and title read below.
        shared.level.curlevel = 3;
        shared.level.current_level_id = 2;
        shared.level.current_sub_level_id = 1;
        StartRunningBattle();
        shared.player.playerHP = c.health;
        manager->ShowGameWin();
        Frame();
        int lit = 0;
        // An earned star is drawn white and an unearned one in another colour, so counting the
        // white ones gives the number shown.
        for (const Ref<Sprite>& star : Results().stars) lit += star->color == Color::White() ? 1 : 0;
        EXPECT_EQ(lit, c.earned);
        EXPECT_EQ(UserData::Instance().StarsOf(2, 1), c.kept);
        EXPECT_EQ(Saved().StarsOf(2, 1), c.kept);
        EXPECT_EQ(Results().battleNames[0]->text, "LEVEL 2-1");
        world.DestroyNow(manager->owner());
        Frame();
    }
    EXPECT_EQ(GameOver::StarsFor(100), 3);
}

TEST_F(BattleResultsTest, TheBackKeyReturnsToLevelSelection) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won);
        EndBattle(won, 0);
        BackKey();
        Seconds(0.4f);
        EXPECT_EQ(manager->OpenScreens(), "gameMenu,gameLevel");
        // The results stop time, so leaving them has to set it going again.
        EXPECT_EQ(TimeScale(), 1.f);
        world.DestroyNow(manager->owner());
        Frame();
    }
}

TEST_F(BattleResultsTest, NextLevelIsOfferedOnlyAfterAWinWithASubLevelAfterIt) {
    struct Case {
        bool won;
        int index;
        bool offered;
    };
    // Index 2 is 1-3, and the one after it is 2-1, so the step also crosses into a new level.
    // Index 23 is the last of the 24 sub-levels and has nothing after it.
    const Case cases[] = {{true, 2, true}, {true, 23, false}, {false, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EndBattle(c.won, c.index);
        EXPECT_EQ(Results().nextLevelButton->activeFlag(), c.offered);
        Results().NextLevel();  // a call that still arrives
        Frame();
        // Where nothing is offered, the call must leave the index alone, though it bypasses the
        // hidden button.
        EXPECT_EQ(shared.level.curlevel, c.offered ? c.index + 1 : c.index);
        if (c.offered) {
            EXPECT_EQ(shared.level.current_level_id, 2);
            EXPECT_EQ(shared.level.current_sub_level_id, 1);
            EXPECT_NE(shared.level.current_sub_level_info, nullptr);
            EXPECT_TRUE(IsOpen(manager->loading));
        }
        world.DestroyNow(manager->owner());
        Frame();
    }
}

TEST_F(BattleResultsTest, EveryButtonLeavesTheTimeScaleRight) {
    struct Case {
        bool won;
        const char* button;
        const char* screensAfter;
        float timeScale;
    };
    // Upgrade is the exception: the gold shop opens above the results and the battle stays
    // beneath, so time must remain stopped. The other buttons leave the battle and need time
    // running.
    const Case cases[] = {{true, "Close", "gameMenu,gameLevel", 1},     {true, "Return", "gameMenu,gameLevel", 1},
                          {true, "Restart", "gameMenu,loading", 1},      {true, "NextLevel", "gameMenu,loading", 1},
                          {true, "Upgrade", "gameMenu,gameScene,gameOver,GoldShop", 0},
                          {false, "ContinueGame", "gameMenu,loading", 1}, {false, "Return", "gameMenu,gameLevel", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        EndBattle(c.won, 0);
        ASSERT_TRUE(Click(manager->gameOver, c.button));
        Seconds(0.4f);
        EXPECT_EQ(manager->OpenScreens(), c.screensAfter);
        EXPECT_EQ(TimeScale(), c.timeScale);
        world.DestroyNow(manager->owner());
        Frame();
    }
}

TEST_F(BattleResultsTest, ClicksWaitForTheOpeningMotionAndAnUnknownNameLocksNothing) {
    // EndBattle is not used here because it waits out the opening motion, and this test needs a
    // click during it.
    shared.level.curlevel = 0;
    StartRunningBattle();
    manager->ShowGameWin();
    Frame();
    GameOver& results = Results();
    ASSERT_TRUE(Click(manager->gameOver, "Return"));  // before the panel has opened
    Seconds(0.5f);
    // Half a second on, the results are still there: the early click is dropped, not kept for when
    // the panel has opened.
    EXPECT_TRUE(IsOpen(manager->gameOver));
    SceneObject stray(world, "Stray");
    results.ButtonMessage(stray);
    // An unknown name must not be stored as the button chosen, or the real click that follows
    // could be turned away as a second one.
    EXPECT_EQ(results.buttonName(), "");
    ASSERT_TRUE(Click(manager->gameOver, "Return"));
    Seconds(0.4f);
    EXPECT_FALSE(IsOpen(manager->gameOver));
    EXPECT_EQ(shared.game.gameState, GameState::SelectLevel);
}

TEST_F(BattleResultsTest, PauseRetryReloadsTheSubLevelAndLevelsReturnsToSelection) {
    struct Case {
        const char* button;
        const char* screensAfter;
        GameState state;
    };
    // Retry leaves the state at Pause while the loading screen is up, yet time runs again in both
    // cases.
    const Case cases[] = {{"Retry", "gameMenu,loading", GameState::Pause},
                          {"ReturnGameLevel", "gameMenu,gameLevel", GameState::SelectLevel}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        StartRunningBattle();
        ASSERT_TRUE(Click(manager->gameScene, "Pause"));
        Frame();
        ASSERT_TRUE(Click(manager->pause, c.button));
        Frame();
        Frame();
        EXPECT_EQ(manager->OpenScreens(), c.screensAfter);
        EXPECT_EQ(shared.game.gameState, c.state);
        EXPECT_EQ(TimeScale(), 1.f);
        EXPECT_FALSE(GamePause::IsGamePausePop);
        world.DestroyNow(manager->owner());
        Frame();
    }
}

// SAVE & QUIT asks first (STAY keeps the pause open, the back key does nothing), then
// keeps what the battle brought, the gold in the save file and the upgrade
// levels in the preferences, and leaves the game.
TEST_F(BattleResultsTest, PauseSaveAndQuitAsksThenKeepsTheProgressAndLeaves) {
    StartRunningBattle();
    manager->Exit = MenuScreens::ExitTemplate();
    shared.player.AddGold(75);
    // Slot 0 of the attributes is the one read back below under the key weaponsLevel0.
    PlayerManager::playerAttribute[0].weaponsLevel = 3;
    ASSERT_TRUE(Click(manager->gameScene, "Pause"));
    Frame();
    // Used twice, because STAY closes the first question and the second has to be looked up anew.
    // It uses EXPECT throughout, as ASSERT cannot stand in a function that returns a value.
    const auto ask = [this] {
        EXPECT_TRUE(Click(manager->pause, "Quit"));
        Frame();
        EXPECT_TRUE(ExitGame::IsOpen);
        EXPECT_FALSE(Application::quitRequested());
        return Ref<SceneObject>(world.Find("ExitGame"));
    };
    Ref<SceneObject> question = ask();
    ASSERT_TRUE(Click(question, "Close"));  // STAY
    Frame();
    EXPECT_FALSE(ExitGame::IsOpen);
    EXPECT_TRUE(manager->pause);
    question = ask();
    BackKey();
    EXPECT_TRUE(ExitGame::IsOpen) << "the back key leaves the question open";
    EXPECT_TRUE(manager->pause);
    ASSERT_TRUE(Click(question, "OnExit"));
    Frame();
    EXPECT_TRUE(Application::quitRequested());
    const int gold = UserData::Instance().player_gold_num;
    // Drops the user in memory and reads the file again; without this the gold would be compared
    // with itself. The preferences are reloaded below for the same reason.
    UserData::ResetInstance();
    GameData::Instance().ReadUserData();
    EXPECT_EQ(UserData::Instance().player_gold_num, gold);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("weaponsLevel0"), 3);
}

TEST_F(BattleResultsTest, ARevivePutsTheTankBackOnlyWithAStoredRevive) {
    for (const int stored : {1, 0}) {
        SCOPED_TRACE(stored);
        StartRunningBattle();
        PlayerDamage::ApplyNPCDamage(1000);
        Frame();
        // Results that are already open are removed, so the check at the end sees just what the
        // answer to the offer brings.
        if (manager->gameOver) world.DestroyNow(*manager->gameOver);
        shared.game.ResurrectionNum = stored;
        // A weak handle: the offer may be gone once it has been answered.
        const Ref<SceneObject> offer(UIManager::AddChild(manager->PopUI.get(), BattleScreens::ReviveTemplate()));
        Seconds(0.3f);
        offer->FindComponent<Resurrection>()->ButtonMessage(*Find(offer.get(), "Continue"));
        Seconds(0.3f);
        // The handle is tested first, so the two calls after it are reached only while the object
        // is still there.
        EXPECT_TRUE(!offer || offer->IsDestroyed() || !offer->isActive());
        // One stored revive is used up, and none stays at zero rather than going to -1.
        EXPECT_EQ(shared.game.ResurrectionNum, 0);
        // A revived tank comes back with the shield running; without a stored revive neither the
        // shield nor the tank may appear.
        EXPECT_EQ(shared.props.shieldProp > 0, stored == 1);
        EXPECT_EQ(shared.player.LiveTank() != nullptr, stored == 1);
        // With none left, "Continue" leads on to the defeat result.
        EXPECT_EQ(shared.game.gameState, stored == 1 ? GameState::run : GameState::GameOver);
        EXPECT_EQ(IsOpen(manager->gameOver), stored == 0);
        world.DestroyNow(manager->owner());
        Frame();
    }
}

}  // namespace
}  // namespace tw
