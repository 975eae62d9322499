/*
 * Fits a widget camera to the root's rectangle and registers the root with the world's WidgetTree
 * while it is enabled. The camera is searched for again on each call, so SyncCamera follows a
 * camera that is added, enabled or disabled later. Width is derived from the active height and the
 * screen's shape.
 */
#include "platform/ui/UIRoot.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/WidgetTree.h"

namespace tw {

float UIRoot::activeWidth() const {
    // An active height of 1000 on a 1600 by 800 screen gives a width of 2000; a screen without
    // height falls back to a square.
    return Screen::height() > 0 ? activeHeight() * Screen::width() / Screen::height() : activeHeight();
}

float UIRoot::pixelsPerUnit() const { return Screen::height() / activeHeight(); }

namespace {

// The first active widget camera in the tree, searched without a list so a frame allocates nothing.
Camera* FindWidgetCamera(const GameObject& object) {
    for (int i = 0; i < object.componentCount(); ++i) {
        auto* c = dynamic_cast<Camera*>(&object.GetComponentAt(i));
        if (c && c->role == CameraRole::Widget && c->isActiveAndEnabled()) return c;
    }
    for (int i = 0; i < object.childCount(); ++i)
        if (Camera* found = FindWidgetCamera(*object.GetChild(i))) return found;
    return nullptr;
}

}  // namespace

Camera* UIRoot::camera() const { return FindWidgetCamera(gameObject()); }

void UIRoot::SyncCamera() const {
    Camera* c = camera();
    if (!c) return;
    c->orthographic = true;
    // An orthographic size is half the visible height, so the full active height exactly fills the
    // view.
    c->orthographicSize = activeHeight() * 0.5f;
    // The negative near plane keeps widgets behind the camera's own z in view too.
    c->nearClipPlane = -1000.f;
    c->farClipPlane = 1000.f;
    c->transform().SetPosition(transform().position() + Vec3{0, 0, -10});
    c->transform().SetRotation(transform().rotation());
}

UIRoot* UIRoot::FindAbove(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* root = o->GetComponent<UIRoot>()) return root;
    return nullptr;
}

void UIRoot::OnEnable() {
    world().Service<WidgetTree>().AddRoot(*this);
    world().Service<PointerRouter>();
}

void UIRoot::OnDisable() {
    // Looks the tree up without requiring it, since it may be gone when a root is disabled.
    if (auto* tree = world().FindService<WidgetTree>()) tree->RemoveRoot(*this);
}

}  // namespace tw
