/*
 * Checks how a camera maps points between world, viewport and screen, the matrix inverse and
 * projection, and damped follow motion. The camera tests share a fixture that sets the screen size
 * and places one camera, so they start from the same known view and change only what they need.
 * Screen points carry depth along the view as a third number, which lets a pixel be turned back
 * into one world point. The matrix and follow tests work on plain values and need no world or
 * screen.
 */
#include <gtest/gtest.h>

#include "platform/core/Mat4.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/DampedFollow.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "tests/support/ExpectNear.h"

namespace tw {
namespace {

using test::ExpectNear;

// A battlefield camera 10 up and 10 back, looking down at the origin, on a 1280 × 720 screen.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        Screen::SetSize(1280, 720);
        SceneObject& o = world.CreateObject("Main Camera");
        o.transform().SetWorldPosition({0, 10, -10});
        // The direction needs no unit length: from (0, 10, -10) it points straight at the origin,
        // 14.14 units away.
        o.transform().SetWorldRotation(Quat::LookAlong(Vec3{0, -10, 10}));
        camera = &o.Attach<Camera>();
    }
    World world;
    Camera* camera;
};

TEST_F(CameraTest, PerspectiveProjectsTheLookedAtPointToTheCentreWithItsDistanceAsDepth) {
    const Vec3 centre = camera->WorldToScreen({0, 0, 0});
    // The origin lies on the view axis, so its depth equals its distance, sqrt(10² + 10²).
    ExpectNear(centre, {640, 360, std::sqrt(200.f)});
    ExpectNear(camera->WorldToViewport({0, 0, 0}), {0.5f, 0.5f, std::sqrt(200.f)});
    // Right of the target is right on screen; further away is higher up.
    EXPECT_GT(camera->WorldToScreen({3, 0, 0}).x, 640.f);
    EXPECT_GT(camera->WorldToScreen({0, 0, 3}).y, 360.f);
}

TEST_F(CameraTest, ScreenToWorldAndTheRayThroughAPixelGoBackToTheWorldPoint) {
    for (const Vec3 world : {Vec3{0, 0, 0}, Vec3{4, 0, 7}, Vec3{-6, 1, -2}}) {
        // The loop's own world is a point and hides the fixture's World. The depth in screen.z has
        // to go back in with the pixel, since another depth gives another point on the same line
        // of sight.
        const Vec3 screen = camera->WorldToScreen(world);
        ExpectNear(camera->ScreenToWorld(screen), world);
        const Ray ray = camera->RayThroughScreen({screen.x, screen.y});
        const Vec3 along = world - ray.origin;
        ExpectNear(ray.direction, along.Normalized());
    }
}

TEST_F(CameraTest, BottomLeftPixelIsTheOriginAndTheEdgesFollowTheFieldOfView) {
    // At depth d the view is 2·d·tan(30°) high.
    const float depth = 10.f;
    const Vec3 bottomLeft = camera->ScreenToWorld({0, 0, depth});
    const Vec3 topLeft = camera->ScreenToWorld({0, 720, depth});
    // Half of the 60 degree view is 30 degrees, or π / 6, so the corners are 2 · 10 · 0.577 =
    // 11.55 units apart.
    EXPECT_NEAR(Distance(bottomLeft, topLeft), 2.f * depth * std::tan(3.14159265f / 6.f), 1e-3f);
    EXPECT_GT(topLeft.z, bottomLeft.z);   // up on screen is away from the camera
    EXPECT_FLOAT_EQ(camera->aspect(), 1280.f / 720.f);
}

TEST_F(CameraTest, OrthographicCameraSpansTwiceItsSizeAndCastsParallelRays) {
    camera->orthographic = true;
    camera->orthoHalfHeight = 5.f;
    camera->transform().SetWorldPosition({0, 20, 0});
    // Looking straight down leaves the roll open, so the second vector settles it: world z runs up
    // the screen.
    camera->transform().SetWorldRotation(Quat::LookAlong({0, -1, 0}, {0, 0, 1}));
    // Ten units fill 720 pixels, 72 each, so z = 5 lands at 360 + 5 · 72 = 720. Depth is measured
    // along the view, so it stays 20 for points off to the side.
    ExpectNear(camera->WorldToScreen({0, 0, 5}), {640, 720, 20});
    ExpectNear(camera->WorldToScreen({5, 0, 0}), {640 + 360, 360, 20});
    const Ray a = camera->RayThroughScreen({0, 0});
    const Ray b = camera->RayThroughScreen({1280, 720});
    ExpectNear(a.direction, {0, -1, 0});
    ExpectNear(b.direction, {0, -1, 0});
    ExpectNear(camera->ScreenToWorld({0, 0, 20}), {-5.f * 1280 / 720, 0, -5});
}

TEST_F(CameraTest, ViewportRectPlacesTheImageInPartOfTheScreen) {
    camera->viewportRect = {0.5f, 0.f, 0.5f, 1.f};
    // The rect is in fractions of the screen: it starts at 640 and is 640 wide, which moves the
    // image centre to 640 + 320 = 960.
    EXPECT_EQ(camera->pixelRect(), (Rect{640, 0, 640, 720}));
    ExpectNear(camera->WorldToScreen({0, 0, 0}), {960, 360, std::sqrt(200.f)});
    ExpectNear(camera->ViewportToScreen({0, 1, 3}), {640, 720, 3});
}

TEST_F(CameraTest, MainAndWidgetCamerasAreFoundByRoleAmongActiveOnes) {
    SceneObject& ui = world.CreateObject("UI Camera");
    Camera& widget = ui.Attach<Camera>();
    widget.role = CameraRole::Widget;
    EXPECT_EQ(Camera::FindByRole(CameraRole::Main), camera);
    EXPECT_EQ(Camera::FindByRole(CameraRole::Widget), &widget);
    SceneObject& second = world.CreateObject("Other");
    Camera& deeper = second.Attach<Camera>();
    deeper.depth = 3;
    // Among active cameras with the same role the one with the greater depth wins; switching its
    // object off hands the role back.
    EXPECT_EQ(Camera::FindByRole(CameraRole::Main), &deeper);
    second.SetActive(false);
    EXPECT_EQ(Camera::FindByRole(CameraRole::Main), camera);
    // The widget camera goes with its object, so ui and widget must not be used after this.
    world.DestroyNow(ui);
    EXPECT_EQ(Camera::FindByRole(CameraRole::Widget), nullptr);
}

TEST(Mat4Test, InverseUndoesTrsAndProjectionMapsNearAndFarToTheCube) {
    // Uneven scale matters here: for a pure rotation a mere transpose would pass as the inverse.
    const Mat4 m = Mat4::TRS({3, -2, 5}, Quat::FromEuler(20, 70, -10), {2, 0.5f, 1.5f});
    const Mat4 round = m.Inverse() * m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(round(r, c), r == c ? 1.f : 0.f, 1e-5f);
    ExpectNear(m.Inverse().ProjectPoint(m.ProjectPoint({1, 2, 3})), {1, 2, 3});
    const Mat4 p = Mat4::Perspective(60, 1.5f, 0.3f, 100.f);
    EXPECT_NEAR(p.ProjectPoint({0, 0, 0.3f}).z, -1.f, 1e-5f);
    EXPECT_NEAR(p.ProjectPoint({0, 0, 100.f}).z, 1.f, 1e-4f);
    Mat4 singular;
    singular(3, 3) = 0.f;
    // The entry checked is the one set to 0, so a result that just echoed the input would fail.
    EXPECT_EQ(singular.Inverse()(3, 3), 1.f);   // no inverse: the identity
}

TEST(DampedFollowTest, ReachesTheTargetWithoutOvershootWhateverTheStep) {
    for (const float dt : {0.02f, 0.1f, 0.5f}) {
        SCOPED_TRACE(dt);
        // The velocities live outside the loop because each call carries on from the one before.
        float x = 0.f, v = 0.f;
        Vec3 p{0, 0, 0}, pv;
        float previous = x;
        // Three seconds, ten smoothing times, pass for every step size: 150, 30 or 6 rounds.
        for (int i = 0; i < static_cast<int>(3.f / dt); ++i) {
            x = DampedFollow(x, 10.f, v, 0.3f, dt);
            p = DampedFollow(p, Vec3{10, 0, -10}, pv, 0.3f, dt);
            EXPECT_LE(x, 10.f);
            EXPECT_GE(x, previous);   // never turns back either
            EXPECT_GE(p.x, 0.f);
            EXPECT_LE(p.x, 10.f);
            previous = x;
        }
        EXPECT_NEAR(x, 10.f, 0.01f);
        ExpectNear(p, {10, 0, -10}, 0.01f);
    }
}

TEST(DampedFollowTest, KeepsTheVelocityInTheCallersVariableAndHasNoSpeedLimit) {
    float v = 0.f;
    const float x = DampedFollow(0.f, 1000.f, v, 0.01f, 0.02f);
    EXPECT_GT(x, 500.f);   // a short smoothing time covers most of a long way in one step
    EXPECT_GT(v, 0.f);
}

}  // namespace
}  // namespace tw
