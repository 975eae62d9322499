#pragma once
// The game's sounds and music, shared by every source. A clip's length is
// known at once; its samples are synthesised when a mixer first needs them.
// The music and the stings are stereo, each instrument in its place and the
// echo bouncing between the speakers; the effects are mono, and the mixer
// places each one where it happens.
//
//   music:   "menu", "battle1" … "battle4" (seamless loops), "defeat", "victory"
//   effects: "gun1" … "gun4" (heavy cannon to rapid fire), "explosion",
//            "missile", "hit", "coin", "warning" (low health)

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
    // One sound of the game. A new one is a row of Recipes() and the function that makes it.
    struct Recipe {
        std::string_view name;
        float seconds;
        int channels;  // the music is stereo, the effects mono (the mixer places them)
        Samples (*make)(float seconds);
    };
    static const std::vector<Recipe>& Recipes();
    static const Recipe* Find(std::string_view name);

    static Samples MenuLoop(float seconds);
    static Samples BattleLoop(int variant, float seconds);
    static Samples DefeatSting(float seconds);
    static Samples VictorySting(float seconds);
    static Samples Gun(int level, float seconds);
    static Samples Explosion(float seconds);
    static Samples MissileLaunch(float seconds);
    static Samples Hit(float seconds);
    static Samples Coin(float seconds);
    static Samples Warning(float seconds);
};

}  // namespace tw
