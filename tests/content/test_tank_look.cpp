// The player's tank as a phone shows it: large enough to find at a glance.

#include <gtest/gtest.h>

#include <algorithm>

#include "content/BattleScene.h"
#include "content/TankContent.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshDrawable.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"

namespace tw {
namespace {

// Puts a camera at the battle's offset and field of view, projects each hull vertex to the screen
// and takes the spread in y as the tank's length in pixels. The hull's mesh alone is measured, so
// other parts of the model cannot help a short hull past 40.
TEST(TankLookTest, APhonesScreenShowsTheTankAtLeast40PixelsLong) {
    World world;
    World::SetCurrent(&world);
    Screen::SetSize(844, 390);
    const Vec3 birth{0, 0.5f, 0};
    SceneObject& eye = world.CreateObject("MainCamera");
    Camera& camera = eye.Attach<Camera>();
    camera.role = CameraRole::Main;
    camera.fieldOfView = BattleScene::kFieldOfView;
    eye.transform().SetWorldPosition(birth + BattleScene::kCameraOffset);
    eye.transform().LookAt(birth);
    for (int tank = 0; tank < 2; ++tank) {
        SceneObject& root = *world.MakeCopy(TankContent::Tank(tank));
        root.transform().SetWorldPosition(birth);
        const Transform* hull = root.transform().Find("model/armors/hull");
        ASSERT_NE(hull, nullptr);
        const MeshDrawable* drawn = hull->owner().FindComponent<MeshDrawable>();
        ASSERT_TRUE(drawn && drawn->mesh);
        // The limits start inverted and far off the screen, so the first vertex sets both.
        // Vertices at y 170 and 215, for example, give a spread of 45, which passes.
        float low = 1e9f, high = -1e9f;
        for (const Vec3& v : drawn->mesh->vertices) {
            const float y = camera.WorldToScreen(hull->LocalToWorldPoint(v)).y;
            low = std::min(low, y), high = std::max(high, y);
        }
        EXPECT_GE(high - low, 40) << "tank " << tank << ", pointing up the screen";
        world.DestroyNow(root);
    }
    // Cleared while the local world still exists, so the current-world pointer does not outlive
    // it.
    World::SetCurrent(nullptr);
}

}  // namespace
}  // namespace tw
