/*
 * Checks how touch and back key events, fed between frames, become the state a game frame reads.
 * The Feed calls only hand events in; Frame() begins a frame and lists the touches it shows, so
 * each call moves the input one frame on. A press and a release that arrive together are spread
 * over successive frames, so that neither is lost.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace tw {
namespace {

// One frame's touches as "id:phase", oldest first.
std::vector<std::string> Frame() {
    Input::BeginFrame();
    // Indexed by the phase's number, so the order must match the enum's values.
    static const char* const kPhase[] = {"began", "moved", "stationary", "ended", "canceled"};
    std::vector<std::string> seen;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch& t = Input::TouchAt(i);
        seen.push_back(std::to_string(t.touchId) + ":" + kPhase[static_cast<int>(t.phase)]);
    }
    return seen;
}

using Seen = std::vector<std::string>;

// Input is static and shared by all tests, so it is reset both before and after each one.
class InputTest : public ::testing::Test {
protected:
    InputTest() { Input::Reset(); }
    ~InputTest() override { Input::Reset(); }
};

TEST_F(InputTest, TapBetweenTwoFramesBeginsInOneFrameAndEndsInTheNext) {
    Input::FeedTouchDown(0, {100, 50});
    Input::FeedTouchUp(0, {100, 50});
    EXPECT_EQ(Frame(), (Seen{"0:began"}));
    EXPECT_EQ(Input::TouchAt(0).position, (Vec2{100, 50}));
    EXPECT_EQ(Frame(), (Seen{"0:ended"}));
    // A touch that ended is still listed in that frame but no longer counts as down.
    EXPECT_EQ(Input::touchesDown(), 0);
    EXPECT_EQ(Frame(), Seen{});
}

TEST_F(InputTest, EachFingerChangesPhaseAtMostOnceAFrameAndKeepsItsEventsInOrder) {
    // Down, up and down again between two frames, with a move while down.
    Input::FeedTouchDown(3, {10, 10});
    Input::FeedTouchMove(3, {20, 10});
    Input::FeedTouchUp(3, {30, 10});
    Input::FeedTouchDown(3, {200, 200});
    EXPECT_EQ(Frame(), (Seen{"3:began"}));
    // The move to (20, 10) is already waiting, but the frame of the press shows where the finger
    // landed.
    EXPECT_EQ(Input::TouchAt(0).position, (Vec2{10, 10}));
    EXPECT_EQ(Frame(), (Seen{"3:ended"}));
    EXPECT_EQ(Input::TouchAt(0).position, (Vec2{30, 10}));
    // The waiting move and the release fall into one frame, so the delta runs from (10, 10) to
    // (30, 10).
    EXPECT_EQ(Input::TouchAt(0).delta, (Vec2{20, 0}));
    EXPECT_EQ(Frame(), (Seen{"3:began"}));
    EXPECT_EQ(Input::TouchAt(0).position, (Vec2{200, 200}));
}

TEST_F(InputTest, MovesAddUpWithinAFrameAndAStillFingerIsHeld) {
    Input::FeedTouchDown(0, {0, 0});
    Frame();
    Input::FeedTouchMove(0, {5, 5});
    Input::FeedTouchMove(0, {8, 9});
    EXPECT_EQ(Frame(), (Seen{"0:moved"}));
    // Measured from the last frame's position: (5, 5) and then (3, 4) more.
    EXPECT_EQ(Input::TouchAt(0).delta, (Vec2{8, 9}));
    EXPECT_EQ(Frame(), (Seen{"0:stationary"}));
    EXPECT_EQ(Input::TouchAt(0).delta, (Vec2{}));
}

TEST_F(InputTest, SecondFingerJoinsTheListAndBothCountAsDown) {
    Input::FeedTouchDown(0, {100, 100});
    Frame();
    Input::FeedTouchDown(1, {700, 300});
    EXPECT_EQ(Frame(), (Seen{"0:stationary", "1:began"}));
    EXPECT_EQ(Input::touchesDown(), 2);
    // Stops the test here on null, since the next line dereferences the result.
    ASSERT_NE(Input::FindTouch(1), nullptr);
    EXPECT_EQ(Input::FindTouch(1)->position, (Vec2{700, 300}));
    Input::FeedTouchUp(0, {100, 100});
    EXPECT_EQ(Frame(), (Seen{"0:ended", "1:stationary"}));
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touchesDown(), 1);
    EXPECT_EQ(Frame(), (Seen{"1:stationary"}));
}

TEST_F(InputTest, StrayEventsOfFingersThatAreNotDownChangeNothing) {
    Input::FeedTouchMove(4, {1, 1});
    Input::FeedTouchUp(4, {1, 1});
    EXPECT_EQ(Frame(), Seen{});
    Input::FeedTouchDown(4, {1, 1});
    Frame();
    Input::FeedTouchDown(4, {9, 9});   // a repeated press of a finger already down
    // Neither a new press nor a move to (9, 9).
    EXPECT_EQ(Frame(), (Seen{"4:stationary"}));
    Input::FeedTouchCancel(4);
    EXPECT_EQ(Frame(), (Seen{"4:canceled"}));
}

TEST_F(InputTest, BackKeyIsReleasedInTheNextFrameOnly) {
    EXPECT_FALSE(Input::backKeyReleased());
    Input::FeedBackKey();
    EXPECT_FALSE(Input::backKeyReleased());   // not before the frame begins
    // The release shows for exactly this frame; the next BeginFrame clears it.
    Frame();
    EXPECT_TRUE(Input::backKeyReleased());
    Frame();
    EXPECT_FALSE(Input::backKeyReleased());
}

}  // namespace
}  // namespace tw
