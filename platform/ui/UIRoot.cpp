#include "platform/ui/UIRoot.h"

#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/WidgetTree.h"

namespace tw {

float UIRoot::activeWidth() const {
    return Screen::height() > 0 ? activeHeight() * Screen::width() / Screen::height() : activeHeight();
}

float UIRoot::pixelsPerUnit() const { return Screen::height() / activeHeight(); }

Camera* UIRoot::camera() const {
    std::vector<Camera*> cameras;
    gameObject().GetComponentsInChildren(cameras);
    for (Camera* c : cameras)
        if (c->role == CameraRole::Widget && c->isActiveAndEnabled()) return c;
    return nullptr;
}

void UIRoot::SyncCamera() const {
    Camera* c = camera();
    if (!c) return;
    c->orthographic = true;
    c->orthographicSize = activeHeight() * 0.5f;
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
    if (auto* tree = world().FindService<WidgetTree>()) tree->RemoveRoot(*this);
}

}  // namespace tw
