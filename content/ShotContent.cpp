#include "content/ShotContent.h"

#include <string>

#include "battle/ObjectBuffer.h"
#include "content/BattlePools.h"
#include "platform/render/Material.h"
#include "platform/render/MeshDrawable.h"
#include "platform/render/Meshes.h"
#include "platform/scene/SceneObject.h"

namespace tw {

namespace {

// A small grey block standing in for a pooled object whose look is not built yet.
Template StandIn(const std::string& name) {
    return Template(name, [](SceneObject& root) {
        root.Attach<MeshDrawable>(Meshes::Box({0.8f, 0.8f, 0.8f}),
                                  std::make_shared<Material>(Shading::Flat, Color::Rgb(0x8a8a8a)));
    });
}

}  // namespace

void ShotContent::AddPools(std::vector<Buffer>& pools) {
    for (int id : {8, 9, 20, 21, 22, 23, ObjectBuffer::kDeathEffect, ObjectBuffer::kSkillMissile, ObjectBuffer::kDebrisA,
                   ObjectBuffer::kDebrisB, BattlePools::kPlayerShellSet0, BattlePools::kPlayerShellSet1,
                   BattlePools::kPlayerShellSet3, BattlePools::kHomingMissile, BattlePools::kLightningShot})
        BattlePools::Set(pools, id, StandIn("pooled" + std::to_string(id)), 4);
}

Template ShotContent::EnemyShell(int look, float, float) { return StandIn("enemyShell" + std::to_string(look)); }

Template ShotContent::Mine(float) { return StandIn("mine"); }

Template ShotContent::TankExplosion() { return Template(); }

Template ShotContent::EnemyExplosion() { return Template(); }

Template ShotContent::TntExplosion() { return Template(); }

void ShotContent::AddLowHealthOverlay(SceneObject&) {}

void ShotContent::FillScreenManager(UIManager&) {}

void ShotContent::AddDumpKeys() {}

}  // namespace tw
