#pragma once
// Every pool of the battle, by pool id. The game fixes most ids (enemies by
// kind, drops, mines, scorch marks, boss shells, the skill missile, debris;
// see ObjectBuffer); the ids below are the ones the templates choose for the
// player's shells, the enemies' fire patterns and the short effects.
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
    // The explosions, after the last enemy kind (107, pool 42): an enemy tank's, a TNT tank's,
    // the player's tank's, a skill missile's, a mine's, the player's bomb's.
    static constexpr int kEnemyExplosion = 43;
    static constexpr int kTntExplosion = 44;
    static constexpr int kTankExplosion = 45;
    static constexpr int kSkillExplosion = 46;
    static constexpr int kMineBlast = 47;
    static constexpr int kBombBlast = 48;
    static constexpr int kExplosionCount = 6;
    // The parts of each explosion in that order, three each (fireball, flare, smoke): 49 … 66.
    static constexpr int kExplosionPartFirst = 49;
    static constexpr int kPartsPerExplosion = 3;
    // The homing missile's blast at a hit and puff when it expires, the lightning shot's puff.
    static constexpr int kMissileBlast = 67;
    static constexpr int kMissilePuff = 68;
    static constexpr int kLightningPuff = 69;
    // One past the highest id.
    static constexpr int kPoolCount = 70;

    // The first of the three part pools of an explosion.
    static constexpr int PartsOf(int explosionPool) {
        return kExplosionPartFirst + (explosionPool - kEnemyExplosion) * kPartsPerExplosion;
    }

    // The pools of one battle, in pool-id order; ids nobody fills stay empty.
    static std::vector<Buffer> Make();
    static void Set(std::vector<Buffer>& pools, int id, Template recipe, int size);
};

}  // namespace tw
