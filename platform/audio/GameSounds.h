#pragma once
// The game's sounds and music, synthesised on first use and shared after.
//
//   music:   "menu", "battle1" … "battle4" (seamless loops), "defeat", "victory"
//   effects: "gun1" … "gun4" (heavy cannon to rapid fire), "explosion",
//            "missile", "hit", "coin"

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace tw {

class GameSounds {
public:
    // The clip of that name, or null for a name the game has no sound for.
    static AudioClipPtr Get(std::string_view name);
    static const std::vector<std::string>& Names();

private:
    static AudioClip Build(std::string_view name);
    static AudioClip MenuLoop();
    static AudioClip BattleLoop(int variant);
    static AudioClip DefeatSting();
    static AudioClip VictorySting();
    static AudioClip Gun(int level);
    static AudioClip Explosion();
    static AudioClip MissileLaunch();
    static AudioClip Hit();
    static AudioClip Coin();
};

}  // namespace tw
