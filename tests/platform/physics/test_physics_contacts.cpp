/*
 * Checks which colliders count as touching, who hears of it and in what order, including when one
 * is switched off, destroyed or very large. Most tests place overlapping shapes, attach listeners,
 * step the world and compare the log; a change of position is reported only by the next step. The
 * shape tests skip the world step and ask two computed shapes directly. Where both sides of a
 * contact listen, their order is not fixed, so the lines are sorted first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics/ColliderShape.h"
#include "platform/scene/Transform.h"
#include "tests/platform/physics/PhysicsScene.h"

namespace tw {
namespace {

using Log = std::vector<std::string>;

// Every test has a fresh scene as its base. Inheritance is protected, yet a test body can still
// pass *this as a scene, because it is a member of a derived class.
class ContactTest : public ::testing::Test, protected test::PhysicsScene {};

// A tank with a trigger sensor named "front" one unit ahead of it.
SceneObject& SensorTank(test::PhysicsScene& scene, const Vec3& at) {
    SceneObject& tank = scene.Box("tank", at, {2, 1, 2});
    // The tank's front face is at 1 and the sensor spans 1.25 to 1.75 ahead of its centre, so
    // there is a gap between the two.
    scene.Box("front", at + Vec3{0, 0, 1.5f}, {0.5f, 0.5f, 0.5f}, true, &tank);
    return tank;
}

TEST_F(ContactTest, SensorPassingThroughAWallIsReportedOnceOnEnterAndOnceOnLeaveToBothObjects) {
    SceneObject& wall = Box("wall", {0, 0, 10}, {4, 2, 1});
    SceneObject& tank = SensorTank(*this, {0, 0, 0});
    Listen(wall);
    Listen(*tank.FindChild("front"));
    Step();
    EXPECT_TRUE(Take().empty());
    // Drive through the wall half a unit a step: the sensor overlaps it for several steps.
    Log seen;
    // The wall spans 9.5 to 10.5, so the sensor overlaps it with its centre at 9.5, 10 and 10.5.
    // The tank's own box passes through too, but two solids report nothing.
    for (int i = 0; i < 40; ++i) {
        tank.transform().Translate({0, 0, 0.5f});
        Step();
        for (auto& line : Take()) seen.push_back(line);
    }
    // Which side hears first is not fixed; enters come in one step, leaves in a later one.
    ASSERT_EQ(seen.size(), 4u);
    // Sorting each half apart keeps the check that both enters came before both leaves. The size
    // asserted above makes the two halves valid ranges.
    std::sort(seen.begin(), seen.begin() + 2);
    std::sort(seen.begin() + 2, seen.end());
    EXPECT_EQ(seen, (Log{"front enter wall", "wall enter front", "front leave wall", "wall leave front"}));
}

TEST_F(ContactTest, TheOtherColliderCarriesItsObjectsNameTagLayerAndParent) {
    // Reads the other object during the report itself, through the collider it is handed.
    struct Inspect : Component {
        std::string seen;
        void OnContactEnter(Collider& other) override {
            const SceneObject& o = other.owner();
            seen = o.name();
            seen.append("/").append(o.tag()).append("/").append(std::to_string(other.layer())).append("/");
            seen.append(o.parent() ? o.parent()->name() : "none");
        }
    };
    SceneObject& wall = Box("wall", {0, 0, 1.5f}, {4, 2, 1});
    wall.SetTag("newwall");
    auto& inspect = wall.Attach<Inspect>();
    SceneObject& tank = SensorTank(*this, {0, 0, 0});
    tank.FindChild("front")->SetLayer(9);
    Step();
    // The sensor has no tag, hence the two slashes in a row; 9 is the layer set on its object and
    // tank is its parent.
    EXPECT_EQ(inspect.seen, "front//9/tank");
}

TEST_F(ContactTest, TouchNeedsATriggerAndLayersThatMayTouchAndNoSharedLine) {
    struct Case {
        const char* name;
        bool aTrigger, bTrigger;
        bool ignoreLayers;
        bool bIsChildOfA;
        bool touches;
    };
    const Case cases[] = {
        {"two solids", false, false, false, false, false},
        {"trigger and solid", true, false, false, false, true},
        {"two triggers", true, true, false, false, true},
        {"layers told not to touch", true, false, true, false, false},
        {"parts of one object", false, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case clears the ignored layers, so the case that sets them does not
        // affect the next.
        PhysicsScene scene;
        SceneObject& a = scene.Box("a", {0, 0, 0}, {2, 2, 2}, c.aTrigger);
        a.SetLayer(8);
        SceneObject& b = scene.Box("b", {0.5f, 0, 0}, {2, 2, 2}, c.bTrigger, c.bIsChildOfA ? &a : nullptr);
        b.SetLayer(12);
        // Given as 12 and 8 although a is on 8 and b on 12: the order of the pair does not matter.
        if (c.ignoreLayers) Physics::SetLayersIgnored(12, 8);
        scene.Listen(a);
        scene.Step();
        // Only a listens, so one contact gives one line and not two.
        EXPECT_EQ(scene.Take().size(), c.touches ? 1u : 0u);
    }
}

TEST_F(ContactTest, LayerTableCanBeOpenedAgainAndIsSymmetric) {
    Physics::SetLayersIgnored(3, 4);
    EXPECT_TRUE(Physics::LayersIgnored(4, 3));
    // Reopened with the layers swapped, which must clear the same entry.
    Physics::SetLayersIgnored(4, 3, false);
    EXPECT_FALSE(Physics::LayersIgnored(3, 4));
}

TEST_F(ContactTest, LeavesAreReportedBeforeEntersSoASensorSlidingOntoTheNextWallStaysBlocked) {
    // Two walls side by side; the sensor jumps from the first to the second in one step.
    SceneObject& sensor = Box("front", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, true);
    Box("wallA", {0, 0, 0}, {1, 1, 1});
    Box("wallB", {1.2f, 0, 0}, {1, 1, 1});
    Listen(sensor);
    Step();
    EXPECT_EQ(Take(), (Log{"front enter wallA"}));
    // At 1.2 the sensor spans 0.95 to 1.45: clear of wallA, which ends at 0.5, and inside wallB,
    // which starts at 0.7.
    sensor.transform().SetWorldPosition({1.2f, 0, 0});
    Step();
    // Left unsorted because the order is the rule. A listener that sets a blocked flag on enter
    // and clears it on leave would end up unblocked if the enter came first.
    EXPECT_EQ(Take(), (Log{"front leave wallA", "front enter wallB"}));
}

TEST_F(ContactTest, SwitchingAColliderOffEndsItsContactsSilentlyAndOnAgainEntersAnew) {
    SceneObject& pickup = Ball("coin", {0, 0, 0}, 1.f, true);
    SceneObject& tank = Box("tank", {0.5f, 0, 0}, {2, 1, 2});
    Listen(pickup);
    Listen(tank);
    Step();
    EXPECT_EQ(Take().size(), 2u);
    pickup.SetActive(false);
    Step(3);
    EXPECT_TRUE(Take().empty());
    // The old contact was forgotten while the coin was off, so the overlap counts as new although
    // nothing moved.
    pickup.SetActive(true);
    Step();
    Log again = Take();
    std::sort(again.begin(), again.end());
    EXPECT_EQ(again, (Log{"coin enter tank", "tank enter coin"}));
    // Switching off just the collider is as silent as switching off the whole object.
    pickup.FindComponent<SphereVolume>()->SetEnabled(false);
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(ContactTest, DestroyedColliderEndsItsContactsWithoutAReport) {
    SceneObject& shell = Ball("shell", {0, 0, 0}, 0.2f, true);
    SceneObject& tank = Box("tank", {0, 0, 0}, {2, 1, 2});
    Listen(tank);
    Step();
    EXPECT_EQ(Take(), (Log{"tank enter shell"}));
    world.Destroy(shell);
    // The second step would catch a leave that came late.
    Step(2);
    EXPECT_TRUE(Take().empty());
}

// A shell that goes back to its pool (or is destroyed at once) on its first hit.
class Shell : public Component {
public:
    explicit Shell(bool destroy, int& hits) : destroy_(destroy), hits_(hits) {}
    void OnContactEnter(Collider&) override {
        // Counted first, because destroying the owner may end this component, whose members must
        // not be used after that.
        ++hits_;
        if (destroy_) world().DestroyNow(owner());
        else owner().SetActive(false);
    }

private:
    bool destroy_;
    int& hits_;
};

TEST_F(ContactTest, ShellLeavingInItsOwnReportHearsNothingMoreAndNothingBreaks) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "back to the pool");
        PhysicsScene scene;
        int hits = 0;
        SceneObject& shell = scene.Ball("shell", {0, 0, 0}, 0.5f, true);
        shell.Attach<Shell>(destroy, hits);
        // Listeners after the shell's own component and two targets at once.
        scene.Listen(shell);
        SceneObject& first = scene.Box("tankA", {0.3f, 0, 0}, {1, 1, 1});
        SceneObject& second = scene.Box("tankB", {-0.3f, 0, 0}, {1, 1, 1});
        scene.Listen(first);
        scene.Listen(second);
        // The shell overlaps both tanks, so two contacts begin in the same step, and the first
        // report removes the shell before the second is delivered.
        scene.Step(3);
        EXPECT_EQ(hits, 1);
        // The reports still due are dropped for the shell's second listener and for both tanks.
        EXPECT_TRUE(scene.Take().empty());
        EXPECT_EQ(scene.physics().contactCount(), 0);
    }
}

TEST(ColliderShapeTest, OverlapFollowsTurnedAndScaledVolumes) {
    struct Case {
        const char* name;
        float boxYaw;
        Vec3 boxScale;
        Vec3 ballAt;
        bool overlaps;
    };
    // A 2 × 2 × 2 box at the origin and a ball of radius 0.3.
    const Case cases[] = {
        {"inside", 0, {1, 1, 1}, {0.5f, 0, 0.5f}, true},
        {"near the corner of a square box", 0, {1, 1, 1}, {1.2f, 0, 1.2f}, true},
        {"same place, box turned 45 degrees", 45, {1, 1, 1}, {1.2f, 0, 1.2f}, false},
        {"beyond the side", 0, {1, 1, 1}, {1.5f, 0, 0}, false},
        {"beyond the side of a box scaled by 2", 0, {2, 1, 1}, {1.5f, 0, 0}, true},
    };
    // The ball at (1.2, 1.2) is 0.28 from the square box's corner, within its radius of 0.3.
    // Turned 45 degrees, the box shows that diagonal a face at distance 1, and the ball's centre
    // is 1.70 out, a gap of 0.70. At x = 1.5 the ball is 0.5 off the side at 1, but inside once
    // the scale moves that side to 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::PhysicsScene scene;
        SceneObject& box = scene.Box("box", {0, 0, 0}, {2, 2, 2});
        box.transform().SetWorldEuler({0, c.boxYaw, 0});
        box.transform().SetLocalScale(c.boxScale);
        SceneObject& ball = scene.Ball("ball", c.ballAt, 0.3f, true);
        // Computed after the transform is set, so the shape includes the turn and the scale.
        const ColliderShape a = box.FindComponent<BoxVolume>()->ComputeShape();
        const ColliderShape b = ball.FindComponent<SphereVolume>()->ComputeShape();
        EXPECT_EQ(a.Overlaps(b), c.overlaps);
        // Asked both ways round, since the answer must not depend on which shape is the box.
        EXPECT_EQ(b.Overlaps(a), c.overlaps);
    }
}

TEST(ColliderShapeTest, TurnedBoxesOverlapOnlyWhenNoAxisSeparatesThem) {
    test::PhysicsScene scene;
    SceneObject& a = scene.Box("a", {0, 0, 0}, {2, 2, 2});
    SceneObject& b = scene.Box("b", {2.3f, 0, 0}, {2, 2, 2});
    // Computes both shapes anew on each call, so it sees the transform set just before.
    const auto overlap = [&] {
        return a.FindComponent<BoxVolume>()->ComputeShape().Overlaps(b.FindComponent<BoxVolume>()->ComputeShape());
    };
    // The facing sides are at 1 and 1.3.
    EXPECT_FALSE(overlap());
    b.transform().SetWorldEuler({0, 45, 0});   // its corner now reaches 2.3 − 1.41 < 1
    EXPECT_TRUE(overlap());
    b.transform().SetWorldEuler({0, 45, 45});
    // A corner lies at most 1.73 from the centre, so b reaches no nearer than 2.07 however it is
    // turned, while a ends at 1.
    b.transform().SetWorldPosition({0, 0, 3.8f});
    EXPECT_FALSE(overlap());
}

TEST_F(ContactTest, ManyCollidersFindEveryTouchingPairOnceAcrossGridCells) {
    // Long walls across many cells, and triggers on cell borders.
    SceneObject& wall = Box("wall", {0, 0, 0}, {40, 2, 1});
    Listen(wall);
    // Each ball reaches in to z = 0.4, past the wall's face at 0.5. Their centres are 2 apart with
    // a radius of 0.5, so no two triggers touch and add contacts of their own.
    for (int i = 0; i < 20; ++i) Ball(std::string("p").append(std::to_string(i)), {-19.f + 2.f * static_cast<float>(i), 0, 0.9f}, 0.5f, true);
    Ball("far", {0, 0, 30}, 0.5f, true);
    Step();
    // Wall and ball can share more than one cell; 20 lines and 20 contacts show that each pair is
    // still counted once.
    EXPECT_EQ(Take().size(), 20u);
    EXPECT_EQ(physics().contactCount(), 20);
}

TEST_F(ContactTest, VolumesOverTooManyCellsStillTouchWhatLiesInTheirFarCornersAndEachOther) {
    // Plates far wider than a few grid cells; balls in their corners, on the far side of a
    // cell border beyond their edges, and far away.
    SceneObject& plate = Box("plate", {0, 0, 0}, {200, 1, 200});
    SceneObject& strip = Box("strip", {0, 0, 150}, {300, 1, 102}, true);   // over the plate's far band
    Box("apart", {500, 0, 500}, {200, 1, 200});
    Listen(plate);
    Listen(strip);
    Ball("corner", {99.6f, 0, 99.6f}, 0.5f, true);
    Ball("other corner", {-99.6f, 0, -99.6f}, 0.5f, true);
    // Its near side is at 100.5, just past the plate's edge at 100.
    Ball("beyond", {101.f, 0, 0}, 0.5f, true);
    Ball("strip end", {149.6f, 0, 200.6f}, 0.5f, true);
    Ball("far", {0, 0, -300}, 0.5f, true);
    Step();
    Log seen = Take();
    std::sort(seen.begin(), seen.end());
    // Plate and strip both listen and overlap from z = 99 to 100, so their contact appears twice.
    // The first corner ball lies in that band and touches both, while "strip end" is beyond the
    // plate.
    EXPECT_EQ(seen, (Log{"plate enter corner", "plate enter other corner", "plate enter strip", "strip enter corner",
                         "strip enter plate", "strip enter strip end"}));
}

}  // namespace
}  // namespace tw
