// Tweens and animation players: their ends, directions and clocks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"

namespace tw {
namespace {

// Hears the messages an animation's events send.
class Listener : public Component {
public:
    std::vector<std::string> heard;
    void OnMessage(std::string_view name, float) override { heard.emplace_back(name); }
};

// A fresh World with one object named "panel" serves each test. The world has to stay declared
// ahead of the object, because members are built in declaration order and the object's initializer
// calls into it.
class AnimTest : public ::testing::Test {
protected:
    // Steps the world until the time is used up. The 1e-4 of slack absorbs float rounding in t,
    // which could otherwise add a step: Run(0.25f) makes five steps of 0.05 and Run(0.3f) makes
    // six.
    void Run(float seconds, float step = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) world.Step(step);
    }
    World world;
    GameObject& object = world.CreateObject("panel");
};

TEST_F(AnimTest, TweenPlaysForwardThenReverseWithAnEndNotice) {
    auto& tween = object.AddComponent<TweenPosition>();
    tween.from = {0, 0, 0};
    tween.to = {100, 0, 0};
    tween.duration = 0.5f;
    int finished = 0;
    tween.onFinished = [&] { ++finished; };

    tween.PlayForward();
    // Half of the 0.5 s duration puts x at half of 100.
    Run(0.25f);
    EXPECT_NEAR(object.transform().localPosition().x, 50, 1);
    EXPECT_EQ(finished, 0);
    // 0.55 s have now passed, more than the duration. The overshoot must be cut off, so x is
    // compared exactly with 100.
    Run(0.3f);
    EXPECT_EQ(object.transform().localPosition().x, 100);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween.enabled());

    // The tween switched itself off at its end, so this call has to wake it again. It runs back
    // from 100 over a full 0.5 s and sends the end notice a second time.
    tween.PlayReverse();
    Run(0.55f);
    EXPECT_EQ(object.transform().localPosition().x, 0);
    EXPECT_EQ(finished, 2);
}

TEST_F(AnimTest, InterfaceTweensRunOnAPausedGameUnlessTheyFollowGameTime) {
    world.time().timeScale = 0;
    auto& pop = object.AddComponent<TweenScale>();
    pop.from = {0, 0, 0};
    pop.to = {1, 1, 1};
    // The duration is left at its default, which has to fit into the 0.4 s run below for the scale
    // to land exactly on 1.
    pop.PlayForward();
    GameObject& other = world.CreateObject("effect");
    auto& alpha = other.AddComponent<TweenAlpha>();
    other.AddComponent<Sprite>();
    // Opts this tween into game time. With a time scale of 0 it makes no headway, so alpha is
    // still 0 after 0.4 s.
    alpha.ignoreTimeScale = false;
    alpha.PlayForward();
    Run(0.4f);
    EXPECT_EQ(object.transform().localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(other.GetComponent<Sprite>()->alpha(), 0.f);
}

TEST_F(AnimTest, PingPongTurnsAtEachEndAndNeverFinishes) {
    auto& bob = object.AddComponent<TweenPosition>();
    bob.to = {0, 10, 0};
    bob.duration = 0.2f;
    bob.style = TweenStyle::PingPong;
    bool finished = false;
    bob.onFinished = [&] { finished = true; };
    bob.PlayForward();
    // One pass of 0.2 s takes y up to 10, and the other 0.1 s is half a pass back down, which
    // leaves it near 5 and heading in reverse.
    Run(0.3f);
    EXPECT_NEAR(object.transform().localPosition().y, 5, 0.6f);
    EXPECT_FALSE(bob.playingForward());
    EXPECT_FALSE(finished);
}

AnimationClipPtr PopupClip() {
    auto clip = std::make_shared<AnimationClip>("PopupEvent_Open", 0.3f);
    clip->Track("", AnimatedProperty::LocalScale, {{0, {0.5f, 0.5f, 1}}, {0.3f, {1, 1, 1}}});
    // The event sits exactly at the clip's length. A player that ends the clip before sending the
    // events of its last step would lose it.
    clip->Event(0.3f, "AnimateFinished");
    return clip;
}

TEST_F(AnimTest, ClipPlaysByNameAndReportsItsEnd) {
    auto& listener = object.AddComponent<Listener>();
    auto& player = object.AddComponent<Animation>();
    player.AddClip(PopupClip());
    std::vector<std::string> ended;
    player.onFinished = [&](const std::string& name) { ended.push_back(name); };

    EXPECT_FALSE(player.Play("missing"));
    ASSERT_TRUE(player.Play("PopupEvent_Open"));
    EXPECT_TRUE(player.IsPlaying("PopupEvent_Open"));
    // Play applies the first key itself; no world step has run yet.
    EXPECT_EQ(object.transform().localScale(), Vec3(0.5f, 0.5f, 1));
    // Seven steps of 0.05 s carry the clip past its 0.3 s. The scale is then exactly the last key,
    // and the event and the end notice have each come once.
    Run(0.35f);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(object.transform().localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(listener.heard, std::vector<std::string>{"AnimateFinished"});
    EXPECT_EQ(ended, std::vector<std::string>{"PopupEvent_Open"});
}

TEST_F(AnimTest, StoppedOrLoopingClipsSendNoEnd) {
    auto& player = object.AddComponent<Animation>();
    auto idle = std::make_shared<AnimationClip>("idle", 0.2f, ClipWrap::Loop);
    idle->Track("", AnimatedProperty::LocalEuler, {{0, {0, 0, 0}}, {0.2f, {0, 0, 90}}});
    player.AddClip(idle);
    player.AddClip(PopupClip());
    int ended = 0;
    player.onFinished = [&](const std::string&) { ++ended; };

    player.Play("idle");
    // One second is five passes of the 0.2 s loop, so a notice sent per pass would show up in the
    // count.
    Run(1.f);
    EXPECT_TRUE(player.IsPlaying("idle"));
    // The popup takes over from the idle clip, which is why stopping "idle" afterwards finds
    // nothing to stop.
    player.Play("PopupEvent_Open");
    player.Stop("idle");  // another clip's name: nothing stops
    EXPECT_TRUE(player.isPlaying());
    player.Stop();
    // Longer than the popup's 0.3 s: had Stop left it running, its end would be counted here.
    Run(0.5f);
    EXPECT_EQ(ended, 0);
}

TEST_F(AnimTest, ClipRunsInGameTimeUnlessUnscaled) {
    world.time().timeScale = 0;
    auto& frozen = object.AddComponent<Animation>();
    frozen.AddClip(PopupClip());
    GameObject& menu = world.CreateObject("menu");
    auto& screen = menu.AddComponent<Animator>();
    screen.unscaledTime = true;
    screen.AddState(PopupClip());
    frozen.Play("PopupEvent_Open");
    screen.PlayState("PopupEvent_Open");
    // The popup needs 0.3 s. On unscaled time it ends and the animator leaves the state, while the
    // other player stands at its start and still counts as playing.
    Run(0.5f);
    EXPECT_TRUE(frozen.isPlaying());
    EXPECT_FALSE(screen.IsInState("PopupEvent_Open"));
}

TEST_F(AnimTest, ChildTracksFollowTheirPath) {
    GameObject& dot = world.CreateObject("dot", &world.CreateObject("dots", &object));
    auto clip = std::make_shared<AnimationClip>("blink", 1.f);
    // The path begins below the player's own object, so "panel" is not part of it. At 0.5 s of 1
    // s, y is halfway from 0 to 20.
    clip->Track("dots/dot", AnimatedProperty::LocalPosition, {{0, {0, 0, 0}}, {1, {0, 20, 0}}});
    auto& player = object.AddComponent<Animation>();
    player.AddClip(clip);
    player.Play("blink");
    Run(0.5f);
    EXPECT_NEAR(dot.transform().localPosition().y, 10, 0.5f);
}

}  // namespace
}  // namespace tw
