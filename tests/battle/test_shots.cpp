// Shells and missiles in a running battle: what they hit, for how much, and
// how they end.

#include <gtest/gtest.h>

#include "battle/Bullet.h"
#include "battle/ElectricityBullet.h"
#include "battle/SkillBullet.h"
#include "content/BattlePools.h"
#include "data/UserData.h"
#include "platform/render/SpriteDrawable.h"
#include "shared/SharedState.h"
#include "tests/support/ShotFixture.h"

namespace tw::test {
namespace {

class ShotTest : public ShotFixture {
protected:
    PlayerAttribute& Attributes() { return UserData::Instance().player_attribute; }
    Bullet& PlayerShell(Vec3 at) {
        return *Take(BattlePools::kPlayerShellSet0, at).FindComponent<Bullet>();
    }
    // An enemy shell heading for the tank from 10 units in front of it.
    Bullet& EnemyShellAtTank(float damage) {
        const Vec3 tank = Tank().worldPosition();
        // Starts 10 units along +z from the tank and is turned to face -z, so it flies back at the
        // tank.
        SceneObject& shell = Take(BattlePools::kPatternShellFirst, tank + Vec3{0, 0.5f, 10}, Quat::YawAlong({0, 0, -1}));
        Bullet& bullet = *shell.FindComponent<Bullet>();
        // Set after the shell is taken, so the expected health depends on the case and not on the
        // damage the pool's template carries.
        bullet.setDamage(damage);
        return bullet;
    }
};

// The timer has separate values for firing and impact, so a case can tell which of the two moments
// decides the damage.
struct FirePowerCase {
    const char* name;
    float atShot, atHit;  // the fire-power timer
    float damage;         // with weapons 12 and the shipped ratio 2
};

class PlayerShellDamage : public ShotTest, public ::testing::WithParamInterface<FirePowerCase> {};

TEST_P(PlayerShellDamage, IsTheWeaponDamageReadAtTheHit) {
    const FirePowerCase c = GetParam();
    Attributes().weapons = 12;
    DamageRecorder& enemy = Enemy({0, 1, 20});
    shared.props.firePowerProp = c.atShot;
    const Ref<SceneObject> shell(PlayerShell({0, 1, 12}).owner());
    // One frame passes with the firing value in force while the shell is still on its way; only
    // then does the timer switch to its impact value.
    Frame();
    shared.props.firePowerProp = c.atHit;
    Seconds(0.3f);
    ASSERT_EQ(enemy.hits.size(), 1u);
    EXPECT_FLOAT_EQ(enemy.hits[0], c.damage);
    EXPECT_FALSE(shell->activeFlag()) << "the shell is back in its pool";
}

// The two in-flight cases settle it: a boost that ran out gives 12, one that began late gives 12 ×
// 2 = 24. A timer of 0.5 doubles in full, so only being above zero matters. The names become part
// of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shells, PlayerShellDamage,
                         ::testing::Values(FirePowerCase{"plain", 0, 0, 12}, FirePowerCase{"boosted", 1, 1, 24},
                                           FirePowerCase{"ranOutInFlight", 1, 0, 12},
                                           FirePowerCase{"startedInFlight", 0, 0.5f, 24}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShotTest, AnInvincibleBossTakesNoDamageButStillStopsTheShell) {
    DamageRecorder& enemy = Enemy({0, 1, 20});
    // The flag must block only the damage; the shell still has to end at the enemy rather than fly
    // through.
    shared.game.bossInvincible = true;
    const Ref<SceneObject> shell(PlayerShell({0, 1, 12}).owner());
    Seconds(0.3f);
    EXPECT_TRUE(enemy.hits.empty());
    EXPECT_FALSE(shell->activeFlag());
}

struct ArmourCase {
    float damage, armour, healthAfter;
};

class EnemyShellDamage : public ShotTest, public ::testing::WithParamInterface<ArmourCase> {};

TEST_P(EnemyShellDamage, CostsThePlayerItsDamageLessArmour) {
    Attributes().armor = GetParam().armour;
    const Ref<SceneObject> shell(EnemyShellAtTank(GetParam().damage).owner());
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(shared.player.playerHP, GetParam().healthAfter);
    EXPECT_FALSE(shell->activeFlag());
}

// 25 - 5 costs 20 and leaves 80. With 5 against armour 8 the difference is negative, yet the hit
// still costs 1 and leaves 99. Without armour the full 10 is lost.
INSTANTIATE_TEST_SUITE_P(Shells, EnemyShellDamage,
                         ::testing::Values(ArmourCase{25, 5, 80}, ArmourCase{5, 8, 99}, ArmourCase{10, 0, 90}));

TEST_F(ShotTest, ShellsGoBackToTheirPoolsAtTheEndOfTheirLifetime) {
    Bullet& shell = PlayerShell({0, 1, 12});
    const Ref<SceneObject> flying(shell.owner());
    // The two waits enclose the shell's own destroyTime, 0.1 s before and 0.1 s after, so the test
    // holds if the lifetime is retuned.
    Seconds(shell.destroyTime - 0.1f);
    EXPECT_TRUE(flying->activeFlag());
    Seconds(0.2f);
    EXPECT_FALSE(flying->activeFlag());
}

TEST_F(ShotTest, EnemyShellsVanishAtOnceWhileSuppressedEvenInAPause) {
    const Ref<SceneObject> shell(EnemyShellAtTank(10).owner());
    const Ref<SceneObject> own(PlayerShell({0, 1, -12}).owner());
    // The pause comes before the suppression flag, so the enemy shell has to notice the flag while
    // the battle stands still. Full health at the end shows that it vanished without hitting.
    manager->ShowGamePause();
    shared.enemies.destroyNPCBullet = true;
    Frame();
    EXPECT_FALSE(shell->activeFlag());
    EXPECT_TRUE(own->activeFlag()) << "the player's shells are not suppressed";
    EXPECT_FLOAT_EQ(shared.player.playerHP, 100);
}

TEST_F(ShotTest, AHomingMissileWithoutATargetFliesStraightAndOneWithATargetTurnsToIt) {
    // Taken while no target is set: x must stay at -20 while z grows past 10.
    SceneObject& straight = Take(BattlePools::kHomingMissile, {-20, 1, 0});
    Seconds(0.5f);
    EXPECT_NEAR(straight.transform().worldPosition().x, -20, 1e-3);
    EXPECT_GT(straight.transform().worldPosition().z, 10);

    DamageRecorder& enemy = Enemy({15, 1, 0});
    shared.player.playerTarget = Ref<Transform>(enemy.transform());
    // The target lies to the right of this missile and behind it, so flying straight on would keep
    // forward().x near 0. A value above 0.3 means it has turned at least 17 degrees.
    SceneObject& homing = Take(BattlePools::kHomingMissile, {0, 1, 25});
    Seconds(0.6f);
    EXPECT_GT(homing.transform().forward().x, 0.3f) << "it turned toward the target";
}

TEST_F(ShotTest, SpriteCellsCountFromTheTopLeft) {
    Material m;
    // Cell 5 is column 5 % 4 = 1 and row 5 / 4 = 1. Texture offsets count from the bottom, so y is
    // 1 - (1 + 1) × 0.125 = 0.75.
    Bullet::SelectCell(m, 5);
    EXPECT_FLOAT_EQ(m.mainTextureOffset().x, 0.25f);
    EXPECT_FLOAT_EQ(m.mainTextureOffset().y, 0.75f);
    EXPECT_FLOAT_EQ(m.mainTextureScale().y, 0.125f);
    // The last cell, column 3 and row 7, ends at the bottom edge: 1 - 8 × 0.125 = 0.
    Bullet::SelectCell(m, 31);
    EXPECT_NEAR(m.mainTextureOffset().x, 0.75f, 1e-6);
    EXPECT_NEAR(m.mainTextureOffset().y, 0, 1e-6);
}

// Each shot's ground sprite shows its own look's cell of the 4 × 8 effect sheet
// (cells counted from the top left, a cell 0.25 wide and 0.125 high).
TEST_F(ShotTest, EveryShotsGroundSpriteShowsItsLooksCell) {
    struct Case {
        const char* name;
        int pool;
        float x, y;
    };
    // Cells 8 and 9 sit in row 2, hence y = 1 - 3 × 0.125 = 0.625; cells 0 to 3 are in row 0 with
    // y = 0.875.
    const Case cases[] = {
        {"tracer (cell 0)", BattlePools::kPlayerShellSet0, 0, 0.875f},
        {"heavy shell (cell 1)", BattlePools::kPlayerShellSet1, 0.25f, 0.875f},
        {"plasma (cell 2)", BattlePools::kPlayerShellSet3, 0.5f, 0.875f},
        {"homing missile (cell 3)", BattlePools::kHomingMissile, 0.75f, 0.875f},
        {"first enemy shell (cell 8)", BattlePools::kPatternShellFirst, 0, 0.625f},
        {"second enemy shell (cell 9)", BattlePools::kPatternShellFirst + 1, 0.25f, 0.625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& shot = Take(c.pool, {0, 1, -12});
        Frame();
        const SceneObject* ground = shot.FindChild("Ground");
        ASSERT_NE(ground, nullptr);
        const Material& material = *ground->FindComponent<SpriteDrawable>()->sharedMaterial();
        EXPECT_NEAR(material.mainTextureOffset().x, c.x, 1e-6);
        EXPECT_NEAR(material.mainTextureOffset().y, c.y, 1e-6);
        EXPECT_NEAR(material.mainTextureScale().x, 0.25f, 1e-6);
    }
}

TEST_F(ShotTest, ASkillMissileWithoutATargetDivesAndBlowsUpAboveTheGround) {
    SceneObject& missile = Take(ObjectBuffer::kSkillMissile, {-30, 40, 30});
    const Ref<SceneObject> flying(missile);
    // The missile must still be falling at 0.35 s and be gone by 0.55 s, which brackets the dive
    // from a height of 40.
    Seconds(0.35f);
    ASSERT_TRUE(flying->activeFlag());
    EXPECT_NEAR(missile.transform().worldPosition().x, -30, 1e-3) << "straight down";
    Seconds(0.2f);
    EXPECT_FALSE(flying->activeFlag());
    const SceneObject* blast = world.Find("skillExplosion");
    ASSERT_NE(blast, nullptr);
    // The missile moves in whole steps and can pass the blast height by part of one, so 2 units of
    // difference are allowed.
    EXPECT_NEAR(blast->transform().worldPosition().y, SkillBullet::kGroundBlastHeight, 2);
}

TEST_F(ShotTest, ASkillMissileOnAnEnemyDeals200) {
    DamageRecorder& enemy = Enemy({20, 1, 20});
    // Released straight above the enemy with no target set, so the plain dive is enough to hit it.
    Take(ObjectBuffer::kSkillMissile, {20, 30, 20});
    Seconds(0.5f);
    ASSERT_EQ(enemy.hits.size(), 1u);
    EXPECT_FLOAT_EQ(enemy.hits[0], 200);
}

TEST_F(ShotTest, ALightningShotHitsTheFirstEnemyOnlyAndFliesInAnyState) {
    Attributes().weapons = 7;
    DamageRecorder& first = Enemy({0, 1, 30});
    // Ten units behind the first enemy on the same line, so a shot that went through would be
    // recorded here as well.
    DamageRecorder& second = Enemy({0, 1, 40});
    SceneObject& shot = Take(BattlePools::kLightningShot, {0, 1, 20});
    const Ref<SceneObject> flying(shot);
    Seconds(0.3f);
    ASSERT_EQ(first.hits.size(), 1u);
    EXPECT_FLOAT_EQ(first.hits[0], 7);
    EXPECT_TRUE(second.hits.empty());
    EXPECT_FALSE(flying->activeFlag());

    SceneObject& paused = Take(BattlePools::kLightningShot, {-40, 1, -40});
    // The state is set directly after the shot is taken; the shot must still gain z within the
    // next frame, unlike things that wait for the battle to run.
    shared.game.gameState = GameState::Pause;
    Frame();
    EXPECT_GT(paused.transform().worldPosition().z, -40);
}

}  // namespace
}  // namespace tw::test
