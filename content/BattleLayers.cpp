/*
 * Sets up collisions as an allow list: every pair of battle layers is switched off, then the
 * listed pairs are switched on again.
 */
#include "content/BattleLayers.h"

#include <array>
#include <utility>

#include "platform/physics/Physics.h"

namespace tw {

void BattleLayers::Apply() {
    static constexpr int kLayers[] = {kSolid, kSensor, kPlayerTank, kEnemyTank, kPlayerShot, kEnemyShot, kPickup, kMine, kEnemyPick};
    // A pair missing here does not touch, including a layer with itself; a new layer must also be
    // added to kLayers.
    static constexpr std::pair<int, int> kTouching[] = {
        {kSolid, kSensor},          {kSolid, kPlayerTank},     {kSolid, kEnemyTank},     {kSolid, kPlayerShot},
        {kSolid, kEnemyShot},       {kSensor, kPlayerTank},    {kSensor, kEnemyTank},    {kPlayerTank, kEnemyTank},
        {kPlayerTank, kEnemyShot},  {kPlayerTank, kPickup},    {kPlayerTank, kMine},     {kEnemyTank, kPlayerShot},
        {kPlayerShot, kMine},
    };
    Physics::ResetIgnoredLayers();
    for (int a : kLayers)
        for (int b : kLayers) Physics::SetLayersIgnored(a, b, true);
    // Must follow the loop above, which would otherwise switch these pairs off again.
    for (const auto& [a, b] : kTouching) Physics::SetLayersIgnored(a, b, false);
    for (int layer : {kSensor, kPlayerShot, kEnemyShot, kPickup, kMine}) Physics::SetRaysPass(layer, true);
}

}  // namespace tw
