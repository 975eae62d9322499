#include "content/EnemyContent.h"

#include <string>

#include "battle/ObjectBuffer.h"
#include "content/BattleLayers.h"
#include "content/BattlePools.h"
#include "content/ShotContent.h"
#include "enemies/NPC.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Material.h"
#include "platform/render/MeshDrawable.h"
#include "platform/render/Meshes.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace tw {

namespace {

constexpr int kKinds[] = {1, 2, 3, 4, 5, 101, 102, 103, 104, 105, 106, 107};
constexpr int kPoolSize = 8;

}  // namespace

// A grey stand-in until the enemies' own looks are built.
Template EnemyContent::Enemy(int kind) {
    return Template("Enemy" + std::to_string(kind), [kind](SceneObject& root) {
        const Vec3 hull = kind > 100 ? Vec3{6, 2.5f, 7} : Vec3{3, 1.4f, 4};
        root.SetTag("Enemy");
        root.SetLayer(BattleLayers::kEnemyTank);
        root.Attach<MeshDrawable>(Meshes::Box(hull), std::make_shared<Material>(Shading::Flat, Color::Rgb(0x6a6e72)));
        root.Attach<BoxVolume>().size = hull;
        root.Attach<NPC>().npc_id = kind;
        SceneObject& pick = root.world().CreateObject("pick", &root);
        pick.SetTag("Enemy");
        pick.SetLayer(BattleLayers::kEnemyPick);
        BoxVolume& area = pick.Attach<BoxVolume>();
        area.size = hull * 1.6f;
        area.trigger = true;
    });
}

void EnemyContent::AddPools(std::vector<Buffer>& pools) {
    for (int kind : kKinds) BattlePools::Set(pools, ObjectBuffer::PoolOfEnemyKind(kind), Enemy(kind), kPoolSize);
    BattlePools::Set(pools, ObjectBuffer::kEnemyMine, ShotContent::Mine(30), 4);
    const int bossShells[] = {ObjectBuffer::kBossShotFirst, ObjectBuffer::kBossShotSecond, ObjectBuffer::kBossShotThird};
    for (int i = 0; i < 3; ++i) BattlePools::Set(pools, bossShells[i], ShotContent::EnemyShell(BattlePools::kPatternShellCount + i, 30, 3), 8);
    for (int i = 0; i < BattlePools::kPatternShellCount; ++i)
        BattlePools::Set(pools, BattlePools::kPatternShellFirst + i, ShotContent::EnemyShell(i, 25, 3), 8);
}

void EnemyContent::AddDumpKeys() {}

}  // namespace tw
