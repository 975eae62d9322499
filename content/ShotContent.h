#pragma once
// Shells, pickups and short effects: their templates and pools, and the
// floating-widget templates of the screen manager.

#include <vector>

#include "battle/Buffer.h"
#include "platform/scene/Template.h"

namespace tw {

class SceneObject;
class UIManager;

class ShotContent {
public:
    // Fills the pools of the player's shells and missiles, the skill missile, the
    // pickups, the scorch mark, the debris, the hit sparks and puffs, and the
    // explosions with their parts. The enemies' shells and mines are pooled by
    // EnemyContent, from the builders below and its own numbers.
    static void AddPools(std::vector<Buffer>& pools);
    // An enemy shell of a look (0 … 5: fire patterns, then the bosses' three routines).
    static Template EnemyShell(int look, float speed, float lifetime);
    // The mine an enemy of kind 4 lays.
    static Template Mine(float health);
    // The player's bomb, which blows up under the first enemy that touches it.
    static Template PlayerBomb();
    // The red low-health overlay of the battle screen.
    static void AddLowHealthOverlay(SceneObject& hud);
    // The floating widgets and the tyre marks the screen manager shares.
    static void FillScreenManager(UIManager& manager);
    static void AddDumpKeys();
};

}  // namespace tw
