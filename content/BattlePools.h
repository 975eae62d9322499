#pragma once
// Every pool of the battle, by pool id. The game fixes most ids (enemies by
// kind, drops, mines, scorch marks, boss shells, the skill missile, debris;
// see ObjectBuffer); the ids below are the ones the templates choose for the
// player's shells and the enemies' fire patterns.
//
// Each area of content fills its own pools: EnemyContent the enemy tanks,
// ShotContent the shells, pickups and effects.

#include <vector>

#include "battle/Buffer.h"
#include "platform/scene/Template.h"

namespace tw {

class BattlePools {
public:
    // The player's shell of weapon model sets 0, 1 and 3, the homing missile, the lightning shot.
    static constexpr int kPlayerShellSet0 = 13;
    static constexpr int kPlayerShellSet1 = 14;
    static constexpr int kPlayerShellSet3 = 15;
    static constexpr int kHomingMissile = 16;
    static constexpr int kLightningShot = 17;
    // The spark of a shell's hit, pooled since hits come by the dozen a second.
    static constexpr int kHitSpark = 18;
    // The shells of the enemies' fire patterns: 30 … 35.
    static constexpr int kPatternShellFirst = 30;
    static constexpr int kPatternShellCount = 6;
    // One past the highest id (the last enemy kind, 107, is pool 42).
    static constexpr int kPoolCount = 43;

    // The pools of one battle, in pool-id order; ids nobody fills stay empty.
    static std::vector<Buffer> Make();
    static void Set(std::vector<Buffer>& pools, int id, Template recipe, int size);
};

}  // namespace tw
