/*
 * Plays the battle view through simulated frames, clicks and back-key presses, and checks what it
 * shows as well as what it changes. The tests bring a battle up, write health, prop timers, wave
 * data or the game state straight into the shared state, run a frame so the view picks the change
 * up, and then read widgets, stock, music and open screens. Two values run through the later
 * tests: the game state, which decides whether a button may act, and the time scale, which pause
 * and shops set to 0 and have to give back.
 */
#include "battle/PlayerDamage.h"
#include "data/MoneyPropConfig.h"
#include "flow/GamePause.h"
#include "flow/GameScene.h"
#include "flow/HealthAlert.h"
#include "platform/ui/Sprite.h"
#include "shared/SharedState.h"
#include "shops/GoldShop.h"
#include "tests/support/ScreensFixture.h"
#include "tests/support/SoundRecorder.h"

namespace tw {
namespace {

class BattleHudTest : public test::ScreensFixture {
protected:
    GameScene& Hud() { return *manager->gameScene->FindComponent<GameScene>(); }
    // A prop the user has no record of counts as zero, so the tests can compare and subtract
    // without a null check.
    int Stock(int propId) {
        const UserProp* prop = UserData::Instance().GetUserProp(propId);
        return prop ? prop->num : 0;
    }
};

TEST_F(BattleHudTest, StartsTheBattleHalfASecondAfterItOpens) {
    StartBattle();
    // The scene is closed and shown again under this state, so the view's own opening is watched
    // from its first frame and the switch to run can be seen.
    shared.game.gameState = GameState::SelectLevel;  // as when level selection loaded it
    manager->CloseGameScene();
    Frame();
    manager->ShowGameScene();
    Frame();
    GameScene& hud = Hud();
    EXPECT_TRUE(hud.PromptPanel->activeFlag());
    for (const auto& unit : hud.unitWidget) EXPECT_FALSE(unit->activeFlag());
    for (const auto& label : hud.propButton_lable) EXPECT_FALSE(GameScene::PropButtonOf(*label)->activeFlag());
    for (const auto& timer : hud.PropObj) EXPECT_FALSE(timer->activeFlag());
    BackKey();  // nothing to pause yet
    EXPECT_FALSE(IsOpen(manager->pause));
    // 0.4 s falls short of the half second and 0.6 s in all is past it. The two checks bracket the
    // start without tying the test to one exact frame.
    Seconds(0.4f);
    EXPECT_EQ(shared.game.gameState, GameState::SelectLevel);
    Seconds(0.2f);
    EXPECT_EQ(shared.game.gameState, GameState::run);
    EXPECT_FALSE(hud.PromptPanel->activeFlag());
}

// Below 35 % health the bar pulses and the warning sounds, again every 4 s
// while it stays low; the pause holds it; health back up ends it.
TEST_F(BattleHudTest, LowHealthPulsesTheBarAndSoundsTheWarning) {
    test::SoundRecorder speaker;
    StartRunningBattle();
    HealthAlert& alert = *manager->gameScene->FindComponent<HealthAlert>();
    // Taken while health is still full, as the reference for both the red check and the return to
    // normal.
    const Color safe = Hud().BloodBar->color;
    // With a maximum of 100 the health reads as a percentage: 36 stays just above the 35 % limit
    // and 34 falls just below it.
    shared.player.playerMaxHP = 100;
    shared.player.playerHP = 36;
    Seconds(0.5f);
    EXPECT_FALSE(alert.inDanger());
    EXPECT_EQ(speaker.Count("warning"), 0);
    shared.player.playerHP = 34;
    Frame();
    EXPECT_TRUE(alert.inDanger());
    EXPECT_EQ(speaker.Count("warning"), 1);
    Seconds(0.1f);
    EXPECT_FALSE(Hud().BloodBar->color == safe) << "the bar turns red";
    // The first warning sounds in the frame after the drop. 0.1 + 3.7 = 3.8 s later there is still
    // one, and 0.3 s more makes 4.1 s, past the four-second repeat.
    Seconds(3.7f);
    EXPECT_EQ(speaker.Count("warning"), 1);
    Seconds(0.3f);
    EXPECT_EQ(speaker.Count("warning"), 2);
    shared.player.playerHP = 60;
    Frame();
    EXPECT_FALSE(alert.inDanger());
    EXPECT_TRUE(Hud().BloodBar->color == safe);
}

TEST_F(BattleHudTest, ShowsWaveHealthAndTheCountersOfTheSubLevelsKinds) {
    // Eight waves, and pairs of a kind and its number per wave. Kinds 1, 3 and 101 have the
    // counters 0, 2 and 5, the three widgets expected to show below.
    Level(8, 3, 20, {{1, 2}, {3, 1}, {101, 4}});
    StartRunningBattle();
    GameScene& hud = Hud();
    shared.enemies.currentWaveNum = 3;
    // Kind 3 is left out on purpose, so its counter has to fall back to the per-wave number. Kind
    // 50 is not part of the sub-level and must not light a counter.
    shared.enemies.leftNpcNum = {{1, 1}, {101, 2}, {50, 9}};
    shared.game.isShowWaveTip = true;
    shared.player.playerHP = 25;
    Frame();
    EXPECT_EQ(hud.sceneLabel[1]->text, "3/8");
    EXPECT_FLOAT_EQ(hud.BloodBar->fillFraction(), 0.25f);
    EXPECT_TRUE(hud.TipWavePanel->activeFlag());
    EXPECT_EQ(hud.waveSprite->text, "NEW WAVE!");
    for (int k = 0; k < static_cast<int>(hud.unitWidget.size()); ++k)
        EXPECT_EQ(hud.unitWidget[static_cast<std::size_t>(k)]->activeFlag(), k == 0 || k == 2 || k == 5) << k;
    EXPECT_EQ(hud.unitsLabel[0]->text, "x1");
    EXPECT_EQ(hud.unitsLabel[2]->text, "x1");  // the per-wave number, while the map has no entry
    EXPECT_EQ(hud.unitsLabel[5]->text, "x2");
    // A maximum of zero leaves nothing to divide by; the bar has to read full rather than take an
    // undefined fraction.
    shared.player.playerMaxHP = 0;
    Frame();
    EXPECT_FLOAT_EQ(hud.BloodBar->fillFraction(), 1.f);
    UserData::Instance().player_gold_num = 1234;
    Frame();
    EXPECT_EQ(hud.sceneLabel[0]->text, "1234");  // the user's total, not the battle's
}

TEST_F(BattleHudTest, CounterIndexOfEachKind) {
    // The low kinds map to kind - 1 (5 gives 4), those from 101 to kind - 96 (107 gives 11). Kinds
    // 6 and 100 lie in the gap and give -1, which a caller has to check before using it as an
    // index.
    const std::pair<int, int> cases[] = {{1, 0}, {5, 4}, {6, -1}, {100, -1}, {101, 5}, {107, 11}};
    for (const auto& [kind, index] : cases) EXPECT_EQ(GameScene::NpcIdToUnitsLabelIdx(kind), index) << kind;
}

TEST_F(BattleHudTest, AUsedPropLowersTheStockRunsTenSecondsAndIsSaved) {
    struct Case {
        const char* button;
        int propId;
        float* timer;
    };
    // Each case points at its own timer in the shared state, so one loop body can set and read all
    // three.
    const Case cases[] = {{"FirePowerButton", MoneyPropConfig::FirePower, &shared.props.firePowerProp},
                          {"ShieldButton", MoneyPropConfig::Shield, &shared.props.shieldProp},
                          {"SpeedButton", MoneyPropConfig::Speed, &shared.props.speedProp}};
    StartRunningBattle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const int before = Stock(c.propId);
        ASSERT_GT(before, 0);
        *c.timer = 0.4f;  // a prop still running is set back to a full ten seconds
        ASSERT_TRUE(Click(manager->gameScene, c.button));
        EXPECT_EQ(Stock(c.propId), before - 1);
        // The timer holds a fraction of the ten seconds, not seconds: 0.4 means four seconds left,
        // 1 the full ten. After 9.9 s about 0.01 remains, and at 10.1 s it has run out; the last
        // check allows a final step below zero.
        EXPECT_FLOAT_EQ(*c.timer, 1.f);
        // The saved copy is compared in the middle of the battle, so the use has to be written at
        // once and not with the results.
        EXPECT_EQ(Saved().GetUserProp(c.propId)->num, before - 1);
        Seconds(9.9f);
        EXPECT_GT(*c.timer, 0.f);
        Seconds(0.2f);
        EXPECT_LE(*c.timer, 0.f);
    }
}

TEST_F(BattleHudTest, ARepairKitHealsUpToTheMaximum) {
    StartRunningBattle();
    shared.player.playerHP = 90;
    const int before = Stock(MoneyPropConfig::FixBox);
    ASSERT_TRUE(Click(manager->gameScene, "FixBoxButton"));
    EXPECT_FLOAT_EQ(shared.player.playerHP, 100.f);
    EXPECT_EQ(Stock(MoneyPropConfig::FixBox), before - 1);
    ASSERT_TRUE(Click(manager->gameScene, "FixBoxButton"));  // full health: the kit is kept
    EXPECT_EQ(Stock(MoneyPropConfig::FixBox), before - 1);
}

TEST_F(BattleHudTest, APropButtonWithNoneInStockLooksGreyedAndOpensThePropShop) {
    StartRunningBattle();
    // Taking away the whole stock leaves zero, whatever the user started with.
    UserData::Instance().SubUserProp(MoneyPropConfig::Shield, Stock(MoneyPropConfig::Shield));
    Frame();
    const SceneObject& button = *manager->gameScene->FindChild("props/ShieldButton");
    const SceneObject& other = *manager->gameScene->FindChild("props/SpeedButton");
    EXPECT_LT(button.FindComponent<Sprite>()->color.r, 0.5f);
    // The neighbour keeps its full colour, so the grey must follow each prop's own stock.
    EXPECT_EQ(other.FindComponent<Sprite>()->color.r, 1.f);
    ASSERT_TRUE(Click(manager->gameScene, "ShieldButton"));
    Frame();
    EXPECT_TRUE(IsOpen(manager->MoneyShop));
    EXPECT_EQ(shared.props.shieldProp, 0.f);
    UserData::Instance().AddUserProp(MoneyPropConfig::Shield, 1);  // as if bought there
    ASSERT_TRUE(Click(manager->MoneyShop, "Close"));
    Frame();
    // The button is the same object as before the purchase: the view has to recolour it in place
    // when the stock returns.
    EXPECT_EQ(button.FindComponent<Sprite>()->color.r, 1.f);
}

TEST_F(BattleHudTest, PropsActOnlyOnARunningBattleWithTheTankAlive) {
    StartRunningBattle();
    GameScene& hud = Hud();
    const int kits = Stock(MoneyPropConfig::FixBox);
    shared.game.gameState = GameState::GameWin;  // the results are showing
    hud.UseProp("Shield");
    EXPECT_EQ(shared.props.shieldProp, 0.f);
    shared.game.gameState = GameState::run;
    PlayerDamage::ApplyNPCDamage(1000);
    Frame();  // the tank is destroyed and the defeat opens
    // Set back to run by hand, so that the destroyed tank alone is left to refuse the prop.
    // Otherwise the defeat state would hide a missing check.
    shared.game.gameState = GameState::run;
    hud.UseProp("FixBox");
    EXPECT_EQ(shared.player.playerHP, 0.f);
    EXPECT_EQ(Stock(MoneyPropConfig::FixBox), kits);
    // Now the stock is empty as well; even on that path a dead tank must get no timer.
    UserData::Instance().SubUserProp(MoneyPropConfig::Speed, Stock(MoneyPropConfig::Speed));
    hud.UseProp("Speed");
    EXPECT_EQ(shared.props.speedProp, 0.f);
}

TEST_F(BattleHudTest, PropTimersStandWhilePausedOrInAShop) {
    StartRunningBattle();
    // Six seconds left, so a timer that ran on during the two-second waits would fall visibly, by
    // about 0.2.
    shared.props.shieldProp = 0.6f;
    ASSERT_TRUE(Click(manager->gameScene, "Pause"));
    Frame();
    // Read after the pause has taken hold, since frames before it may still use up a little; from
    // here the value must match exactly.
    const float paused = shared.props.shieldProp;
    Seconds(2);
    EXPECT_EQ(shared.props.shieldProp, paused);
    ASSERT_TRUE(Click(manager->pause, "Continue"));
    Frame();
    ASSERT_TRUE(Click(manager->gameScene, "MoneyShop"));
    Frame();
    const float shopping = shared.props.shieldProp;
    Seconds(2);
    EXPECT_EQ(shared.props.shieldProp, shopping);
}

TEST_F(BattleHudTest, PauseStopsTimeAndTheBackKeyResumes) {
    StartRunningBattle();
    // Kept as a value because battle music may be any clip from 1 up, while 0 is what plays under
    // a pause or a shop. Resuming must bring back this same clip.
    const int battleMusic = manager->PlayingBackClip();
    ASSERT_GE(battleMusic, 1);
    BackKey();
    ASSERT_TRUE(IsOpen(manager->pause));
    EXPECT_EQ(manager->PlayingBackClip(), 0);
    EXPECT_EQ(shared.game.gameState, GameState::Pause);
    EXPECT_EQ(TimeScale(), 0.f);
    EXPECT_TRUE(GamePause::IsGamePausePop);
    BackKey();  // the pause screen takes it, and opens no second one
    Frame();
    EXPECT_FALSE(IsOpen(manager->pause));
    EXPECT_EQ(shared.game.gameState, GameState::run);
    EXPECT_EQ(TimeScale(), 1.f);
    EXPECT_FALSE(GamePause::IsGamePausePop);
    EXPECT_EQ(manager->PlayingBackClip(), battleMusic);
}

TEST_F(BattleHudTest, OneBackKeyClosesOnlyTheShopAndTheBattleMusicComesBack) {
    StartRunningBattle();
    const int battleMusic = manager->PlayingBackClip();
    // The slot's address is stored, not the shop itself: the slot is filled by the click and has
    // to be read again after the shop has closed.
    for (const auto& [button, slot] : {std::pair{"GoldShop", &manager->GoldShop}, std::pair{"MoneyShop", &manager->MoneyShop}}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(Click(manager->gameScene, button));
        Frame();
        EXPECT_EQ(shared.game.gameState, GameState::Shop);
        EXPECT_EQ(TimeScale(), 0.f);
        EXPECT_EQ(manager->PlayingBackClip(), 0);
        // The press belongs to the shop alone. If the battle view reacted to it too, a pause would
        // open as the shop closed.
        BackKey();
        Frame();
        EXPECT_FALSE(IsOpen(*slot));
        EXPECT_FALSE(IsOpen(manager->pause));
        EXPECT_EQ(shared.game.gameState, GameState::run);
        EXPECT_EQ(TimeScale(), 1.f);
        EXPECT_EQ(manager->PlayingBackClip(), battleMusic);
    }
}

TEST_F(BattleHudTest, ClosingAShopUnderAPauseKeepsTheBattleFrozen) {
    StartRunningBattle();
    ASSERT_TRUE(Click(manager->gameScene, "GoldShop"));
    Frame();
    manager->ShowGamePause();  // the pause opened above the shop
    Frame();
    // The shop normally gives back the running state and time scale 1 when it closes. Here the
    // pause still holds the battle, so closing must leave both as the pause set them.
    manager->GoldShop->FindComponent<GoldShop>()->Close();
    Frame();
    EXPECT_EQ(shared.game.gameState, GameState::Pause);
    EXPECT_EQ(TimeScale(), 0.f);
}

TEST_F(BattleHudTest, ButtonsDoNothingWhileTheTankIsDestroyed) {
    StartRunningBattle();
    PlayerDamage::ApplyNPCDamage(1000);
    Frame();
    shared.game.gameState = GameState::run;
    // A true result tells only that the button took the click; the closed screens below show that
    // nothing came of it.
    for (const char* name : {"Pause", "GoldShop", "MoneyShop"}) EXPECT_TRUE(Click(manager->gameScene, name)) << name;
    Frame();
    EXPECT_FALSE(IsOpen(manager->pause));
    EXPECT_FALSE(IsOpen(manager->GoldShop));
    EXPECT_FALSE(IsOpen(manager->MoneyShop));
}

}  // namespace
}  // namespace tw
