/*
 * Steps a World by frames of chosen length and checks what components see of time: fixed steps,
 * calls by name that come later, and coroutine sequences that wait for frames, game time, real
 * time or an operation. The fixture owns the world and a list of strings. Small components write
 * to that list through a raw pointer, so a test sets the pointer before anything can fire and then
 * compares the list with an exact order. As World::Step moves the time, each expectation comes
 * down to a count of frames. The last test works without the fixture and follows the owners of an
 * awaited operation by their use count.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "tests/platform/Recorder.h"

namespace tw {
namespace {

using Log = std::vector<std::string>;

class TimeTest : public ::testing::Test {
protected:
    World world;
    // Declared after world and so destroyed before it: a component must not write here from its
    // destructor.
    Log log;

    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
};

struct Counter : Component {
    int fixedSteps = 0;
    void FixedUpdate() override { ++fixedSteps; }
};

TEST_F(TimeTest, FixedStepsFollowGameTimeAndStopAtTimeScaleZero) {
    Counter& c = world.CreateObject("c").AddComponent<Counter>();
    world.Step(0.1f);  // the start step comes after this frame's fixed steps
    Frames(10);        // one second of game time
    // 50 steps in 1 s are 0.02 s each, five to a 0.1 s frame. The frame before those ten added
    // none.
    EXPECT_EQ(c.fixedSteps, 50);
    world.time().timeScale = 0;
    const double before = world.time().time;
    Frames(10);
    EXPECT_EQ(c.fixedSteps, 50);
    EXPECT_EQ(world.time().time, before);
    EXPECT_FLOAT_EQ(world.time().deltaTime, 0);
    // 21 frames of 0.1 s: unscaled time also ran through the ten frozen frames.
    EXPECT_NEAR(world.time().unscaledTime, 2.1, 1e-6);
    world.time().timeScale = 0.5f;
    Frames(10);
    // Half speed makes 10 × 0.1 × 0.5 = 0.5 s of game time, so 25 more steps.
    EXPECT_EQ(c.fixedSteps, 75);
}

struct Invoker : Component {
    Log* log = nullptr;
    void OnMessage(std::string_view name, float) override {
        // The frame number shows when a call came, not just in which order.
        log->push_back(std::string(name) + "@" + std::to_string(time().frameCount));
    }
};

TEST_F(TimeTest, TimedCallsOnceRepeatingAndCancelled) {
    GameObject& o = world.CreateObject("o");
    Invoker& inv = o.AddComponent<Invoker>();
    inv.log = &log;
    // Frames of 1/8 s keep the sums exact.
    inv.Invoke("GameOver", 0.5f);
    // Due after 0.25 s and then every 0.375 s, or three frames: frames 2, 5 and 8, with the next
    // in 11, after the nine run here.
    inv.InvokeRepeating("DistanceAndPlayer", 0.25f, 0.375f);
    inv.Invoke("Cancelled", 0.375f);
    EXPECT_TRUE(inv.IsInvoking("Cancelled"));
    inv.CancelInvoke("Cancelled");
    EXPECT_FALSE(inv.IsInvoking("Cancelled"));
    Frames(9, 0.125f);
    EXPECT_EQ(log, (Log{"DistanceAndPlayer@2", "GameOver@4", "DistanceAndPlayer@5", "DistanceAndPlayer@8"}));
    EXPECT_FALSE(inv.IsInvoking("GameOver"));
    EXPECT_TRUE(inv.IsInvoking("DistanceAndPlayer"));
    inv.CancelInvoke();
    EXPECT_FALSE(inv.IsInvoking("DistanceAndPlayer"));
}

TEST_F(TimeTest, TimedCallsSurviveDeactivationButNotDestruction) {
    GameObject& o = world.CreateObject("o");
    Invoker& inv = o.AddComponent<Invoker>();
    inv.log = &log;
    inv.Invoke("DestroyThis", 0.25f);
    // The call is due in frame 2, when its object is already inactive, and must still arrive.
    o.SetActive(false);
    Frames(3, 0.125f);
    EXPECT_EQ(log, (Log{"DestroyThis@2"}));
    inv.Invoke("Never", 0.1f);
    // inv must not be used after this; the check below reads only the log, 0.3 s later, when the
    // 0.1 s call would long be due.
    world.DestroyImmediate(o);
    Frames(3);
    EXPECT_EQ(log.size(), 1u);
}

struct Runner : Component {
    Log* log = nullptr;
    std::shared_ptr<AsyncOperation> op;

    Sequence Inner() {
        log->push_back("inner start");
        co_await WaitForSeconds{0.2f};
        log->push_back("inner end");
    }
    Sequence Steps() {
        log->push_back("begin");
        co_await NextFrame{};
        log->push_back("next frame");
        co_await WaitForSeconds{1.f};
        log->push_back("after 1s");
        co_await Inner();
        co_await WaitUntilDone{op};
        log->push_back("done");
    }
    Sequence RealTime() {
        co_await WaitForRealSeconds{0.3f};
        log->push_back("real");
    }
    Sequence Fails() {
        co_await NextFrame{};
        // Thrown after a frame's wait, so the error comes up while the world steps and not inside
        // StartSequence.
        throw std::runtime_error("Levels.xml:3: missing attribute");
        log->push_back("never");
    }
};

TEST_F(TimeTest, SequencesWaitForFramesTimeNestedSequencesAndOperations) {
    Runner& r = world.CreateObject("r").AddComponent<Runner>();
    r.log = &log;
    r.op = std::make_shared<AsyncOperation>();
    r.StartSequence(r.Steps());
    EXPECT_EQ(log, (Log{"begin"}));  // runs up to its first wait at once
    Frames(1);
    EXPECT_EQ(log.back(), "next frame");
    Frames(9);
    EXPECT_EQ(log.back(), "next frame");
    // The 1 s wait began in frame 1 and ends in frame 11. That same frame also enters Inner, so
    // "after 1s" is no longer the last entry.
    Frames(1);
    EXPECT_EQ(log.back(), "inner start");
    Frames(2);
    EXPECT_EQ(log.back(), "inner end");
    Frames(5);
    EXPECT_EQ(log.back(), "inner end");
    r.op->isDone = true;
    Frames(1);
    EXPECT_EQ(log.back(), "done");
    EXPECT_EQ(world.sequencer().RunningCount(), 0u);
}

TEST_F(TimeTest, TimeScaleZeroHoldsGameWaitsButNotFramesOrRealTime) {
    Runner& r = world.CreateObject("r").AddComponent<Runner>();
    r.log = &log;
    r.op = std::make_shared<AsyncOperation>();
    world.time().timeScale = 0;
    r.StartSequence(r.Steps());
    r.StartSequence(r.RealTime());
    // Two real seconds would be enough for the 1 s wait too, if it did not count game time.
    Frames(20);
    EXPECT_EQ(log, (Log{"begin", "next frame", "real"}));
}

TEST_F(TimeTest, DeactivationEndsSequencesAndStopsAreOneByOneOrAll) {
    Runner& r = world.CreateObject("r").AddComponent<Runner>();
    r.log = &log;
    r.op = std::make_shared<AsyncOperation>();
    r.StartSequence(r.Steps());
    const SequenceId real = r.StartSequence(r.RealTime());
    r.StopSequence(real);
    EXPECT_FALSE(world.sequencer().IsRunning(real));
    r.gameObject().SetActive(false);
    EXPECT_EQ(world.sequencer().RunningCount(), 0u);
    // Three seconds outlast both waits, so a sequence that was merely paused would show in the
    // log.
    Frames(30);
    EXPECT_EQ(log, (Log{"begin"}));

    r.gameObject().SetActive(true);
    r.StartSequence(r.Steps());
    r.StartSequence(r.RealTime());
    r.StopAllSequences();
    Frames(30);
    EXPECT_EQ(log, (Log{"begin", "begin"}));
}

TEST_F(TimeTest, AnErrorEndsItsSequenceAndIsLogged) {
    std::vector<std::string> lines;
    // Qualified because plain Log is the string list in this namespace.
    tw::Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Runner& r = world.CreateObject("r").AddComponent<Runner>();
    r.log = &log;
    r.StartSequence(r.Fails());
    Frames(3);
    // Before the checks, as a failed ASSERT returns at once and the sink refers to the local
    // lines.
    tw::Log::SetSink({});
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Levels.xml:3: missing attribute"), std::string::npos);
    EXPECT_EQ(world.sequencer().RunningCount(), 0u);
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

struct Loader : Component {
    std::weak_ptr<AsyncOperation> seen;
    std::shared_ptr<AsyncOperation> MakeOperation() {
        auto op = std::make_shared<AsyncOperation>();
        // A weak pointer watches the count without being an owner itself.
        seen = op;
        return op;
    }
    Sequence Load() {
        co_await WaitUntilDone{MakeOperation()};
        co_await NextFrame{};
    }
};

TEST(SequenceLifetimeTest, AWaitBuiltInsideTheAwaitHoldsItsOperationExactlyOnce) {
    World world;
    Loader& loader = world.CreateObject("loader").AddComponent<Loader>();
    loader.StartSequence(loader.Load());
    world.Step(0.1f);
    ASSERT_EQ(loader.seen.use_count(), 2);  // the wait in the frame and the sequence's state
    loader.seen.lock()->isDone = true;
    // Load goes on to its second wait. The first wait object dies at the end of its co_await
    // statement, which takes the count from 2 to 1.
    world.Step(0.1f);
    EXPECT_EQ(loader.seen.use_count(), 1);  // still held by the sequence's wait, never released twice
    world.Step(0.1f);
    EXPECT_EQ(world.sequencer().RunningCount(), 0u);
    EXPECT_TRUE(loader.seen.expired());
}

}  // namespace
}  // namespace tw
