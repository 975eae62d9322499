// The twelve enemy kinds side by side under the battle camera: a boss covers
// far more of the screen than any ordinary tank, and a heavy tank more than a
// light one. The picture is left in the test's folder as enemy-lineup.png.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "content/BattleScene.h"
#include "content/EnemyContent.h"
#include "data/EnemyConfig.h"
#include "platform/raster/OffscreenCanvas.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshDrawable.h"
#include "platform/render/Meshes.h"
#include "platform/render/SceneLight.h"
#include "platform/scene/World.h"
#include "tests/support/PixelsAround.h"

namespace tw {
namespace {

const Color kFloor = Color::Rgb(0x5d8a3c);

TEST(EnemyLooks, BossesStandOutAndSizesFollowTheKinds) {
    World world;
    World::SetCurrent(&world);
    EnemyConfig::ResetInstance();
    world.Service<SceneLight>().ambientColor = Color(0.55f, 0.55f, 0.6f);
    SceneObject& floor = world.CreateObject("floor");
    floor.Attach<MeshDrawable>(Meshes::Plane(200, 200), std::make_shared<Material>(Shading::Unlit, kFloor)).drawTurn = -2;

    std::map<int, Vec3> placed;
    const int ordinary[] = {1, 2, 3, 4, 5}, bosses[] = {101, 102, 103, 104, 105, 106, 107};
    for (int i = 0; i < 5; ++i) placed[ordinary[i]] = {-24 + 12.f * static_cast<float>(i), 0.5f, 10};
    for (int i = 0; i < 7; ++i) placed[bosses[i]] = {-33 + 11.f * static_cast<float>(i), 0.5f, -8};
    for (const auto& [kind, at] : placed) {
        SceneObject* tank = world.MakeCopy(EnemyContent::Enemy(kind));
        ASSERT_NE(tank, nullptr);
        tank->transform().SetWorldPosition(at);
        tank->transform().SetWorldEuler({0, 180, 0});  // facing the camera, as they come at the player
    }
    SceneObject& cameraObject = world.CreateObject("MainCamera");
    Camera& camera = cameraObject.Attach<Camera>();
    camera.fieldOfView = 50;
    cameraObject.transform().SetWorldPosition(BattleScene::kCameraOffset);
    cameraObject.transform().LookAt(Vec3::Zero());
    world.Step(0.02f);

    OffscreenCanvas canvas(1280, 720);
    canvas.Draw(world);
    canvas.SavePng(std::string(TW_TEST_OUTPUT) + "/enemy-lineup.png");
    const auto picture = canvas.Read();

    // Pixels unlike the floor within 5 units of each tank, as the camera sees them.
    std::map<int, int> footprint;
    for (const auto& [kind, at] : placed)
        footprint[kind] = test::PixelsAround(*picture, camera, at, 5,
                                             [](const Color& p, int, int) { return test::ColourDistance(p, kFloor) > 0.12f; });
    int largestOrdinary = 0;
    for (int kind : ordinary) largestOrdinary = std::max(largestOrdinary, footprint[kind]);
    for (int kind : bosses) EXPECT_GT(footprint[kind], largestOrdinary * 3 / 2) << "boss " << kind;
    EXPECT_GT(footprint[3], footprint[1] * 3 / 2) << "the heavy tank outsizes the light one";
    for (int kind : ordinary) EXPECT_GT(footprint[kind], 300) << "kind " << kind << " is drawn";
    World::SetCurrent(nullptr);
    EnemyConfig::ResetInstance();
}

}  // namespace
}  // namespace tw
