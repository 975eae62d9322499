#include <gtest/gtest.h>

#include "platform/raster/OffscreenCanvas.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshDrawable.h"
#include "platform/render/Meshes.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"

namespace tw {
namespace {

// A battlefield floor far larger than the view, cut at the near plane into
// triangles that reach far past the picture: every pixel must still be floor.
TEST(RenderGroundTest, AHugeFloorSeenFromAboveCoversEveryPixel) {
    World world;
    SceneObject& eye = world.CreateObject("camera");
    eye.transform().SetWorldPosition({0, 40, -30});
    eye.transform().LookAt({0, 0, 0});
    Camera& camera = eye.Attach<Camera>();
    camera.backgroundColor = Color::Black();
    const Color grass = Color::Rgb(0x5f7f3e);
    world.CreateObject("floor").Attach<MeshDrawable>(Meshes::Plane(200, 200),
                                                            std::make_shared<Material>(Shading::Unlit, grass));
    world.Step(1.f / 60);

    OffscreenCanvas canvas(1280, 720);
    canvas.Draw(world);
    const auto picture = canvas.Read();
    ASSERT_TRUE(picture);
    int holes = 0;
    for (int y = 0; y < picture->height(); ++y)
        for (int x = 0; x < picture->width(); ++x)
            if (picture->GetPixel(x, y).g < 0.3f) ++holes;
    EXPECT_EQ(holes, 0);
}

}  // namespace
}  // namespace tw
