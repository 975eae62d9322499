#pragma once
// The enemy tank templates, one a kind (1–5, 101–107), and their pools.

#include <vector>

#include "battle/Buffer.h"
#include "platform/scene/Template.h"

namespace tw {

class EnemyContent {
public:
    static Template Enemy(int kind);
    // Fills the enemy pools (kind 1–5 → 0–4, kind 101–107 → 36–42), the mine (11),
    // the bosses' shells (24–26) and the fire patterns' shells (30 …).
    static void AddPools(std::vector<Buffer>& pools);
    static void AddDumpKeys();
};

}  // namespace tw
