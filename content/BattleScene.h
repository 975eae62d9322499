#pragma once
// The battle scene "Game", built afresh for every battle: the main camera
// above the tank's birth point, the light, the spawn points, the player
// manager, the wave director, the pools and room for the ground copy.

#include "platform/core/Vec.h"
#include "platform/scene/Template.h"

namespace tw {

class World;

class BattleScene {
public:
    static constexpr const char* kName = "Game";
    // The camera looks down on the tank from behind and above; see BuildCamera.
    static constexpr Vec3 kCameraOffset{0, 58, -30};
    static constexpr float kFieldOfView = 50;  // vertical, degrees

    static void Register();
    static void Build(World& world);
    // The marker over the enemy a touch picked.
    static Template TargetMarker();

private:
    static void BuildCamera(World& world);
};

}  // namespace tw
