// Fire patterns: volley and burst timing, the carriage's spin, a tank killed
// mid-burst, a pattern index that names no pattern.

#include <cmath>
#include <vector>

#include "enemies/BulletFlower.h"
#include "tests/support/EnemyFixture.h"

namespace tw::test {
namespace {

// Runs one tank's pattern alone and notes when it fires. UsePattern comes first, since it sets the
// pointers that ShotTimes reads.
class FirePatternTest : public EnemyFixture {
protected:
    NPC* npc = nullptr;
    BulletFlower* flower = nullptr;

    // A light tank far off (so it neither switches its pattern on nor drives) with its pattern replaced.
    Parameter& UsePattern(int fireType, float fireTime, float intervalTime, int shootNum = 0, float single = 0, int muzzles = 3) {
        npc = &Spawn(1, {0, 0.5f, 200});
        npc->moveSpeed = 0;
        flower = npc->bulletFlower;
        Parameter& p = flower->parameter.at(0);
        p.fireType = fireType;
        p.fireTime = fireTime;
        p.intervalTime = intervalTime;
        p.shootNum = shootNum;
        p.singleIntervalTime = single;
        // Cut to one muzzle, then pad with copies of it, so the count asked for holds whatever the
        // template listed.
        p.bulletPos.resize(1);
        p.bulletPos.resize(static_cast<std::size_t>(muzzles), p.bulletPos[0]);
        return p;
    }
    // Game times (from switching on) at which shots were fired, one entry a shot.
    std::vector<float> ShotTimes(float seconds) {
        flower->SwitchOn(true);
        std::vector<float> times;
        const double start = world.clock().gameTime;
        for (int i = 0, n = static_cast<int>(seconds * 100); i < n; ++i) {
            // The shot counter is compared across one frame of 0.01 s, so a volley from three
            // muzzles gives three equal times.
            const int before = flower->shotsFired();
            Frame(0.01f);
            for (int s = before; s < flower->shotsFired(); ++s)
                times.push_back(static_cast<float>(world.clock().gameTime - start));
        }
        return times;
    }
};

void ExpectTimes(const std::vector<float>& actual, const std::vector<float>& expected) {
    // A failed size check leaves this helper before the loop can index past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 0.025f) << "shot " << i;
}

TEST_F(FirePatternTest, AVolleyFromEveryMuzzleEachPeriod) {
    // A cycle is 1 s of delay plus 2 s of pause, so the volleys fall at 1, 1 + 3 = 4 and 4 + 3 =
    // 7.
    UsePattern(0, 1, 2);
    ExpectTimes(ShotTimes(7.5f), {1, 1, 1, 4, 4, 4, 7, 7, 7});
}

TEST_F(FirePatternTest, ABurstThenAPause) {
    UsePattern(1, 0.5f, 2, 3, 0.2f, 1);
    // The last volley is followed by its 0.2 s gap too: 0.5 + 3 × 0.2 + 2 = 3.1 s a cycle, so the
    // next burst opens at 3.1 + 0.5 = 3.6.
    ExpectTimes(ShotTimes(3.7f), {0.5f, 0.7f, 0.9f, 3.6f});
}

TEST_F(FirePatternTest, ABurstOfNoVolleysFiresNothingAndLastsDelayAndPause) {
    UsePattern(1, 0.5f, 1, 0, 0.2f, 1);
    EXPECT_TRUE(ShotTimes(4).empty());
    // With no volleys a cycle lasts 0.5 + 1 = 1.5 s, so the third one began at 3 s and is in its
    // pause at 4 s.
    EXPECT_FALSE(flower->_isShoot);  // the third cycle is running
}

TEST_F(FirePatternTest, EveryShotCarriesTheTanksDamage) {
    UsePattern(0, 0.1f, 1, 0, 0, 1).bulletPool = 31;
    npc->damage = 7.5f;
    ShotTimes(0.2f);
    bool found = false;
    for (const Ref<SceneObject>& shot : ObjectBuffer::objectBuffer->buffer[31].objects)
        if (shot && shot->FindComponent<Bullet>()->currentDamage() == 7.5f) found = true;
    EXPECT_TRUE(found);
}

TEST_F(FirePatternTest, ASpinningCarriageTurnsAQuarterASecond) {
    Parameter& p = UsePattern(2, 1, 1);  // fires nothing, still turns
    p.rotateType = 1;
    p.gunRotateSpeed = 90;
    const float before = p.gunCarriage->worldEuler().y;
    ShotTimes(1);
    // Adding 360 before the remainder keeps a turn through zero positive: from 300 to 30 gives
    // -270 + 360 = 90.
    EXPECT_NEAR(std::fmod(p.gunCarriage->worldEuler().y - before + 360.f, 360.f), 90, 1);
}

TEST_F(FirePatternTest, ATankKilledMidBurstFiresNoMoreAndStartsAfreshNextLife) {
    UsePattern(1, 0.5f, 2, 3, 0.2f, 1);
    // Stops between the first volley at 0.5 s and the second, due at 0.7 s.
    EXPECT_EQ(ShotTimes(0.6f).size(), 1u);
    ObjectBuffer::DestroyBufferObject(npc->owner());
    Seconds(1);
    EXPECT_EQ(flower->shotsFired(), 1);
    ReuseNext(npc->owner());
    NPC& again = Spawn(1, {0, 0.5f, 200});
    ASSERT_EQ(&again, npc);
    npc->moveSpeed = 0;
    // The new life counts its delay from zero instead of finishing the burst that was cut short.
    ExpectTimes(ShotTimes(0.95f), {0.5f, 0.7f, 0.9f});
}

TEST_F(FirePatternTest, APatternIndexPastTheListFiresNothing) {
    UsePattern(0, 0.1f, 0.1f);
    flower->paraIndex = 3;
    // A valid index would fire at 0.1 s and every 0.2 s after, so an empty list means the index
    // was refused.
    EXPECT_TRUE(ShotTimes(1).empty());
    flower->paraIndex = -1;
    EXPECT_TRUE(ShotTimes(1).empty());
}

}  // namespace
}  // namespace tw::test
