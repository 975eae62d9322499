#include "content/TankContent.h"

#include <string>

#include "battle/MaterialFlash.h"
#include "content/BattleLayers.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Material.h"
#include "platform/render/MeshDrawable.h"
#include "platform/render/Meshes.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "player/TankMoveController.h"
#include "player/Weapons.h"

namespace tw {

// A grey stand-in until the tank's own look and movement are built.
Template TankContent::Tank(int index) {
    return Template("PlayerTank" + std::to_string(index), [](SceneObject& root) {
        const Vec3 hull{3.2f, 1.4f, 4.2f};
        root.SetTag("PC");
        root.SetLayer(BattleLayers::kPlayerTank);
        root.Attach<MeshDrawable>(Meshes::Box(hull), std::make_shared<Material>(Shading::Flat, Color::Rgb(0x9aa0a6)));
        root.Attach<BoxVolume>().size = hull;
        root.Attach<Body>().affectedByGravity = false;
        root.Attach<MaterialFlash>();
        root.Attach<Weapons>();
        root.Attach<TankMoveController>();
    });
}

void TankContent::BuildStick(SceneObject&) {}

void TankContent::AddDumpKeys() {}

}  // namespace tw
