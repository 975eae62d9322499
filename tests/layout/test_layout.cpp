/*
 * Runs the layout components in a small world and compares the result with positions and sizes
 * worked out by hand. The fixture makes its world the current one, builds roots, panels and
 * anchors, and steps frames; a test fills in the screen size and the component's fields first,
 * since many results appear only once a frame has run. Screen, language and level are shared by
 * the whole process, so a value left behind would reach the next test. Table-driven tests destroy
 * or deactivate their objects after each row, so that one row does not disturb the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "data/PreferenceKeys.h"
#include "flow/GameLevelQuarn.h"
#include "flow/UIManager.h"
#include "layout/ChangeSpriteSize.h"
#include "layout/MyUIAnchor.h"
#include "layout/QuarnGround.h"
#include "layout/ShowFPS.h"
#include "layout/UIHeightScaler.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshDrawable.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/InterfaceRoot.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "shared/Message.h"
#include "shared/SharedState.h"
#include "tests/support/ExpectNear.h"

namespace tw {
namespace {

using test::ExpectNear;

using Side = MyUIAnchor::Side;

// An interface root with its widget camera, and the statics the helpers read
// put back after each test.
class LayoutTest : public ::testing::Test {
protected:
    World world;
    SceneObject* interfaceRoot = nullptr;

    // TearDown clears this pointer again while the fixture's world still lives, so it is not left
    // pointing at a destroyed world.
    void SetUp() override { World::SetCurrent(&world); }
    // The world goes with the fixture, but these values do not. A test that changes another static
    // has to add it here or put it back itself.
    void TearDown() override {
        Screen::SetSize(1280, 720);
        Screen::SetSafeArea(0, 0, 0, 0);
        shared.game.currentLang.clear();
        shared.level.current_level_id = 0;
        World::SetCurrent(nullptr);
    }

    // The camera is a child of the root, so a table row can destroy the root and build a fresh
    // pair for the next one.
    SceneObject& MakeInterfaceRoot() {
        interfaceRoot = &world.CreateObject("InterfaceRoot");
        interfaceRoot->Attach<InterfaceRoot>();
        Camera& camera = world.CreateObject("Camera", interfaceRoot).Attach<Camera>();
        camera.role = CameraRole::Widget;
        camera.orthographic = true;  // fitted to the screen by the frame, before anything is drawn
        return *interfaceRoot;
    }
    // The default clip is 400 × 300 around the origin, with edges at x = ±200 and y = ±150. It is
    // filled in even when clipping is off, so an anchor that read it by mistake would miss the
    // screen's edge.
    Panel& MakePanel(SceneObject* parent, bool clipping, Vec2 clipCenter = {0, 0}, Vec2 clipSize = {400, 300}) {
        Panel& panel = world.CreateObject("Panel", parent).Attach<Panel>();
        panel.clipping = clipping;
        panel.clipCenter = clipCenter;
        panel.clipSize = clipSize;
        return panel;
    }
    // Starts the anchor at (7, 7), which no pinned position in these tests equals, so one that has
    // not moved can be told from one that has. The caller assigns a container, if any, before the
    // first frame.
    MyUIAnchor& MakeAnchor(SceneObject* parent, Side side) {
        SceneObject& object = world.CreateObject("Anchored", parent);
        object.transform().SetLocalPosition({7, 7, 0});
        MyUIAnchor& anchor = object.Attach<MyUIAnchor>();
        anchor.side = side;
        return anchor;
    }
    void Frame(float dt = 1.f / 60.f, float real = -1.f) { world.Step(dt, real); }
    static Vec3 Local(const Component& c) { return c.transform().localPosition(); }
};

TEST_F(LayoutTest, AnchorPinsToTheSidesOfAClippedPanel) {
    struct Case {
        Side side;
        Vec2 clipCenter;
        Vec2 relativeOffset;
        Vec3 expected;
    };
    // A position is the clip's centre plus half its size towards the side, plus the offset times
    // the full size. For the second row that is -200 + 0.25 × 400 = -100 across and -150 + 0.5 ×
    // 300 = 0 up. For Left around (10, 20) it is 10 - 200 = -190, with the height kept at 20.
    const Case cases[] = {
        {Side::TopRight, {0, 0}, {0, 0}, {200, 150, 0}},
        {Side::BottomLeft, {0, 0}, {0.25f, 0.5f}, {-100, 0, 0}},
        {Side::Left, {10, 20}, {0, 0}, {-190, 20, 0}},
        {Side::Bottom, {10, 20}, {0, 0}, {10, -130, 0}},
        // Halves go to the even neighbour.
        {Side::Center, {0.5f, 1.5f}, {0, 0}, {0, 2, 0}},
        {Side::Center, {-2.5f, 3.5f}, {0, 0}, {-2, 4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        Panel& panel = MakePanel(nullptr, true, c.clipCenter);
        MyUIAnchor& anchor = MakeAnchor(&panel.owner(), c.side);
        anchor.panelContainer = panel;
        anchor.relativeOffset = c.relativeOffset;
        Frame();
        ExpectNear(Local(anchor), c.expected);
        world.DestroyNow(panel.owner());
    }
}

TEST_F(LayoutTest, AnchorPinsInThePanelsOwnSpaceWhereverThePanelSits) {
    Panel& panel = MakePanel(nullptr, true);
    panel.transform().SetLocalPosition({100, 50, 0});
    panel.transform().SetLocalScale({0.5f, 0.5f, 1});
    MyUIAnchor& anchor = MakeAnchor(&panel.owner(), Side::TopRight);
    anchor.panelContainer = panel;
    Frame();
    // The pin is in the panel's own units, so moving and halving the panel does not change it. In
    // the world it becomes 100 + 0.5 × 200 = 200 across and 50 + 0.5 × 150 = 125 up.
    ExpectNear(Local(anchor), {200, 150, 0});
    ExpectNear(anchor.transform().worldPosition(), {200, 125, 0});
}

TEST_F(LayoutTest, AnchorOnAnUnclippedPanelUsesTheScreenInInterfaceUnits) {
    Screen::SetSize(1920, 1080);
    // Under a root the screen is 720 units high; without one it is measured in pixels.
    SceneObject& root = MakeInterfaceRoot();
    Panel& rooted = MakePanel(&root, false);
    MyUIAnchor& underRoot = MakeAnchor(&rooted.owner(), Side::TopLeft);
    underRoot.panelContainer = rooted;
    Panel& loose = MakePanel(nullptr, false);
    MyUIAnchor& withoutRoot = MakeAnchor(&loose.owner(), Side::TopLeft);
    withoutRoot.panelContainer = loose;
    // One frame serves both anchors, so the unit depends on whether a root stands above the panel,
    // not on the world as a whole.
    Frame();
    // 1080 pixels count as 720 units here, so the width is 1920 × 720 / 1080 = 1280 and the corner
    // lies at half of each. The loose panel gets half the pixels, 960 and 540.
    ExpectNear(Local(underRoot), {-640, 360, 0});
    ExpectNear(Local(withoutRoot), {-960, 540, 0});
}

TEST_F(LayoutTest, AnchorPinsToAWidgetInItsParentsSpace) {
    struct Case {
        // The point of the widget that its position marks, from (0, 0) at the bottom left to (1,
        // 1) at the top right. Scaled, the widget is 200 × 40. A pivot of (0.5, 0.5) makes it span
        // x 0 to 200 and y 30 to 70; (0, 0) makes it span 100 to 300 and 50 to 90, with its centre
        // at (200, 70).
        Vec2 pivot;
        Side side;
        Vec3 expected;  // in the common parent's space
    };
    // The widget sits at (100, 50), 100 × 40 units scaled by (2, 1).
    const Case cases[] = {
        {{0.5f, 0.5f}, Side::TopRight, {200, 70, 0}},
        {{0.5f, 0.5f}, Side::BottomLeft, {0, 30, 0}},
        {{0, 0}, Side::Center, {200, 70, 0}},
        {{0, 1}, Side::TopLeft, {100, 50, 0}},
    };
    for (const Case& c : cases) {
        SceneObject& parent = world.CreateObject("Parent");
        // Tells parent space from world space: the first row's corner is (200, 70) to the parent
        // but (210, 50) in the world.
        parent.transform().SetLocalPosition({10, -20, 0});
        Widget& widget = world.CreateObject("Target", &parent).Attach<Widget>();
        widget.size = {100, 40};
        widget.pivot = c.pivot;
        widget.transform().SetLocalPosition({100, 50, 0});
        widget.transform().SetLocalScale({2, 1, 1});
        MyUIAnchor& anchor = MakeAnchor(&parent, c.side);
        anchor.widgetContainer = widget;
        Frame();
        ExpectNear(Local(anchor), c.expected);
        world.DestroyNow(parent);
    }
}

TEST_F(LayoutTest, APanelWinsOverAWidget) {
    Panel& panel = MakePanel(nullptr, true);
    Widget& widget = world.CreateObject("Target", &panel.owner()).Attach<Widget>();
    MyUIAnchor& anchor = MakeAnchor(&panel.owner(), Side::TopRight);
    anchor.panelContainer = panel;
    anchor.widgetContainer = widget;
    Frame();
    // Half of the default clip, so the widget had no say.
    ExpectNear(Local(anchor), {200, 150, 0});
}

TEST_F(LayoutTest, AnchorWithTheWidgetCameraPinsToTheScreen) {
    struct Case {
        int width, height;
        Side side;
        Vec2 relativeOffset;
        Vec3 expected;  // interface units around the root
    };
    // The screen is 720 units high whatever its shape, so a portrait 1080 × 1920 is 720 × 1080 /
    // 1920 = 405 units wide and its right edge lies at 202.5. An offset of -0.1 takes off a tenth
    // of the full size: 640 - 128 = 512 and 360 - 72 = 288.
    const Case cases[] = {
        {1280, 720, Side::TopRight, {0, 0}, {640, 360, 0}},
        {1280, 720, Side::BottomLeft, {0, 0}, {-640, -360, 0}},
        {1280, 720, Side::TopRight, {-0.1f, -0.1f}, {512, 288, 0}},
        {1080, 1920, Side::Right, {0, 0}, {202.5f, 0, 0}},
        {1080, 1920, Side::Top, {0, 0}, {0, 360, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        Screen::SetSize(c.width, c.height);
        SceneObject& root = MakeInterfaceRoot();
        MyUIAnchor& anchor = MakeAnchor(&root, c.side);
        anchor.relativeOffset = c.relativeOffset;
        Frame();
        ExpectNear(Local(anchor), c.expected);
        world.DestroyNow(root);
    }
}

TEST_F(LayoutTest, AnchorOnTheScreenKeepsClearOfTheNotchAndCorners) {
    // A phone held sideways with its notch on the left and the home bar at the bottom.
    struct Case {
        Side side;
        Vec3 expected;  // interface units around the root (pixels at 720 high)
    };
    // The insets below are left 96, top 0, right 48 and bottom 30, so the usable edges are -640 +
    // 96 = -544, 640 - 48 = 592 and -360 + 30 = -330. Bottom is centred between the usable sides,
    // (-544 + 592) / 2 = 24, while Center ignores the insets.
    const Case cases[] = {
        {Side::TopLeft, {-544, 360, 0}},
        {Side::BottomLeft, {-544, -330, 0}},
        {Side::TopRight, {592, 360, 0}},
        {Side::Bottom, {24, -330, 0}},
        {Side::Center, {0, 0, 0}},  // a centred screen stays the screen's centre
    };
    Screen::SetSize(1280, 720);
    Screen::SetSafeArea(96, 0, 48, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        SceneObject& root = MakeInterfaceRoot();
        MyUIAnchor& anchor = MakeAnchor(&root, c.side);
        Frame();
        ExpectNear(Local(anchor), c.expected);
        world.DestroyNow(root);
    }
    // A side the page could not measure sensibly is kept within a third of the screen.
    Screen::SetSafeArea(-5, 900, 0, 0);
    // A negative inset becomes 0, and 900 is cut to 720 / 3 = 240.
    EXPECT_EQ(Screen::safeArea().left, 0);
    EXPECT_EQ(Screen::safeArea().top, 240);
}

TEST_F(LayoutTest, AnchorWithNothingToPinToStaysPut) {
    MyUIAnchor& anchor = MakeAnchor(nullptr, Side::TopRight);
    // With this set, an anchor switches itself off after its first pin, so being enabled after the
    // frame shows that no pin was counted.
    anchor.one = true;
    Frame();
    ExpectNear(Local(anchor), {7, 7, 0});
    // It has not pinned yet, so it keeps trying.
    EXPECT_TRUE(anchor.enabled());
}

TEST_F(LayoutTest, AnchorWaitsWhileItsAnimationPlays) {
    Panel& panel = MakePanel(nullptr, true);
    SceneObject& object = world.CreateObject("Anchored", &panel.owner());
    object.transform().SetLocalPosition({7, 7, 0});
    ClipPlayer& animation = object.Attach<ClipPlayer>();
    // The clip is given only a name and a length, nothing that would move the object.
    animation.AddClip(std::make_shared<AnimationClip>("in", 0.5f));
    MyUIAnchor& anchor = object.Attach<MyUIAnchor>();
    anchor.side = Side::TopRight;
    anchor.panelContainer = panel;
    animation.Play("in");
    // 20 frames are 0.33 s, inside the 0.5 s clip; 20 more make 0.67 s, past its end. An anchor
    // that wrote during the clip would fight an animation that moves the same object.
    for (int i = 0; i < 20; ++i) Frame();
    ASSERT_TRUE(animation.isPlaying());
    ExpectNear(Local(anchor), {7, 7, 0});
    for (int i = 0; i < 20; ++i) Frame();
    ASSERT_FALSE(animation.isPlaying());
    ExpectNear(Local(anchor), {200, 150, 0});
}

TEST_F(LayoutTest, AnchorSetToOnePinsExactlyOnce) {
    for (const bool one : {true, false}) {
        SCOPED_TRACE(one);
        Panel& panel = MakePanel(nullptr, true);
        MyUIAnchor& anchor = MakeAnchor(&panel.owner(), Side::TopRight);
        anchor.panelContainer = panel;
        anchor.one = one;
        Frame();
        ExpectNear(Local(anchor), {200, 150, 0});
        // Undoing the pin and growing the clip shows whether the anchor still works: a repeating
        // one goes to half of 600 × 400, a spent one leaves the object where it was put.
        anchor.transform().SetLocalPosition({7, 7, 0});
        panel.clipSize = {600, 400};
        Frame();
        ExpectNear(Local(anchor), one ? Vec3{7, 7, 0} : Vec3{300, 200, 0});
        EXPECT_EQ(anchor.enabled(), !one);
        world.DestroyNow(panel.owner());
    }
}

TEST_F(LayoutTest, HeightScalerLaysOutTallScreensAsSoManyUnitsWide) {
    struct Case {
        int width, height;
        float unitsAcross;
        int leastHeight, designHeight;
    };
    // The height is unitsAcross × height / width, cut to a whole number and raised to leastHeight:
    // 320 × 1920 / 1080 = 568.9 gives 568, and 1280 × 1080 / 2340 = 590.8 gives 720. The two
    // windows 480 pixels high get 720 instead of the 480 and 120 that this would yield, because a
    // small window keeps the root's own height.
    const Case cases[] = {
        {1080, 1920, 320, 0, 568}, {640, 960, 320, 0, 480}, {320, 480, 320, 0, 720}, {1280, 480, 320, 0, 720},
        // The game's landscape interface: 1280 units across at least, 720 high at least.
        {1280, 720, 1280, 720, 720}, {1024, 768, 1280, 720, 960}, {2340, 1080, 1280, 720, 720},
        {800, 450, 1280, 720, 720}, {800, 600, 1280, 720, 960}, {2560, 1440, 1280, 720, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen::SetSize(c.width, c.height);
        SceneObject& object = world.CreateObject("Root");
        // Only read here: the height arrives from the scaler on the same object.
        const InterfaceRoot& root = object.Attach<InterfaceRoot>();
        UIHeightScaler& scaler = object.Attach<UIHeightScaler>();
        scaler.unitsAcross = c.unitsAcross;
        scaler.leastHeight = c.leastHeight;
        Frame();
        EXPECT_EQ(root.designHeight, c.designHeight);
        world.DestroyNow(object);
    }
}

TEST_F(LayoutTest, HeightScalerFollowsAResizedWindow) {
    Screen::SetSize(1280, 720);
    SceneObject& object = world.CreateObject("Root");
    const InterfaceRoot& root = object.Attach<InterfaceRoot>();
    UIHeightScaler& scaler = object.Attach<UIHeightScaler>();
    scaler.unitsAcross = 1280;
    scaler.leastHeight = 720;
    Frame();
    Screen::SetSize(1024, 768);
    Frame();
    EXPECT_EQ(root.designHeight, 960);
    // This window has the same 4:3 shape as the one before, for which 1280 × 768 / 1024 gave 960,
    // so the drop to 720 comes from its size and not its shape.
    Screen::SetSize(400, 300);  // small again: the root's own height
    Frame();
    EXPECT_EQ(root.designHeight, 720);
}

TEST_F(LayoutTest, SpriteSizeFollowsTheLanguageAtEachActivation) {
    struct Case {
        const char* lang;
        Vec3 expected;
    };
    const Vec3 cn{1.5f, 0.5f, 1}, en{2, 0.75f, 1};
    const Case cases[] = {{"Chinese", cn}, {"English", en}, {"", en}};
    SceneObject& object = world.CreateObject("Caption");
    // Sizes are applied on activation, so the object stays inactive until its collider and both
    // sizes are set.
    object.SetActive(false);
    BoxVolume& collider = object.Attach<BoxVolume>();
    ChangeSpriteSize& change = object.Attach<ChangeSpriteSize>();
    change.thisCollider = collider;
    change.sizeCN = cn;
    change.sizeEN = en;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        shared.game.currentLang = c.lang;
        object.SetActive(true);
        ExpectNear(object.transform().localScale(), c.expected);
        // The collider takes the chosen width and height but no depth, while the scale keeps its z
        // of 1.
        ExpectNear(collider.size, {c.expected.x, c.expected.y, 0});
        object.SetActive(false);
    }
    // A language switch while the object shows sizes it at once.
    object.SetActive(true);
    shared.game.currentLang = "Chinese";
    // The object is already active, so the message has to do what the next activation otherwise
    // would.
    object.SendByName(Message::LanguageChanged);
    ExpectNear(object.transform().localScale(), cn);
}

TEST_F(LayoutTest, ShowFpsMeasuresRealFramesAndShowsThemOnlyWhenAskedFor) {
    struct Case {
        float dt, real, timeScale, fps;
        bool shown;
        const char* text;
    };
    // The second row steps the game by 1/60 s but real time by 1/30 s and expects 30; the third
    // stops game time and still expects 60. The last hides the text, yet the rate is measured all
    // the same.
    const Case cases[] = {{1.f / 60, 1.f / 60, 1, 60, true, "60 FPS"},
                          {1.f / 60, 1.f / 30, 1, 30, true, "30 FPS"},
                          {1.f / 60, 1.f / 60, 0, 60, true, "60 FPS"},
                          {1.f / 60, 1.f / 60, 1, 60, false, ""}};
    Screen::SetSize(1280, 720);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fps);
        // Set to 30 so that finding 60 afterwards shows that the component changed it.
        world.clock().targetFrameRate = 30;
        world.clock().timeScale = c.timeScale;
        Preferences::SetInt(std::string(PreferenceKeys::ShowFrameRate), c.shown ? 1 : 0);
        SceneObject& object = world.CreateObject("FPS");
        const ShowFPS& show = object.Attach<ShowFPS>();
        for (int i = 0; i < 90; ++i) Frame(c.dt, c.real);
        EXPECT_EQ(world.clock().targetFrameRate, 60);
        EXPECT_NEAR(show.fps, c.fps, 0.01f);
        // After 90 frames there is still one item at most, so the list holds the latest frame's
        // drawing and does not pile up.
        const auto& items = world.Service<ImmediateGui>().items();
        ASSERT_EQ(items.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(items[0].text, c.text);
            // Centred: 565 + 150 / 2 = 640. Its lower edge, 688 + 30 = 718, leaves 2 units below,
            // with y counted from the top.
            EXPECT_EQ(items[0].rect, (Rect{565, 688, 150, 30}));  // bottom centre, 720 units high
        }
        world.DestroyNow(object);
    }
    // TearDown does not cover the readout's setting, so it is switched off here.
    ShowFPS::SetReadoutShown(false);
}

TEST_F(LayoutTest, FrameRateReadoutScalesWithTheInterface) {
    Screen::SetSize(2560, 1440);
    SceneObject& object = world.CreateObject("FPS");
    object.Attach<InterfaceRoot>();
    const ShowFPS& show = object.Attach<ShowFPS>();
    // Twice the 1280 × 720 rectangle in position and size, and known without stepping a frame.
    EXPECT_EQ(show.ReadoutRect(), (Rect{1130, 1376, 300, 60}));
}

// The ground takes its level's colour scheme when it is made, and again at its
// first frame, so a level chosen in between still shows.
TEST_F(LayoutTest, GroundTakesTheMaterialOfTheLevelInPlay) {
    // The expected index is the level less one, counted round the four materials: level 6 gives 5
    // mod 4 = 1 and level 8 gives 3. Level 0 would give -1 and has to wrap to 3.
    struct Case {
        int levelAtCreation, levelAtFirstFrame;
        int materialAtCreation, materialAtFirstFrame;
    };
    // Level 0: no level chosen yet, which must not read past the array.
    const Case cases[] = {{1, 1, 0, 0}, {5, 5, 0, 0}, {6, 6, 1, 1}, {8, 8, 3, 3}, {0, 0, 3, 3}, {2, 3, 1, 2}};
    std::array<MaterialPtr, 4> mats;
    // Each slot gets its own object, so comparing pointers tells which index was chosen.
    for (MaterialPtr& m : mats) m = std::make_shared<Material>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.levelAtCreation << " then " << c.levelAtFirstFrame);
        shared.level.current_level_id = c.levelAtCreation;
        SceneObject& ground = world.CreateObject("Ground");
        // Held inactive until the materials are in place, since the ground picks one as soon as it
        // is activated, before any frame.
        ground.SetActive(false);
        const MeshDrawable& drawable = ground.Attach<MeshDrawable>();
        ground.Attach<QuarnGround>().mats = mats;
        ground.SetActive(true);
        EXPECT_EQ(drawable.sharedMaterial(), mats[c.materialAtCreation]);
        shared.level.current_level_id = c.levelAtFirstFrame;
        Frame();
        EXPECT_EQ(drawable.sharedMaterial(), mats[c.materialAtFirstFrame]);
        world.DestroyNow(ground);
    }
}

}  // namespace
}  // namespace tw
