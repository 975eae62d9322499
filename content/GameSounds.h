#pragma once
// The game's sounds and music, shared by every source. A clip's length is
// known at once; its samples are synthesised when a mixer first needs them.
//
//   music:   "menu", "battle1" … "battle4" (seamless loops), "defeat", "victory"
//   effects: "gun1" … "gun4" (heavy cannon to rapid fire), "explosion",
//            "missile", "hit", "coin"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundClip.h"

namespace tw {

class GameSounds {
public:
    // The clip of that name, or null for a name the game has no sound for.
    static SoundClipPtr Get(std::string_view name);
    static const std::vector<std::string>& Names();
    // Synthesises every clip on worker threads, so a mixer finds them ready.
    static void PrepareAll();

private:
    using Samples = std::vector<std::int16_t>;
    static float Seconds(std::string_view name);
    static Samples Build(std::string_view name);
    static Samples MenuLoop();
    static Samples BattleLoop(int variant);
    static Samples DefeatSting();
    static Samples VictorySting();
    static Samples Gun(int level);
    static Samples Explosion();
    static Samples MissileLaunch();
    static Samples Hit();
    static Samples Coin();
};

}  // namespace tw
