/*
 * Plays short battles and checks when enemies come, how waves follow one another, when the battle
 * is won and which enemy the player aims at. Tests mostly describe a level, start the battle and
 * step frames until the shared state meets a condition; the level has to be set before the start.
 * The director's progress is read from the shared counters, slots and enemy state, which goes from
 * spawning to WaitNextWave, then WaitResult after the last wave, then Win. The Win state comes
 * before the game's own GameWin by five seconds, and several tests act inside that gap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "battle/PlayerDamage.h"
#include "platform/input/Input.h"
#include "platform/render/SceneLight.h"
#include "shared/SharedState.h"
#include "tests/support/BattleFixture.h"

namespace tw {
namespace {

class WaveDirectorTest : public test::BattleFixture {
protected:
    // At least, not exactly, so a condition polled once a frame still holds if the count has moved
    // on.
    bool Spawned(int n) const { return director->currentWaveCreatedNpcSum >= n; }
    bool AtWave(int n) const { return shared.enemies.currentWaveNum >= n; }
};

TEST_F(WaveDirectorTest, TheFirstWaveComesOneEnemyASecondAfterTheTankIsBorn) {
    Level(3, 4, 20, {{1, 4}});
    StartBattle();
    Frame();
    EXPECT_EQ(shared.player.playerHP, 100);
    EXPECT_TRUE(shared.player.LiveTank());
    EXPECT_EQ(shared.enemies.currentWaveNum, 1);
    std::vector<double> spawnTimes;
    ASSERT_TRUE(RunUntil(
        [&] {
            while (static_cast<int>(spawnTimes.size()) < director->currentWaveCreatedNpcSum) spawnTimes.push_back(Now());
            return Spawned(4);
        },
        6));
    ASSERT_EQ(spawnTimes.size(), 4u);
    for (std::size_t i = 1; i < spawnTimes.size(); ++i) EXPECT_NEAR(spawnTimes[i] - spawnTimes[i - 1], 1.0, 0.02);
    EXPECT_EQ(shared.enemies.currentSceneNpcSum, 4);
    // Still four once all are out: this counter goes down with deaths, not with spawns.
    EXPECT_EQ(shared.enemies.leftNpcNum.at(1), 4);
    EXPECT_EQ(shared.enemies.enemyState, NPCManager::EnemyState::WaitNextWave);
}

TEST_F(WaveDirectorTest, ABossIsAnnouncedTwoSecondsBeforeItComes) {
    Level(1, 1, 20, {{2, 1}});
    // Kind 2 becomes a boss before the battle starts, so the director meets it as one from the
    // first spawn.
    level.npcs[2].boss = 1;
    StartBattle();
    ASSERT_TRUE(RunUntil([&] { return director->AnnouncedBoss() == 2; }, 3));
    const double announced = Now();
    // The announcement has to be up while nothing has been created yet; it is cleared again by the
    // time the boss is out.
    EXPECT_FALSE(Spawned(1));
    ASSERT_TRUE(RunUntil([&] { return Spawned(1); }, 3));
    EXPECT_NEAR(Now() - announced, NPCManager::kBossWarning, 0.05);
    EXPECT_EQ(director->AnnouncedBoss(), 0);
}

TEST_F(WaveDirectorTest, TheNextWaveIsCalledOnlyBetweenWavesWhileNoEnemyIsAlive) {
    Level(2, 2, 20, {{1, 2}});
    StartBattle();
    // -1 means there is no countdown to show, as opposed to 0 seconds left.
    EXPECT_EQ(director->SecondsToNextWave(), -1);  // still spawning
    ASSERT_TRUE(RunUntil([&] { return shared.enemies.enemyState == NPCManager::EnemyState::WaitNextWave; }, 5));
    Frame();
    EXPECT_NEAR(director->SecondsToNextWave(), 20, 0.1);
    EXPECT_FALSE(director->CallNextWave()) << "two enemies alive";
    KillAll();
    Frame();
    ASSERT_TRUE(director->CallNextWave());
    // The call only asks for the wave; the wave number has gone up after the next frame.
    Frame();
    EXPECT_EQ(shared.enemies.currentWaveNum, 2);
    ASSERT_TRUE(RunUntil([&] { return shared.enemies.enemyState == NPCManager::EnemyState::WaitNextWave; }, 5));
    KillAll();
    Frame();
    EXPECT_EQ(director->SecondsToNextWave(), -1) << "the last wave has no next one";
    EXPECT_FALSE(director->CallNextWave());
}

TEST_F(WaveDirectorTest, WavesStartTheirIntervalApartAndTheLastOneWaitsItOutToo) {
    Level(3, 2, 20, {{1, 2}});
    StartBattle();
    ASSERT_TRUE(RunUntil([&] { return shared.enemies.enemyState == NPCManager::EnemyState::WaitNextWave; }, 5));
    const double armed = Now();
    ASSERT_TRUE(RunUntil([&] { return AtWave(2); }, 25));
    // For the first wave the 20 s run from the end of its spawning, when the wait begins.
    EXPECT_NEAR(Now() - armed, 20, 0.05);
    const double second = Now();
    ASSERT_TRUE(RunUntil([&] { return AtWave(3); }, 25));
    // From the second wave on the interval runs from wave start to wave start, so the time spent
    // spawning is part of the 20 s.
    EXPECT_NEAR(Now() - second, 20, 0.05);
    const double third = Now();
    // No fourth wave exists, yet the third one's interval still has to pass before the director
    // waits for the result. Only then can the death of the last enemy turn into a win.
    ASSERT_TRUE(RunUntil([&] { return shared.enemies.enemyState == NPCManager::EnemyState::WaitResult; }, 25));
    EXPECT_NEAR(Now() - third, 20, 0.05);
    KillAll();
    Frame();
    EXPECT_EQ(shared.enemies.enemyState, NPCManager::EnemyState::Win);
}

TEST_F(WaveDirectorTest, AtThirtyAliveTheNextSpawnWaitsForADeathAndThenComesAtOnce) {
    Level(1, 40, 100, {{1, 20}, {2, 20}});
    StartBattle(25);
    ASSERT_TRUE(RunUntil([&] { return shared.enemies.currentSceneNpcSum == 30; }, 40));
    // Long enough for further spawns to come if the limit of thirty did not hold them back.
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_EQ(shared.enemies.currentSceneNpcSum, 30);
    EXPECT_EQ(director->currentWaveCreatedNpcSum, 30);
    Kill(7);
    EXPECT_EQ(shared.enemies.currentSceneNpcSum, 29);
    Frame();
    // The newcomer is there one frame after the death: the spawn was already due and waited only
    // for room, so no new second is counted.
    EXPECT_EQ(shared.enemies.currentSceneNpcSum, 30);
    EXPECT_TRUE(shared.enemies.IsSlotTaken(7));
}

TEST_F(WaveDirectorTest, TheAmbientLightAimsAtTheColourOfHowMuchOfTheWaveIsOut) {
    const Color expected[] = {{0.9f, 0.4f, 0, 1}, {1, 0.8f, 0.6f, 1}, {1, 1, 1, 1}, {0.6f, 0.4f, 0, 1}, {0.3f, 0.3f, 1, 1}};
    // The share is enemies out over enemies in the wave: 1 of 5 gives 0.2 and the first colour, 5
    // of 5 gives 1 and the last.
    for (int spawned = 1; spawned <= 5; ++spawned)
        EXPECT_EQ(NPCManager::AmbientFor(static_cast<float>(spawned) / 5), expected[spawned - 1]) << spawned;
}

// The light leans toward the wave's colour gently: never far from the battle's
// own light, never a jump a player reads as a flash.
TEST_F(WaveDirectorTest, TheWaveTintChangesTheLightGentlyAndStaysNearItsOwn) {
    Level(2, 5, 2, {{1, 5}});
    // Set before the battle starts, so that this is the light the tint departs from and the one
    // the distances below are measured against.
    world.Service<SceneLight>().ambientColor = Color(0.55f, 0.55f, 0.6f);
    StartBattle();
    const Color base(0.55f, 0.55f, 0.6f);
    Color last = world.Service<SceneLight>().ambientColor;
    float farthest = 0, biggestStep = 0;
    for (int frame = 0; frame < 60 * 14; ++frame) {
        Frame();
        const Color c = world.Service<SceneLight>().ambientColor;
        // Red, green and blue are checked separately, each against the frame before and against
        // the battle's own light. The first entry names the tuple type that the other two take.
        for (const auto& [now, before, own] : {std::tuple{c.r, last.r, base.r}, {c.g, last.g, base.g}, {c.b, last.b, base.b}}) {
            biggestStep = std::max(biggestStep, std::abs(now - before));
            farthest = std::max(farthest, std::abs(now - own));
        }
        last = c;
    }
    EXPECT_GT(farthest, 0.03f) << "the tint is seen";
    // The widest gap between this light and a wave colour is in blue, 0.6 - 0 = 0.6, so 0.7 times
    // the tint's share bounds every channel with a little room.
    EXPECT_LE(farthest, NPCManager::kTintShare * 0.7f);
    EXPECT_LT(biggestStep, 0.002f) << "a change of a frame";
}

// One wave whose enemy count and list of kinds disagree, with the counters expected when it is
// over. The kinds map a kind to how many of it are listed.
struct OddWave {
    const char* name;
    int npcNum;
    std::map<int, int> kinds;
    int alive;  // enemies alive once the wave is out
    int owed;   // what the counters still owe of kind 1
};

class OddWaveTest : public WaveDirectorTest, public ::testing::WithParamInterface<OddWave> {};

TEST_P(OddWaveTest, GoesOnInsteadOfStopping) {
    const OddWave& c = GetParam();
    Level(1, c.npcNum, 1, c.kinds);
    StartBattle();
    // Either state will do: a wave that put nobody on the field can pass through WaitResult to Win
    // without a death.
    ASSERT_TRUE(RunUntil([&] { return shared.enemies.enemyState == NPCManager::EnemyState::WaitResult ||
                                      shared.enemies.enemyState == NPCManager::EnemyState::Win; },
                         10));
    EXPECT_EQ(shared.enemies.currentSceneNpcSum, c.alive);
    const auto owed = shared.enemies.leftNpcNum.find(1);
    // A kind that was never listed has no entry, which counts as owing nothing; the empty list
    // relies on this.
    EXPECT_EQ(owed == shared.enemies.leftNpcNum.end() ? 0 : owed->second, c.owed);
    if (shared.enemies.leftNpcNum.contains(77)) {
        EXPECT_EQ(shared.enemies.leftNpcNum.at(77), 0) << "a kind that never comes is owed no more";
    }
}

// Asking for 6 with 2 listed brings 2. Asking for none brings nobody, yet the counters still owe
// the 2 listed, since they follow the list and not the number asked for. Kind 77 has no pool to
// come from, so only the one enemy of kind 1 appears and the wave still ends.
INSTANTIATE_TEST_SUITE_P(Waves, OddWaveTest,
                         ::testing::Values(OddWave{"MoreAskedThanListed", 6, {{1, 2}}, 2, 2},
                                           OddWave{"NothingAsked", 0, {{1, 2}}, 0, 2},
                                           OddWave{"EmptyList", 3, {}, 0, 0},
                                           OddWave{"AKindWithoutAPool", 2, {{1, 1}, {77, 1}}, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaveDirectorTest, WithoutASubLevelRecordTheDirectorIdles) {
    StartBattle();
    // The record is taken away before the second director is attached, so that one starts without
    // it.
    shared.level.current_sub_level_info = nullptr;
    SceneObject& second = world.CreateObject("NPCManager");
    NPCManager& idle = second.Attach<NPCManager>();
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_EQ(shared.enemies.enemyState, NPCManager::EnemyState::Idle);
    EXPECT_EQ(idle.spawnedInBattle(), 0);
}

TEST_F(WaveDirectorTest, TheWinComesFiveSecondsAfterTheLastEnemyAndOnlyOnce) {
    Level(1, 2, 1, {{1, 2}});
    StartBattle();
    ASSERT_TRUE(RunUntil([&] { return shared.enemies.enemyState == NPCManager::EnemyState::WaitResult; }, 10));
    KillAll();
    Frame();
    // The director's Win state comes one frame after the last death, while the game itself is
    // still running; GameWin follows five seconds later.
    EXPECT_EQ(shared.enemies.enemyState, NPCManager::EnemyState::Win);
    EXPECT_TRUE(shared.enemies.destroyNPCBullet);
    const double won = Now();
    ASSERT_TRUE(RunUntil([&] { return shared.game.gameState == GameState::GameWin; }, 6));
    EXPECT_NEAR(Now() - won, 5, 0.05);
    EXPECT_TRUE(manager->gameOver);
}

class WinDelayTest : public WaveDirectorTest, public ::testing::WithParamInterface<bool> {};

// Inside the five seconds between the last death and the win screen the player
// leaves the battle (true) or loses the tank (false): no win may follow.
TEST_P(WinDelayTest, LeavingOrLosingRecordsNoWin) {
    const bool leave = GetParam();
    Level(1, 1, 1, {{1, 1}});
    StartBattle();
    ASSERT_TRUE(RunUntil([&] { return shared.enemies.enemyState == NPCManager::EnemyState::WaitResult; }, 10));
    KillAll();
    // Two of the five seconds have passed, so the win is pending when the player leaves or loses.
    Seconds(2);
    if (leave) {
        manager->CloseGameScene();
        manager->ShowGameLevelQuarn();
    } else {
        PlayerDamage::ApplyNPCDamage(1000);
        // Lets the defeat screen come up first, so the pending win would have to replace a
        // GameOver.
        Seconds(PlayerManager::kDefeatDelay + 0.1f);
        EXPECT_EQ(shared.game.gameState, GameState::GameOver);
        world.clock().timeScale = 1;  // even with time running on behind the results
    }
    // With the 2 s before, this goes well past the moment the win was due.
    Seconds(6);
    EXPECT_NE(shared.game.gameState, GameState::GameWin);
    EXPECT_EQ(UserData::Instance().max_passed_level_id, 0);
    if (leave) {
        EXPECT_FALSE(manager->gameOver);
        EXPECT_EQ(world.clock().timeScale, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Battle, WinDelayTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Left" : "Lost"; });

TEST_F(WaveDirectorTest, ANewBattleStartsWithEmptySlotsAndNoTarget) {
    Level(1, 1, 1, {{1, 1}});
    StartBattle();
    ASSERT_TRUE(RunUntil([&] { return shared.enemies.currentSceneNpcSum == 1; }, 3));
    // Leftovers of an earlier battle: a live enemy in every slot, a chosen target.
    SceneObject& stray = *world.MakeCopy(EnemyTemplate(1));
    // The same enemy fills every slot, so a slot the new battle failed to clear shows up below.
    for (auto& slot : shared.enemies.SceneNpc) slot = Ref<NPC>(stray.FindComponent<NPC>());
    shared.game.selectPlayerTarget = Ref<SceneObject>(stray);
    // The old director goes at once, before the reset, so that it cannot write to the shared state
    // the new one starts from.
    world.DestroyNow(director->owner());
    shared.ResetForBattle();  // the next battle scene loads
    SceneObject& next = world.CreateObject("NPCManager");
    NPCManager& fresh = next.Attach<NPCManager>();
    fresh.createPos.push_back(Ref<Transform>(world.CreateObject("createPos", &next).transform()));
    director = &fresh;
    // One frame lets the new director start, and the slots are checked before its first enemy
    // comes.
    Frame();
    for (int i = 0; i < NPCManager::kSlots; ++i)
        EXPECT_FALSE(shared.enemies.SceneNpc[static_cast<std::size_t>(i)]) << i;
    EXPECT_FALSE(shared.game.selectPlayerTarget);
    EXPECT_FALSE(shared.player.playerTarget);
    // The new battle must also play through to its win, which a leftover enemy in a slot could
    // hold up.
    ASSERT_TRUE(RunUntil([&] { return shared.enemies.currentSceneNpcSum == 1; }, 3));
    KillAll();
    ASSERT_TRUE(RunUntil([&] { return shared.game.gameState == GameState::GameWin; }, 8));
}

TEST_F(WaveDirectorTest, TheNearestEnemyOnScreenIsTheTargetAndALaterSlotMustBeThreeNearer) {
    struct Case {
        float first, second;
        bool firstOnScreen, secondOnScreen;
        int target;
    };
    // An enemy just off screen, however near, gives way to one in view.
    const Case cases[] = {{20, 18, true, true, 0},    {20, 16.5f, true, true, 1}, {20, 16.5f, true, false, 0},
                          {16.5f, 20, false, true, 1}, {20, 40, false, true, 1},   {20, 40, false, false, -1}};
    Level(1, 2, 100, {{1, 2}});
    StartBattle();
    ASSERT_TRUE(RunUntil([&] { return shared.enemies.currentSceneNpcSum == 2; }, 3));
    for (const Case& c : cases) {
        // Distances and flags are written straight into the enemies and read with no frame
        // between, or their own updates could overwrite them.
        Slot(0)->npcDis = c.first;
        Slot(0)->inScreen = c.firstOnScreen;
        Slot(1)->npcDis = c.second;
        Slot(1)->inScreen = c.secondOnScreen;
        EXPECT_EQ(NPCManager::GetNearestNPCIdx(), c.target) << c.first << " / " << c.second;
    }
}

TEST_F(WaveDirectorTest, ATouchedEnemyIsTheTargetUntilItDiesThenTheNearestAgain) {
    Level(1, 2, 100, {{1, 2}});
    StartBattle(8, {{-10, 0.5f, 10}, {10, 0.5f, 10}});
    ASSERT_TRUE(RunUntil([&] { return shared.enemies.currentSceneNpcSum == 2; }, 3));
    // Both are put back on opposite sides, since they may have driven since they appeared and the
    // touch must meet only one.
    Slot(0)->transform().SetWorldPosition({-10, 0.5f, 10});
    Slot(1)->transform().SetWorldPosition({10, 0.5f, 10});
    Seconds(0.6f);
    const Camera* camera = Camera::FindByRole(CameraRole::Main);
    const int touched = 1;
    // Worked out just before the touch, because the enemy and the camera may move from frame to
    // frame.
    const Vec3 at = camera->WorldToScreen(Slot(touched)->transform().worldPosition());
    Input::FeedTouchDown(0, {at.x, at.y});
    Frame();
    // Press and release fall in separate frames, so the game sees a whole tap.
    Input::FeedTouchUp(0, {at.x, at.y});
    Frame();
    EXPECT_EQ(shared.game.selectPlayerTarget.get(), &Slot(touched)->owner());
    EXPECT_EQ(shared.player.Target(), &Slot(touched)->transform());
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(shared.player.Target(), &Slot(touched)->transform());

    Kill(touched);
    EXPECT_FALSE(shared.player.Target());  // a dead enemy is no target, not even for a frame
    Frame();
    EXPECT_FALSE(shared.game.selectPlayerTarget);
    Frame();
    const int other = 1 - touched;
    // The search for the nearest skips enemies off screen, so the survivor is marked as in view to
    // make it eligible.
    Slot(other)->inScreen = true;
    Frame();
    EXPECT_EQ(shared.player.Target(), &Slot(other)->transform());
}

TEST_F(WaveDirectorTest, NothingAdvancesOutsideTheBattleState) {
    Level(1, 4, 1, {{1, 4}});
    StartBattle();
    shared.game.gameState = GameState::Pause;
    world.clock().timeScale = 0;
    Seconds(3);
    EXPECT_EQ(director->currentWaveCreatedNpcSum, 0);
    // No frame ran between the start and the pause, so the tank is still being born; any timer
    // that kept counting would have moved it on.
    EXPECT_EQ(shared.player.playerState, PlayerManager::PlayerState::birth);
}

}  // namespace
}  // namespace tw
