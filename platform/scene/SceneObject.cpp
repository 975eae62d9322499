/*
 * Carries out changes to the object tree: finding children, switching subtrees on and off,
 * reparenting and attaching components. An object is active when its own flag and its parent's
 * state are both on; active_ caches that result, so RefreshActive must follow a change to either
 * input. It passes the new state down the subtree and has the world activate or deactivate the
 * components there.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace tw {

SceneObject::SceneObject(World& world, std::string name)
    : transform_(*this), world_(world), id_(ObjectRegistry::Add(this)), name_(std::move(name)) {}

// layerChanges_ is shared by the objects and rises only on a real change, so setting the same
// layer again does not make its readers reload.
void SceneObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    ++layerChanges_;
}

SceneObject::~SceneObject() {
    // Left to member destruction, components would go before children, and both after the id was
    // released.
    children_.clear();
    components_.clear();
    ObjectRegistry::Remove(id_);
}

SceneObject* SceneObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* at = this;
    // An empty path gives null, not this object, and a missing part ends the walk. "panel/" still
    // finds "panel", because nothing is left after the slash.
    while (!path.empty() && at) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& child : at->children_)
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at == this ? nullptr : at);
}

void SceneObject::SetActive(bool on) {
    if (activeFlag_ == on) return;
    activeFlag_ = on;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // An object whose own flag is on stays inactive under an inactive parent; its flag then takes
    // effect when the parent comes on.
    const bool want = activeFlag_ && (!parent_ || parent_->active_);
    if (want == active_) return;
    // Flags first for the whole subtree, so steps see a consistent hierarchy.
    struct Walk {
        static void Mark(SceneObject& o, bool active) {
            o.active_ = active;
            for (auto& child : o.children_)
                if (child->activeFlag_) Mark(*child, active);
        }
        static void Notify(SceneObject& o, bool active) {
            for (std::size_t i = 0; i < o.components_.size(); ++i) {
                if (o.active_ != active) return;  // a step changed it again
                Component& c = *o.components_[i];
                if (active) o.world_.ActivateComponent(c);
                else o.world_.DeactivateComponent(c);
            }
            for (std::size_t i = 0; i < o.children_.size(); ++i) {
                SceneObject& child = *o.children_[i];
                // Tested again because an earlier step may have switched this child, whose own
                // RefreshActive then did the notifying.
                if (child.activeFlag_ && child.active_ == active) Notify(child, active);
            }
        }
    };
    Walk::Mark(*this, want);
    Walk::Notify(*this, want);
}

void SceneObject::MoveAfterSiblings() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto self = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Rotating by one keeps the others in order: [A, B, C] with A moving becomes [B, C, A].
    if (self != siblings.end()) std::rotate(self, self + 1, siblings.end());
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPlacement) {
    if (newParent == parent_) return;
    for (const SceneObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("cannot make " + name_ + " a child of its own descendant");
            return;
        }
    }
    const Vec3 worldPosition = transform_.worldPosition();
    const Quat worldRotation = transform_.worldRotation();
    const Vec3 worldScale = transform_.worldScale();

    // Holds the ownership between the two lists, so the object survives leaving the old one.
    std::unique_ptr<SceneObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        for (auto it = siblings.begin(); it != siblings.end(); ++it)
            if (it->get() == this) {
                self = std::move(*it);
                siblings.erase(it);
                break;
            }
    } else {
        self = world_.ReleaseRoot(*this);
    }
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(std::move(self));
    else world_.AdoptRoot(std::move(self));

    if (keepWorldPlacement) {
        transform_.SetWorldPosition(worldPosition);
        transform_.SetWorldRotation(worldRotation);
        const Vec3 parentScale = newParent ? newParent->transform_.worldScale() : Vec3::One();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_.SetLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                                  div(worldScale.z, parentScale.z)});
    }
    RefreshActive();
}

void SceneObject::AttachOwned(std::unique_ptr<Component> component, std::uint8_t steps) {
    // The reference stays good after the pointer is moved into components_, since the component
    // itself does not move.
    Component& c = *component;
    c.owner_ = this;
    c.steps_ = steps;
    components_.push_back(std::move(component));
    if (active_) world_.ActivateComponent(c);
}

void SceneObject::SendByName(std::string_view name, float value) {
    if (!active_) return;
    // The active state is tested once, before the loop; components attached by a handler get the
    // message too.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnMessage(name, value);
}

}  // namespace tw
