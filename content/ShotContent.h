#pragma once
// Shells, pickups and short effects: their templates and pools, and the
// floating-widget templates of the screen manager.

#include <vector>

#include "battle/Buffer.h"
#include "platform/scene/Template.h"

namespace tw {

class UIManager;

class ShotContent {
public:
    // Fills the pools of shells (player, fire patterns, bosses, skill), pickups, mines and effects.
    static void AddPools(std::vector<Buffer>& pools);
    // The player tank's destruction effect.
    static Template TankExplosion();
    // The floating widgets and the tyre marks the screen manager shares.
    static void FillScreenManager(UIManager& manager);
    static void AddDumpKeys();
};

}  // namespace tw
