#pragma once
// The game's sounds and music, synthesised on first use and shared after.
//
//   music:   "menu", "battle1" … "battle4" (seamless loops), "defeat", "victory"
//   effects: "gun1" … "gun4" (heavy cannon to rapid fire), "explosion",
//            "missile", "hit", "coin"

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

private:
    static SoundClip Build(std::string_view name);
    static SoundClip MenuLoop();
    static SoundClip BattleLoop(int variant);
    static SoundClip DefeatSting();
    static SoundClip VictorySting();
    static SoundClip Gun(int level);
    static SoundClip Explosion();
    static SoundClip MissileLaunch();
    static SoundClip Hit();
    static SoundClip Coin();
};

}  // namespace tw
