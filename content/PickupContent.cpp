#include "content/PickupContent.h"

#include <memory>
#include <string>

#include "battle/MaterialFlash.h"
#include "battle/ObjectBuffer.h"
#include "battle/Props.h"
#include "content/BattleLayers.h"
#include "content/BattlePools.h"
#include "content/BattleScene.h"
#include "content/EffectSheets.h"
#include "content/GameSounds.h"
#include "content/InterfaceAtlas.h"
#include "platform/physics/SphereVolume.h"
#include "platform/render/Material.h"
#include "platform/render/MeshDrawable.h"
#include "platform/render/Meshes.h"
#include "platform/render/SpriteDrawable.h"
#include "platform/scene/World.h"

namespace tw {

namespace {

struct PowerUpLook {
    int dropId;
    const char* type;
    const char* icon;  // the interface's sprite of the prop: the one its button and timer show
    Color color;
};

constexpr PowerUpLook kPowerUps[] = {
    {3, "Prop_FirePower", "icon_firepower", Color::Rgb(0xff7a1a)},
    {4, "Prop_Shield", "icon_shield", Color::Rgb(0x3d8fff)},
    {5, "Prop_Speed", "icon_speed", Color::Rgb(0xffd15a)},
    {6, "Prop_Magnet", "icon_magnet", Color::Rgb(0xff3a5a)},
};

// Each call makes a new material. Parts share one only when the same pointer is handed to them, as
// with the red of the repair box.
MaterialPtr Flat(Color c) { return std::make_shared<Material>(Shading::Flat, c); }

MaterialPtr Glowing(Color c) {
    auto m = std::make_shared<Material>(Shading::Unlit, c);
    // Drawn from both sides, so a flat picture does not vanish when seen from behind.
    m->doubleSided = true;
    return m;
}

SceneObject& Part(SceneObject& parent, const char* name, Vec3 at) {
    SceneObject& part = parent.world().CreateObject(name, &parent);
    part.transform().SetLocalPosition(at);
    return part;
}

// A soft ring of light on the ground under a pickup.
SceneObject& Halo(SceneObject& root, Color color, float size) {
    SceneObject& halo = Part(root, "halo", {0, 0.05f, 0});
    halo.transform().SetLocalEuler({90, 0, 0});
    auto m = Glowing(color);
    m->SetMainTexture(EffectSheets::Halo());
    halo.Attach<SpriteDrawable>(m, Vec2{size, size}, SpriteFacing::Flat).drawTurn = Drawable::kMarkTurn;
    return halo;
}

// Sets up what coins, repair boxes and power-ups share. The caller adds the moving part or the
// effects to the returned Props. Mines and bombs do not use it, as they need other layers and get
// no collect sound.
Props& Pickup(SceneObject& root, const char* type) {
    root.SetLayer(BattleLayers::kPickup);
    Props& pickup = root.Attach<Props>();
    pickup.type = type;
    pickup.collectClip = GameSounds::Get("coin");
    return pickup;
}

// How high a power-up's face floats, its middle above the ground.
constexpr float kPowerUpHeight = 3;

// The interface sprite `name` as a material: the same picture a button shows.
MaterialPtr InterfacePicture(const char* name, Color tint = Color::White()) {
    auto m = Glowing(tint);
    const SpriteAtlas& atlas = *InterfaceAtlas::Get();
    m->SetMainTexture(atlas.texture());
    if (const SpriteInfo* sprite = atlas.Find(name)) {
        const float w = static_cast<float>(atlas.texture()->width()), h = static_cast<float>(atlas.texture()->height());
        const Rect& r = sprite->pixels;
        m->SetMainTextureScale({r.width / w, r.height / h});
        m->SetMainTextureOffset({r.x / w, 1 - (r.y + r.height) / h});
    }
    return m;
}

}  // namespace

void PickupContent::AddPools(std::vector<Buffer>& pools) {
    // A full battle has up to 42 coins lying at once and a few of each other kind.
    BattlePools::Set(pools, ObjectBuffer::PoolOfDrop(1), Coin(), 56);
    BattlePools::Set(pools, ObjectBuffer::PoolOfDrop(2), RepairBox(), 6);
    // PowerUp looks the row up again by its id, so what it returns here is never the empty
    // template.
    for (const PowerUpLook& look : kPowerUps) BattlePools::Set(pools, ObjectBuffer::PoolOfDrop(look.dropId), PowerUp(look.dropId), 6);
}

// A gold coin standing on its edge, turning.
Template PickupContent::Coin() {
    return Template("Coin", [](SceneObject& root) {
        Props& coin = Pickup(root, "PC_Coin");
        SceneObject& spin = Part(root, "spin", {0, 1.4f, 0});
        SceneObject& face = Part(spin, "face", Vec3::Zero());
        face.transform().SetLocalEuler({90, 0, 0});
        face.Attach<MeshDrawable>(Meshes::Cylinder(1.1f, 0.3f, 18), Flat(Color::Rgb(0xffc933)));
        SceneObject& rim = Part(spin, "mark", Vec3::Zero());
        rim.transform().SetLocalEuler({90, 0, 0});
        // Narrower than the coin but 0.34 thick against 0.3, so it stands out 0.02 on both faces
        // and shows from either side.
        rim.Attach<MeshDrawable>(Meshes::Cylinder(0.6f, 0.34f, 12), Flat(Color::Rgb(0xffe98a)));
        // Only the spin node is handed over. The halo hangs on the root and so does not move with
        // the coin.
        coin.childTransform = Ref<Transform>(spin.transform());
        Halo(root, Color(1, 0.85f, 0.3f, 0.8f), 3.6f);
    });
}

// A green crate with white crosses, as the repair kit's button shows it.
Template PickupContent::RepairBox() {
    return Template("RepairBox", [](SceneObject& root) {
        Props& box = Pickup(root, "PC_FixBox");
        SceneObject& spin = Part(root, "spin", {0, 1.1f, 0});
        spin.Attach<MeshDrawable>(Meshes::Box({1.9f, 1.5f, 1.9f}), Flat(Color::Rgb(0x5cc24e)));
        const auto white = Flat(Color::Rgb(0xf6f8f2));
        Part(spin, "crossA", {0, 0.76f, 0}).Attach<MeshDrawable>(Meshes::Box({1.3f, 0.04f, 0.38f}), white);
        Part(spin, "crossB", {0, 0.76f, 0}).Attach<MeshDrawable>(Meshes::Box({0.38f, 0.04f, 1.3f}), white);
        Part(spin, "side", {0, 0, 0.96f}).Attach<MeshDrawable>(Meshes::Box({0.9f, 0.3f, 0.04f}), white);
        Part(spin, "sideUp", {0, 0, 0.96f}).Attach<MeshDrawable>(Meshes::Box({0.3f, 0.9f, 0.04f}), white);
        box.childTransform = Ref<Transform>(spin.transform());
        Halo(root, Color(0.6f, 1, 0.6f, 0.7f), 3.8f);
    });
}

// The prop's own button floating over the field, turned to the camera: the
// round face of the battle screen's prop buttons with the same icon, larger
// than a coin and high above the ground, where coins spin low and mines lie
// flat. While it lies still a halo and a beam of its colour mark it from afar.
Template PickupContent::PowerUp(int dropId) {
    const PowerUpLook* found = nullptr;
    for (const PowerUpLook& look : kPowerUps)
        if (look.dropId == dropId) found = &look;
    if (!found) return Template();
    const PowerUpLook look = *found;
    return Template(look.type, [look](SceneObject& root) {
        Props& power = Pickup(root, look.type);
        // The icon a hair nearer the camera than the face it lies on.
        const Vec3 towardCamera = BattleScene::kCameraOffset.Normalized() * 0.2f;
        Part(root, "face", {0, kPowerUpHeight, 0}).Attach<SpriteDrawable>(InterfacePicture("prop_button"), Vec2{4.4f, 4.4f});
        Part(root, "icon", Vec3{0, kPowerUpHeight, 0} + towardCamera)
            .Attach<SpriteDrawable>(InterfacePicture(look.icon), Vec2{2.8f, 2.8f});
        power.propEffect.emplace_back(Halo(root, look.color, 5.5f));
        SceneObject& beam = Part(root, "beam", {0, 3, 0});
        beam.Attach<MeshDrawable>(Meshes::Cylinder(0.55f, 6, 10), Glowing(Color(look.color.r, look.color.g, look.color.b, 0.28f)));
        power.propEffect.emplace_back(beam);
    });
}

// A dark disc with a red light, shootable and tagged as an enemy.
Template PickupContent::Mine(float health, int explosionPool) {
    return Template("Mine", [health, explosionPool](SceneObject& root) {
        root.SetTag("Enemy");
        root.SetLayer(BattleLayers::kMine);
        root.Attach<SphereVolume>(1.3f, Vec3{0, 0.4f, 0}, true);
        Part(root, "shell", {0, 0.25f, 0}).Attach<MeshDrawable>(Meshes::Cylinder(1.1f, 0.5f, 10), Flat(Color::Rgb(0x3b3f44)));
        for (int k = 0; k < 4; ++k) {
            // An empty pivot in the middle: turning it by 45, 135, 225 and 315 degrees swings its
            // tip, 1.2 units out, to four places around the shell.
            SceneObject& spike = Part(root, "spike", Vec3::Zero());
            spike.transform().SetLocalEuler({0, 45.f + 90.f * static_cast<float>(k), 0});
            Part(spike, "tip", {0, 0.3f, 1.2f}).Attach<MeshDrawable>(Meshes::Box({0.3f, 0.3f, 0.5f}), Flat(Color::Rgb(0x5b6066)));
        }
        Part(root, "light", {0, 0.6f, 0}).Attach<MeshDrawable>(Meshes::Cylinder(0.35f, 0.2f, 8), Glowing(Color::Rgb(0xff2a1a)));
        Halo(root, Color(1, 0.15f, 0.1f, 0.6f), 3.4f);
        Props& mine = root.Attach<Props>();
        mine.type = "NPC_Bomb";
        mine.maxBlood = health;
        mine.explosionPool = explosionPool;
        // The flash sits on the same root, and Props reaches it through this reference.
        mine.flash = Ref<MaterialFlash>(root.Attach<MaterialFlash>());
    });
}

// Built like the mine but on the player's shot layer, with no enemy tag, health, flash or halo.
Template PickupContent::PlayerBomb(int explosionPool) {
    return Template("PlayerBomb", [explosionPool](SceneObject& root) {
        root.SetLayer(BattleLayers::kPlayerShot);
        root.Attach<SphereVolume>(1.4f, Vec3{0, 0.4f, 0}, true);
        Part(root, "shell", {0, 0.3f, 0}).Attach<MeshDrawable>(Meshes::Cylinder(1.0f, 0.6f, 10), Flat(Color::Rgb(0x2d4f7a)));
        Part(root, "light", {0, 0.7f, 0}).Attach<MeshDrawable>(Meshes::Cylinder(0.3f, 0.2f, 8), Glowing(Color::Rgb(0x40c8ff)));
        Props& bomb = root.Attach<Props>();
        bomb.type = "PC_Bomb";
        bomb.explosionPool = explosionPool;
    });
}

}  // namespace tw
