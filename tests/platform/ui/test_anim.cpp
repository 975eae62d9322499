// Tweens and animation players: their ends, directions and clocks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/PositionTween.h"
#include "platform/ui/ScaleTween.h"

namespace tw {
namespace {

// Hears the messages an animation's events send.
class Listener : public Component {
public:
    std::vector<std::string> heard;
    void OnMessage(std::string_view name, float) override { heard.emplace_back(name); }
};

class AnimTest : public ::testing::Test {
protected:
    void Run(float seconds, float step = 0.05f) {
        // Stops a little short of the end, so that rounding in the sum of steps adds no extra one:
        // 0.25 s in steps of 0.05 s is five frames.
        for (float t = 0; t < seconds - 1e-4f; t += step) world.Step(step);
    }
    World world;
    // Initialised from world, which therefore has to be declared first.
    SceneObject& object = world.CreateObject("panel");
};

TEST_F(AnimTest, TweenPlaysForwardThenReverseWithAnEndNotice) {
    auto& tween = object.Attach<PositionTween>();
    tween.from = {0, 0, 0};
    tween.to = {100, 0, 0};
    tween.duration = 0.5f;
    int finished = 0;
    // Refers to a local of the test, so the world must not be stepped after the test body returns.
    tween.onEnd = [&] { ++finished; };

    tween.PlayToEnd();
    Run(0.25f);
    // Halfway through 0.5 s, so halfway from 0 to 100.
    EXPECT_NEAR(object.transform().localPosition().x, 50, 1);
    EXPECT_EQ(finished, 0);
    // 0.55 s in all, one frame past the end. The position must stop at exactly 100 and not
    // overshoot.
    Run(0.3f);
    EXPECT_EQ(object.transform().localPosition().x, 100);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween.enabled());

    // Starts the tween again after it switched itself off at the end. The way back takes the full
    // 0.5 s and gives a second notice.
    tween.PlayToStart();
    Run(0.55f);
    EXPECT_EQ(object.transform().localPosition().x, 0);
    EXPECT_EQ(finished, 2);
}

TEST_F(AnimTest, InterfaceTweensRunOnAPausedGameUnlessTheyFollowGameTime) {
    world.clock().timeScale = 0;
    // Left on its default clock, which runs on while the game is paused; its default duration has
    // to fit in the 0.4 s run.
    auto& pop = object.Attach<ScaleTween>();
    pop.from = {0, 0, 0};
    pop.to = {1, 1, 1};
    pop.PlayToEnd();
    SceneObject& other = world.CreateObject("effect");
    auto& alpha = other.Attach<AlphaTween>();
    other.Attach<Sprite>();
    alpha.unscaledTime = false;
    alpha.PlayToEnd();
    Run(0.4f);
    EXPECT_EQ(object.transform().localScale(), Vec3(1, 1, 1));
    // With no game time passing, the sprite stays at the tween's start value.
    EXPECT_EQ(other.FindComponent<Sprite>()->alpha(), 0.f);
}

TEST_F(AnimTest, PingPongTurnsAtEachEndAndNeverFinishes) {
    auto& bob = object.Attach<PositionTween>();
    bob.to = {0, 10, 0};
    bob.duration = 0.2f;
    bob.repeat = TweenRepeat::PingPong;
    bool finished = false;
    bob.onEnd = [&] { finished = true; };
    bob.PlayToEnd();
    // 0.2 s up and 0.1 s back down: half of the 10 units, now moving backward.
    Run(0.3f);
    EXPECT_NEAR(object.transform().localPosition().y, 5, 0.6f);
    EXPECT_FALSE(bob.playingForward());
    EXPECT_FALSE(finished);
}

AnimationClipPtr PopupClip() {
    auto clip = std::make_shared<AnimationClip>("PopupEvent_Open", 0.3f);
    clip->Track("", AnimatedProperty::LocalScale, {{0, {0.5f, 0.5f, 1}}, {0.3f, {1, 1, 1}}});
    // Lies exactly on the clip's end, so the last frame must still send it although it steps past
    // 0.3 s.
    clip->Event(0.3f, "AnimateFinished");
    return clip;
}

TEST_F(AnimTest, ClipPlaysByNameAndReportsItsEnd) {
    auto& listener = object.Attach<Listener>();
    auto& player = object.Attach<ClipPlayer>();
    player.AddClip(PopupClip());
    std::vector<std::string> ended;
    player.onEnd = [&](const std::string& name) { ended.push_back(name); };

    EXPECT_FALSE(player.Play("missing"));
    ASSERT_TRUE(player.Play("PopupEvent_Open"));
    EXPECT_TRUE(player.IsPlaying("PopupEvent_Open"));
    // Play sets the first key's pose at once, before any frame has run.
    EXPECT_EQ(object.transform().localScale(), Vec3(0.5f, 0.5f, 1));
    Run(0.35f);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(object.transform().localScale(), Vec3(1, 1, 1));
    // The event goes by message to a component on the same object, while onEnd gets the clip's
    // name.
    EXPECT_EQ(listener.heard, std::vector<std::string>{"AnimateFinished"});
    EXPECT_EQ(ended, std::vector<std::string>{"PopupEvent_Open"});
}

TEST_F(AnimTest, StoppedOrLoopingClipsSendNoEnd) {
    auto& player = object.Attach<ClipPlayer>();
    auto idle = std::make_shared<AnimationClip>("idle", 0.2f, ClipWrap::Loop);
    idle->Track("", AnimatedProperty::LocalEuler, {{0, {0, 0, 0}}, {0.2f, {0, 0, 90}}});
    player.AddClip(idle);
    player.AddClip(PopupClip());
    int ended = 0;
    player.onEnd = [&](const std::string&) { ++ended; };

    player.Play("idle");
    // Five rounds of the 0.2 s loop, none of which counts as an end.
    Run(1.f);
    EXPECT_TRUE(player.IsPlaying("idle"));
    // Takes over from the loop, and being replaced does not report an end for "idle" either.
    player.Play("PopupEvent_Open");
    player.Stop("idle");  // another clip's name: nothing stops
    EXPECT_TRUE(player.isPlaying());
    player.Stop();
    // Longer than the 0.3 s clip, so an end that Stop failed to prevent would be counted.
    Run(0.5f);
    EXPECT_EQ(ended, 0);
}

TEST_F(AnimTest, ClipRunsInGameTimeUnlessUnscaled) {
    world.clock().timeScale = 0;
    auto& frozen = object.Attach<ClipPlayer>();
    frozen.AddClip(PopupClip());
    SceneObject& menu = world.CreateObject("menu");
    auto& screen = menu.Attach<Animator>();
    // The only difference in clocks between the two: the same clip ends here within 0.5 s and
    // stands still on the other object.
    screen.unscaledTime = true;
    screen.AddState(PopupClip());
    frozen.Play("PopupEvent_Open");
    screen.PlayState("PopupEvent_Open");
    Run(0.5f);
    EXPECT_TRUE(frozen.isPlaying());
    EXPECT_FALSE(screen.IsInState("PopupEvent_Open"));
}

TEST_F(AnimTest, ChildTracksFollowTheirPath) {
    // The inner call runs first and makes "dots" under the panel, which gives the path "dots/dot"
    // used by the track.
    SceneObject& dot = world.CreateObject("dot", &world.CreateObject("dots", &object));
    auto clip = std::make_shared<AnimationClip>("blink", 1.f);
    clip->Track("dots/dot", AnimatedProperty::LocalPosition, {{0, {0, 0, 0}}, {1, {0, 20, 0}}});
    auto& player = object.Attach<ClipPlayer>();
    player.AddClip(clip);
    player.Play("blink");
    // Half of the 1 s clip, so y is half of 20.
    Run(0.5f);
    EXPECT_NEAR(dot.transform().localPosition().y, 10, 0.5f);
}

}  // namespace
}  // namespace tw
