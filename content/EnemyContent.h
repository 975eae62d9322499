#pragma once
// The enemy tank templates, one a kind (1–5, 101–107), and their pools, with
// the numbers of the enemies' data file (speeds, stop distances, fire
// patterns, shell speeds and lifetimes, the mine's health).

#include <vector>

#include "battle/Buffer.h"
#include "platform/scene/Template.h"

namespace tw {

class EnemyContent {
public:
    // As many as a full battle has at once: up to 22 tanks of one kind and 3 of one boss kind
    // in the campaign, with the director's 30 at most; a mine every 30 s from each mine layer,
    // lying till shot or touched (25 at most); up to 77 shells of one fire pattern.
    static constexpr int kPoolSize = 24;
    static constexpr int kBossPoolSize = 4;
    static constexpr int kMinePoolSize = 40;
    static constexpr int kShellPoolSize = 96;

    static Template Enemy(int kind);
    // Fills the enemy pools (kind 1–5 → 0–4, kind 101–107 → 36–42), the mine (11),
    // the bosses' shells (24–26) and the fire patterns' shells (30–35).
    static void AddPools(std::vector<Buffer>& pools);
    // bosses, mines, nearest, enemies.
    static void AddDumpKeys();
};

}  // namespace tw
