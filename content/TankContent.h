#pragma once
// The player's tank templates and the movement stick of the battle screen.

#include "platform/scene/Template.h"

namespace tw {

class SceneObject;

class TankContent {
public:
    // Tank template 0 or 1 (the player manager's `playerTemplate`).
    static Template Tank(int index);
    // Adds the movement stick to the battle screen.
    static void BuildStick(SceneObject& hud);
    static void AddDumpKeys();
};

}  // namespace tw
