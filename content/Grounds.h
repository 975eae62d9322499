#pragma once
// The 24 battlefields, one a sub-level: eight looks, one a level, with the
// obstacles laid out differently in each of its three sub-levels. Walls and
// obstacles are tagged "newwall" and carry the steering receiver that hears
// the enemies' sensors.

#include <vector>

#include "platform/core/Vec.h"
#include "platform/scene/Template.h"

namespace tw {

class Grounds {
public:
    static constexpr int kLevels = 8;
    static constexpr int kSubLevelsPerLevel = 3;
    static constexpr int kSubLevels = kLevels * kSubLevelsPerLevel;
    // The field runs from −75 to 75 on both axes, inside its border walls.
    static constexpr float kHalfSize = 75;
    static constexpr float kWallThickness = 2.5f;
    // To the border walls' outer faces: what the camera keeps in view.
    static constexpr float kOuterHalfSize = kHalfSize + kWallThickness;
    // Room kept free of obstacles around the tank's birth point and the spawn points.
    static constexpr float kClearAroundBirth = 16;
    static constexpr float kClearAroundSpawn = 9;
    static constexpr float kObstacleSpacing = 9;

    // By running index (level − 1) × 3 + (sub-level − 1).
    static std::vector<Template> Templates();
    // Where enemies enter the field, the same on every ground.
    static const std::vector<Vec3>& SpawnPoints();
};

}  // namespace tw
