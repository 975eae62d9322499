// The enemy tank: approach and stop, damage and death, the TNT tank, the mine
// layer and the boss-class routines, in a battle in miniature.

#include "battle/MaterialFlash.h"
#include "enemies/BulletFlower.h"
#include "platform/ui/ClipPlayer.h"
#include "shared/Message.h"
#include "shared/SharedState.h"
#include "tests/support/EnemyFixture.h"

namespace tw::test {
namespace {

using EnemyTankTest = EnemyFixture;

TEST_F(EnemyTankTest, AnOrdinaryTankApproachesAndStopsAtItsStopDistance) {
    NPC& npc = Spawn(1, {0, 0.5f, 60});
    const float stop = EnemyConfig::Instance().Kind(1)->stop_distance;
    ASSERT_EQ(npc.stopDistance, stop);
    Seconds(1);
    EXPECT_EQ(npc.npcAI->npcMovement, NPCAI::Movement::FM);
    EXPECT_LT(DistanceToTank(npc), 60 - npc.moveSpeed * 0.8f);
    Seconds(12);
    EXPECT_EQ(npc.npcAI->npcMovement, NPCAI::Movement::Stop);
    // It stops within one distance check's drive of the stop distance, and stays.
    const float stoppedAt = DistanceToTank(npc);
    EXPECT_LE(stoppedAt, stop);
    EXPECT_GE(stoppedAt, stop - npc.moveSpeed * NPC::kDistanceCheckEvery - 0.1f);
    Seconds(2);
    EXPECT_NEAR(DistanceToTank(npc), stoppedAt, 1e-3);
}

TEST_F(EnemyTankTest, NothingMovesOutsideRun) {
    NPC& npc = Spawn(1, {0, 0.5f, 60});
    Frame();
    shared.game.gameState = GameState::Pause;
    const Vec3 before = npc.transform().worldPosition();
    Seconds(2);
    EXPECT_EQ(npc.transform().worldPosition(), before);
}

// Hits on an enemy: whole numbers, at least one point each; the third hit of 0, 1, 28 on 30 kills.
TEST_F(EnemyTankTest, EveryHitTakesAtLeastOnePoint) {
    NPC& npc = Spawn(2, {0, 0.5f, 40}, 30);
    const Ref<SceneObject> object(npc.owner());
    const struct { float sent, healthAfter; } hits[] = {{0, 29}, {1, 28}, {0.6f, 27}, {26.9f, 1}};
    for (const auto& hit : hits) {
        npc.owner().SendByName(Message::ApplyPlayDamage, hit.sent);
        EXPECT_EQ(npc._currentHealth, hit.healthAfter) << hit.sent;
        EXPECT_TRUE(npc.isShowBlood);
    }
    EXPECT_TRUE(object->activeFlag());
    npc.owner().SendByName(Message::ApplyPlayDamage, 1);
    EXPECT_FALSE(object->activeFlag());
    // A health bar never divides by a full health of 0.
    EXPECT_EQ(NPC::FillOf(5, 0), 0);
    EXPECT_EQ(NPC::FillOf(15, 30), 0.5f);
}

TEST_F(EnemyTankTest, TheHealthBarShowsForThreeSecondsAfterTheLastHit) {
    NPC& npc = Spawn(2, {0, 0.5f, 40}, 100);
    npc.owner().SendByName(Message::ApplyPlayDamage, 5);
    Seconds(2.5f);
    EXPECT_TRUE(npc.isShowBlood);
    npc.owner().SendByName(Message::ApplyPlayDamage, 5);
    Seconds(2.9f);
    EXPECT_TRUE(npc.isShowBlood) << "a new hit restarts the count";
    Seconds(0.2f);
    EXPECT_FALSE(npc.isShowBlood);
}

TEST(EnemyEdgeMarker, OffScreenTanksAreMarkedOnTheEdgeFacingThem) {
    const struct {
        float x, y;
        bool placed;
        Vec2 at;
        float angle;
    } cases[] = {
        {-50, -20, true, {0, 0}, -45},     {-50, 300, true, {0, 300}, -90},  {700, 300, true, {640, 300}, 90},
        {300, -5, true, {300, 0}, 0},      {300, 500, true, {300, 480}, 180}, {700, -1, true, {640, 0}, 45},
        {-1, 481, true, {0, 480}, -135},   {641, 480, true, {640, 480}, 135}, {320, 240, false, {}, 0},
        {0, 240, false, {}, 0},  // exactly on the left edge line: no rule, the marker stays where it was
    };
    for (const auto& c : cases) {
        Vec2 at;
        float angle = 0;
        EXPECT_EQ(NPC::EdgeMarkerPlace(c.x, c.y, 640, 480, at, angle), c.placed) << c.x << "," << c.y;
        if (!c.placed) continue;
        EXPECT_EQ(at, c.at) << c.x << "," << c.y;
        EXPECT_EQ(angle, c.angle) << c.x << "," << c.y;
    }
}

TEST_F(EnemyTankTest, AKillLowersTheCountersDropsPickupsLeavesMarksAndScoresTen) {
    NPC& npc = Spawn(3, {0, 0.5f, 40}, 50);
    ASSERT_EQ(shared.enemies.currentSceneNpcSum, 1);
    const int slot = npc.index;
    npc.owner().SendByName(Message::ApplyPlayDamage, 80);
    EXPECT_EQ(shared.enemies.currentSceneNpcSum, 0);
    EXPECT_EQ(shared.enemies.leftNpcNum[3], 0);
    EXPECT_FALSE(shared.enemies.IsSlotTaken(slot));
    EXPECT_EQ(shared.player.playerScoreNum, NPC::kScore);
    int drops = 0;
    for (int pool : {8, 9, 20, 21, 22, 23}) drops += ActiveIn(pool);
    EXPECT_GE(drops, 1);  // every kind's drop weights add up above 0
    EXPECT_EQ(ActiveIn(ObjectBuffer::kDeathEffect), 1);
    EXPECT_EQ(ActiveIn(ObjectBuffer::kDebrisA) + ActiveIn(ObjectBuffer::kDebrisB), 1);
    // A second shell in the same frame finds the tank gone and counts nothing.
    npc.owner().SendByName(Message::ApplyPlayDamage, 80);
    EXPECT_EQ(shared.enemies.currentSceneNpcSum, 0);
    EXPECT_EQ(shared.player.playerScoreNum, NPC::kScore);
}

// The TNT blast costs max(1, damage − armour), also a hit that armour leaves
// between 0 and 1, to a player still within its reach when the fuse runs out,
// and nothing to one who drove off; it takes the enemy with it and scores nothing.
TEST_F(EnemyTankTest, TheTntBlastCostsItsDamageLessArmourAndAtLeastOneWithinItsReach) {
    const struct {
        float damage, armour;
        float tankZ;  // where the tank is when the fuse runs out
        float cost;
    } cases[] = {
        {40, 0, 0, 40}, {40, 9, 0, 31}, {5, 4.5f, 0, 1}, {5, 4.2f, 0, 1}, {5, 5, 0, 1}, {5, 8, 0, 1}, {1.5f, 0, 0, 1.5f},
        {40, 0, -16, 0},  // drove off: 22 away
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.damage << " against " << c.armour << ", tank at z " << c.tankZ);
        shared.player.playerHP = 100;
        UserData::Instance().player_attribute.armor = c.armour;
        tank->transform().SetWorldPosition({0, 0.5f, 0});
        NPC& npc = Spawn(5, {0, 0.5f, 6}, 20, c.damage);
        Seconds(0.3f);
        tank->transform().SetWorldPosition({0, 0.5f, c.tankZ});
        Seconds(1);
        EXPECT_FALSE(npc.owner().activeFlag()) << "blew up";
        EXPECT_FLOAT_EQ(100 - shared.player.playerHP, c.cost);
        EXPECT_EQ(shared.enemies.currentSceneNpcSum, 0);
        EXPECT_EQ(shared.player.playerScoreNum, 0);
    }
}

// Killed between "stop" and the blast, its pooled object handed out again: the new tank lives on.
TEST_F(EnemyTankTest, ATntKilledBeforeItsBlastLeavesNoFuseToItsNextLife) {
    UserData::Instance().player_attribute.armor = 1;
    NPC& npc = Spawn(5, {0, 0.5f, 6}, 5, 40);
    Seconds(0.7f);  // stopped, "explode" playing, the blast due at 1 s
    ASSERT_TRUE(npc.IsCallPending(Message::TNTExplode));
    npc.owner().SendByName(Message::ApplyPlayDamage, 6);
    EXPECT_FLOAT_EQ(shared.player.playerHP, 100 - (40 - 1));  // killed within 20: its own blast less armour
    EXPECT_EQ(shared.enemies.currentSceneNpcSum, 0);
    ReuseNext(npc.owner());
    NPC& again = Spawn(5, {0, 0.5f, 70}, 20, 40);
    ASSERT_EQ(&again, &npc);
    Seconds(1.5f);
    EXPECT_TRUE(again.owner().activeFlag());
    EXPECT_EQ(shared.enemies.currentSceneNpcSum, 1);
    EXPECT_FLOAT_EQ(shared.player.playerHP, 61);
}

// A TNT tank shot dead costs its blast damage less armour within 20 units, nothing beyond:
// the shell that killed it, weak or strong, plays no part.
TEST_F(EnemyTankTest, ATntShotDeadCostsItsOwnBlastWhateverTheShell) {
    const struct { float shell, distance, blast, cost; } cases[] = {
        {30, 10, 40, 38}, {125, 10, 40, 38}, {400, 19, 40, 38}, {125, 25, 40, 0}, {125, 10, 3.5f, 1.5f}, {125, 10, 2, 1},
    };
    UserData::Instance().player_attribute.armor = 2;
    for (const auto& c : cases) {
        shared.player.playerHP = 100;
        NPC& npc = Spawn(5, {0, 0.5f, c.distance}, 1, c.blast);
        Frame();  // its distance to the player measured
        npc.owner().SendByName(Message::ApplyPlayDamage, c.shell);
        EXPECT_FALSE(npc.owner().activeFlag());
        EXPECT_FLOAT_EQ(100 - shared.player.playerHP, c.cost) << c.shell << " at " << c.distance;
    }
}

TEST_F(EnemyTankTest, AMineLayerLaysAMineTenSecondsInAndEveryThirtyAfter) {
    NPC& npc = Spawn(4, {0, 0.5f, 30});
    Seconds(9.8f);
    EXPECT_EQ(ActiveIn(ObjectBuffer::kEnemyMine), 0);
    Seconds(0.4f);
    EXPECT_EQ(ActiveIn(ObjectBuffer::kEnemyMine), 1);
    Seconds(30);
    EXPECT_EQ(ActiveIn(ObjectBuffer::kEnemyMine), 2);
    EXPECT_TRUE(npc.owner().activeFlag());
}

TEST_F(EnemyTankTest, APatternSwitchesOnWithinFiftyAndStaysOn) {
    NPC& npc = Spawn(1, {0, 0.5f, 70});
    Frame();
    EXPECT_FALSE(npc.bulletFlower->switchedOn());
    npc.transform().SetWorldPosition({0, 0.5f, 45});
    Seconds(0.6f);
    EXPECT_TRUE(npc.bulletFlower->switchedOn());
    npc.transform().SetWorldPosition({0, 0.5f, 70});
    Seconds(0.6f);
    EXPECT_TRUE(npc.bulletFlower->switchedOn());
    shared.game.gameState = GameState::Pause;
    Frame();
    EXPECT_FALSE(npc.bulletFlower->switchedOn());
}

// Killed while firing and taken again from its pool far away: it holds fire until within 50.
TEST_F(EnemyTankTest, ATankTakenAgainFromItsPoolStartsWithItsPatternOff) {
    NPC& npc = Spawn(1, {0, 0.5f, 30});
    Seconds(0.6f);
    ASSERT_TRUE(npc.bulletFlower->switchedOn());
    npc.owner().SendByName(Message::ApplyPlayDamage, 1000);
    ReuseNext(npc.owner());
    NPC& again = Spawn(1, {0, 0.5f, 62});
    ASSERT_EQ(&again, &npc);
    EXPECT_FALSE(again.bulletFlower->switchedOn());
    Seconds(0.6f);
    EXPECT_FALSE(again.bulletFlower->switchedOn());
}

// A boss flies in at 40 u/s firing routine 3, walks at 10 from 40, and within its stop distance
// stands, plays "attack" and fires routine 1 every 0.2 s and routine 2 every 1.5 s.
TEST_F(EnemyTankTest, ABossFliesWalksAndFiresItsRoutinesByDistance) {
    NPC& boss = Spawn(101, {0, 0.5f, 90}, 500, 2);
    const ClipPlayer& clips = *boss.mAnima;
    Seconds(0.4f);
    EXPECT_EQ(boss.bossState, NPC::BossState::Fly);
    EXPECT_TRUE(clips.IsPlaying("fly"));
    EXPECT_NEAR(DistanceToTank(boss), 90 - 40 * 0.4f, 1);
    EXPECT_EQ(Taken(ObjectBuffer::kBossShotThird), 2);  // within 100: one pair at once, the next 1.5 s later
    EXPECT_EQ(Taken(ObjectBuffer::kBossShotFirst), 0);
    while (boss.bossState == NPC::BossState::Fly && world.clock().gameTime < 3) Frame();
    ASSERT_EQ(boss.bossState, NPC::BossState::Move);
    EXPECT_LE(DistanceToTank(boss), NPC::kBossFlyBeyond);
    Frame();
    EXPECT_TRUE(clips.IsPlaying("walk"));
    const float walkFrom = DistanceToTank(boss);
    Seconds(0.25f);
    EXPECT_NEAR(walkFrom - DistanceToTank(boss), 10 * 0.25f, 0.2f);
    EXPECT_EQ(Taken(ObjectBuffer::kBossShotFirst), 0);
    EXPECT_EQ(Taken(ObjectBuffer::kBossShotSecond), 0);
    while (boss.bossState != NPC::BossState::Shoot && world.clock().gameTime < 6) Frame();
    ASSERT_EQ(boss.bossState, NPC::BossState::Shoot);
    Seconds(0.1f);
    EXPECT_TRUE(clips.IsPlaying("attack"));
    const float standsAt = DistanceToTank(boss);
    EXPECT_LE(standsAt, boss.stopDistance);
    const int cannon = Taken(ObjectBuffer::kBossShotFirst), launcher = Taken(ObjectBuffer::kBossShotSecond),
              third = Taken(ObjectBuffer::kBossShotThird);
    Seconds(3);
    EXPECT_NEAR(DistanceToTank(boss), standsAt, 1e-3);
    EXPECT_NEAR(Taken(ObjectBuffer::kBossShotFirst) - cannon, 2 * 3 / NPC::kCannonEvery, 2);  // ten shots a second
    EXPECT_EQ(Taken(ObjectBuffer::kBossShotSecond) - launcher, 2 * 2);
    EXPECT_EQ(Taken(ObjectBuffer::kBossShotThird), third);
}

// Unequal or missing template entries are skipped, never read past their end.
TEST_F(EnemyTankTest, ABossWithUnequalMuzzlesFiresThePairsBothSidesHave) {
    NPC& boss = Spawn(103, {0, 0.5f, 12}, 500, 2);
    boss.bulletPosR.resize(1);
    boss.bulletPosL.push_back(Ref<Transform>());
    boss.muzzle.resize(1);
    Seconds(2);
    ASSERT_EQ(boss.bossState, NPC::BossState::Shoot);
    EXPECT_EQ(boss.bulletIndex, 0);
    EXPECT_GT(Taken(ObjectBuffer::kBossShotFirst), 10);
    boss.guidePosL.clear();
    const int launcher = Taken(ObjectBuffer::kBossShotSecond);
    Seconds(2);
    EXPECT_EQ(Taken(ObjectBuffer::kBossShotSecond), launcher);
}

TEST_F(EnemyTankTest, EveryKindIsTaggedPickableAndCarriesItsParts) {
    for (int kind : {1, 2, 3, 4, 5, 101, 102, 103, 104, 105, 106, 107}) {
        NPC& npc = Spawn(kind, {static_cast<float>(kind % 10) * 8 - 40, 0.5f, 70});
        SceneObject& root = npc.owner();
        EXPECT_TRUE(root.HasTag("Enemy")) << kind;
        EXPECT_EQ(root.layer(), BattleLayers::kEnemyTank) << kind;
        SceneObject* pick = root.FindChild("pick");
        ASSERT_NE(pick, nullptr) << kind;
        EXPECT_EQ(pick->layer(), BattleLayers::kEnemyPick);
        for (const char* sensor : {"front", "left", "right", "leftfront", "rightfront"})
            EXPECT_NE(root.FindChild(sensor), nullptr) << kind << " " << sensor;
        EXPECT_NE(root.FindComponent<MaterialFlash>(), nullptr) << kind;
        const bool gun = kind <= 4;
        EXPECT_EQ(npc.bulletFlower != nullptr, gun) << kind;
        if (gun) {
            EXPECT_FALSE(npc.bulletFlower->parameter.at(0).bulletPos.empty()) << kind;
        }
        if (kind > 100) {
            EXPECT_FALSE(npc.npcAI->enabled()) << "a boss steers itself";
            EXPECT_EQ(npc.bulletPosL.size(), npc.bulletPosR.size()) << kind;
            EXPECT_EQ(npc.muzzle.size(), 2u) << kind;
        }
    }
}

}  // namespace
}  // namespace tw::test
