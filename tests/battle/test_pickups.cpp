// Pickups in a running battle: attraction, collection and its effects, the
// 20 s life, the enemy mine and the player's bomb.

#include <gtest/gtest.h>

#include "battle/Props.h"
#include "content/ShotContent.h"
#include "data/UserData.h"
#include "enemies/NPCManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shared/Message.h"
#include "shared/SharedState.h"
#include "tests/support/ShotFixture.h"

namespace tw::test {
namespace {

// These are positions in ObjectBuffer's pool list, so they must follow the order in which the
// battle content fills it. A shifted list would make the tests drop a different object.
constexpr int kCoinPool = 8;
constexpr int kRepairPool = 9;
constexpr int kShieldPool = 21;
constexpr int kMinePool = 11;

class PickupTest : public ShotFixture {
protected:
    void SetUp() override {
        ShotFixture::SetUp();
        // This is the attraction radius without the magnet. The distances in the tests are chosen
        // around it: a pickup 20 units away lies still, one 11 units away starts to fly.
        UserData::Instance().player_attribute.propsAdsorption = 12;
        // The tank stays where the test puts it.
        PlaceTank({0, 0.5f, 0});
    }
    // The pool must hold objects that carry a Props component, since the lookup result is
    // dereferenced at once.
    Props& Drop(int pool, Vec3 at) { return *Take(pool, at).FindComponent<Props>(); }
};

TEST_F(PickupTest, ACoinLiesOutsideTheRadiusThenFliesToTheTankAndAddsTenGold) {
    // UserData is a single instance that outlives the test, so its gold is compared with the value
    // found here. The battle's own counter in shared.player is expected to be exactly 10.
    const int savedGold = UserData::Instance().player_gold_num;
    Props& coin = Drop(kCoinPool, {20, 0, 0});
    const Ref<SceneObject> lying(coin.owner());
    const Quat spinBefore = coin.childTransform->worldRotation();
    Seconds(0.5f);
    EXPECT_EQ(coin.state, "stop");
    EXPECT_NEAR(coin.transform().worldPosition().x, 20, 1e-3);
    EXPECT_NE(coin.childTransform->worldRotation().y, spinBefore.y) << "it spins while it lies";

    PlaceTank({9, 0.5f, 0});  // 11 units away
    EXPECT_EQ(coin.state, "move");
    Seconds(0.3f);
    EXPECT_FALSE(lying->activeFlag()) << "collected";
    EXPECT_EQ(UserData::Instance().player_gold_num, savedGold + 10);
    EXPECT_EQ(shared.player.playerGoldNum, 10);
    EXPECT_EQ(FloatingWidgets(), 1) << "the gold-gain text";
}

TEST_F(PickupTest, ACoinStopsFlyingWhenTheTankLeavesTheRadius) {
    Props& coin = Drop(kCoinPool, {11, 0, 0});
    Frame();
    ASSERT_EQ(coin.state, "move");
    // The coin is now about 21 units from the tank, beyond the radius of 12.
    PlaceTank({-10, 0.5f, 0});
    // Read only after the tank has moved, so the distance flown during the earlier frame does not
    // count against the coin.
    const float x = coin.transform().worldPosition().x;
    Seconds(0.2f);
    EXPECT_EQ(coin.state, "stop");
    EXPECT_FLOAT_EQ(coin.transform().worldPosition().x, x);
}

TEST_F(PickupTest, OnceTheLastEnemyIsGoneEveryCoinComesToTheTank) {
    // About 72 units from the tank (the root of 60² + 40²), far outside the normal radius, so only
    // the won state can bring it in.
    Props& coin = Drop(kCoinPool, {60, 0, 40});
    // The box serves as the control: it is just as far out of reach and must stay where it is.
    Props& box = Drop(kRepairPool, {-60, 0, 0});
    const Ref<SceneObject> lying(coin.owner());
    Seconds(0.2f);
    ASSERT_EQ(coin.state, "stop");
    shared.enemies.enemyState = NPCManager::EnemyState::Win;
    Seconds(4);
    EXPECT_FALSE(lying->activeFlag()) << "collected before the victory, 5 s after the last enemy";
    EXPECT_EQ(box.state, "stop") << "only the coins";
    shared.enemies.enemyState = NPCManager::EnemyState::NPCUnits;
}

TEST_F(PickupTest, TheMagnetWidensTheRadiusToItsTopLevel) {
    EXPECT_FLOAT_EQ(Props::AttractionRadius(), 12);
    shared.props.magnetProp = 1;
    EXPECT_FLOAT_EQ(Props::AttractionRadius(), 45) << "the shipped table's level 15";
    // 30 units lies between the plain radius of 12 and the widened 45, so the coin moves only if
    // the magnet counts.
    Props& coin = Drop(kCoinPool, {30, 0, 0});
    Frame();
    EXPECT_EQ(coin.state, "move");
}

struct RepairCase {
    float before, after;
};

class RepairBox : public PickupTest, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(RepairBox, AddsTenHealthUpToTheMaximum) {
    shared.player.playerHP = GetParam().before;
    Drop(kRepairPool, {3, 0, 0});
    Frame();
    EXPECT_FLOAT_EQ(shared.player.playerHP, GetParam().after);
    EXPECT_EQ(FloatingWidgets(), 1) << "\"Medicine Chest\"";
}

// 85 + 10 gives 95; 95 + 10 would be 105 and is cut to 100; at 100 nothing is gained, yet the box
// is still used up and shows its text.
INSTANTIATE_TEST_SUITE_P(Pickups, RepairBox, ::testing::Values(RepairCase{85, 95}, RepairCase{95, 100}, RepairCase{100, 100}));

TEST_F(PickupTest, APowerUpStartsItsTimerAndNamesItself) {
    Drop(kShieldPool, {3, 0, 0});
    Frame();
    // Tested against a lower bound because the timer may already have lost a little during the
    // frame that collects the pickup.
    EXPECT_GT(shared.props.shieldProp, 0.9f);
    std::vector<Label*> labels;
    manager->SpecialEffectParent->CollectComponentsBelow(labels);
    std::erase_if(labels, [](const Label* label) { return !label->isActive(); });  // the pool's spare texts
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->text, "Super Shield");
}

TEST_F(PickupTest, APowerUpGlowsOnlyWhileItLiesStill) {
    Props& shield = Drop(kShieldPool, {20, 0, 0});
    Frame();
    ASSERT_FALSE(shield.propEffect.empty());
    EXPECT_TRUE(shield.propEffect[0]->activeFlag());
    PlaceTank({9, 0.5f, 0});
    Frame();
    EXPECT_FALSE(shield.propEffect[0]->activeFlag());
}

TEST_F(PickupTest, AnUncollectedPickupGoesAfter20sAndAnOldTimerSparesItsNextLife) {
    // Over 56 units from the tank, so it cannot be attracted and only its timer can remove it. The
    // checks at 19.9 s and 20.1 s enclose the 20 s limit.
    Props& first = Drop(kShieldPool, {40, 0, 40});
    const Ref<SceneObject> lying(first.owner());
    Seconds(19.9f);
    EXPECT_TRUE(lying->activeFlag());
    Seconds(0.2f);
    EXPECT_FALSE(lying->activeFlag());

    Props& early = Drop(kShieldPool, {40, 0, 40});
    const Ref<SceneObject> reused(early.owner());
    Seconds(19);
    early.DestroyThis();  // collected after 19 s, reused before its first timer would have run out
    Seconds(0.5f);
    // The pool hands its members out in turn: take until this one comes back.
    Props* next = nullptr;
    const std::size_t members = ObjectBuffer::objectBuffer->buffer[kShieldPool].objects.size();
    // Bounded by the pool size, so the loop ends even if the wanted member never comes back; the
    // assertion below then reports it.
    for (std::size_t i = 0; i < members && next != &early; ++i) next = &Drop(kShieldPool, {40, 0, -40});
    ASSERT_EQ(next, &early);
    // First life: 19 + 0.5 + 1.5 = 21 s since the start, past its 20 s limit. Second life: only
    // 1.5 s old, so a removal now could come only from the old timer.
    Seconds(1.5f);
    EXPECT_TRUE(reused->activeFlag()) << "not removed by the first life's timer";
}

TEST_F(PickupTest, AMineShowsItsHealthAndGoesOffAfterFourHitsOf30) {
    Props& mine = Drop(kMinePool, {30, 0, 30});
    mine.maxBlood = 100;
    mine._currentHealth = 100;
    const Ref<SceneObject> lying(mine.owner());
    mine.owner().SendByName(Message::ApplyPlayDamage, 30);
    Frame();
    ASSERT_TRUE(mine._bloodBar);
    const Image* fill = mine._bloodBar->owner().FindChild("FG")->FindComponent<Image>();
    EXPECT_NEAR(fill->fillFraction(), 0.7f, 1e-5);
    // Health goes 70, 40, 10, -20, so it is the fourth hit in all that sets the mine off. It must
    // be inactive as soon as the call returns, before another frame runs.
    for (int i = 0; i < 3; ++i) mine.owner().SendByName(Message::ApplyPlayDamage, 30);
    EXPECT_FALSE(lying->activeFlag());
    Frame();
    EXPECT_NE(world.Find("mineBlast"), nullptr);
    EXPECT_EQ(FloatingWidgets(), 0) << "its health bar went with it";
    EXPECT_EQ(shared.player.playerScoreNum, 0);
}

TEST_F(PickupTest, AMineHurtsTheTankBy30WhateverTheArmour) {
    // Armour of 8 would cut a shell's damage of 30 to 22; the expected health of 100 - 30 = 70
    // shows that the mine ignores it.
    UserData::Instance().player_attribute.armor = 8;
    const Ref<SceneObject> mine(Take(kMinePool, {0, 0, 2}));
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(shared.player.playerHP, 70);
    EXPECT_FALSE(mine->activeFlag());
}

TEST_F(PickupTest, AMineWithNoHealthShowsAnEmptyBar) {
    Props& mine = Drop(kMinePool, {30, 0, 30});
    mine.maxBlood = 0;
    // 0.5 - 0.25 leaves 0.25, so the mine survives and keeps its bar. Dividing that by a maximum
    // of 0 would give infinity, which is why the fill must be exactly 0.
    mine._currentHealth = 0.5f;
    mine.ApplyPlayDamage(0.25f);
    Frame();
    ASSERT_TRUE(mine._bloodBar);
    EXPECT_EQ(mine._bloodBar->owner().FindChild("FG")->FindComponent<Image>()->fillFraction(), 0.f);
}

TEST_F(PickupTest, APlayersBombDeals50ToTheFirstEnemyAndIsGone) {
    // The bomb is copied straight from its template rather than taken from a pool, so the test has
    // to place it itself.
    SceneObject* bomb = world.MakeCopy(ShotContent::PlayerBomb());
    bomb->transform().SetWorldPosition({30, 0, -30});
    DamageRecorder& enemy = Enemy({30, 1, -30});
    Seconds(0.1f);
    ASSERT_EQ(enemy.hits.size(), 1u);
    EXPECT_FLOAT_EQ(enemy.hits[0], 50);
    EXPECT_FALSE(bomb->activeFlag());
}

}  // namespace
}  // namespace tw::test
