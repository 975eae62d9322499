/*
 * Runs the player's health, gold, death and revival through a simulated battle and checks the
 * shared state after each step. Damage goes in through PlayerDamage, lands in shared.player, and
 * the following battle frame turns a changed playerState into a tank that is gone or back. A tank
 * exists only after the first frame of a battle, so the tests that need one start through the
 * helper that runs that frame. Gold lives in two places, the saved total in UserData and the
 * battle's own count, and the tests compare both.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/PlayerDamage.h"
#include "content/BattleScene.h"
#include "shared/SaveGate.h"
#include "shared/SharedState.h"
#include "tests/support/BattleFixture.h"

namespace tw {
namespace {

class PlayerManagerTest : public test::BattleFixture {
protected:
    // The frame has to come after StartBattle, because it is what brings the tank to life. The
    // invincibility flags and the shield are cleared afterwards, since any of them left on could
    // swallow the damage a test is about to deal.
    void StartWithTank() {
        Level(1, 1, 100, {{1, 1}});
        StartBattle();
        Frame();
        ASSERT_TRUE(shared.player.LiveTank());
        shared.player.tankInvincible = false;
        shared.game.currentLevelInvincible = false;
        shared.props.shieldProp = 0;
    }
};

TEST_F(PlayerManagerTest, ABattleScenesLoadShowsFullHealthAndNoPropBeforeTheTankIsBorn) {
    // Leftovers as from an earlier battle. Loading the scene must replace them without a single
    // frame being run: health goes from 12 to the maximum of 100, gold from 40 to 0, and the four
    // props from a sum of 2 to 0.
    shared.player.playerHP = 12;
    shared.player.playerMaxHP = 100;
    shared.player.playerGoldNum = 40;
    shared.props.shieldProp = shared.props.speedProp = shared.props.magnetProp = shared.props.firePowerProp = 0.5f;
    BattleScene::Register();
    world.LoadScene(BattleScene::kName);
    ASSERT_NE(world.Find("PlayerManager"), nullptr);
    EXPECT_EQ(shared.player.playerHP, 100);
    EXPECT_EQ(shared.player.playerGoldNum, 0);
    EXPECT_EQ(shared.props.shieldProp + shared.props.speedProp + shared.props.magnetProp + shared.props.firePowerProp, 0);
}

// Damage below one counts as one, so -3, 0 and 0.4 each leave 99. The not-a-number row matters
// because comparisons with NaN are false: a careless minimum would let it through and health would
// become NaN for good. A shield or invincibility cancels the minimum point too.
TEST_F(PlayerManagerTest, EveryHitCostsAtLeastOnePointUnlessSomethingShieldsTheTank) {
    struct Case {
        const char* name;
        float damage;
        float shield;
        bool invincible;
        float left;
    };
    const Case cases[] = {
        {"plain hit", 12, 0, false, 88},         {"armour took it all", -3, 0, false, 99},
        {"zero", 0, 0, false, 99},               {"below one after armour", 0.4f, 0, false, 99},
        {"shielded", 12, 0.5f, false, 100},      {"shielded minimum", 0, 0.5f, false, 100},
        {"invincible", 12, 0, true, 100},        {"not a number", std::nanf(""), 0, false, 99},
    };
    StartWithTank();
    for (const Case& c : cases) {
        // Health, shield and invincibility are set anew for each row, so no row inherits the loss
        // or the protection of the one before.
        shared.player.playerHP = 100;
        shared.props.shieldProp = c.shield;
        shared.player.tankInvincible = c.invincible;
        PlayerDamage::ApplyNPCDamage(c.damage);
        EXPECT_FLOAT_EQ(shared.player.playerHP, c.left) << c.name;
    }
}

// Covers the two ways to have no live tank: one not yet born, and one whose object still exists
// but is inactive. Both hits of 40 must leave the health at 100.
TEST_F(PlayerManagerTest, AHitWithNoLiveTankDoesNothing) {
    Level(1, 1, 100, {{1, 1}});
    StartBattle();
    EXPECT_FALSE(shared.player.LiveTank());  // not born before the first battle frame
    PlayerDamage::ApplyNPCDamage(40);
    EXPECT_EQ(shared.player.playerHP, 100);
    Frame();
    shared.player.playerTransform->owner().SetActive(false);
    PlayerDamage::ApplyNPCDamage(40);
    EXPECT_EQ(shared.player.playerHP, 100);
}

TEST_F(PlayerManagerTest, HealthStopsAtZeroAndTheDefeatIsSavedAtOnceAndShownOnceTheTankBlewUp) {
    StartWithTank();
    // The gate is opened so that the defeat can reach the save file. It is global, so the test
    // closes it again at its end.
    SaveGate::saveFileReady = true;
    UserData::Instance().AddGold(70);
    // 100 - 60 - 40 lands exactly on 0, and the state is already dead when the second call
    // returns. The next frame moves it on to wait and takes the live tank away.
    PlayerDamage::ApplyNPCDamage(60);
    PlayerDamage::ApplyNPCDamage(40);
    EXPECT_EQ(shared.player.playerHP, 0);
    EXPECT_EQ(shared.player.playerState, PlayerManager::PlayerState::dead);
    Frame();
    EXPECT_EQ(shared.player.playerState, PlayerManager::PlayerState::wait);
    EXPECT_FALSE(shared.player.LiveTank());
    // Dropping the instance and reading the file again shows that the gold was written at the
    // defeat, while the game state is still run and no defeat screen is up.
    const int gold = UserData::Instance().player_gold_num;
    UserData::ResetInstance();
    GameData::Instance().ReadUserData();
    EXPECT_EQ(UserData::Instance().player_gold_num, gold);
    EXPECT_EQ(shared.game.gameState, GameState::run);
    // Stops 0.1 s short of the delay, then steps 0.2 s across it, so both an early and a missing
    // game over are caught.
    Seconds(PlayerManager::kDefeatDelay - 0.1f);
    EXPECT_FALSE(manager->gameOver);
    Seconds(0.2f);
    EXPECT_EQ(shared.game.gameState, GameState::GameOver);
    EXPECT_TRUE(manager->gameOver);
    SaveGate::saveFileReady = false;
}

TEST_F(PlayerManagerTest, ARevivedTankComesBackWhereItFellWithFullHealth) {
    StartWithTank();
    // A spot away from the starting place, so that a revival at the birth point would show. The
    // frame after the fatal hit must run before the state is set to Resurrection, so that the
    // death has been dealt with first.
    shared.player.playerTransform->SetWorldPosition({7, 0.5f, -4});
    PlayerDamage::ApplyNPCDamage(500);
    Frame();
    shared.player.playerState = PlayerManager::PlayerState::Resurrection;
    shared.game.gameState = GameState::run;
    shared.game.useSkill = true;
    Frame();
    ASSERT_TRUE(shared.player.LiveTank());
    EXPECT_EQ(shared.player.LiveTank()->worldPosition(), (Vec3{7, 0.5f, -4}));
    EXPECT_EQ(shared.player.playerHP, 100);
    EXPECT_FALSE(shared.game.useSkill);
}

TEST_F(PlayerManagerTest, RepairStopsAtFullHealth) {
    shared.player.playerMaxHP = 100;
    shared.player.playerHP = 85;
    // 85 + 30 would be 115; the sum is cut to the maximum of 100.
    shared.player.AddHP(30);
    EXPECT_EQ(shared.player.playerHP, 100);
}

// Having exactly the price is enough: 50 pays 50. With 49 the call returns false and takes
// nothing. AddGold then raises both counts by 10, the saved total from 49 to 59 and the battle's
// from 0 to 10.
TEST_F(PlayerManagerTest, GoldIsSpentOnlyWhenThereIsEnough) {
    StartManager();
    UserData::Instance().player_gold_num = 50;
    EXPECT_TRUE(PlayerManager::LessenGold(50));
    EXPECT_EQ(UserData::Instance().player_gold_num, 0);
    UserData::Instance().player_gold_num = 49;
    EXPECT_FALSE(PlayerManager::LessenGold(50));
    EXPECT_EQ(UserData::Instance().player_gold_num, 49);
    shared.player.playerGoldNum = 0;
    shared.player.AddGold(10);
    EXPECT_EQ(UserData::Instance().player_gold_num, 59);
    EXPECT_EQ(shared.player.playerGoldNum, 10);
}

// The lowest of the six levels decides: divided by three and rounded down, an even result gives
// tank 0 and an odd one tank 1. A lowest level of 14 gives 4 and so tank 0, 15 gives 5 and tank 1.
// One neglected upgrade holds the choice back, as in the row of 20s with a single 2.
TEST_F(PlayerManagerTest, TheTankTemplateTakesTurnsEveryThreeLevels) {
    struct Case {
        int levels[6];
        int tank;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, 0},       {{3, 3, 3, 3, 3, 9}, 1},       {{7, 6, 8, 6, 6, 6}, 0},
        {{9, 11, 10, 9, 9, 12}, 1},    {{15, 15, 15, 15, 15, 14}, 0}, {{15, 15, 15, 15, 15, 15}, 1},
        {{16, 15, 15, 15, 15, 15}, 1}, {{20, 20, 20, 20, 20, 2}, 0},
    };
    for (const Case& c : cases) {
        PlayerAttribute a;
        // Ids 11 to 16 are the six upgrades. The last argument stays 0 because the choice is
        // expected to rest on the levels.
        for (int i = 0; i < 6; ++i) a.setAttributeByPropId(11 + i, c.levels[i], 0);
        EXPECT_EQ(PlayerManager::ChooseTank(a), c.tank) << c.levels[0] << ".." << c.levels[5];
    }
}

}  // namespace
}  // namespace tw
