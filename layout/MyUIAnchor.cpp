#include "layout/MyUIAnchor.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Panel.h"
#include "platform/ui/InterfaceRoot.h"
#include "platform/ui/Widget.h"

namespace tw {

namespace {
// Halves go to the even neighbour, so a centred widget on an odd-sized
// rectangle lands on the same pixel every frame.
float RoundToPixel(float value) { return std::nearbyint(value); }
}  // namespace

void MyUIAnchor::OnCreate() {
    mTrans = &transform();
    mAnim = owner().FindComponent<ClipPlayer>();
}

void MyUIAnchor::OnFirstFrame() {
    mRoot = InterfaceRoot::FindAbove(owner());
    // Only old desktop shader levels sample half a pixel off; no target of ours does.
    mNeedsHalfPixelOffset = false;
    if (!uiCamera) uiCamera = mRoot && mRoot->camera() ? mRoot->camera() : Camera::FindByRole(CameraRole::Widget);
    OnFrame();
}

void MyUIAnchor::OnFrame() {
    if (mAnim && mAnim->enabled() && mAnim->isPlaying()) return;

    bool cameraMode = false;
    if (!FindRect(cameraMode)) return;
    Vec3 v = PointOnRect();
    v = cameraMode ? CameraPoint(*uiCamera, v) : ContainerPoint(v);

    // The points above are world points, so they go to the world position:
    // that is the same as the local one only for a parent at the origin.
    if (mTrans->worldPosition() != v) mTrans->SetWorldPosition(v);

    // The engine cannot take a component off; switching it off ends the anchoring.
    if (one) SetEnabled(false);
}

bool MyUIAnchor::FindRect(bool& cameraMode) {
    if (const Panel* panel = panelContainer.get()) {
        if (panel->clipping) {
            mRect = panel->clipRect();
        } else {
            const float sw = static_cast<float>(Screen::width());
            const float sh = static_cast<float>(Screen::height());
            const InterfaceRoot* root = mRoot.get();
            const float a = root && sh > 0 ? root->heightUnits() / sh * 0.5f : 0.5f;
            mRect = {-a * sw, -a * sh, 2 * a * sw, 2 * a * sh};
        }
        return true;
    }
    if (const Widget* widget = widgetContainer.get()) {
        const Transform& t = widget->transform();
        const Vec3 s = t.localScale();
        const Vec3 p = t.localPosition();
        const Vec2 z = widget->size;
        const Vec2 o = widget->pivotFromTopLeft();
        mRect = {p.x + o.x * s.x * z.x, p.y + (o.y - 1.f) * s.y * z.y, s.x * z.x, s.y * z.y};
        return true;
    }
    if (const Camera* camera = uiCamera.get()) {
        mRect = camera->pixelRect();
        // A side or corner keeps clear of the phone's notch and rounded corners; the centre stays the screen's.
        if (side != Side::Center) {
            const Screen::Insets& clear = Screen::safeArea();
            mRect = {mRect.x + clear.left, mRect.y + clear.bottom, mRect.width - clear.left - clear.right,
                     mRect.height - clear.bottom - clear.top};
        }
        cameraMode = true;
        return true;
    }
    return false;
}

Vec3 MyUIAnchor::PointOnRect() const {
    const float cx = mRect.x + mRect.width * 0.5f;
    const float cy = mRect.y + mRect.height * 0.5f;
    const float xMax = mRect.x + mRect.width;
    const float yMax = mRect.y + mRect.height;
    Vec3 v;
    switch (side) {
        case Side::BottomLeft: v = {mRect.x, mRect.y, 0}; break;
        case Side::Left: v = {mRect.x, cy, 0}; break;
        case Side::TopLeft: v = {mRect.x, yMax, 0}; break;
        case Side::Top: v = {cx, yMax, 0}; break;
        case Side::TopRight: v = {xMax, yMax, 0}; break;
        case Side::Right: v = {xMax, cy, 0}; break;
        case Side::BottomRight: v = {xMax, mRect.y, 0}; break;
        case Side::Bottom: v = {cx, mRect.y, 0}; break;
        case Side::Center: v = {cx, cy, 0}; break;
    }
    v.x += relativeOffset.x * mRect.width;
    v.y += relativeOffset.y * mRect.height;
    return v;
}

Vec3 MyUIAnchor::CameraPoint(const Camera& camera, Vec3 v) const {
    if (camera.orthographic) {
        v.x = RoundToPixel(v.x);
        v.y = RoundToPixel(v.y);
        if (halfPixelOffset && mNeedsHalfPixelOffset) {
            v.x -= 0.5f;
            v.y += 0.5f;
        }
    }
    v.z = camera.WorldToScreen(mTrans->worldPosition()).z;
    return camera.ScreenToWorld(v);
}

Vec3 MyUIAnchor::ContainerPoint(Vec3 v) const {
    v.x = RoundToPixel(v.x);
    v.y = RoundToPixel(v.y);
    if (const Panel* panel = panelContainer.get()) {
        v = panel->transform().LocalToWorldPoint(v);
    } else if (const Transform* parent = widgetContainer->transform().parent()) {
        v = parent->LocalToWorldPoint(v);
    }
    v.z = mTrans->worldPosition().z;
    return v;
}

}  // namespace tw
