#pragma once
// The player's tank templates and the movement stick of the battle screen.

#include "platform/core/Vec.h"
#include "platform/scene/Template.h"

namespace tw {

class SceneObject;

class TankContent {
public:
    // Tank template 0 or 1 (the player manager's `playerTemplate`).
    static Template Tank(int index);
    // Adds the movement stick to the battle screen.
    static void BuildStick(SceneObject& hud);
    // A finger on the stick's rest place dragged by `deflection` stick units; false without a stick.
    static bool HoldStick(Vec2 deflection);
    static void ReleaseStick();
    static void AddDumpKeys();
};

}  // namespace tw
