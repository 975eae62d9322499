#pragma once
// One battle as the autopilot saw it, for the balance report.

#include <array>
#include <string>

namespace tw {

struct BattleRecord {
    int level = 0, subLevel = 0;
    int attempt = 1;        // 1 for the first try at this sub-level
    bool won = false;
    double seconds = 0;     // from the battle's start to its result
    float hpLeft = 0;
    float hpLost = 0;       // every point of health lost, also those a repair gave back
    int gold = 0;           // gold picked up in the battle
    int goldSpent = 0;      // gold spent in the shops between the last battle and this one
    std::array<int, 6> upgrades{};  // levels of ids 11–16 when it began

    // One line of CSV in the column order of Header().
    std::string Csv() const;
    static const char* Header();
};

}  // namespace tw
