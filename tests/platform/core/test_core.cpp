/*
 * Checks the maths, randomness, transforms and log output under the game. Rotations are judged by
 * where they send a vector or by the angle between two of them, not by their stored components.
 * Random and Log are used through static functions whose state outlives a test, so a test seeds
 * the generator or puts the quiet setting back itself, while each RandomStream carries its own
 * sequence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Maths.h"
#include "platform/core/Quat.h"
#include "platform/core/Random.h"
#include "platform/core/RandomStream.h"
#include "platform/scene/World.h"
#include "tests/support/ExpectNear.h"

namespace tw {
namespace {

using test::ExpectNear;
constexpr float kTight = 1e-4f;

TEST(QuatTest, LookAlongPointsForwardAlongTheDirection) {
    // Covers the awkward directions: one that is not of unit length, one exactly opposite to
    // forward (+z), and one almost straight up, where an up vector of +y is nearly parallel to it.
    const Vec3 directions[] = {{1, 0, 0}, {0, 0, -1}, {3, 4, 5}, {0, 1, 0.001f}, {-2, -1, 0}};
    for (const Vec3& d : directions) ExpectNear(Quat::LookAlong(d) * Vec3::Forward(), d.Normalized(), kTight);
}

TEST(QuatTest, YawOnlyRotationIgnoresHeight) {
    // The height of 5 is dropped, which leaves equal x and z parts and so a yaw of 45 degrees.
    const Quat q = Quat::YawAlong({1, 5, 1});
    ExpectNear(q * Vec3::Forward(), Vec3{1, 0, 1}.Normalized(), kTight);
    EXPECT_NEAR(q.ToEuler().y, 45, 1e-3);
}

TEST(QuatTest, ToEulerRoundTrip) {
    const Vec3 cases[] = {{0, 90, 0}, {30, 0, 0}, {0, 0, 45}, {10, 200, 30}, {270, 0, 0}};
    for (const Vec3& e : cases) {
        const Quat q = Quat::FromEuler(e);
        const Quat back = Quat::FromEuler(q.ToEuler());
        // Compares the rotations, not the angles, since one rotation has many sets of Euler
        // angles: 270 about x is the same turn as -90.
        EXPECT_LT(AngleBetween(q, back), 0.05f) << e.x << "," << e.y << "," << e.z;
    }
    ExpectNear(Quat::FromEuler(-90, 0, 0) * Vec3::Forward(), Vec3::Up(), kTight);  // laid flat, facing up
}

TEST(QuatTest, SlerpAndTurnTowardStopAtTheTarget) {
    const Quat a = Quat::Identity();
    const Quat b = Quat::AngleAxis(90, Vec3::Up());
    EXPECT_NEAR(AngleBetween(Slerp(a, b, 0.5f), Quat::AngleAxis(45, Vec3::Up())), 0, 0.05f);
    EXPECT_NEAR(AngleBetween(TurnToward(a, b, 30), a), 30, 0.05f);
    // The limit of 120 degrees is more than the 90 that remain, so the turn ends on the target and
    // does not overshoot.
    EXPECT_EQ(TurnToward(a, b, 120), b);
}

TEST(TransformTest, PointsToAndFromLocalSpace) {
    World world;
    SceneObject& turret = world.CreateObject("turret");
    turret.transform().SetWorldPosition({5, 0, 5});
    turret.transform().SetWorldRotation(Quat::AngleAxis(90, Vec3::Up()));
    turret.transform().SetLocalScale({2, 2, 2});
    SceneObject& muzzle = world.CreateObject("muzzle", &turret);
    muzzle.transform().SetLocalPosition({0, 0, 1});
    // Scale, then turn, then offset: (0, 0, 1) doubles to (0, 0, 2), the quarter turn makes it (2,
    // 0, 0), and adding (5, 0, 5) gives (7, 0, 5).
    ExpectNear(muzzle.transform().worldPosition(), {7, 0, 5}, kTight);
    ExpectNear(turret.transform().WorldToLocalPoint({7, 0, 5}), {0, 0, 1}, kTight);
    ExpectNear(muzzle.transform().forward(), {1, 0, 0}, kTight);
    muzzle.transform().SetWorldPosition({5, 0, 9});
    // The way back undoes these in reverse: (5, 0, 9) less (5, 0, 5) is (0, 0, 4), turned back
    // (-4, 0, 0), halved (-2, 0, 0).
    ExpectNear(muzzle.transform().localPosition(), {-2, 0, 0}, kTight);
    turret.transform().Rotate(Vec3::Up(), 90);
    ExpectNear(turret.transform().forward(), {0, 0, -1}, kTight);
}

TEST(RandomTest, RangesStayInsideTheirBoundsAndSeedsRepeat) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Int(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen.insert(v);
        // Unlike the integer range, whose upper bound is excluded, the float range may return its
        // upper bound.
        const float f = Random::Float(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
    }
    // With 2000 draws over four values, a missing one means the range is cut short, not bad luck.
    EXPECT_EQ(seen.size(), 4u);
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Int(3, 3), 3);
    EXPECT_EQ(Random::Float(2.f, 2.f), 2.f);
    Random::Seed(42);
    const int first = Random::Int(0, 1000000);
    Random::Seed(42);
    EXPECT_EQ(Random::Int(0, 1000000), first);
}

// The draws of a seed are fixed numbers, the same in every build of the game
// (GCC, Clang with libc++, the browser): a seeded battle or a recording plays
// alike everywhere only while these hold.
TEST(RandomTest, ASeedGivesTheSameDrawsInEveryBuild) {
    RandomStream ints(1);
    std::vector<int> drawn;
    for (int i = 0; i < 5; ++i) drawn.push_back(ints.Int(0, 100));
    EXPECT_EQ(drawn, (std::vector<int>{41, 99, 72, 93, 0}));

    RandomStream reals(1);
    const float expected[] = {-0.165955961f, 0.994369626f, 0.440649033f, 0.865114808f};
    // Exact equality is meant: a tolerance would hide a build that rounds differently.
    for (const float e : expected) EXPECT_EQ(reals.Float(-1.f, 1.f), e);

    RandomStream wide(42);
    // The span from min to max is 4294967295, which does not fit in an int.
    EXPECT_EQ(wide.Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()), -538846107)
        << "the widest range does not overflow";
    EXPECT_EQ(wide.Int(5, 6), 5);
}

// The game's own trigonometry stays within a float's last digits of the
// maths library's over the angles and ratios a battle meets, and keeps its
// special values.
TEST(MathsTest, TrigonometryAgreesWithTheMathsLibrary) {
    // The tolerance is absolute up to 1 and relative above it: tan(1.5) is about 14.1, so an error
    // of about 3.5e-6 passes.
    const auto near = [](float ours, double exact) {
        return std::fabs(ours - exact) <= 2.5e-7 * std::max(1.0, std::fabs(exact));
    };
    for (float a = -1000.f; a <= 1000.f; a += 0.0173f) {
        ASSERT_TRUE(near(Maths::Sin(a), std::sin(static_cast<double>(a)))) << "sin " << a;
        ASSERT_TRUE(near(Maths::Cos(a), std::cos(static_cast<double>(a)))) << "cos " << a;
    }
    // Stops short of pi / 2, about 1.5708, where the tangent has its pole.
    for (float a = -1.5f; a <= 1.5f; a += 0.001f)
        ASSERT_TRUE(near(Maths::Tan(a), std::tan(static_cast<double>(a)))) << "tan " << a;
    // The steps add up with rounding, so the loop may miss 1 itself; the special values test the
    // ends exactly.
    for (float x = -1.f; x <= 1.f; x += 0.0005f) {
        ASSERT_TRUE(near(Maths::Asin(x), std::asin(static_cast<double>(x)))) << "asin " << x;
        ASSERT_TRUE(near(Maths::Acos(x), std::acos(static_cast<double>(x)))) << "acos " << x;
    }
    for (float y = -50.f; y <= 50.f; y += 0.37f)
        for (float x = -50.f; x <= 50.f; x += 0.41f)
            ASSERT_TRUE(near(Maths::Atan2(y, x), std::atan2(static_cast<double>(y), static_cast<double>(x))))
                << "atan2 " << y << " " << x;
}

TEST(MathsTest, SpecialValuesAreTheLibrarys) {
    struct Case {
        float got, want;
    };
    const float pi = 3.14159265f;
    const Case cases[] = {
        {Maths::Sin(0.f), 0.f},         {Maths::Cos(0.f), 1.f},           {Maths::Atan2(0.f, 0.f), 0.f},
        {Maths::Atan2(0.f, -1.f), pi},  {Maths::Atan2(-0.f, -1.f), -pi},  {Maths::Atan2(1.f, 0.f), pi / 2},
        {Maths::Atan2(-1.f, 0.f), -pi / 2}, {Maths::Acos(1.f), 0.f},      {Maths::Acos(-1.f), pi},
        {Maths::Asin(1.f), pi / 2},     {Maths::Atan2(1.f, 1.f), pi / 4},
    };
    // Exact comparison, so a result one digit off pi fails.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
    // Equality cannot tell -0 from 0, so the sign bit is read.
    EXPECT_TRUE(std::signbit(Maths::Atan2(-0.f, 1.f)));
    EXPECT_TRUE(std::isnan(Maths::Asin(1.5f)));
    EXPECT_TRUE(std::isnan(Maths::Sin(std::numeric_limits<float>::infinity())));
}

// A player's terminal and the browser's console show warnings and errors;
// info lines only when asked for.
TEST(LogTest, InfoLinesShowOnlyWhenVerbose) {
    for (const bool verbose : {false, true}) {
        Log::SetVerbose(verbose);
        testing::internal::CaptureStderr();
        Log::Info("GoldShop awake");
        Log::Warning("a warning");
        Log::Error("an error");
        const std::string printed = testing::internal::GetCapturedStderr();
        // Put back before the check, so no later test inherits the verbose setting.
        Log::SetVerbose(false);
        EXPECT_EQ(printed, std::string(verbose ? "[info] GoldShop awake\n" : "") + "[warning] a warning\n[error] an error\n")
            << "verbose " << verbose;
    }
}

}  // namespace
}  // namespace tw
