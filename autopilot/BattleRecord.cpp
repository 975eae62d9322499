/*
 * Prints a battle as one CSV line without a line break; the heading, the values and the scan in
 * BalanceReport::ReadRuns must keep the same fifteen columns in the same order.
 */
#include "autopilot/BattleRecord.h"

#include <cstdio>

namespace tw {

const char* BattleRecord::Header() {
    return "level,sublevel,attempt,won,seconds,hp_left,gold,adsorption,speed,turret,armor,weapons,attack_speed,hp_lost,gold_spent";
}

std::string BattleRecord::Csv() const {
    char line[160];
    std::snprintf(line, sizeof line, "%d,%d,%d,%d,%.2f,%.1f,%d,%d,%d,%d,%d,%d,%d,%.1f,%d", level, subLevel, attempt,
                  won ? 1 : 0, seconds, hpLeft, gold, upgrades[0], upgrades[1], upgrades[2], upgrades[3], upgrades[4],
                  upgrades[5], hpLost, goldSpent);
    return line;
}

}  // namespace tw
