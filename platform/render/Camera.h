#pragma once
// A camera on an object. It looks along its transform's +z with +y up, and
// maps the world onto its viewport: a normalised rectangle of the screen.
//
// Screen points are pixels with the origin at the bottom left and y up; their
// z is the distance in front of the camera along its forward axis. Viewport
// points are the same in 0 … 1 across the camera's rectangle.

#include "platform/core/Color.h"
#include "platform/core/Mat4.h"
#include "platform/core/Ray.h"
#include "platform/core/Vec.h"
#include "platform/scene/Component.h"

namespace tw {

// What a camera is for; the battlefield and the interface each have one.
enum class CameraRole { Main, Widget, Other };

class Camera : public Component {
public:
    CameraRole role = CameraRole::Main;
    bool orthographic = false;
    float fieldOfView = 60.f;       // vertical, degrees
    float orthoHalfHeight = 5.f;    // half the view height, world units
    float nearPlane = 0.3f;
    float farPlane = 1000.f;
    Rect viewportRect{0, 0, 1, 1};  // normalised
    int depth = 0;                  // drawing order: lower first
    Color backgroundColor = Color::Black();
    bool clearsBackground = true;

    // The enabled camera of that role on an active object, the deepest one
    // when there are several; null when there is none.
    static Camera* FindByRole(CameraRole role);

    Vec3 WorldToScreen(const Vec3& world) const;
    Vec3 ScreenToWorld(const Vec3& screenWithDepth) const;
    Vec3 WorldToViewport(const Vec3& world) const;
    Vec3 ViewportToWorld(const Vec3& viewportWithDepth) const;
    Vec3 ScreenToViewport(const Vec3& screen) const;
    Vec3 ViewportToScreen(const Vec3& viewport) const;
    // From the camera through a screen pixel (from the near plane for a perspective
    // camera; straight ahead from that point for an orthographic one).
    Ray RayThroughScreen(const Vec2& screen) const;
    Ray RayThroughViewport(const Vec2& viewport) const;

    // The viewport in screen pixels.
    Rect pixelRect() const;
    float aspect() const;

    // World to camera space: the inverse of the camera's position and rotation
    // (its scale is ignored), so +z is in front of the camera.
    Mat4 viewMatrix() const;
    Mat4 inverseViewMatrix() const;
    // Camera space to clip space (-1 … 1 on each axis after the divide by w).
    Mat4 projectionMatrix() const;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    // Camera-space point for a viewport point at a distance in front of the camera.
    Vec3 ViewportToCameraSpace(const Vec3& viewport) const;
};

}  // namespace tw
