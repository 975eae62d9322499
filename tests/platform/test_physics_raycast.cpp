/*
 * Builds small physics scenes, casts rays through them and checks which collider is reported, how
 * far away it is and how the layer mask filters it. Six of the tests build their objects in the
 * fixture's own scene and go through Cast, which leaves the details of the last ray in the shared
 * hit. The wall test makes a separate scene for each case and calls the raycast directly. Objects
 * are normally followed by a Step before the first ray; the last test leaves that Step out on
 * purpose.
 */
#include <gtest/gtest.h>

#include "platform/physics/RaycastHit.h"
#include "platform/scene/Transform.h"
#include "tests/platform/PhysicsScene.h"

namespace tw {
namespace {

class RaycastTest : public ::testing::Test, protected test::PhysicsScene {
protected:
    // Clears hit before casting, so a miss cannot leave the distance or collider of an earlier ray
    // behind. A miss comes back as null, which lets a test compare one pointer for both outcomes.
    const Collider* Cast(const Vec3& from, const Vec3& along, float length, LayerMask mask = Physics::kDefaultRaycastLayers) {
        hit = RaycastHit{};
        return Physics::Raycast(from, along, hit, length, mask) ? hit.collider : nullptr;
    }
    RaycastHit hit;
};

TEST_F(RaycastTest, WallRayOfTenUnitsSeesAWallEightAheadButNotTwelve) {
    struct Case {
        float wallAhead;
        bool seen;
    };
    for (const Case c : {Case{8.f, true}, Case{12.f, false}}) {
        SCOPED_TRACE(c.wallAhead);
        // A local scene per case keeps the wall at 8 out of the case with the wall at 12.
        PhysicsScene scene;
        // A tank at (5, 0.5, 5) facing +x, a wall whose near face is `wallAhead` in front of it.
        GameObject& tank = scene.Box("tank", {5, 0.5f, 5}, {2, 1, 2});
        // A yaw of 90 degrees turns forward from +z to +x. The ray starts at the tank's centre, so
        // the tank's own box must not count as a hit.
        tank.transform().SetEulerAngles({0, 90, 0});
        // The extra 0.5 is half the wall's depth: for 8 ahead the centre is at x = 13.5 and the
        // near face at 13, 8 units from the tank's centre.
        GameObject& wall = scene.Box("wall", {5 + c.wallAhead + 0.5f, 1, 5}, {1, 2, 6});
        wall.SetTag("newwall");
        scene.Step();
        RaycastHit found;
        const bool hitSomething = Physics::Raycast(tank.transform().position(), tank.transform().forward(), found, 10.f);
        EXPECT_EQ(hitSomething, c.seen);
        if (c.seen) {
            EXPECT_TRUE(found.collider->gameObject().CompareTag("newwall"));
            EXPECT_NEAR(found.distance, c.wallAhead, 1e-4f);
            EXPECT_NEAR(found.point.x, 5 + c.wallAhead, 1e-4f);
            EXPECT_NEAR(found.normal.x, -1.f, 1e-4f);
        }
    }
}

TEST_F(RaycastTest, PickRayAgainstLayerFifteenIgnoresNearerCollidersOfEveryOtherLayer) {
    // A camera high above looks down; the enemy sits under a shell, a pickup and a wall top.
    for (int layer = 0; layer < 32; ++layer) {
        if (layer == 15) continue;
        // Each cover is 0.05 thick and 0.1 below the one before, so no two overlap and their order
        // along the ray is fixed.
        GameObject& cover = Box(std::string("cover").append(std::to_string(layer)), {0, 20.f - 0.1f * static_cast<float>(layer), 0}, {3, 0.05f, 3}, layer % 2 == 0);
        cover.SetLayer(layer);
    }
    GameObject& enemy = Box("enemy", {0, 1, 0}, {3, 2, 3});
    enemy.SetLayer(15);
    enemy.SetTag("Enemy");
    Step();
    // 0x8000 is 1 << 15, the bit of the enemy's layer alone.
    EXPECT_EQ(Cast({0.4f, 50, 0.2f}, {0, -1, 0}, 100.f, 0x8000u), enemy.GetComponent<Collider>());
    // The enemy's top face is at y = 2, so the ray from 50 travels 48.
    EXPECT_NEAR(hit.distance, 48.f, 1e-4f);
    // The same ray with every layer stops at the highest cover.
    EXPECT_EQ(Cast({0.4f, 50, 0.2f}, {0, -1, 0}, 100.f, ~0u)->gameObject().name(), "cover0");
}

TEST_F(RaycastTest, DefaultMaskPassesThroughLayerTwoOnly) {
    GameObject& sensor = Box("sensor", {0, 0, 3}, {1, 1, 1}, true);
    sensor.SetLayer(2);
    GameObject& pickup = Box("pickup", {0, 0, 6}, {1, 1, 1}, true);
    pickup.SetLayer(9);
    Step();
    EXPECT_EQ(Cast({0, 0, 0}, {0, 0, 1}, 20.f), pickup.GetComponent<Collider>());
    // The mask with every bit set finds the sensor, which shows that only its layer hid it from
    // the ray before.
    EXPECT_EQ(Cast({0, 0, 0}, {0, 0, 1}, 20.f, ~0u), sensor.GetComponent<Collider>());
}

// The box and the ball of radius 5 both surround the origin, and leaving them at z = 1 and z = 5
// must not count either. The first valid hit is the front of the other ball, at 8 - 1 = 7.
TEST_F(RaycastTest, ColliderHoldingTheOriginIsNotHitButTheOneBehindIs) {
    GameObject& own = Box("own", {0, 0, 0}, {2, 2, 2});
    Ball("around", {0, 0, 0}, 5.f);
    GameObject& other = Ball("other", {0, 0, 8}, 1.f);
    Step();
    EXPECT_EQ(Cast({0, 0, 0}, {0, 0, 1}, 20.f), other.GetComponent<Collider>());
    EXPECT_NEAR(hit.distance, 7.f, 1e-4f);
    EXPECT_NE(hit.collider, own.GetComponent<Collider>());
}

TEST_F(RaycastTest, NearestHitWinsAcrossCellsAndFarAway) {
    // The farther ball is added first, so returning the first collider found would fail.
    Ball("far", {0, 0, 90}, 1.f);
    GameObject& near = Ball("near", {0, 0, 60}, 1.f);
    Box("beside", {3, 0, 30}, {1, 1, 1});
    Step();
    EXPECT_EQ(Cast({0, 0, 0}, {0, 0, 1}, Physics::kInfinity), near.GetComponent<Collider>());
    EXPECT_NEAR(hit.distance, 59.f, 1e-4f);
    // Diagonal through many cells, backwards in x.
    GameObject& corner = Box("corner", {-40, 0, 40}, {1, 1, 1});
    Step();
    EXPECT_EQ(Cast({0, 0, 0}, {-1, 0, 1}, 100.f), corner.GetComponent<Collider>());
    // The box's near corner is 39.5 * sqrt(2), about 55.9, away. Length 50 must miss, which also
    // proves that length is in world units: as a multiple of the unnormalised direction, 50 would
    // reach it.
    EXPECT_EQ(Cast({0, 0, 0}, {-1, 0, 1}, 50.f), nullptr);
}

TEST_F(RaycastTest, GroundPlateTooBigForTheGridIsStillHit) {
    GameObject& ground = Box("ground", {0, -0.5f, 0}, {1000, 1, 1000});
    Step();
    // The ray drops 40 units and lands near (128, 0, -68) after about 42.5 units, well inside the
    // plate's half width of 500.
    EXPECT_EQ(Cast({120, 40, -80}, {0.2f, -1, 0.3f}, 100.f), ground.GetComponent<Collider>());
}

TEST_F(RaycastTest, CollidersAddedOrSwitchedOffThisFrameAreSeenAtOnce) {
    Step();
    GameObject& wall = Box("wall", {0, 0, 5}, {1, 1, 1});
    wall.GetComponent<BoxCollider>()->size = {4, 1, 4};   // set after adding, as content does
    // There is no Step after the box was added and resized. At x = 1.5 the ray misses the original
    // half width of 0.5 and hits only with the new half width of 2.
    EXPECT_EQ(Cast({1.5f, 0, 0}, {0, 0, 1}, 10.f), wall.GetComponent<Collider>());
    wall.SetActive(false);
    EXPECT_EQ(Cast({1.5f, 0, 0}, {0, 0, 1}, 10.f), nullptr);
}

}  // namespace
}  // namespace tw
