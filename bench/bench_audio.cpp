// The mix at full load: every voice of the mixer busy with the game's clips,
// summed and limited. Reports the cost of one second of sound and checks
// that mixing allocates nothing.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "content/GameSounds.h"
#include "platform/audio/Mixer.h"

namespace {

using namespace tw;

// Music under 31 effects spread across the speakers, each clip as often as the mixer lets it sound at once.
void FillEveryVoice(Mixer& mixer) {
    mixer.Play(GameSounds::Get("battle1"), {.loop = true, .time = SoundTime::Real, .bus = SoundBus::Music});
    const std::vector<std::string> effects = {"gun1", "gun2", "gun3", "gun4", "explosion", "missile", "hit", "coin"};
    for (int voice = 1; voice < Mixer::kVoices; ++voice)
        mixer.Play(GameSounds::Get(effects[static_cast<std::size_t>(voice) % effects.size()]),
                   {.loop = true, .pan = -1.f + 2.f * static_cast<float>(voice) / Mixer::kVoices});
}

void BM_MixOneSecondAtFullLoad(benchmark::State& state) {
    for (const auto& name : GameSounds::Names()) GameSounds::Get(name)->samples();
    Mixer mixer(Mixer::Clips::MakeAtPlay);
    FillEveryVoice(mixer);
    constexpr int kDeviceBlock = 1024;
    std::vector<std::int16_t> out(kDeviceBlock * 2);
    const long long before = bench::allocations.load();
    for (auto _ : state) {
        for (int done = 0; done < Mixer::kSampleRate; done += kDeviceBlock) mixer.Render(out.data(), kDeviceBlock);
        benchmark::DoNotOptimize(out.data());
    }
    const double perSecond = static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["allocs/s"] = perSecond;
    state.counters["voices"] = Mixer::kVoices;
    if (perSecond > 0) state.SkipWithError("mixing allocated");
}
BENCHMARK(BM_MixOneSecondAtFullLoad)->Unit(benchmark::kMillisecond);

}  // namespace
