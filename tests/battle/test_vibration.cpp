// What the player feels: a hit taken, a blast close to the tank and a boss's
// arrival each shake the device once, unless VIBRATION is switched off.

#include <gtest/gtest.h>

#include <vector>

#include "battle/ExploControl.h"
#include "battle/PlayerDamage.h"
#include "shared/Vibration.h"
#include "platform/input/Haptics.h"
#include "tests/support/BattleFixture.h"

namespace tw {
namespace {

using Pulse = Haptics::Pulse;

// The handler given to Haptics captures this and fills felt, so TearDown has to uninstall it
// before the fixture is destroyed.
class VibrationTest : public test::BattleFixture {
protected:
    std::vector<Pulse> felt;

    void SetUp() override {
        BattleFixture::SetUp();
        Haptics::Install([this](Pulse pulse) { felt.push_back(pulse); });
    }
    void TearDown() override {
        Haptics::Install(nullptr);
        BattleFixture::TearDown();
    }
    // Starts level 1-1 with NPC 2 made a boss, and clears felt once the tank is live, so tests
    // count only later pulses. A failed ASSERT here leaves just this helper, not the calling test.
    void BattleWithTank() {
        Level(1, 1, 20, {{2, 1}});
        level.npcs[2].boss = 1;
        StartBattle();
        ASSERT_TRUE(RunUntil([] { return shared.player.LiveTank() != nullptr; }, 3));
        felt.clear();
    }
    void BlastAt(const Vec3& where) {
        SceneObject& blast = world.CreateObject("blast");
        blast.transform().SetWorldPosition(where);
        blast.Attach<ExploControl>();
        Frame();
    }
};

TEST_F(VibrationTest, AHitABlastNearbyAndABossEachShakeTheDeviceOnce) {
    BattleWithTank();
    // The announcement is awaited first because felt must still be empty then; the pulse belongs
    // to the boss's creation.
    ASSERT_TRUE(RunUntil([&] { return director->AnnouncedBoss() == 2; }, 3));
    EXPECT_TRUE(felt.empty()) << "the warning is shown, not felt";
    ASSERT_TRUE(RunUntil([&] { return director->currentWaveCreatedNpcSum >= 1; }, 3));
    EXPECT_EQ(felt, std::vector<Pulse>{Pulse::BossArrives});

    felt.clear();
    PlayerDamage::ApplyNPCDamage(5);
    const Vec3 tank = shared.player.LiveTank()->worldPosition();
    // One unit inside the limit, then five beyond it on the other ground axis. Comparing the whole
    // vector checks order and count too, so a pulse from the far blast would fail it.
    BlastAt(tank + Vec3{Vibration::kNearbyBlast - 1, 0, 0});
    BlastAt(tank + Vec3{0, 0, Vibration::kNearbyBlast + 5});  // too far to feel
    EXPECT_EQ(felt, (std::vector<Pulse>{Pulse::HitTaken, Pulse::NearbyBlast}));
}

TEST_F(VibrationTest, NothingIsFeltWithTheSwitchOffOrWhenTheShieldTakesTheHit) {
    BattleWithTank();
    shared.props.shieldProp = 1;
    PlayerDamage::ApplyNPCDamage(5);
    // The shield is removed so that, below, the switch alone can account for the silence.
    shared.props.shieldProp = 0;
    EXPECT_TRUE(felt.empty()) << "the shield took it";

    ASSERT_TRUE(Vibration::on()) << "on for a new player";
    Vibration::SetOn(false);
    PlayerDamage::ApplyNPCDamage(5);
    // At distance zero the blast is surely near enough to feel.
    BlastAt(shared.player.LiveTank()->worldPosition());
    EXPECT_TRUE(felt.empty());
}

}  // namespace
}  // namespace tw
