// The game's synthesised clips: each audible, its own, and the music seamless.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "content/GameSounds.h"

namespace tw {
namespace {

TEST(GameSounds, EveryClipIsAudibleUnclippedAndItsOwn) {
    std::set<std::size_t> sizes;
    for (const std::string& name : GameSounds::Names()) {
        const SoundClipPtr clip = GameSounds::Get(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_GT(clip->length(), 0.1f) << name;
        double energy = 0;
        int peak = 0;
        for (const std::int16_t s : clip->samples()) {
            energy += static_cast<double>(s) * s;
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        EXPECT_GT(std::sqrt(energy / clip->sampleCount()), 1000) << name << " is too quiet";
        EXPECT_LT(peak, 32767) << name << " clips";
        sizes.insert(clip->samples().size() * 31 + static_cast<std::size_t>(clip->samples()[clip->sampleCount() / 3]));
    }
    EXPECT_EQ(sizes.size(), GameSounds::Names().size());
    EXPECT_EQ(GameSounds::Get("no such sound"), nullptr);
    EXPECT_EQ(GameSounds::Get("coin"), GameSounds::Get("coin"));  // made once, then shared
}

TEST(GameSounds, MusicLoopsHaveNoSeam) {
    for (const char* name : {"menu", "battle1", "battle2", "battle3", "battle4"}) {
        const auto& s = GameSounds::Get(name)->samples();
        // The step from the last sample to the first is no bigger than ordinary steps inside.
        int largestStep = 0;
        for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.front() - s.back()), largestStep) << name;
        EXPECT_GT(GameSounds::Get(name)->length(), 8.f) << name;
    }
}

}  // namespace
}  // namespace tw
