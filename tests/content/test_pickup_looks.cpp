// Every pickup under the battle camera at a phone's size, each with the button
// of its prop beside it as the battle screen draws it: a power-up shows its
// button's own icon and stands out from the coins and the mines by size and
// colour. The picture, pickup-looks.png, is left in the test's folder to be
// looked at.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/BattleScene.h"
#include "content/InterfaceAtlas.h"
#include "content/PickupContent.h"
#include "platform/raster/OffscreenCanvas.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshDrawable.h"
#include "platform/render/Meshes.h"
#include "platform/render/SceneLight.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"
#include "tests/support/PixelsAround.h"

namespace tw {
namespace {

constexpr int kWidth = 844, kHeight = 390;  // a phone held sideways
const Color kFloor = Color::Rgb(0x5d8a3c);

// Lays the interface sprite `name` over the picture, its centre at `centre` (pixels from the top left).
void PaintSprite(Texture& picture, const char* name, Vec2 centre, float size) {
    const SpriteAtlas& atlas = *InterfaceAtlas::Get();
    const SpriteInfo* sprite = atlas.Find(name);
    ASSERT_NE(sprite, nullptr) << name;
    const Rect& r = sprite->pixels;
    for (int y = 0; y < static_cast<int>(size); ++y)
        for (int x = 0; x < static_cast<int>(size); ++x) {
            const int sx = static_cast<int>(r.x + (static_cast<float>(x) + 0.5f) / size * r.width);
            const int sy = static_cast<int>(r.y + (static_cast<float>(y) + 0.5f) / size * r.height);
            const int px = static_cast<int>(centre.x - size / 2) + x, py = static_cast<int>(centre.y - size / 2) + y;
            if (px < 0 || py < 0 || px >= picture.width() || py >= picture.height()) continue;
            picture.BlendPixel(px, py, atlas.texture()->GetPixel(sx, sy), 1);
        }
}

TEST(PickupLooks, APowerUpWearsItsButtonsIconAndLooksUnlikeCoinsAndMines) {
    World world;
    World::SetCurrent(&world);
    world.Service<SceneLight>().ambientColor = Color(0.55f, 0.55f, 0.6f);
    SceneObject& floor = world.CreateObject("floor");
    floor.Attach<MeshDrawable>(Meshes::Plane(200, 200), std::make_shared<Material>(Shading::Unlit, kFloor)).drawTurn =
        Drawable::kGroundTurn;

    struct Shown {
        const char* name;
        Template recipe;
        const char* button;  // the prop button's icon beside it; none for the coin and the mine
        Color key;           // a colour of that icon the pickup must show too
    };
    const Shown shown[] = {
        {"coin", PickupContent::Coin(), nullptr, {}},
        {"mine", PickupContent::Mine(40, 0), nullptr, {}},
        {"repair box", PickupContent::RepairBox(), "icon_fixbox", Color::Rgb(0x5cc24e)},
        {"fire power", PickupContent::PowerUp(3), "icon_firepower", Color::Rgb(0xe8501c)},
        {"shield", PickupContent::PowerUp(4), "icon_shield", Color::Rgb(0x6fb6f0)},
        {"speed", PickupContent::PowerUp(5), "icon_speed", Color::Rgb(0xffd15a)},
        {"magnet", PickupContent::PowerUp(6), "icon_magnet", Color::Rgb(0xe05a4a)},
    };
    constexpr int kCount = static_cast<int>(std::size(shown));
    std::vector<Vec3> places;
    for (int i = 0; i < kCount; ++i) {
        const Vec3 at{-27 + 9.f * static_cast<float>(i), 0, 4};
        SceneObject* pickup = world.MakeCopy(shown[i].recipe);
        ASSERT_NE(pickup, nullptr) << shown[i].name;
        pickup->transform().SetWorldPosition(at);
        places.push_back(at);
    }
    SceneObject& eye = world.CreateObject("MainCamera");
    Camera& camera = eye.Attach<Camera>();
    camera.fieldOfView = BattleScene::kFieldOfView;
    eye.transform().SetWorldPosition(BattleScene::kCameraOffset);
    eye.transform().LookAt(Vec3::Zero());
    world.Step(0.02f);

    OffscreenCanvas canvas(kWidth, kHeight);
    canvas.Draw(world);
    const auto scene = canvas.Read();
    auto picture = canvas.Read();

    // Pixels unlike the floor around each pickup, and whether its icon's colour is among them.
    std::vector<int> footprint;
    for (int i = 0; i < kCount; ++i) {
        const Vec3 above = places[static_cast<std::size_t>(i)] + Vec3{0, 2, 0};
        footprint.push_back(test::PixelsAround(*scene, camera, above, 4, [](const Color& p, int, int) {
            return test::ColourDistance(p, kFloor) > 0.15f;
        }));
        if (shown[i].button) {
            const Color key = shown[i].key;
            EXPECT_GT(test::PixelsAround(*scene, camera, above, 4,
                                         [key](const Color& p, int, int) { return test::ColourDistance(p, key) < 0.2f; }),
                      0)
                << shown[i].name << " shows none of its button's colour";
            // The button as the battle screen draws it (76 units of 720, here a phone's height), below the pickup.
            const test::ScreenSquare square = test::SquareAround(camera, above, 4);
            const float size = 76.f * kHeight / 720;
            const Vec2 below{square.centre.x, static_cast<float>(kHeight) - square.centre.y + square.reach + size * 0.7f};
            PaintSprite(*picture, "prop_button", below, size);
            PaintSprite(*picture, shown[i].button, below, size * 0.58f);
        }
    }
    OffscreenCanvas::SavePng(*picture, std::string(TW_TEST_OUTPUT) + "/pickup-looks.png");
    for (int i = 3; i < kCount; ++i) {
        EXPECT_GT(footprint[static_cast<std::size_t>(i)], footprint[0] * 3 / 2) << shown[i].name << " against the coin";
        EXPECT_GT(footprint[static_cast<std::size_t>(i)], footprint[1] * 3 / 2) << shown[i].name << " against the mine";
    }
    World::SetCurrent(nullptr);
}

}  // namespace
}  // namespace tw
