/*
 * Registers the battle's build function under the scene name and fills the world it is handed in
 * one pass. The shared battle state is reset and the layer pairs are set before any object is
 * created, so nothing is built on values left from an earlier battle. The player manager and the
 * director are given templates and positions here, not finished tanks.
 */
#include "content/BattleScene.h"

#include "battle/ObjectBuffer.h"
#include "content/BattleLayers.h"
#include "content/BattlePools.h"
#include "content/Grounds.h"
#include "content/ShotContent.h"
#include "content/TankContent.h"
#include "enemies/NPCManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshDrawable.h"
#include "platform/render/Meshes.h"
#include "platform/render/SceneLight.h"
#include "platform/scene/World.h"
#include "player/PlayerManager.h"
#include "shared/SharedState.h"

namespace tw {

namespace {

// Both the player manager and the camera read this point, so moving it moves the tank and the view
// together.
const Vec3 kBirthPos{0, 0.5f, 0};

void BuildPlayerManager(World& world) {
    PlayerManager& manager = world.CreateObject("PlayerManager").Attach<PlayerManager>();
    for (int i = 0; i < PlayerManager::kTankTemplates; ++i)
        manager.playerTemplate[static_cast<std::size_t>(i)] = TankContent::Tank(i);
    manager.playerExploPool = BattlePools::kTankExplosion;
    manager.birthPos = kBirthPos;
}

// The points become children named createPos0, createPos1 and so on, in the order Grounds lists
// them, and the director keeps references in that same order. A point at (30, 0, 40) faces along
// (-30, 0, -40); the zero height keeps the turn level.
void BuildDirector(World& world) {
    SceneObject& root = world.CreateObject("NPCManager");
    NPCManager& director = root.Attach<NPCManager>();
    int n = 0;
    for (const Vec3& at : Grounds::SpawnPoints()) {
        SceneObject& point = world.CreateObject("createPos" + std::to_string(n++), &root);
        point.transform().SetWorldPosition(at);
        // Enemies enter facing the middle of the field.
        point.transform().SetWorldRotation(Quat::YawAlong(Vec3{-at.x, 0, -at.z}));
        director.createPos.push_back(Ref<Transform>(point.transform()));
    }
    director.hitArrowsTemplate = BattleScene::TargetMarker();
}

}  // namespace

void BattleScene::Register() { Recipes::AddScene(kName, Build); }

void BattleScene::Build(World& world) {
    shared.ResetForBattle();
    BattleLayers::Apply();
    BuildCamera(world);
    world.Service<SceneLight>().ambientColor = Color(0.55f, 0.55f, 0.6f);
    world.CreateObject("ObjectBuffer").Attach<ObjectBuffer>().buffer = BattlePools::Make();
    BuildPlayerManager(world);
    BuildDirector(world);
    world.CreateObject("GroundRoom");
}

// From 58 up and 30 behind, a 50° view shows about 30 units on every side of
// the tank at 4:3 and more at wider screens, so an enemy that stops to fire is in view.
void BattleScene::BuildCamera(World& world) {
    SceneObject& cameraObject = world.CreateObject("MainCamera");
    Camera& camera = cameraObject.Attach<Camera>();
    camera.role = CameraRole::Main;
    camera.fieldOfView = kFieldOfView;
    camera.backgroundColor = Color::Rgb(0x1c2630);
    // With the birth point at (0, 0.5, 0) the camera stands at (0, 58.5, -30). The position must
    // be set before LookAt, which aims from where the camera is.
    cameraObject.transform().SetWorldPosition(kBirthPos + kCameraOffset);
    cameraObject.transform().LookAt(kBirthPos);
}

// Both boxes hang under the root the recipe is given and share one material, made anew for each
// marker built.
Template BattleScene::TargetMarker() {
    return Template("hitArrows", [](SceneObject& root) {
        const auto red = std::make_shared<Material>(Shading::Unlit, Color::Rgb(0xff3b30));
        SceneObject& stem = root.world().CreateObject("stem", &root);
        stem.Attach<MeshDrawable>(Meshes::Box({0.7f, 2.2f, 0.7f}), red);
        stem.transform().SetLocalPosition({0, 1.4f, 0});
        SceneObject& head = root.world().CreateObject("head", &root);
        head.Attach<MeshDrawable>(Meshes::Box({2.2f, 0.8f, 2.2f}), red);
        head.transform().SetLocalEuler({0, 45, 0});
    });
}

}  // namespace tw
