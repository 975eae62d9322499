#pragma once
// The battle scene "Game" (camera, light, room for the ground copy), the
// ground of every sub-level, and the battle screen.

#include <vector>

#include "platform/scene/Template.h"

namespace tw {

class World;

class BattleScene {
public:
    static constexpr const char* kName = "Game";
    static constexpr int kSubLevels = 24;

    static void Register();
    static void Build(World& world);
    static Template HudTemplate();
    // One ground per sub-level, by running index (level − 1) × 3 + (sub-level − 1).
    static std::vector<Template> GroundTemplates();

private:
    static void BuildHud(SceneObject& root);
    static void BuildGround(SceneObject& root, int index);
};

}  // namespace tw
