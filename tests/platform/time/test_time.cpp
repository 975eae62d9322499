/*
 * Runs a World by frames of chosen length and checks fixed steps, calls by name that come later,
 * and coroutine sequences with their waits, stops and errors. Components record what happens in a
 * list owned by the fixture, and the tests compare it with the exact order expected, so both the
 * frame and the order within a frame matter. Further tests cover the storage underneath: a handler
 * that adds many calls while its own is running, a sequence started after another has ended,
 * memory blocks handed out again by size class, and the number of owners an awaited operation has.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/time/SequenceFrames.h"
#include "tests/platform/Recorder.h"

namespace tw {
namespace {

using Log = std::vector<std::string>;

class TimeTest : public ::testing::Test {
protected:
    World world;
    // Components keep a raw pointer to this list, so each test hands it over before the first call
    // or sequence can write.
    Log log;

    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
};

struct Counter : Component {
    int fixedSteps = 0;
    void OnFixedStep() override { ++fixedSteps; }
};

TEST_F(TimeTest, FixedStepsFollowGameTimeAndStopAtTimeScaleZero) {
    Counter& c = world.CreateObject("c").Attach<Counter>();
    world.Step(0.1f);  // the first-frame step comes after this frame's fixed steps
    Frames(10);        // one second of game time
    // Five fixed steps of 0.02 s fit in each 0.1 s frame, and ten frames give 50.
    EXPECT_EQ(c.fixedSteps, 50);
    world.clock().timeScale = 0;
    const double before = world.clock().gameTime;
    Frames(10);
    EXPECT_EQ(c.fixedSteps, 50);
    // Exact equality is right here: a frozen frame adds zero, so no rounding comes in.
    EXPECT_EQ(world.clock().gameTime, before);
    EXPECT_FLOAT_EQ(world.clock().frameTime, 0);
    EXPECT_NEAR(world.clock().unscaledTime, 2.1, 1e-6);
    world.clock().timeScale = 0.5f;
    Frames(10);
    // Ten frames at half speed are 0.5 s of game time: 50 + 25.
    EXPECT_EQ(c.fixedSteps, 75);
}

struct Caller : Component {
    Log* log = nullptr;
    void OnMessage(std::string_view name, float) override {
        log->push_back(std::string(name) + "@" + std::to_string(clock().frameCount));
    }
};

TEST_F(TimeTest, TimedCallsOnceRepeatingAndCancelled) {
    SceneObject& o = world.CreateObject("o");
    Caller& inv = o.Attach<Caller>();
    inv.log = &log;
    // Frames of 1/8 s keep the sums exact.
    inv.CallLater("GameOver", 0.5f);
    inv.CallEvery("DistanceAndPlayer", 0.25f, 0.375f);
    // Would be due in frame 3, so the exact list below also proves that the cancelled call never
    // came.
    inv.CallLater("Cancelled", 0.375f);
    EXPECT_TRUE(inv.IsCallPending("Cancelled"));
    inv.CancelCalls("Cancelled");
    EXPECT_FALSE(inv.IsCallPending("Cancelled"));
    Frames(9, 0.125f);
    // Frame n ends at n × 0.125 s: 0.25 s is frame 2, 0.5 s is frame 4, and the repeats follow
    // three frames apart.
    EXPECT_EQ(log, (Log{"DistanceAndPlayer@2", "GameOver@4", "DistanceAndPlayer@5", "DistanceAndPlayer@8"}));
    EXPECT_FALSE(inv.IsCallPending("GameOver"));
    EXPECT_TRUE(inv.IsCallPending("DistanceAndPlayer"));
    // Without a name it ends the calls still pending, here the repeating one, which would
    // otherwise go on.
    inv.CancelCalls();
    EXPECT_FALSE(inv.IsCallPending("DistanceAndPlayer"));
}

TEST_F(TimeTest, TimedCallsSurviveDeactivationButNotDestruction) {
    SceneObject& o = world.CreateObject("o");
    Caller& inv = o.Attach<Caller>();
    inv.log = &log;
    inv.CallLater("DestroyThis", 0.25f);
    // Deactivation ends sequences but leaves timed calls pending, so this one still comes in frame
    // 2.
    o.SetActive(false);
    Frames(3, 0.125f);
    EXPECT_EQ(log, (Log{"DestroyThis@2"}));
    inv.CallLater("Never", 0.1f);
    // The component goes with its object, so inv is not touched again.
    world.DestroyNow(o);
    Frames(3);
    EXPECT_EQ(log.size(), 1u);
}

// A handler that schedules a burst of calls, then reads the name it was called by (short
// enough to live inside a string, so a table that moved would take it along).
struct Scheduler : Component {
    Log* log = nullptr;
    void OnMessage(std::string_view name, float) override {
        // The name is read again after 200 calls have been added. It is only a view, so the text
        // behind it has to stay in place while the table of calls grows.
        if (name == "NextWave")
            for (int i = 0; i < 200; ++i) CallLater("SpawnOneEnemyOfTheWave" + std::to_string(i % 3), 0.1f);
        log->push_back(std::string(name));
    }
};

TEST_F(TimeTest, AHandlerThatAddsCallsStillReadsItsOwnName) {
    Scheduler& s = world.CreateObject("s").Attach<Scheduler>();
    s.log = &log;
    s.CallLater("NextWave", 0.1f);
    Frames(1);
    // The new calls wait their own 0.1 s and do not run in the frame that added them.
    ASSERT_EQ(log, (Log{"NextWave"}));
    Frames(1);
    EXPECT_EQ(log.size(), 201u);
    // Calls due together run in the order they were added; the last has i = 199, and 199 % 3 = 1.
    EXPECT_EQ(log.back(), "SpawnOneEnemyOfTheWave1");
    EXPECT_FALSE(s.IsCallPending("SpawnOneEnemyOfTheWave0"));
}

struct Runner : Component {
    Log* log = nullptr;
    // Set before Steps reaches its last wait, which copies the pointer; the test finishes the
    // operation through its own access to it.
    std::shared_ptr<PendingWork> op;

    Sequence Inner() {
        log->push_back("inner start");
        co_await WaitGameSeconds{0.2f};
        log->push_back("inner end");
    }
    Sequence Steps() {
        log->push_back("begin");
        co_await NextFrame{};
        log->push_back("next frame");
        co_await WaitGameSeconds{1.f};
        log->push_back("after 1s");
        // The outer sequence goes on only when Inner has ended, and in the same frame.
        co_await Inner();
        co_await WaitUntilDone{op};
        log->push_back("done");
    }
    Sequence RealTime() {
        co_await WaitRealSeconds{0.3f};
        log->push_back("real");
    }
    Sequence Fails() {
        co_await NextFrame{};
        // Comes after a wait, so the world's step has to deal with the error, not the caller of
        // StartSequence.
        throw std::runtime_error("Levels.xml:3: missing attribute");
        log->push_back("never");
    }
};

TEST_F(TimeTest, SequencesWaitForFramesTimeNestedSequencesAndOperations) {
    Runner& r = world.CreateObject("r").Attach<Runner>();
    r.log = &log;
    r.op = std::make_shared<PendingWork>();
    r.StartSequence(r.Steps());
    EXPECT_EQ(log, (Log{"begin"}));  // runs up to its first wait at once
    Frames(1);
    EXPECT_EQ(log.back(), "next frame");
    Frames(9);
    EXPECT_EQ(log.back(), "next frame");
    // Frame 11 at 1.1 s: the 1 s wait was counted from frame 1, where it began, not from the start
    // of the sequence.
    Frames(1);
    EXPECT_EQ(log.back(), "inner start");
    Frames(2);
    EXPECT_EQ(log.back(), "inner end");
    // Five frames change nothing, as this wait depends on the flag and not on time.
    Frames(5);
    EXPECT_EQ(log.back(), "inner end");
    r.op->done = true;
    Frames(1);
    EXPECT_EQ(log.back(), "done");
    EXPECT_EQ(world.sequencer().RunningCount(), 0u);
}

TEST_F(TimeTest, TimeScaleZeroHoldsGameWaitsButNotFramesOrRealTime) {
    Runner& r = world.CreateObject("r").Attach<Runner>();
    r.log = &log;
    r.op = std::make_shared<PendingWork>();
    world.clock().timeScale = 0;
    r.StartSequence(r.Steps());
    r.StartSequence(r.RealTime());
    Frames(20);
    // Steps gets past its frame wait and then stays in its 1 s game wait, while 0.3 s of real time
    // pass in the 2 s run.
    EXPECT_EQ(log, (Log{"begin", "next frame", "real"}));
}

TEST_F(TimeTest, DeactivationEndsSequencesAndStopsAreOneByOneOrAll) {
    Runner& r = world.CreateObject("r").Attach<Runner>();
    r.log = &log;
    r.op = std::make_shared<PendingWork>();
    r.StartSequence(r.Steps());
    const SequenceId real = r.StartSequence(r.RealTime());
    r.StopSequence(real);
    EXPECT_FALSE(world.sequencer().IsRunning(real));
    // Only Steps is left by now, as the other sequence was stopped by its id.
    r.owner().SetActive(false);
    EXPECT_EQ(world.sequencer().RunningCount(), 0u);
    Frames(30);
    EXPECT_EQ(log, (Log{"begin"}));

    // Activation brings no ended sequence back; the second "begin" comes from the new start below.
    r.owner().SetActive(true);
    r.StartSequence(r.Steps());
    r.StartSequence(r.RealTime());
    r.StopAllSequences();
    Frames(30);
    EXPECT_EQ(log, (Log{"begin", "begin"}));
}

TEST_F(TimeTest, AnErrorEndsItsSequenceAndIsLogged) {
    std::vector<std::string> lines;
    tw::Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Runner& r = world.CreateObject("r").Attach<Runner>();
    r.log = &log;
    r.StartSequence(r.Fails());
    Frames(3);
    // Takes the sink away while lines still exists, and before an ASSERT that could leave the test
    // early.
    tw::Log::SetSink({});
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Levels.xml:3: missing attribute"), std::string::npos);
    EXPECT_EQ(world.sequencer().RunningCount(), 0u);
}

struct Ticker : Component {
    Log* log = nullptr;
    // The name is taken by value so that it lives in the coroutine's frame; a reference to the
    // caller's temporary would dangle after the first wait.
    Sequence Ticks(std::string name, int frames) {
        for (int i = 0; i < frames; ++i) {
            log->push_back(name);
            co_await NextFrame{};
        }
    }
};

TEST_F(TimeTest, ASequenceInTheSlotOfAnEndedOneStillRunsAfterThoseStartedBeforeIt) {
    Ticker& t = world.CreateObject("t").Attach<Ticker>();
    t.log = &log;
    t.StartSequence(t.Ticks("a", 1));
    t.StartSequence(t.Ticks("b", 3));
    t.StartSequence(t.Ticks("c", 3));
    Frames(1);  // a ends
    t.StartSequence(t.Ticks("d", 2));
    // Drops the entries so far, including the "d" written at once when that sequence started.
    log.clear();
    Frames(1);
    // If the order followed the slots, d could come first in the place a left. It has to follow
    // the order of starting.
    EXPECT_EQ(log, (Log{"b", "c", "d"}));
    Frames(3);
    EXPECT_EQ(world.sequencer().RunningCount(), 0u);
}

TEST(SequenceFramesTest, AFrameGivenBackGoesToTheNextOfItsSizeClassOnly) {
    constexpr std::size_t step = SequenceFrames::kClassStep;
    // step + 8 rounds up to the class of 2 * step, which is why the third Take can get this block
    // again.
    void* frame = SequenceFrames::Take(step + 8);
    SequenceFrames::Give(frame, step + 8);
    // Asked for while the first block is free, so a pool that ignored the class would hand that
    // one out here.
    void* other = SequenceFrames::Take(3 * step);
    EXPECT_NE(other, frame) << "another class";
    void* again = SequenceFrames::Take(2 * step);
    EXPECT_EQ(again, frame) << "same class, another size";
    // Each block goes back with the size it was taken with.
    SequenceFrames::Give(other, 3 * step);
    SequenceFrames::Give(again, 2 * step);
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

struct Loader : Component {
    std::weak_ptr<PendingWork> seen;
    std::shared_ptr<PendingWork> MakeOperation() {
        auto op = std::make_shared<PendingWork>();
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
    Loader& loader = world.CreateObject("loader").Attach<Loader>();
    loader.StartSequence(loader.Load());
    world.Step(0.1f);
    ASSERT_EQ(loader.seen.use_count(), 2);  // the wait in the frame and the sequence's state
    // The pointer from lock() is a third owner only until the end of this statement, so the counts
    // below are not affected.
    loader.seen.lock()->done = true;
    world.Step(0.1f);
    EXPECT_EQ(loader.seen.use_count(), 1);  // still held by the sequence's wait, never released twice
    // The frame wait ends and Load with it, which releases the last owner.
    world.Step(0.1f);
    EXPECT_EQ(world.sequencer().RunningCount(), 0u);
    EXPECT_TRUE(loader.seen.expired());
}

}  // namespace
}  // namespace tw
