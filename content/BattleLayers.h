#pragma once
// The battle's one layer plan: which layer each kind of collider is on and
// which pairs of layers touch. Every battle template takes its layers from
// here, and nothing else sets layer pairs.
//
//   layer            what                                   touches
//   0  kSolid        floor, walls, obstacles               sensors, tanks, shells
//   2  kSensor       enemy steering sensors (triggers)      solid, both tanks
//   8  kPlayerTank   the player's tank, tagged "PC"         solid, sensors, enemy tanks, enemy shots, pickups, mines
//   9  kEnemyTank    enemy hulls, tagged "Enemy"            solid, sensors, player tank, player shots
//   10 kPlayerShot   the player's shells, missiles, bomb    solid, enemy tanks, mines
//   11 kEnemyShot    enemy shells                           solid, player tank
//   12 kPickup       coins, repair boxes, power-ups         player tank
//   13 kMine         enemy mines, tagged "Enemy"            player tank, player shots
//   15 kEnemyPick    the collider a touch picks an enemy by nothing (ray casts only)
//
// Ray casts pass through sensors, shots, pickups and mines, so the enemies'
// wall ray sees only walls, obstacles and tanks. A shell touches nothing of
// its own side, no sensor, no pickup and no other shell: every contact it
// gets is a hit.

namespace tw {

class BattleLayers {
public:
    static constexpr int kSolid = 0;
    static constexpr int kSensor = 2;
    static constexpr int kPlayerTank = 8;
    static constexpr int kEnemyTank = 9;
    static constexpr int kPlayerShot = 10;
    static constexpr int kEnemyShot = 11;
    static constexpr int kPickup = 12;
    static constexpr int kMine = 13;
    static constexpr int kEnemyPick = 15;

    // Sets the layer pairs and the layers rays pass through.
    static void Apply();
};

}  // namespace tw
