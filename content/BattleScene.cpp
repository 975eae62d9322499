#include "content/BattleScene.h"

#include <string>

#include "content/ScreenDepth.h"
#include "content/UiKit.h"
#include "content/UiStyle.h"
#include "flow/GameLevelQuarn.h"
#include "flow/GameScene.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshDrawable.h"
#include "platform/render/Meshes.h"
#include "platform/render/SceneLight.h"
#include "platform/scene/World.h"

namespace tw {

namespace {

constexpr float kFieldSize = 64;

struct GroundScheme {
    Color ground, wall, rock;
};

// Four looks that the levels take in turn: meadow, desert, snow, volcanic.
const GroundScheme& SchemeOf(int level) {
    static const GroundScheme schemes[] = {
        {Color::Rgb(0x5f7f3e), Color::Rgb(0x8a7a5c), Color::Rgb(0x6f6a60)},
        {Color::Rgb(0xc2a46a), Color::Rgb(0x9b7b4e), Color::Rgb(0xa08a66)},
        {Color::Rgb(0xdfe6ea), Color::Rgb(0x8d99a4), Color::Rgb(0x9aa6b0)},
        {Color::Rgb(0x4a403c), Color::Rgb(0x6a5a50), Color::Rgb(0x3a302c)},
    };
    return schemes[(level - 1) % 4];
}

SceneObject& Block(SceneObject& parent, const char* name, Vec3 position, Vec3 size, const Color& color) {
    SceneObject& block = parent.world().CreateObject(name, &parent);
    block.transform().SetLocalPosition(position);
    block.Attach<MeshDrawable>(Meshes::Box(size), std::make_shared<Material>(Shading::Flat, color));
    block.Attach<BoxVolume>().size = size;
    block.SetTag("newwall");
    return block;
}

}  // namespace

void BattleScene::Register() { Recipes::AddScene(kName, Build); }

void BattleScene::Build(World& world) {
    SceneObject& cameraObject = world.CreateObject("MainCamera");
    Camera& camera = cameraObject.Attach<Camera>();
    camera.role = CameraRole::Main;
    camera.fieldOfView = 50;
    camera.backgroundColor = Color::Rgb(0x1c2630);
    cameraObject.transform().SetWorldPosition({0, 34, -26});
    cameraObject.transform().LookAt({0, 0, 2});
    SceneLight& light = world.Service<SceneLight>();
    light.ambientColor = Color(0.55f, 0.55f, 0.6f);
    world.CreateObject("GroundRoom");
}

Template BattleScene::HudTemplate() { return Template("GameScene", BuildHud); }

void BattleScene::BuildHud(SceneObject& root) {
    UiKit::ScreenPanel(root, ScreenDepth::kGameUI);
    root.Attach<GameScene>();
    const int index = GameLevelQuarn::curlevel;
    const std::string title = "LEVEL " + std::to_string(index / 3 + 1) + "-" + std::to_string(index % 3 + 1);
    Sprite& banner = UiKit::AddSliced(root, "banner", "banner", {0, 300}, {340, 76}, Color::White(), 1);
    UiKit::AddLabel(banner.owner(), "level", title, {0, 2}, UiStyle::kHeadingSize, UiStyle::kText, 2);
}

std::vector<Template> BattleScene::GroundTemplates() {
    std::vector<Template> grounds;
    for (int i = 0; i < kSubLevels; ++i)
        grounds.emplace_back("levelground" + std::to_string(i + 1), [i](SceneObject& root) { BuildGround(root, i); });
    return grounds;
}

void BattleScene::BuildGround(SceneObject& root, int index) {
    const GroundScheme& scheme = SchemeOf(index / 3 + 1);
    SceneObject& floor = root.world().CreateObject("floor", &root);
    floor.Attach<MeshDrawable>(Meshes::Plane(kFieldSize, kFieldSize),
                                     std::make_shared<Material>(Shading::Flat, scheme.ground));
    const float edge = kFieldSize / 2;
    Block(root, "wallNorth", {0, 1, edge}, {kFieldSize, 2, 1.5f}, scheme.wall);
    Block(root, "wallSouth", {0, 1, -edge}, {kFieldSize, 2, 1.5f}, scheme.wall);
    Block(root, "wallEast", {edge, 1, 0}, {1.5f, 2, kFieldSize}, scheme.wall);
    Block(root, "wallWest", {-edge, 1, 0}, {1.5f, 2, kFieldSize}, scheme.wall);
    // A few obstacles whose layout changes from sub-level to sub-level.
    for (int k = 0; k < 5; ++k) {
        const int seed = index * 7 + k * 13;
        const float x = static_cast<float>((seed * 37) % 41 - 20);
        const float z = static_cast<float>((seed * 53) % 37 - 18);
        const Vec3 size{2.f + (seed % 3), 1.6f + (seed % 2) * 0.8f, 2.f + ((seed / 3) % 3)};
        Block(root, "rock", {x, size.y / 2, z}, size, scheme.rock);
    }
}

}  // namespace tw
