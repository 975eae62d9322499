#pragma once
// The ranges of the tables' numbers that a battle can play: the checker
// refuses a number outside its range, and the game takes what it reads back
// into it, so every table the checker passes ends its battles.

#include <cstdint>
#include <string>

#include "data/UserData.h"

namespace tw {

class LevelConfig;
class NpcPropConfig;
class GoldPropConfig;
class MoneyPropConfig;

struct PlayableRange {
    double low = 0;
    double high = 0;
    bool aboveLow = false;  // the low end itself is outside (a speed of 0 plays nothing)

    bool Holds(double value) const;
    float Clamp(float value) const;
    std::int32_t Clamp(std::int32_t value) const;
    // "between 0 and 100", "above 0 and at most 200"; a whole end reads exactly, however large
    std::string Describe() const;
};

class PlayableRanges {
public:
    // Levels.xml
    static constexpr PlayableRange kBlood{0, 1'000'000, true};
    static constexpr PlayableRange kDamage{0, 10'000};
    static constexpr PlayableRange kNum{0, 100};
    static constexpr PlayableRange kNpcNum{1, 1'000};
    static constexpr PlayableRange kWaveNum{1, 100};
    static constexpr PlayableRange kWaveInterval{0, 600};
    // NpcProps.xml: pickups one drop spawns
    static constexpr PlayableRange kDropNum{0, 50};
    // GoldProps.xml: an upgrade's value at a level and at the full set
    static constexpr PlayableRange kUpgradeRatio{0, 1'000};
    // MoneyProps.xml: props a purchase adds, and the effect's multiplier
    static constexpr PlayableRange kShopNum{0, UserData::kMostProps};
    static constexpr PlayableRange kShopRatio{0, 10};
    // Enemies.xml
    static constexpr PlayableRange kMoveSpeed{0, 100, true};
    // Any stop distance above 0 plays: an enemy that drives on into the tank shoves it about, and
    // the walls hold it however hard it is shoved.
    static constexpr PlayableRange kStopDistance{0, 200, true};
    static constexpr PlayableRange kPatternTime{0, 60};
    static constexpr PlayableRange kBurstGap{0, 10};
    static constexpr PlayableRange kShootNum{1, 50};
    static constexpr double kShortestCycle = 0.1;  // seconds from one volley or burst to the next
    static constexpr PlayableRange kGunRotateSpeed{-3'600, 3'600};
    static constexpr PlayableRange kShellSpeed{0, 200, true};
    static constexpr PlayableRange kShellLifetime{0, 30, true};
    static constexpr PlayableRange kMineHealth{0, 1'000'000, true};

    // Takes every number of the loaded tables into its range.
    static void Clamp(LevelConfig& levels, NpcPropConfig& drops, GoldPropConfig& upgrades, MoneyPropConfig& shop);
};

}  // namespace tw
