#pragma once
// The pickups' templates: the gold coin, the repair box, the four power-ups,
// the enemy mine and the player's bomb, and the pools of the drops.

#include <vector>

#include "battle/Buffer.h"
#include "platform/scene/Template.h"

namespace tw {

class PickupContent {
public:
    // Drop id 1 coin (pool 8), 2 repair box (9), 3 fire power, 4 shield,
    // 5 speed, 6 magnet (20 … 23).
    static void AddPools(std::vector<Buffer>& pools);
    static Template Coin();
    static Template RepairBox();
    static Template PowerUp(int dropId);
    // The mine and the bomb take their blast from pool `explosionPool`.
    static Template Mine(float health, int explosionPool);
    static Template PlayerBomb(int explosionPool);
};

}  // namespace tw
