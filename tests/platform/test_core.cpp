/*
 * Checks rotations, transforms and random ranges against values that can be worked out by hand.
 * Rotations are judged by where they send the forward vector or by the angle between two of them,
 * because one turn can be written in several ways. The transform test builds a scaled parent and a
 * child in a World of its own, while the random test seeds a generator that is reached through
 * static calls.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Quat.h"
#include "platform/core/Random.h"
#include "platform/scene/World.h"
#include "tests/platform/ExpectNear.h"

namespace tw {
namespace {

using test::ExpectNear;
// Slack for vectors that went through float rotation math. The angle checks, in degrees, bring
// wider limits of their own.
constexpr float kTight = 1e-4f;

TEST(QuatTest, LookRotationPointsForwardAlongTheDirection) {
    // The inputs are not unit length, and {0, 1, 0.001f} points almost straight up, where forward
    // nearly coincides with the up axis.
    const Vec3 directions[] = {{1, 0, 0}, {0, 0, -1}, {3, 4, 5}, {0, 1, 0.001f}, {-2, -1, 0}};
    for (const Vec3& d : directions) ExpectNear(Quat::LookRotation(d) * Vec3::Forward(), d.Normalized(), kTight);
}

TEST(QuatTest, YawOnlyRotationIgnoresHeight) {
    // The height of 5 is dropped, which leaves (1, 0, 1), halfway between z and x: a yaw of 45
    // degrees.
    const Quat q = Quat::YawLookRotation({1, 5, 1});
    ExpectNear(q * Vec3::Forward(), Vec3{1, 0, 1}.Normalized(), kTight);
    EXPECT_NEAR(q.EulerAngles().y, 45, 1e-3);
}

TEST(QuatTest, EulerAnglesRoundTrip) {
    // At 270 degrees about x, yaw and roll turn about the same line, so the angles may come back
    // different. The rotations are compared instead of the numbers.
    const Vec3 cases[] = {{0, 90, 0}, {30, 0, 0}, {0, 0, 45}, {10, 200, 30}, {270, 0, 0}};
    for (const Vec3& e : cases) {
        const Quat q = Quat::Euler(e);
        const Quat back = Quat::Euler(q.EulerAngles());
        EXPECT_LT(AngleBetween(q, back), 0.05f) << e.x << "," << e.y << "," << e.z;
    }
    ExpectNear(Quat::Euler(-90, 0, 0) * Vec3::Forward(), Vec3::Up(), kTight);  // laid flat, facing up
}

TEST(QuatTest, SlerpAndRotateTowardsStopAtTheTarget) {
    const Quat a = Quat::Identity();
    const Quat b = Quat::AngleAxis(90, Vec3::Up());
    EXPECT_NEAR(AngleBetween(Slerp(a, b, 0.5f), Quat::AngleAxis(45, Vec3::Up())), 0, 0.05f);
    EXPECT_NEAR(AngleBetween(RotateTowards(a, b, 30), a), 30, 0.05f);
    // 120 degrees is more than the 90 that remain, so the result is the target itself and can be
    // compared exactly.
    EXPECT_EQ(RotateTowards(a, b, 120), b);
}

TEST(TransformTest, PointsToAndFromLocalSpace) {
    World world;
    GameObject& turret = world.CreateObject("turret");
    turret.transform().SetPosition({5, 0, 5});
    turret.transform().SetRotation(Quat::AngleAxis(90, Vec3::Up()));
    turret.transform().SetLocalScale({2, 2, 2});
    GameObject& muzzle = world.CreateObject("muzzle", &turret);
    muzzle.transform().SetLocalPosition({0, 0, 1});
    // The yaw of 90 turns local z into world x and the scale doubles the offset: (5, 0, 5) + 2 *
    // (1, 0, 0).
    ExpectNear(muzzle.transform().position(), {7, 0, 5}, kTight);
    ExpectNear(turret.transform().InverseTransformPoint({7, 0, 5}), {0, 0, 1}, kTight);
    ExpectNear(muzzle.transform().forward(), {1, 0, 0}, kTight);
    // Four units along world z from the turret are local -x after the yaw; divided by the scale of
    // 2 that gives -2.
    muzzle.transform().SetPosition({5, 0, 9});
    ExpectNear(muzzle.transform().localPosition(), {-2, 0, 0}, kTight);
    turret.transform().Rotate(Vec3::Up(), 90);
    ExpectNear(turret.transform().forward(), {0, 0, -1}, kTight);
}

TEST(RandomTest, RangesStayInsideTheirBoundsAndSeedsRepeat) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper bound, while the float range may return it. With
        // 2000 draws, missing one of four values is practically impossible.
        const int v = Random::Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen.insert(v);
        const float f = Random::Range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
    }
    EXPECT_EQ(seen.size(), 4u);
    // An empty integer range gives back its lower bound.
    EXPECT_EQ(Random::Range(3, 3), 3);
    Random::Seed(42);
    const int first = Random::Range(0, 1000000);
    Random::Seed(42);
    EXPECT_EQ(Random::Range(0, 1000000), first);
}

}  // namespace
}  // namespace tw
