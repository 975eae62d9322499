#pragma once
// What each enemy kind looks like, built in code: hull, tracks, turret and
// barrels of the ordinary tanks; the bigger, lit boss-class machines with a
// lifting body; their clips. Sizes and colours tell the kinds apart on a phone
// screen: orange light tank, red medium, dark heavy with three barrels, the
// yellow-and-black mine layer, the white TNT tank with its red charge, and
// the bosses twice their size and glowing.
//
// A look hangs its parts under the tank's root and reports the points the
// template wires up: the turning carriage, the muzzles, the flashes.

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec.h"

namespace tw {

class SceneObject;
class Transform;
class Drawable;

struct EnemyParts {
    Vec3 hull;                           // the hull collider's size
    Transform* carriage = nullptr;       // the turret that turns
    std::vector<Transform*> muzzles;     // ordinary: one a barrel, on the carriage
    std::vector<Transform*> cannonL, cannonR, launcherL, launcherR;  // boss-class
    std::vector<Drawable*> flashes;      // boss-class: the two muzzle flashes
};

class EnemyLooks {
public:
    static constexpr float kMuzzleHeight = 0.45f;  // above the root, so shells fly at the player's hull

    static EnemyParts Ordinary(SceneObject& root, int kind);
    static EnemyParts Boss(SceneObject& root, int kind);
    // The clips the tank's clip player plays: "walk", "stop", "explode" (TNT); "fly", "walk", "attack" (bosses).
    static void AddTntClips(SceneObject& root);
    static void AddBossClips(SceneObject& root, float size);
};

}  // namespace tw
