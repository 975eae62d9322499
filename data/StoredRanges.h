#pragma once
// The ranges of the values the game keeps for the player: the save file's
// record and the preference store. Everything read back from either passes
// through here, so an edited, copied or damaged file can hold any number and
// the game still only sees what it can play; each value taken into its range
// is logged with its key. The save's upgrade levels and passed sub-level are
// held to the loaded tables.

#include <cstdint>
#include <limits>
#include <string>

#include "data/PlayableRanges.h"
#include "platform/storage/Preferences.h"

namespace tw {

class UserData;

class StoredRanges {
public:
    // UserData.xml
    static constexpr PlayableRange kGold{0, std::numeric_limits<std::int32_t>::max()};
    static constexpr PlayableRange kPropCount{0, UserData::kMostProps};
    static constexpr PlayableRange kVolume{0, 1};
    static constexpr PlayableRange kStars{0, 3};
    // preferences.xml
    static constexpr PlayableRange kSwitch{0, 1};          // SoundOn, MusicOn, the volume sliders
    static constexpr PlayableRange kFlag{0, 1};            // a shown readout, full screen, a hint seen
    static constexpr PlayableRange kCount{0, std::numeric_limits<std::int32_t>::max()};
    static constexpr PlayableRange kPlaySeconds{0, 1e9};
    static constexpr PlayableRange kPlayMoment{-1, 1e9};   // -1: never
    static constexpr PlayableRange kDoubleClick{0.05, 2};  // seconds
    static constexpr PlayableRange kJoyPercent{10, 400};

    // Takes every value of a record read from the save file into its range.
    static void Clamp(UserData& user);
    // The preference store's check of each value it reads (installed by Install).
    static bool CheckPreference(const std::string& key, Preferences::Value& value);
    static void Install();
};

}  // namespace tw
