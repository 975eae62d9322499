/*
 * Checks the touch stick, the camera that follows the tank, and the tank's gun, turret and models.
 * The stick tests build the interface in a bare world, the camera tests add a camera and a tank
 * body to that, and the gun tests run a whole battle with one enemy. Input enters as pointer
 * events or fed direction keys, and takes effect on the stick and, through it, on the camera's
 * look-ahead. Instance pointers, preferences, screen size, fed keys and shared state outlive a
 * single object or test, so objects are destroyed before they are rebuilt and changed values are
 * put back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/BattlePools.h"
#include "content/TankContent.h"
#include "data/MoneyPropConfig.h"
#include "data/PreferenceKeys.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/InterfaceRoot.h"
#include "platform/ui/Widget.h"
#include "player/MovementMotor.h"
#include "player/ScrollCircle.h"
#include "player/TankMoveController.h"
#include "player/Weapons.h"
#include "shared/SharedState.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/ExpectNear.h"

namespace tw {
namespace {

// The stick alone, on an interface root of the reference size.
class StickTest : public ::testing::Test {
protected:
    World world;
    SceneObject* hud = nullptr;

    // The current world must be set before anything is built in it. World, screen size and
    // preferences are process-wide, which is why the setup does not rely on what an earlier test
    // left.
    void SetUp() override {
        World::SetCurrent(&world);
        Screen::SetSize(1280, 720);
        Preferences::Reload();
    }
    void TearDown() override {
        World::SetCurrent(nullptr);
        Preferences::Reload();
    }
    // Size preferences have to be set before this call, since the stick is built here. The step
    // comes before Instance is read, so that the new stick has started. The returned reference
    // belongs to hud and dies with it.
    ScrollCircle& MakeStick() {
        hud = &world.CreateObject("hud");
        hud->Attach<InterfaceRoot>();
        TankContent::BuildStick(*hud);
        world.Step(1.f / 60);
        return *ScrollCircle::Instance;
    }
    // Pointer events carry pixels while the tests think in stick units, so the position is
    // converted here and the cases hold at other screen sizes.
    static PointerEvent At(int id, Vec2 stickUnits) { return {id, ScrollCircle::PixelOf(stickUnits), {}}; }
};

TEST_F(StickTest, TheKnobStaysInsideTheRingWhateverTheDrag) {
    struct Case {
        const char* joyRadius;
        const char* joyScaleBG;
        const char* joyScaleTouch;
        Vec2 drag;
        float length, knob;  // the drag counted and the knob's offset
    };
    // The ring is 192 units across and the knob 96.
    const Case cases[] = {
        {"100", "100", "100", {300, 0}, 96, 48},   {"100", "100", "100", {0, 30}, 30, 30},
        {"50", "200", "100", {300, 0}, 96, 48},    {"100", "100", "50", {300, 0}, 96, 72},
        {"-50", "100", "100", {300, 0}, 0, 0},     {"100", "-100", "100", {0, 200}, 0, 0},
        {"12.5", "100", "100", {300, 0}, 96, 48},  {"lots", "100", "100", {300, 0}, 96, 48},
        {"100", "100", "100", {0, 0}, 0, 0},
        // A knob as wide as the ring, or wider, still travels a quarter of the drag radius.
        {"100", "100", "200", {300, 0}, 96, 24},   {"100", "100", "400", {0, 300}, 96, 24},
        {"100", "100", "180", {300, 0}, 96, 24},
    };
    // The three texts are percentages. The drag radius is 96 times the first two, and the knob may
    // travel that radius less its own: 96 - 48 = 48, or 96 - 24 = 72 for a knob at 50 percent. At
    // 180 percent the rest would be 96 - 86.4 = 9.6, so the quarter, 24, applies. Negative values
    // act as zero, and "12.5" and "lots" give the same result as 100.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.joyRadius) + " " + c.joyScaleBG + " " + c.joyScaleTouch);
        Preferences::SetString(std::string(PreferenceKeys::JoyRadius), c.joyRadius);
        Preferences::SetString(std::string(PreferenceKeys::JoyScaleBG), c.joyScaleBG);
        Preferences::SetString(std::string(PreferenceKeys::JoyScaleTouch), c.joyScaleTouch);
        ScrollCircle& stick = MakeStick();
        const Vec2 rest{stick.StartPos.x, stick.StartPos.y};
        stick.OnPointerDown(At(3, rest));
        stick.OnDrag(At(3, {rest.x + c.drag.x, rest.y + c.drag.y}));
        EXPECT_NEAR(stick.m_Data.length, c.length, 0.5f);
        EXPECT_NEAR(stick.KnobOffset().Length(), c.knob, 0.5f);
        // A drag of zero length has no direction, and normalising it would divide zero by zero.
        // The row with drag {0, 0} is there for this.
        EXPECT_FALSE(std::isnan(stick.m_Data.direction.x));
        // A positive dot product means that the knob moved to the side of the drag. Rows with a
        // knob offset of 0 are left out because their product is 0.
        if (c.knob > 0) {
            EXPECT_GT(stick.KnobOffset().x * c.drag.x + stick.KnobOffset().y * c.drag.y, 0) << "the knob follows the drag";
        }
        // The next row builds a new stick, and the Instance slot must be free by then. Nothing may
        // use the stick reference after this.
        world.DestroyNow(*hud);
        EXPECT_EQ(ScrollCircle::Instance, nullptr);
    }
}

TEST_F(StickTest, ItsAreaIsTheLowerLeft35By50PercentAndItLeavesAPressOnAnEnemy) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::SetSize(width, height);
        ScrollCircle& stick = MakeStick();
        const Widget& area = *hud->FindChild("MoveJoy")->FindComponent<Widget>();
        const Rect r = area.localRect();
        // The interface is 720 units high at both screen shapes and only its width varies: 2340 by
        // 1080 gives 1560 units, and 35 percent of that is 546. At 1280 by 720 the area is 448
        // wide.
        const float unitsWide = 720.f * width / height;
        EXPECT_NEAR(r.x, -unitsWide / 2, 1e-2f);  // from the screen's bottom-left corner
        EXPECT_NEAR(r.y, -360, 1e-2f);
        EXPECT_NEAR(r.width, unitsWide * 0.35f, 1e-2f);
        EXPECT_NEAR(r.height, 360, 1e-2f);
        // The battle wires this to the enemy pick: a press it claims is not the stick's.
        const float leftEdge = -ScrollCircle::kStickUnitsAcross / 2;
        // Claims a strip 80 units wide along the left edge. The callback receives pixels, so the
        // limit is converted before comparing.
        stick.leavesPress = [leftEdge](Vec2 pixel) { return pixel.x < ScrollCircle::PixelOf({leftEdge + 80, 0}).x; };
        const Vec2 offBase{stick.StartPos.x - 150, stick.StartPos.y + 150};  // up and left of the base
        // Guards the test itself: if the point lay outside the claimed strip, the refused press
        // below would prove nothing.
        ASSERT_LT(offBase.x, leftEdge + 80);
        stick.OnPointerDown(At(1, offBase));
        EXPECT_FALSE(stick.touchdown);
        // A drag without a touch normally starts one, so the stick has to remember that this
        // finger's press was refused. Otherwise the first small movement would take the enemy pick
        // over.
        stick.OnDrag(At(1, {offBase.x + 50, offBase.y}));
        EXPECT_EQ(stick.KnobOffset().Length(), 0.f) << "nor are the drags of that finger";
        const Vec2 elsewhere{stick.StartPos.x + 150, stick.StartPos.y + 150};
        stick.OnPointerDown(At(2, elsewhere));
        EXPECT_TRUE(stick.touchdown);
        stick.OnPointerUp(At(2, elsewhere));
        stick.leavesPress = [](Vec2) { return true; };  // an enemy under the base itself
        stick.OnPointerDown(At(3, {stick.StartPos.x, stick.StartPos.y}));
        EXPECT_TRUE(stick.touchdown) << "a press on the base always drives";
        world.DestroyNow(*hud);
    }
}

TEST_F(StickTest, OnlyTheOwningFingerMovesItAndLettingGoOrLosingItRecentres) {
    ScrollCircle& stick = MakeStick();
    const Vec2 rest{stick.StartPos.x, stick.StartPos.y};
    stick.OnPointerDown(At(1, rest));
    stick.OnDrag(At(1, {rest.x + 40, rest.y}));
    // The press lies 100 units above the rest position and the base moves there. From now on the
    // drags and the release of finger 1 must change nothing, or the old finger could steer or let
    // go of a stick it no longer owns.
    stick.OnPointerDown(At(2, {rest.x, rest.y + 100}));  // a second finger takes the stick over
    stick.OnDrag(At(1, {rest.x - 90, rest.y}));
    stick.OnPointerUp(At(1, rest));
    EXPECT_TRUE(stick.touchdown);
    EXPECT_NEAR(stick.KnobOffset().Length(), 0, 0.5f);  // its base jumped under the new finger
    // 140 - 100 = 40 units above the moved base, which is under the 48 the knob can travel, so the
    // offset equals the drag.
    stick.OnDrag(At(2, {rest.x, rest.y + 140}));
    EXPECT_NEAR(stick.KnobOffset().y, 40, 0.5f);
    stick.OnPointerUp(At(2, rest));
    EXPECT_EQ(stick.KnobOffset().Length(), 0);

    stick.OnPointerDown(At(4, rest));
    stick.OnDrag(At(4, {rest.x + 30, rest.y}));
    // A hidden stick may get no release event, so going inactive must itself end the touch and
    // recentre the knob. Without that the tank would drive on.
    stick.owner().SetActive(false);
    EXPECT_EQ(stick.KnobOffset().Length(), 0);
    stick.owner().SetActive(true);
    stick.OnDrag(At(4, {rest.x + 30, rest.y}));  // a drag with no touch in progress starts one there
    EXPECT_TRUE(stick.touchdown);
    EXPECT_EQ(stick.KnobOffset().Length(), 0);
}

TEST_F(StickTest, TheDirectionKeysDeflectTheStickFullyWhileNoFingerHoldsIt) {
    ScrollCircle& stick = MakeStick();
    // The keys are read during a step, so one follows each feed. A key held fully to the right
    // puts the knob at mRadiusSmall, the end of its travel.
    Input::FeedStickKeys({1, 0});
    world.Step(1.f / 60);
    EXPECT_NEAR(stick.KnobOffset().x, stick.mRadiusSmall, 0.01f);
    Input::FeedStickKeys({0, 0});
    world.Step(1.f / 60);
    EXPECT_EQ(stick.KnobOffset().Length(), 0);
    // Fed keys are global and would otherwise steer the stick in the next test.
    Input::Reset();
}

// The main camera follows the tank from where it started, looking ahead along
// the travel, and the point it follows stays within the field's bounds.
class TankCameraTest : public StickTest {
protected:
    Camera* camera = nullptr;
    SceneObject* body = nullptr;

    // The stick, the camera and the tank standing at the origin, in place of the last build's.
    void Build() {
        // Several tests build more than once in the same world. Removing the old objects by name
        // first frees the Instance slots, and on the first build nothing is found.
        for (const char* name : {"MainCamera", "tank", "hud"})
            if (SceneObject* old = world.Find(name)) world.DestroyNow(*old);
        MakeStick();
        SceneObject& eye = world.CreateObject("MainCamera");
        camera = &eye.Attach<Camera>();
        camera->role = CameraRole::Main;
        // With the tank near the origin, this position is also the camera's offset from the point
        // it follows. The expected positions in the tests are that point plus (0, 58, -30).
        eye.transform().SetWorldPosition({0, 58, -30});
        eye.transform().LookAt({0, 0, 0});
        body = &world.CreateObject("tank");
        body->transform().SetWorldPosition({0, 0.5f, 0});
        body->Attach<MovementMotor>();  // moves nothing: the tank stays where it is put
        body->Attach<TankMoveController>();
    }
};

// Driving adds 2 units along the travel: a tank at z 20 going up gives 20 + 2 - 30 = -8. A tank at
// x 300 is followed only as far as 100. In the last row the camera ends at z -177, so the followed
// point has stopped at -147 although the tank stands at -500.
TEST_F(TankCameraTest, ItLooksAheadAlongTheTravelAndFollowsAPointWithinTheBounds) {
    struct Case {
        const char* name;
        Vec3 tank;
        Vec2 keys;
        Vec3 camera;  // where it settles
    };
    const Case cases[] = {
        {"standing", {0, 0.5f, 0}, {0, 0}, {0, 58, -30}},
        {"driving right: 2 ahead", {0, 0.5f, 0}, {1, 0}, {2, 58, -30}},
        {"driving up the field: 2 ahead", {10, 0.5f, 20}, {0, 1}, {10, 58, -8}},
        {"beyond the right bound", {300, 0.5f, 0}, {0, 0}, {100, 58, -30}},
        {"beyond the lower bound, driving on", {-20, 0.5f, -500}, {0, -1}, {-20, 58, -177}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        world.Step(1.f / 60);  // the camera's offset is taken with the tank at the origin
        body->transform().SetWorldPosition(c.tank);
        Input::FeedStickKeys(c.keys);
        // One second of steps, so that the camera's gradual movement has settled within the
        // tolerance.
        for (int i = 0; i < 60; ++i) world.Step(1.f / 60);
        const Vec3 at = camera->transform().worldPosition();
        test::ExpectNear(at, c.camera, 0.05f);
        // Keys outlive the objects. Released here, they cannot add a look-ahead while the next
        // build takes its offset.
        Input::FeedStickKeys({0, 0});
    }
    Input::Reset();
}

// A volley that costs a good share of the health shakes the camera a little,
// and the shake dies away; a graze does not.
TEST_F(TankCameraTest, HeavyDamageShakesTheCameraALittleForAMoment) {
    for (const auto& [damage, shakes] : {std::pair{4.f, false}, std::pair{20.f, true}}) {
        SCOPED_TRACE(damage);
        Build();
        // Lets the camera come to rest first, because the shake is measured as distance from this
        // position.
        for (int i = 0; i < 30; ++i) world.Step(1.f / 60);
        const Vec3 settled = camera->transform().worldPosition();
        shared.player.playerMaxHP = 100;
        // The damage is written straight into the shared state, so no battle is needed. Against a
        // maximum of 100, a loss of 4 is the graze and 20 the heavy volley.
        shared.player.recentDamage = damage;
        float moved = 0;
        for (int i = 0; i < 15; ++i) {
            world.Step(1.f / 60);
            // Keeps the largest distance over a quarter of a second, since a shake may pass close
            // to its centre on any single frame.
            moved = std::max(moved, (camera->transform().worldPosition() - settled).Length());
        }
        EXPECT_EQ(moved > 0.1f, shakes) << moved;
        EXPECT_LE(moved, TankMoveController::kShakeSize * 1.5f);
        for (int i = 0; i < 120; ++i) world.Step(1.f / 60);
        EXPECT_LT((camera->transform().worldPosition() - settled).Length(), 0.01f) << "the shake dies away";
    }
    shared.player.recentDamage = 0;
}

// With the arena set, the screen's edges and bottom corners show at most a
// strip of ground past the walls at any screen shape, wherever along the walls the tank stands, and
// the tank stays on the screen.
TEST_F(TankCameraTest, ItKeepsThePlacePastTheWallsOffTheScreenAtEveryShape) {
    constexpr float kArena = 77.5f;
    // Viewport points: the middle of the bottom and top edges, then the two bottom corners. The
    // top corners are not part of the promise.
    const Vec2 edges[] = {{0.5f, 0}, {0.5f, 1}, {0, 0}, {1, 0}};
    for (const auto& [w, h] : {std::pair{1280, 720}, {800, 450}, {1024, 768}, {2340, 1080}, {720, 1280}}) {
        Screen::SetSize(w, h);
        // The tanks stand 3.5 units from a wall, or from two in the corner positions, where the
        // view would reach furthest outside.
        for (const Vec3 tank : {Vec3{0, 0.5f, -74}, Vec3{-74, 0.5f, -74}, Vec3{74, 0.5f, 74}, Vec3{74, 0.5f, 0},
                                Vec3{-40, 0.5f, 74}}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " tank at " + std::to_string(tank.x) + "," +
                         std::to_string(tank.z));
            Build();
            // Each build creates a new controller, so the arena size has to be set again before
            // the first step.
            body->FindComponent<TankMoveController>()->arenaHalfSize = kArena;
            world.Step(1.f / 60);
            body->transform().SetWorldPosition(tank);
            for (int i = 0; i < 60; ++i) world.Step(1.f / 60);
            for (const Vec2 edge : edges) {
                const Ray ray = camera->RayThroughViewport(edge);
                // A ray that is level or points upward never meets the ground ahead of the camera,
                // so there is no point to check.
                if (ray.direction.y >= 0) continue;
                const Vec3 ground = ray.PointAtHeight(0);
                // The arena is a square around the origin, so the larger of the two coordinates
                // tells how far a point lies past the walls.
                EXPECT_LE(std::max(std::abs(ground.x), std::abs(ground.z)),
                          kArena + TankMoveController::kBeyondArena + 0.1f);
            }
            const Vec3 seen = camera->WorldToViewport(tank);
            // Holding the view inside the arena pulls the camera off the tank, so the tank must
            // still keep 3 percent away from the screen's edges.
            EXPECT_TRUE(seen.x > 0.03f && seen.x < 0.97f && seen.y > 0.03f && seen.y < 0.97f)
                << "the tank is on the screen at " << seen.x << "," << seen.y;
        }
    }
    Screen::SetSize(1280, 720);
}

class PlayerTankTest : public test::BattleFixture {
protected:
    Weapons* weapons = nullptr;

    // A battle with the real tank and one enemy standing in view ahead of it.
    void StartWithTarget(int weaponsLevel = 0) {
        // The order matters. StartBattle comes before the upgrades are set, the upgrades and
        // templates before the frame in which the tank is born, and the weapons are fetched only
        // after that frame. The last wait, up to 2 seconds, ends when the enemy counts as present.
        Level(1, 1, 100, {{1, 1}});
        StartBattle(2, {{0, 0.5f, 15}});
        PlayerAttribute& upgrades = UserData::Instance().player_attribute;  // the save file is read by now
        upgrades = PlayerAttribute{};
        upgrades.weaponsLevel = weaponsLevel;
        upgrades.attackSpeed = 0.3f;
        upgrades.turretSpeed = 5;
        upgrades.moveSpeed = 10;
        player->playerTemplate = {TankContent::Tank(0), TankContent::Tank(1)};
        // Somewhere for the homing missiles to come from.
        std::vector<Buffer>& pools = ObjectBuffer::objectBuffer->buffer;
        // Makes kHomingMissile the last index, so back() is the missile pool. Its template and
        // size must be in place before Init.
        pools.resize(BattlePools::kHomingMissile + 1);
        pools.back().objectTemplate = Template("missile", [](SceneObject&) {});
        pools.back().bufferSize = 4;
        pools.back().Init(world);
        Frame();
        weapons = shared.player.WeaponsScript.get();
        ASSERT_TRUE(weapons);
        ASSERT_TRUE(RunUntil([] { return shared.enemies.currentSceneNpcSum == 1; }, 2));
    }

    void ExpectFiveVolleysAFireIntervalApart();
};

TEST_F(PlayerTankTest, ABurstIsFiveVolleysAFireIntervalApartThenAShortPause) {
    StartWithTarget();
    ExpectFiveVolleysAFireIntervalApart();
}

// Fire power weighs the shells (the shell tests) and leaves the gun's rate alone.
TEST_F(PlayerTankTest, FirePowerKeepsTheFireInterval) {
    StartWithTarget();
    // Guards the test: with a ratio of 1 or less, fire power would have no effect that could
    // disturb the rate.
    ASSERT_GT(MoneyPropConfig::Instance().RatioByName("FirePower", 1), 1);
    shared.props.firePowerProp = 30;
    ExpectFiveVolleysAFireIntervalApart();
}

// Records the time of seven volleys: five of the first burst and two of the second. The gaps
// inside a burst are the attackSpeed of 0.3 s. Between bursts the gap is 0.3 + 0.2 + 1/60, about
// 0.517 s. The while loop adds an entry for each volley even if the counter rises by more than one
// between checks. Weapon level 0 fires no missiles.
void PlayerTankTest::ExpectFiveVolleysAFireIntervalApart() {
    std::vector<double> volleys;
    ASSERT_TRUE(RunUntil(
        [&] {
            while (static_cast<int>(volleys.size()) < weapons->volleysFired()) volleys.push_back(Now());
            return volleys.size() >= 7;
        },
        6));
    for (int i = 1; i < 5; ++i) EXPECT_NEAR(volleys[i] - volleys[i - 1], 0.3, 0.02) << i;
    EXPECT_NEAR(volleys[5] - volleys[4], 0.3 + 0.2 + 1.0 / 60, 0.04);
    EXPECT_NEAR(volleys[6] - volleys[5], 0.3, 0.02);
    EXPECT_EQ(weapons->missilesFired(), 0);
}

TEST_F(PlayerTankTest, NoTargetMeansNoVolley) {
    StartWithTarget();
    KillAll();
    // A volley already on its way may still leave within 0.1 s. After that the count must stand
    // still for 3 s, longer than a whole burst with its pause, 4 × 0.3 + 0.517 = 1.72 s.
    const int before = weapons->volleysFired();
    Seconds(0.1f);
    const int afterBurst = weapons->volleysFired();
    Seconds(3);
    EXPECT_LE(afterBurst - before, Weapons::kVolleysPerBurst);
    EXPECT_EQ(weapons->volleysFired(), afterBurst);
}

TEST_F(PlayerTankTest, FromWeaponLevelTwelveAHomingMissileLeavesEverySecond) {
    StartWithTarget(12);
    ASSERT_TRUE(RunUntil([&] { return weapons->missilesFired() >= 1; }, 2));
    const double first = Now();
    ASSERT_TRUE(RunUntil([&] { return weapons->missilesFired() >= 2; }, 2));
    EXPECT_NEAR(Now() - first, 1, 0.03);
    ASSERT_TRUE(RunUntil([&] { return weapons->missilesFired() >= 3; }, 2));
    // Measured from the first missile and not the second, so that a small delay adding up from
    // shot to shot would show.
    EXPECT_NEAR(Now() - first, 2, 0.03);
}

TEST_F(PlayerTankTest, TheTurretTurnsToTheTargetWhileTheHullKeepsItsHeading) {
    StartWithTarget();
    // Moves the enemy to the tank's right, which is a heading of 90 degrees. Two seconds are
    // enough for the turret to get there, while the hull part stays at 0.
    Slot(0)->transform().SetWorldPosition({15, 0.5f, 0});
    Seconds(2);
    const Transform* turret = shared.player.playerTransform->Find("weapons");
    EXPECT_NEAR(turret->worldEuler().y, 90, 2);
    EXPECT_NEAR(shared.player.playerTransform->Find("model/armors")->worldEuler().y, 0, 0.5f);
}

TEST_F(PlayerTankTest, ASkillVolleyCutShortStillEndsTheShellSuppression) {
    StartWithTarget();
    weapons->Skill();
    Frame();
    EXPECT_TRUE(shared.enemies.destroyNPCBullet);
    // The suppression flag is in the shared state and outlives the tank. It must be cleared by the
    // deactivation itself, as no later frame of this tank could do it.
    shared.player.playerTransform->owner().SetActive(false);  // the tank is destroyed mid-volley
    EXPECT_FALSE(shared.enemies.destroyNPCBullet);
}

TEST_F(PlayerTankTest, ASecondTankAndStickTakeTheSlotsTheFirstOnesLeft) {
    StartWithTarget();
    EXPECT_EQ(TankMoveController::Instance, shared.player.playerTransform->owner().FindComponent<TankMoveController>());
    // Destroying the tank has to empty the Instance slot at once. Setting the state to birth then
    // makes the next frame create another tank, which must take the slot.
    world.DestroyNow(shared.player.playerTransform->owner());
    EXPECT_EQ(TankMoveController::Instance, nullptr);
    shared.player.playerState = PlayerManager::PlayerState::birth;
    Frame();
    EXPECT_EQ(TankMoveController::Instance, shared.player.playerTransform->owner().FindComponent<TankMoveController>());
}

TEST_F(PlayerTankTest, AModelSetMissingFromTheTemplateIsSkipped) {
    StartWithTarget();
    // Leaves the template with set 0 alone, while six levels of 12 ask for set 3. The index still
    // becomes 3, so code that uses it has to check it against the list's size.
    weapons->attribute.resize(1);
    UserData::Instance().player_attribute.setAttributeByPropId(11, 12, 0);
    for (int id = 12; id <= 16; ++id) UserData::Instance().player_attribute.setAttributeByPropId(id, 12, 0);
    weapons->WeaponsChange();
    weapons->ArmorsChange();
    EXPECT_EQ(weapons->WeaponsIndex, 3);
    Seconds(2);  // bursts of a set the template lacks fire nothing and end
    EXPECT_EQ(weapons->volleysFired(), 0);
}

TEST(WeaponsModels, LowestLevelPicksTheSetAndFireRateLevelTheSound) {
    struct Case {
        int level, set, sound;
    };
    // The rows sit on both sides of the steps: the set changes from 0 to 1 between levels 5 and 6,
    // and from 1 to 3 between 11 and 12. The sound has steps of its own, with level 5 already at 1
    // and 11 at 2. A level of -1 gives -1 for both, meaning no entry.
    for (const Case c : {Case{0, 0, 0}, Case{5, 0, 1}, Case{6, 1, 1}, Case{11, 1, 2}, Case{12, 3, 3}, Case{-1, -1, -1}}) {
        EXPECT_EQ(Weapons::ModelSetFor(c.level), c.set) << c.level;
        EXPECT_EQ(Weapons::GunSoundFor(c.level), c.sound) << c.level;
    }
}

}  // namespace
}  // namespace tw
