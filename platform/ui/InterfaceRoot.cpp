/*
 * Relates interface units to screen pixels and keeps the root's widget camera fitted to the design
 * height. While active, the root is listed in the world's widget tree.
 */
#include "platform/ui/InterfaceRoot.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/WidgetTree.h"

namespace tw {

float InterfaceRoot::widthUnits() const {
    // On a 1920 × 1080 screen, 720 units of height give 720 * 1920 / 1080 = 1280 units of width. A
    // screen with no height yet gives a square and avoids the division by zero.
    return Screen::height() > 0 ? heightUnits() * Screen::width() / Screen::height() : heightUnits();
}

// 1080 pixels over 720 units is 1.5; `designHeight` must not be 0.
float InterfaceRoot::pixelsPerUnit() const { return Screen::height() / heightUnits(); }

namespace {

// The first active widget camera in the tree, searched without a list so a frame allocates nothing.
Camera* FindWidgetCamera(const SceneObject& object) {
    // The object's own components come before its children, so the search runs depth first.
    for (int i = 0; i < object.componentCount(); ++i) {
        auto* c = dynamic_cast<Camera*>(&object.ComponentAt(i));
        if (c && c->role == CameraRole::Widget && c->isActive()) return c;
    }
    for (int i = 0; i < object.childCount(); ++i)
        if (Camera* found = FindWidgetCamera(*object.GetChild(i))) return found;
    return nullptr;
}

}  // namespace

Camera* InterfaceRoot::camera() const { return FindWidgetCamera(owner()); }

void InterfaceRoot::SyncCamera() const {
    Camera* c = camera();
    if (!c) return;
    c->orthographic = true;
    c->orthoHalfHeight = heightUnits() * 0.5f;
    // The negative near plane keeps widgets behind the camera's position in view too.
    c->nearPlane = -1000.f;
    c->farPlane = 1000.f;
    c->transform().SetWorldPosition(transform().worldPosition() + Vec3{0, 0, -10});
    c->transform().SetWorldRotation(transform().worldRotation());
}

InterfaceRoot* InterfaceRoot::FindAbove(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (auto* root = o->FindComponent<InterfaceRoot>()) return root;
    return nullptr;
}

void InterfaceRoot::OnActivate() {
    world().Service<WidgetTree>().AddRoot(*this);
    // The result is dropped: the call is there so that a pointer router exists once an interface
    // does.
    world().Service<PointerRouter>();
}

void InterfaceRoot::OnDeactivate() {
    // Looked up with a null check, as the tree may not be there when the root deactivates.
    if (auto* tree = world().FindService<WidgetTree>()) tree->RemoveRoot(*this);
}

}  // namespace tw
