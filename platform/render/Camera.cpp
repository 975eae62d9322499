#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace tw {

namespace {
constexpr float kDegToRad = 0.017453292519943295f;

// Cameras that are switched on, in the order they were switched on.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() { EnabledCameras().push_back(this); }
void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera* Camera::main() { return FindByRole(CameraRole::Main); }
Camera* Camera::widget() { return FindByRole(CameraRole::Widget); }

Camera* Camera::FindByRole(CameraRole wanted) {
    Camera* best = nullptr;
    for (Camera* camera : EnabledCameras())
        if (camera->role == wanted && (!best || camera->depth > best->depth)) best = camera;
    return best;
}

void Camera::AllCameras(std::vector<Camera*>& out) {
    out.clear();
    out.insert(out.end(), EnabledCameras().begin(), EnabledCameras().end());
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1.f;
}

Mat4 Camera::worldToCameraMatrix() const {
    // The inverse of a rotation and translation: the transposed rotation, then the moved origin.
    const Mat4 inverseRotation = Mat4::Rotate(transform().rotation()).Transposed();
    return inverseRotation * Mat4::Translate(-transform().position());
}

Mat4 Camera::cameraToWorldMatrix() const {
    return Mat4::TRS(transform().position(), transform().rotation(), Vec3::One());
}

Mat4 Camera::projectionMatrix() const {
    if (!orthographic) return Mat4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    const float halfWidth = orthographicSize * aspect();
    return Mat4::Orthographic(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec3 local = worldToCameraMatrix().MultiplyPoint3x4(world);
    const Vec4 clip = projectionMatrix() * Vec4{local.x, local.y, local.z, 1.f};
    // A point in the camera's own plane has no projection; keep it finite.
    const float w = clip.w != 0.f ? clip.w : 1e-6f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToCameraSpace(const Vec3& viewport) const {
    const float nx = viewport.x * 2.f - 1.f;
    const float ny = viewport.y * 2.f - 1.f;
    const float halfHeight = orthographic ? orthographicSize : viewport.z * std::tan(fieldOfView * kDegToRad * 0.5f);
    return {nx * halfHeight * aspect(), ny * halfHeight, viewport.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewportWithDepth) const {
    return cameraToWorldMatrix().MultiplyPoint3x4(ViewportToCameraSpace(viewportWithDepth));
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& screen) const {
    const Rect pixels = pixelRect();
    return {pixels.width > 0 ? (screen.x - pixels.x) / pixels.width : 0.f,
            pixels.height > 0 ? (screen.y - pixels.y) / pixels.height : 0.f, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(const Vec3& screenWithDepth) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screenWithDepth));
}

Ray Camera::ViewportPointToRay(const Vec2& viewport) const {
    const Vec3 onNearPlane = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(onNearPlane, transform().forward());
    return Ray(onNearPlane, onNearPlane - transform().position());
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    const Vec3 viewport = ScreenToViewportPoint({screen.x, screen.y, 0.f});
    return ViewportPointToRay({viewport.x, viewport.y});
}

}  // namespace tw
