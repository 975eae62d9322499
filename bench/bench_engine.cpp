// The engine's frame loop: dispatching steps, resuming sequences, firing timed calls.

#include <benchmark/benchmark.h>

#include "platform/scene/World.h"

namespace tw {
namespace {

struct Idle : Component {
    int ticks = 0;
    void OnFrame() override { ++ticks; }
};

struct Passive : Component {};  // overrides no step, so it costs the frame nothing

void BM_FrameOfIdleComponents(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        SceneObject& o = world.CreateObject("o");
        o.Attach<Idle>();
        o.Attach<Passive>();
    }
    world.Step(0.f);
    for (auto _ : state) world.Step(0.f);  // no game time: no fixed steps, only the frame's own dispatch
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOfIdleComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct Looper : Component {
    Sequence Loop() {
        for (;;) co_await NextFrame{};
    }
    void OnFirstFrame() override { StartSequence(Loop()); }
};

void BM_SequenceResumed(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) world.CreateObject("s").Attach<Looper>();
    world.Step(0.f);
    for (auto _ : state) world.Step(0.f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SequenceResumed)->Arg(1000)->Unit(benchmark::kMicrosecond);

struct Repeater : Component {
    int calls = 0;
    void OnMessage(std::string_view, float) override { ++calls; }
};

void BM_TimedCallFired(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        world.CreateObject("t").Attach<Repeater>().CallEvery("DistanceAndPlayer", 0.f, 0.01f);
    world.Step(0.f);
    for (auto _ : state) world.Step(0.02f);  // every call is due each frame
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TimedCallFired)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
