/*
 * Converts points between world, viewport and screen, and turns viewport or screen points into
 * rays. World points pass through the view and projection matrices to the viewport, then through
 * the pixel rectangle to the screen; the way back rebuilds a camera-space point from its distance
 * instead of inverting the projection. Activation and deactivation maintain one list shared by all
 * cameras, which the lookup by role searches. Matrices and rectangles are worked out anew on each
 * call, so changes to the transform, the fields or the screen size count at once.
 */
#include "platform/render/Camera.h"

#include <cmath>
#include <vector>

#include "platform/core/Maths.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace tw {

namespace {
constexpr float kDegToRad = 0.017453292519943295f;

// Cameras that are switched on, in the order they were switched on.
std::vector<Camera*>& EnabledCameras() {
    // Built on first use, so it exists before any camera can register.
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnActivate() { EnabledCameras().push_back(this); }
void Camera::OnDeactivate() { std::erase(EnabledCameras(), this); }

Camera* Camera::FindByRole(CameraRole wanted) {
    Camera* best = nullptr;
    // The strict comparison lets the camera enabled first win among equal depths.
    for (Camera* camera : EnabledCameras())
        if (camera->role == wanted && (!best || camera->depth > best->depth)) best = camera;
    return best;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    return {viewportRect.x * w, viewportRect.y * h, viewportRect.width * w, viewportRect.height * h};
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    // A rectangle without height counts as square, which avoids dividing by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1.f;
}

Mat4 Camera::viewMatrix() const {
    // The inverse of a rotation and translation: the transposed rotation, then the moved origin.
    const Mat4 inverseRotation = Mat4::Rotate(transform().worldRotation()).Transposed();
    // The right-hand factor acts first: the camera's position moves to the origin before the
    // rotation is undone.
    return inverseRotation * Mat4::Translate(-transform().worldPosition());
}

Mat4 Camera::inverseViewMatrix() const {
    return Mat4::TRS(transform().worldPosition(), transform().worldRotation(), Vec3::One());
}

Mat4 Camera::projectionMatrix() const {
    if (!orthographic) return Mat4::Perspective(fieldOfView, aspect(), nearPlane, farPlane);
    const float halfWidth = orthoHalfHeight * aspect();
    return Mat4::Orthographic(-halfWidth, halfWidth, -orthoHalfHeight, orthoHalfHeight, nearPlane, farPlane);
}

Vec3 Camera::WorldToViewport(const Vec3& world) const {
    const Vec3 local = viewMatrix().MapPoint(world);
    const Vec4 clip = projectionMatrix() * Vec4{local.x, local.y, local.z, 1.f};
    // A point in the camera's own plane has no projection; keep it finite.
    const float w = clip.w != 0.f ? clip.w : 1e-6f;
    // Clip -1 … 1 becomes 0 … 1, so clip.x / w = 0.5 lands at 0.75. The z returned is the
    // camera-space distance, not clip depth, because ViewportToWorld needs that distance to find
    // the point again.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToCameraSpace(const Vec3& viewport) const {
    const float nx = viewport.x * 2.f - 1.f;
    const float ny = viewport.y * 2.f - 1.f;
    // A perspective view widens with distance: at 60 degrees and z = 10 the half height is 10 ·
    // tan 30°, about 5.77. An orthographic one is the same at every distance.
    const float halfHeight = orthographic ? orthoHalfHeight : viewport.z * Maths::Tan(fieldOfView * kDegToRad * 0.5f);
    return {nx * halfHeight * aspect(), ny * halfHeight, viewport.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& viewportWithDepth) const {
    return inverseViewMatrix().MapPoint(ViewportToCameraSpace(viewportWithDepth));
}

Vec3 Camera::ScreenToViewport(const Vec3& screen) const {
    const Rect pixels = pixelRect();
    // An empty rectangle gives 0 on that axis instead of a division by zero.
    return {pixels.width > 0 ? (screen.x - pixels.x) / pixels.width : 0.f,
            pixels.height > 0 ? (screen.y - pixels.y) / pixels.height : 0.f, screen.z};
}

Vec3 Camera::ViewportToScreen(const Vec3& viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vec3 Camera::WorldToScreen(const Vec3& world) const { return ViewportToScreen(WorldToViewport(world)); }

Vec3 Camera::ScreenToWorld(const Vec3& screenWithDepth) const {
    return ViewportToWorld(ScreenToViewport(screenWithDepth));
}

Ray Camera::RayThroughViewport(const Vec2& viewport) const {
    const Vec3 onNearPlane = ViewportToWorld({viewport.x, viewport.y, nearPlane});
    if (orthographic) return Ray(onNearPlane, transform().forward());
    // Perspective rays fan out from the camera, so the direction runs from its position to the
    // near-plane point. This needs a near plane above 0; at 0 both points coincide and no
    // direction is left.
    return Ray(onNearPlane, onNearPlane - transform().worldPosition());
}

Ray Camera::RayThroughScreen(const Vec2& screen) const {
    const Vec3 viewport = ScreenToViewport({screen.x, screen.y, 0.f});
    return RayThroughViewport({viewport.x, viewport.y});
}

}  // namespace tw
