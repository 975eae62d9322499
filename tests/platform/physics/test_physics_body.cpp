#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics/Body.h"
#include "platform/scene/Transform.h"
#include "tests/platform/physics/PhysicsScene.h"

namespace tw {
namespace {

// The player's tank: a 2 × 1 × 2 box body resting on the ground.
class BodyTest : public ::testing::Test, protected test::PhysicsScene {
protected:
    BodyTest() : tank(Box("tank", {0, 0.5f, 0}, {2, 1, 2})), body(tank.Attach<Body>()) {}

    // Drives at a steady velocity for a number of fixed steps.
    void Drive(const Vec3& velocity, int steps) {
        for (int i = 0; i < steps; ++i) {
            body.velocity = velocity;
            Step();
        }
    }
    Vec3 at() const { return tank.transform().worldPosition(); }

    SceneObject& tank;
    Body& body;
};

TEST_F(BodyTest, ForceActsAsAnAccelerationForOneStepOnly) {
    body.affectedByGravity = false;
    body.AddAcceleration({50, 0, 0});
    Step();
    EXPECT_NEAR(body.velocity.x, 1.f, 1e-5f);     // 50 × 0.02
    EXPECT_NEAR(at().x, 0.02f, 1e-5f);
    Step();
    EXPECT_NEAR(body.velocity.x, 1.f, 1e-5f);
    EXPECT_NEAR(at().x, 0.04f, 1e-5f);
}

TEST_F(BodyTest, AngularVelocityTurnsTheBody) {
    body.angularVelocity = {0, 3.14159265f / 2.f, 0};   // a quarter turn a second
    Step(50);
    EXPECT_NEAR(tank.transform().worldEuler().y, 90.f, 0.05f);
}

TEST_F(BodyTest, WallStopsTheTankAtEverySpeedItDrives) {
    for (const float speed : {5.f, 30.f, 60.f}) {
        SCOPED_TRACE(speed);
        tank.transform().SetWorldPosition({0, 0.5f, 0});
        body.velocity = {};
        SceneObject& wall = Box("wall", {0, 1, 6}, {10, 2, 0.5f});
        Drive({0, 0, speed}, 100);
        EXPECT_LT(at().z, 6.f - 0.25f - 1.f + 1e-3f);   // the tank's front against the wall's face
        EXPECT_GT(at().z, 4.5f);
        EXPECT_NEAR(body.velocity.z, 0.f, 1e-3f);
        world.DestroyNow(wall);
    }
}

TEST_F(BodyTest, TankSlidesAlongAWallItMeetsAtAnAngle) {
    Box("wall", {0, 1, 3}, {40, 2, 1});
    Drive({5, 0, 5}, 50);   // 1 s diagonally into a wall along x
    EXPECT_LT(at().z, 1.5f + 1e-3f);
    EXPECT_GT(at().x, 4.9f);   // the motion along the wall is kept
}

// A large solid that moves by its transform (an enemy tank with no body) drives
// into the tank against the fixed walls: squeezed there, the tank stays inside
// however hard it is pushed, straight at a wall or into a corner.
TEST_F(BodyTest, WallsHoldTheTankWhateverPushesIt) {
    const struct Case {
        const char* name;
        Vec3 towards;    // the pusher's way, per fixed step
        float pusher;    // its width
    } cases[] = {
        {"slowly straight", {0, 0, 0.1f}, 4},
        {"fast straight", {0, 0, 0.6f}, 4},
        {"into the corner", {0.2f, 0, 0.2f}, 6},
        {"fast into the corner", {0.5f, 0, 0.45f}, 6},
    };
    Box("north", {0, 1, 11.25f}, {25, 2, 2.5f});
    Box("east", {11.25f, 1, 0}, {2.5f, 2, 25});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tank.transform().SetWorldPosition({0, 0.5f, 0});
        body.velocity = {};
        SceneObject& pusher = Box("pusher", Vec3{0, 0.5f, 0} - c.towards.Normalized() * 6.f, {c.pusher, 1, c.pusher});
        float furthest = 0;
        for (int i = 0; i < 300; ++i) {
            pusher.transform().SetWorldPosition(pusher.transform().worldPosition() + c.towards);
            Step();
            furthest = std::max({furthest, at().x, at().z});
        }
        EXPECT_LT(furthest, 10.f - 1.f + 0.02f) << "the tank's side against the wall's face";
        world.DestroyNow(pusher);
    }
}

TEST_F(BodyTest, AnotherTanksSolidBodyStopsItTooButTriggersDoNot) {
    Box("enemy", {0, 0.5f, 5}, {2, 1, 2});
    SceneObject& coin = Ball("coin", {0, 0.5f, 2}, 0.5f, true);
    Listen(coin);
    Drive({0, 0, 10}, 50);
    EXPECT_NEAR(at().z, 3.f, 0.01f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"coin enter tank"}));
}

TEST_F(BodyTest, GravityBringsItDownOntoTheGroundPlaneAndNotBelow) {
    tank.transform().SetWorldPosition({0, 5, 0});
    Step(200);
    EXPECT_NEAR(at().y, 0.5f, 1e-4f);
    EXPECT_EQ(body.velocity.y, 0.f);
}

TEST_F(BodyTest, SwitchedOffBodyIsNotMoved) {
    body.affectedByGravity = false;
    body.velocity = {10, 0, 0};
    body.SetEnabled(false);
    Step(5);
    EXPECT_EQ(at().x, 0.f);
}

}  // namespace
}  // namespace tw
