// Widgets: where touches go, clicks by name or by call, press events, layout and lookups, and
// the fingerprint that tells a still screen from a changed one.

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameFingerprint.h"
#include "platform/render/Texture.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonMessageHandler.h"
#include "platform/ui/FrameRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/InterfaceRoot.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTree.h"

namespace tw {
namespace {

// Stands in for a real screen: buttons report to it through the handler interface, and it keeps
// the names of the objects clicked.
class PauseScreen : public Component, public ButtonMessageHandler {
public:
    std::vector<std::string> clicks;
    void ButtonMessage(SceneObject& clicked) override { clicks.push_back(clicked.name()); }
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Screen size and input are shared by all tests, so each one starts from the same state;
        // the test with a larger screen would otherwise affect those after it.
        Screen::SetSize(1280, 720);
        Input::Reset();
        root = &world.CreateObject("InterfaceRoot");
        // The root and its widget camera come first, as the widgets below hang from this root and
        // are placed and touched through that camera.
        root->Attach<InterfaceRoot>();
        world.CreateObject("WidgetCamera", root).Attach<Camera>().role = CameraRole::Widget;
    }
    void TearDown() override { Input::Reset(); }

    // A widget centred at (x, y) interface units, which at 1280 × 720 are pixels from the centre.
    SceneObject& Area(const char* name, float x, float y, SceneObject* parent = nullptr, Vec2 size = {100, 100}) {
        SceneObject& o = world.CreateObject(name, parent ? parent : root);
        o.transform().SetLocalPosition({x, y, 0});
        // The size is centred on the position: by default a widget reaches 50 units to each side.
        o.Attach<Widget>().size = size;
        return o;
    }
    PointerListener& Listen(SceneObject& o, const std::string& tag) {
        auto& l = o.Attach<PointerListener>();
        // The tag is captured by value, because the handlers outlive this call.
        l.onPointerDown = [this, tag](const PointerEvent& e) { log.push_back(tag + " down " + std::to_string(e.pointerId)); };
        l.onDrag = [this, tag](const PointerEvent& e) { log.push_back(tag + " drag " + std::to_string(e.pointerId)); };
        l.onPointerUp = [this, tag](const PointerEvent& e) { log.push_back(tag + " up " + std::to_string(e.pointerId)); };
        l.onPress = [this, tag](bool on) { log.push_back(tag + (on ? " press" : " release")); };
        l.onClick = [this, tag](const PointerEvent&) { log.push_back(tag + " click"); };
        return l;
    }
    // Pixels from interface units at the reference size.
    static Vec2 Px(float x, float y) { return {640 + x, 360 + y}; }
    void Frame() {
        // Touches are fed before this call, so BeginFrame makes them this frame's input before the
        // world steps and the widgets read them.
        Input::BeginFrame();
        world.Step(1.f / 60);
    }
    void Tap(Vec2 at, int finger = 0) {
        Input::FeedTouchDown(finger, at);
        // Down and up fall in separate frames, so that the press is seen before the release.
        Frame();
        Input::FeedTouchUp(finger, at);
        Frame();
    }

    World world;
    // Null until SetUp has run; it belongs to the world, like every object here.
    SceneObject* root = nullptr;
    std::vector<std::string> log;
};

TEST_F(UiTest, ButtonReportsItsObjectByNameToTheScreen) {
    SceneObject& screenObject = world.CreateObject("GamePause", root);
    auto& screen = screenObject.Attach<PauseScreen>();
    SceneObject& quit = Area("Quit", -200, 0, &screenObject);
    // Only this button names a target, so the list of clicks must hold "Quit" alone. The other
    // button calls its function directly.
    quit.Attach<Button>().messageTarget = &screenObject;
    SceneObject& cont = Area("Continue", 200, 0, &screenObject);
    int direct = 0;
    cont.Attach<Button>().onClick = [&] { ++direct; };

    Tap(Px(-200, 10));
    // 10 right and 20 below the centre, still inside the 50 units on each side.
    Tap(Px(210, -20));
    EXPECT_EQ(screen.clicks, std::vector<std::string>{"Quit"});
    EXPECT_EQ(direct, 1);
}

TEST_F(UiTest, PointerStaysWithTheWidgetItWentDownOn) {
    Listen(Area("stick", -300, 0), "stick");
    Listen(Area("other", 300, 0), "other");
    Input::FeedTouchDown(3, Px(-300, 0));
    Frame();
    // The widget touched first keeps the finger: it gets the drag and the release, and "other"
    // hears nothing at all.
    Input::FeedTouchMove(3, Px(300, 0));  // over the other widget now
    Frame();
    Input::FeedTouchUp(3, Px(300, 0));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"stick press", "stick down 3", "stick drag 3", "stick up 3",
                                             "stick release"}));  // no click: lifted elsewhere
}

TEST_F(UiTest, TwoFingersOnTwoWidgetsAreKeptApart) {
    Listen(Area("move", -300, 0), "move");
    Listen(Area("fire", 300, 0), "fire");
    Input::FeedTouchDown(0, Px(-300, 0));
    Input::FeedTouchDown(1, Px(300, 0));
    Frame();
    // Still within the widget, whose edge is at 350. Finger 0 does not move in this frame and so
    // sends no drag.
    Input::FeedTouchMove(1, Px(310, 5));
    Frame();
    // Lifted over its own widget, which makes it a click. Finger 1 stays down until TearDown
    // resets the input.
    Input::FeedTouchUp(0, Px(-300, 0));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"move press", "move down 0", "fire press", "fire down 1", "fire drag 1",
                                             "move up 0", "move release", "move click"}));
}

TEST_F(UiTest, TopmostPanelTakesTheTouchAndClippedRangesHideWidgets) {
    SceneObject& low = world.CreateObject("low", root);
    low.Attach<Panel>().depth = 1;
    SceneObject& high = world.CreateObject("high", root);
    Panel& top = high.Attach<Panel>();
    // Both widgets cover the same spot, so only the panels' depth decides, and the higher one
    // wins.
    top.depth = 2;
    Listen(Area("under", 0, 0, &low), "under");
    Listen(Area("over", 0, 0, &high), "over");
    Tap(Px(0, 0));
    EXPECT_EQ(log.back(), "over click");

    // Clipped to a range beside the widget, the upper panel no longer catches it.
    top.clipping = true;
    // Covers x from 350 to 450, while the widget covers -50 to 50, so it lies wholly outside and
    // the touch falls through to the lower panel.
    top.clipCenter = {400, 0};
    top.clipSize = {100, 100};
    log.clear();
    Tap(Px(0, 0));
    EXPECT_EQ(log.back(), "under click");
}

TEST_F(UiTest, InactiveWidgetsTakeNoTouches) {
    SceneObject& button = Area("Close", 0, 0);
    Listen(button, "close");
    button.SetActive(false);
    Tap(Px(0, 0));
    EXPECT_TRUE(log.empty());
}

TEST_F(UiTest, CentreOfAShownWidgetByName) {
    SceneObject& parent = world.CreateObject("panel", root);
    parent.transform().SetLocalPosition({100, 50, 0});
    // Positions add up through the parent: (100 + 20, 50 - 10) = (120, 40) from the centre of the
    // screen.
    SceneObject& start = Area("StartGame", 20, -10, &parent);
    WidgetTree& tree = world.Service<WidgetTree>();
    const auto centre = tree.FindWidgetCentre("StartGame");
    ASSERT_TRUE(centre.has_value());
    EXPECT_NEAR(centre->x, 640 + 120, 0.01f);
    EXPECT_NEAR(centre->y, 360 + 40, 0.01f);
    EXPECT_FALSE(tree.FindWidgetCentre("Missing").has_value());
    // The widget itself stays active; its inactive parent is enough to hide it.
    parent.SetActive(false);
    EXPECT_FALSE(tree.FindWidgetCentre("StartGame").has_value());
    parent.SetActive(true);
    // Full transparency counts as hidden too, even on an active widget.
    start.FindComponent<Widget>()->SetAlpha(0);
    EXPECT_FALSE(tree.FindWidgetCentre("StartGame").has_value());
}

// A screen opened by a button during a frame is not drawn before the
// first-frame steps of its parts have run (its anchors, its own set-up), but
// it takes touches and clicks at once.
TEST_F(UiTest, AWidgetMadeDuringAFrameIsDrawnOnlyOnceItsPartsHaveStarted) {
    struct Opener : Component {
        SceneObject* root = nullptr;
        bool opened = false;
        void OnFrame() override {
            // exchange returns the old value and sets the flag in one go, so the first frame
            // passes and later ones return here.
            if (std::exchange(opened, true)) return;
            SceneObject& screen = world().CreateObject("screen", root);
            screen.Attach<Widget>();
            world().CreateObject("button", &screen).Attach<Widget>();
        }
    };
    world.CreateObject("opener").Attach<Opener>().root = root;
    WidgetTree& tree = world.Service<WidgetTree>();
    Frame();
    // An ASSERT, as the loop below would pass without checking anything if the list were empty.
    // The root carries no widget and is not counted.
    ASSERT_EQ(tree.Collect().size(), 2u);
    for (const WidgetItem& item : tree.Collect()) EXPECT_FALSE(item.settled) << item.widget->owner().name();
    // Being unsettled only keeps it from being drawn; the lookup finds it already.
    EXPECT_TRUE(tree.FindWidgetCentre("button").has_value());
    Frame();
    for (const WidgetItem& item : tree.Collect()) EXPECT_TRUE(item.settled) << item.widget->owner().name();
}

TEST_F(UiTest, InterfaceKeepsItsHeightOnOtherScreens) {
    // A 1920 × 1080 screen shows the same 720 units: a widget 100 units right sits 150 pixels right.
    Screen::SetSize(1920, 1080);
    Area("right", 100, 0);
    // The scale is 1080 / 720 = 1.5 pixels a unit, counted from the middle of the wider screen at
    // x = 960.
    const auto centre = world.Service<WidgetTree>().FindWidgetCentre("right");
    ASSERT_TRUE(centre.has_value());
    EXPECT_NEAR(centre->x, 960 + 150, 0.01f);
}

TEST_F(UiTest, RectLayoutFillsItsParentInsideTheOffsets) {
    SceneObject& frame = Area("frame", 0, 0, nullptr, {400, 300});
    SceneObject& inner = world.CreateObject("inner", &frame);
    Widget& w = inner.Attach<Widget>();
    RectLayout& layout = inner.Attach<RectLayout>();
    // Offsets are measured inward from the parent's edges, which lie at ±200 and ±150.
    layout.left = 10, layout.right = 30, layout.bottom = 20, layout.top = 0;
    layout.Apply();
    EXPECT_EQ(w.size, Vec2(360, 280));
    // The uneven offsets shift the centre to (-10, 10): the left edge -190 plus half of 360, and
    // the lower edge -130 plus half of 280.
    EXPECT_EQ(inner.transform().localPosition(), Vec3(-200 + 10 + 180, -150 + 20 + 140, 0));
}

TEST_F(UiTest, ImmediateLabelsLastOneFrame) {
    ImmediateGui& gui = world.Service<ImmediateGui>();
    gui.Label({200, 40, 200, 60}, "60");
    // Queued at once, then dropped by the next frame, so a lasting label has to be asked for again
    // every frame.
    EXPECT_EQ(gui.items().size(), 1u);
    Frame();
    EXPECT_TRUE(gui.items().empty());
}

// Measures every text as half its size a letter, like the recording canvas of the render tests.
class MeasuringCanvas : public Canvas {
public:
    int width() const override { return 1280; }
    int height() const override { return 720; }
    void Clear(const Color&) override {}
    void SetClip(const Rect*) override {}
    void DrawTriangles(const Texture*, const CanvasVertex*, int) override {}
    // Depends only on length and size, so no font is needed: "60" at 32 pixels measures 32 × 32.
    Vec2 MeasureText(std::string_view text, int px) override { return {px * 0.5f * text.size(), float(px)}; }
    void DrawText(std::string_view, int, const Vec2*, const Color&) override {}
};

class FingerprintTest : public UiTest {
protected:
    void SetUp() override {
        // The base set-up goes first, as Area and the label need its root.
        UiTest::SetUp();
        image = &Area("Badge", -200, 100).Attach<Image>();
        image->texture = texture;
        label = &world.CreateObject("Title", root).Attach<Label>();
        label->SetText("Tank Waves");
        // The result is not used: the call is there for its effect, so that the service is in
        // place before the first sum.
        world.Service<ImmediateGui>();
        // Gives the new widgets their first frame. Until then they count as unsettled and are not
        // drawn, so they would be missing from the first sum.
        Frame();
    }
    std::uint64_t Sum() {
        // Begin starts a new sum; without it the previous drawing would carry over and two equal
        // screens could differ.
        fingerprint.Begin();
        renderer.Draw(world, fingerprint);
        return fingerprint.sum();
    }

    TexturePtr texture = std::make_shared<Texture>(8, 8, Color::White());
    Image* image = nullptr;
    Label* label = nullptr;
    MeasuringCanvas measurer;
    // Takes the measuring canvas for its text sizes, so measurer must be declared before it.
    FrameFingerprint fingerprint{measurer};
    FrameRenderer renderer;
};

TEST_F(FingerprintTest, AStillScreenSumsUpTheSameEveryFrame) {
    const std::uint64_t first = Sum();
    // Time and the frame count move on while nothing visible changes, so neither may enter the
    // sum.
    Frame();
    EXPECT_EQ(Sum(), first);
    Frame();
    EXPECT_EQ(Sum(), first);
}

TEST_F(FingerprintTest, EveryChangeOnTheScreenChangesTheSum) {
    // The order matters: the badge is hidden only after all the changes made to it, as a change to
    // a hidden widget would not show. "Tank Wavez" is as long as the old text and measures the
    // same, so the letters themselves must count.
    const struct {
        const char* change;
        std::function<void()> make;
    } cases[] = {  // in turn, each on the screen the ones before it left
        {"a widget moved a pixel", [this] { image->transform().SetLocalPosition({-199, 100, 0}); }},
        {"a widget faded a little", [this] { image->SetAlpha(0.99f); }},
        {"a widget tinted", [this] { image->color = {1, 0.9f, 1, 1}; }},
        {"its texture drawn on", [this] {
             // The widget keeps the same texture object, so the sum has to take in that its
             // content was marked as changed.
             texture->SetPixel(0, 0, Color::Black());
             texture->MarkChanged();
         }},
        {"another texture", [this] { image->texture = std::make_shared<Texture>(8, 8, Color::White()); }},
        {"a text's words", [this] { label->SetText("Tank Wavez"); }},
        {"a text's size", [this] { label->fontSize = 33; }},
        {"a text's colour", [this] { label->color = {1, 1, 1, 0.5f}; }},
        {"a widget hidden", [this] { image->owner().SetActive(false); }},
        {"a readout line", [this] { world.Service<ImmediateGui>().Label({20, 20, 200, 40}, "60"); }},
    };
    for (const auto& c : cases) {
        // Taken anew for each case, so every change is compared with the screen just before it. No
        // frame runs in between, as that would drop the readout line of the last case.
        const std::uint64_t before = Sum();
        c.make();
        EXPECT_NE(Sum(), before) << c.change;
    }
}

}  // namespace
}  // namespace tw
