/*
 * Fires rays into small scenes of box and ball colliders and checks which collider answers, and
 * how far off. The fixture brings helpers that place and step bodies, and a cast helper that keeps
 * the last hit for the checks after it. The usual order is to place bodies, step, then cast; the
 * last test casts at a new body without a step between.
 */
#include <gtest/gtest.h>

#include "platform/physics/RayHit.h"
#include "platform/scene/Transform.h"
#include "tests/platform/physics/PhysicsScene.h"

namespace tw {
namespace {

class RayCastTest : public ::testing::Test, protected test::PhysicsScene {
protected:
    // Clears the shared hit before casting, so after a miss it holds no collider from an earlier
    // ray. Check its distance before casting again.
    const Collider* Cast(const Vec3& from, const Vec3& along, float length, LayerMask mask = Physics::DefaultRayMask()) {
        hit = RayHit{};
        return Physics::CastRay(from, along, hit, length, mask) ? hit.collider : nullptr;
    }
    RayHit hit;
};

TEST_F(RayCastTest, WallRayOfTenUnitsSeesAWallEightAheadButNotTwelve) {
    struct Case {
        float wallAhead;
        bool seen;
    };
    for (const Case c : {Case{8.f, true}, Case{12.f, false}}) {
        SCOPED_TRACE(c.wallAhead);
        PhysicsScene scene;
        // A tank at (5, 0.5, 5) facing +x, a wall whose near face is `wallAhead` in front of it.
        SceneObject& tank = scene.Box("tank", {5, 0.5f, 5}, {2, 1, 2});
        tank.transform().SetWorldEuler({0, 90, 0});
        // The wall is 1 deep along x, so its centre lies half a unit past the near face. The ray
        // starts at the tank's centre, x = 5, and its ten units end at 15: past the face at 13,
        // short of the one at 17.
        SceneObject& wall = scene.Box("wall", {5 + c.wallAhead + 0.5f, 1, 5}, {1, 2, 6});
        wall.SetTag("newwall");
        scene.Step();
        RayHit found;
        const bool hitSomething = Physics::CastRay(tank.transform().worldPosition(), tank.transform().forward(), found, 10.f);
        EXPECT_EQ(hitSomething, c.seen);
        if (c.seen) {
            EXPECT_TRUE(found.collider->owner().HasTag("newwall"));
            EXPECT_NEAR(found.distance, c.wallAhead, 1e-4f);
            EXPECT_NEAR(found.point.x, 5 + c.wallAhead, 1e-4f);
            EXPECT_NEAR(found.normal.x, -1.f, 1e-4f);
        }
    }
}

TEST_F(RayCastTest, PickRayAgainstLayerFifteenIgnoresNearerCollidersOfEveryOtherLayer) {
    // A camera high above looks down; the enemy sits under a shell, a pickup and a wall top.
    for (int layer = 0; layer < 32; ++layer) {
        if (layer == 15) continue;
        // Heights fall from 20 for layer 0 to 16.9 for layer 31, and the 0.1 spacing exceeds the
        // 0.05 thickness, so no two covers overlap.
        SceneObject& cover = Box(std::string("cover").append(std::to_string(layer)), {0, 20.f - 0.1f * static_cast<float>(layer), 0}, {3, 0.05f, 3}, layer % 2 == 0);
        cover.SetLayer(layer);
    }
    SceneObject& enemy = Box("enemy", {0, 1, 0}, {3, 2, 3});
    enemy.SetLayer(15);
    enemy.SetTag("Enemy");
    Step();
    EXPECT_EQ(Cast({0.4f, 50, 0.2f}, {0, -1, 0}, 100.f, 0x8000u), enemy.FindComponent<Collider>());
    EXPECT_NEAR(hit.distance, 48.f, 1e-4f);
    // The same ray with every layer stops at the highest cover.
    EXPECT_EQ(Cast({0.4f, 50, 0.2f}, {0, -1, 0}, 100.f, ~0u)->owner().name(), "cover0");
}

TEST_F(RayCastTest, DefaultMaskPassesThroughLayerTwoOnly) {
    SceneObject& sensor = Box("sensor", {0, 0, 3}, {1, 1, 1}, true);
    sensor.SetLayer(2);
    SceneObject& pickup = Box("pickup", {0, 0, 6}, {1, 1, 1}, true);
    pickup.SetLayer(9);
    Step();
    EXPECT_EQ(Cast({0, 0, 0}, {0, 0, 1}, 20.f), pickup.FindComponent<Collider>());
    EXPECT_EQ(Cast({0, 0, 0}, {0, 0, 1}, 20.f, ~0u), sensor.FindComponent<Collider>());
}

TEST_F(RayCastTest, ColliderHoldingTheOriginIsNotHitButTheOneBehindIs) {
    SceneObject& own = Box("own", {0, 0, 0}, {2, 2, 2});
    Ball("around", {0, 0, 0}, 5.f);
    SceneObject& other = Ball("other", {0, 0, 8}, 1.f);
    Step();
    // The ray leaves the box at z = 1 and the big ball at z = 5, both before the answer at 8 - 1 =
    // 7, so counting an exit as a hit would fail here.
    EXPECT_EQ(Cast({0, 0, 0}, {0, 0, 1}, 20.f), other.FindComponent<Collider>());
    EXPECT_NEAR(hit.distance, 7.f, 1e-4f);
    EXPECT_NE(hit.collider, own.FindComponent<Collider>());
}

TEST_F(RayCastTest, NearestHitWinsAcrossCellsAndFarAway) {
    Ball("far", {0, 0, 90}, 1.f);
    SceneObject& near = Ball("near", {0, 0, 60}, 1.f);
    Box("beside", {3, 0, 30}, {1, 1, 1});
    Step();
    EXPECT_EQ(Cast({0, 0, 0}, {0, 0, 1}, Physics::kInfinity), near.FindComponent<Collider>());
    EXPECT_NEAR(hit.distance, 59.f, 1e-4f);
    // Diagonal through many cells, backwards in x.
    SceneObject& corner = Box("corner", {-40, 0, 40}, {1, 1, 1});
    Step();
    EXPECT_EQ(Cast({0, 0, 0}, {-1, 0, 1}, 100.f), corner.FindComponent<Collider>());
    // The direction has length 1.41 and the box is entered about 55.9 units away. If the range
    // counted multiples of the direction, 50 of them would reach 70.7 and hit.
    EXPECT_EQ(Cast({0, 0, 0}, {-1, 0, 1}, 50.f), nullptr);
}

TEST_F(RayCastTest, GroundPlateTooBigForTheGridIsStillHit) {
    SceneObject& ground = Box("ground", {0, -0.5f, 0}, {1000, 1, 1000});
    Step();
    EXPECT_EQ(Cast({120, 40, -80}, {0.2f, -1, 0.3f}, 100.f), ground.FindComponent<Collider>());
}

TEST_F(RayCastTest, CollidersAddedOrSwitchedOffThisFrameAreSeenAtOnce) {
    Step();
    SceneObject& wall = Box("wall", {0, 0, 5}, {1, 1, 1});
    wall.FindComponent<BoxVolume>()->size = {4, 1, 4};   // set after adding, as content does
    // No step lies between adding the wall and casting. x = 1.5 is inside the new half width of 2
    // but outside the 0.5 it was made with, so a stale size would miss.
    EXPECT_EQ(Cast({1.5f, 0, 0}, {0, 0, 1}, 10.f), wall.FindComponent<Collider>());
    wall.SetActive(false);
    EXPECT_EQ(Cast({1.5f, 0, 0}, {0, 0, 1}, 10.f), nullptr);
}

}  // namespace
}  // namespace tw
