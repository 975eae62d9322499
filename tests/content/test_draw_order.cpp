// Tanks over scenery: the player's tank and an enemy stand against the south
// border wall of the 1-3 and 2-1 grounds, all along it, under the battle
// camera, and the wall hides no more of them than the plain floor does. The
// pictures of the walk along the wall land in the test's folder.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/BattleScene.h"
#include "content/EnemyContent.h"
#include "content/Grounds.h"
#include "content/TankContent.h"
#include "data/EnemyConfig.h"
#include "platform/raster/OffscreenCanvas.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneLight.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"
#include "tests/support/PixelsAround.h"

namespace tw {
namespace {

constexpr int kWidth = 640, kHeight = 360;

class DrawOrderTest : public ::testing::Test {
protected:
    World world;
    Camera* camera = nullptr;
    std::vector<SceneObject*> units;

    void SetUp() override {
        World::SetCurrent(&world);
        EnemyConfig::ResetInstance();
        world.Service<SceneLight>().ambientColor = Color(0.55f, 0.55f, 0.6f);
        SceneObject& eye = world.CreateObject("MainCamera");
        camera = &eye.Attach<Camera>();
        camera->role = CameraRole::Main;
        camera->fieldOfView = BattleScene::kFieldOfView;
    }
    void TearDown() override {
        World::SetCurrent(nullptr);
        EnemyConfig::ResetInstance();
    }

    // Pixels within `reach` units of `at` that change when `unit` (alone of
    // the units) is shown there, with the camera above `at` as the battle's
    // camera stands over the tank.
    int Covered(SceneObject& unit, Vec3 at, float reach, const std::string& picture = "") {
        camera->transform().SetWorldPosition(at + BattleScene::kCameraOffset);
        camera->transform().LookAt(at);
        unit.transform().SetWorldPosition(at);
        for (SceneObject* other : units) other->SetActive(other == &unit);
        const auto drawn = Draw(picture);
        unit.SetActive(false);
        const auto bare = Draw("");
        return test::PixelsAround(*drawn, *camera, at, reach, [&bare](const Color& a, int x, int row) {
            return test::ColourDistance(a, bare->GetPixel(x, row)) > 0.06f;
        });
    }

private:
    std::unique_ptr<Texture> Draw(const std::string& picture) {
        OffscreenCanvas canvas(kWidth, kHeight);
        canvas.Draw(world);
        if (!picture.empty()) canvas.SavePng(std::string(TW_TEST_OUTPUT) + "/" + picture);
        return canvas.Read();
    }
};

TEST_F(DrawOrderTest, TanksStandAboveTheSouthWallAllAlongIt) {
    struct Unit {
        const char* name;
        Template recipe;
        float reach;
    };
    const Unit kinds[] = {{"player-tank", TankContent::Tank(0), 4.5f}, {"enemy", EnemyContent::Enemy(1), 3.5f}};
    for (const Unit& u : kinds) {
        SceneObject* copy = world.MakeCopy(u.recipe);
        ASSERT_NE(copy, nullptr);
        units.push_back(copy);
    }
    // 1-3 and 2-1, the grounds a player lost the tank on.
    for (const int ground : {2, 3}) {
        const std::string name = std::to_string(ground / 3 + 1) + "-" + std::to_string(ground % 3 + 1);
        SCOPED_TRACE("ground " + name);
        SceneObject* field = world.MakeCopy(Grounds::Templates()[static_cast<std::size_t>(ground)]);
        ASSERT_NE(field, nullptr);
        for (std::size_t i = 0; i < units.size(); ++i) {
            SCOPED_TRACE(kinds[i].name);
            // The same unit on open floor in the middle of the field, where no wall stands.
            const int open = Covered(*units[i], {0, 0.5f, 0}, kinds[i].reach);
            ASSERT_GT(open, 200);
            for (float x = -70; x <= 70; x += 10) {
                const std::string picture = x == -10 ? std::string("south-wall-") + name + "-" + kinds[i].name + ".png" : "";
                const int atWall = Covered(*units[i], {x, 0.5f, -Grounds::kHalfSize + 3.5f}, kinds[i].reach, picture);
                EXPECT_GE(atWall, open * 85 / 100) << "at x = " << x << ": " << atWall << " of " << open << " pixels";
            }
        }
        world.DestroyNow(*field);
    }
}

}  // namespace
}  // namespace tw
