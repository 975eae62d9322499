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

// The music that loops; the rest of the music is the two stings that end a battle.
const std::set<std::string> kMusicLoops = {"menu", "battle1", "battle2", "battle3", "battle4"};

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
        EXPECT_GT(std::sqrt(energy / static_cast<double>(clip->samples().size())), 1000) << name << " is too quiet";
        EXPECT_LT(peak, 32767) << name << " clips";
        sizes.insert(clip->samples().size() * 31 + static_cast<std::size_t>(clip->samples()[clip->samples().size() / 3]));
    }
    EXPECT_EQ(sizes.size(), GameSounds::Names().size());
    EXPECT_EQ(GameSounds::Get("no such sound"), nullptr);
    EXPECT_EQ(GameSounds::Get("coin"), GameSounds::Get("coin"));  // made once, then shared
}

TEST(GameSounds, MusicLoopsHaveNoSeam) {
    for (const std::string& name : kMusicLoops) {
        const SoundClipPtr clip = GameSounds::Get(name);
        const auto& s = clip->samples();
        const auto channels = static_cast<std::size_t>(clip->channels());
        for (std::size_t c = 0; c < channels; ++c) {
            // The step from the last frame to the first is no bigger than ordinary steps inside.
            int largestStep = 0;
            for (std::size_t i = channels + c; i < s.size(); i += channels)
                largestStep = std::max(largestStep, std::abs(s[i] - s[i - channels]));
            EXPECT_LE(std::abs(s[c] - s[s.size() - channels + c]), largestStep) << name << " channel " << c;
        }
        EXPECT_GT(clip->length(), 8.f) << name;
    }
}

// Each clip's mean on each speaker (its DC offset), and for a one-shot its first and last frames:
// nothing sits off zero, so nothing clicks where a clip starts, ends or is faded.
TEST(GameSounds, EveryClipIsCentredOnSilenceAndTheMusicIsStereo) {
    std::set<std::string> music = kMusicLoops;
    music.insert({"defeat", "victory"});
    for (const std::string& name : GameSounds::Names()) {
        const SoundClipPtr clip = GameSounds::Get(name);
        const auto& s = clip->samples();
        const auto channels = static_cast<std::size_t>(clip->channels());
        EXPECT_EQ(channels, music.contains(name) ? 2u : 1u) << name << ": the music in stereo, the effects placed by the mixer";
        bool sidesDiffer = false;
        for (std::size_t c = 0; c < channels; ++c) {
            double sum = 0;
            for (std::size_t i = c; i < s.size(); i += channels) {
                sum += s[i];
                sidesDiffer = sidesDiffer || (c == 1 && s[i] != s[i - 1]);
            }
            const double offset = sum / static_cast<double>(clip->frameCount()) / 32767;
            EXPECT_LT(std::abs(offset), 0.001) << name << " channel " << c << ": DC offset";
            if (kMusicLoops.contains(name)) continue;
            EXPECT_LE(std::abs(s[c]), 100) << name << " starts off silence";
            EXPECT_LE(std::abs(s[s.size() - channels + c]), 100) << name << " is cut off";
        }
        if (channels == 2) {
            EXPECT_TRUE(sidesDiffer) << name;
        }
    }
}

}  // namespace
}  // namespace tw
