/*
 * Keeps a tree of named objects in which a parent owns its children and the world owns the roots,
 * so moving an object to another parent also hands over its ownership. When a switch, a new parent
 * or a new component changes what should be running, the object calls the world's
 * ActivateComponent or DeactivateComponent for the components concerned. The constructor takes a
 * registry id and the destructor gives it back.
 */
#include "platform/scene/GameObject.h"

#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace tw {

GameObject::GameObject(World& world, std::string name)
    : world_(world), id_(ObjectRegistry::Add(this)), transform_(*this), name_(std::move(name)) {}

GameObject::~GameObject() {
    // The id stays registered while children and components are destroyed, and is given up last.
    children_.clear();
    components_.clear();
    ObjectRegistry::Remove(id_);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    // For "panel/bg" the first pass looks for "panel" and leaves "bg", the second finds "bg" and
    // leaves nothing. The first child of a name is taken without going back, so a later twin is
    // not searched.
    while (!path.empty() && at) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : at->children_)
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const bool want = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (want == activeInHierarchy_) return;
    // Flags first for the whole subtree, so steps see a consistent hierarchy.
    struct Walk {
        // Children whose own flag is off are skipped with their subtrees: they are inactive
        // whatever the parent does.
        static void Mark(GameObject& o, bool active) {
            o.activeInHierarchy_ = active;
            for (auto& child : o.children_)
                if (child->activeSelf_) Mark(*child, active);
        }
        static void Notify(GameObject& o, bool active) {
            // Indexed because a step may attach a component and so move the vector's storage.
            for (std::size_t i = 0; i < o.components_.size(); ++i) {
                if (o.activeInHierarchy_ != active) return;  // a step changed it again
                Component& c = *o.components_[i];
                if (active) o.world_.ActivateComponent(c);
                else o.world_.DeactivateComponent(c);
            }
            for (std::size_t i = 0; i < o.children_.size(); ++i) {
                GameObject& child = *o.children_[i];
                if (child.activeSelf_ && child.activeInHierarchy_ == active) Notify(child, active);
            }
        }
    };
    Walk::Mark(*this, want);
    Walk::Notify(*this, want);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Starting at newParent itself also rejects making the object its own parent.
    for (const GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("cannot make " + name_ + " a child of its own descendant");
            return;
        }
    }
    // Read before the move, because world values depend on the old parent.
    const Vec3 worldPosition = transform_.position();
    const Quat worldRotation = transform_.rotation();
    const Vec3 worldScale = transform_.lossyScale();

    std::unique_ptr<GameObject> self;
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

    if (worldPositionStays) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
        // With world scale 6 under a parent of scale 2 the local scale becomes 3; a zero parent
        // axis keeps the world value.
        const Vec3 parentScale = newParent ? newParent->transform_.lossyScale() : Vec3::One();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_.SetLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                                  div(worldScale.z, parentScale.z)});
    }
    // Runs last so that activation steps see the new parent and the final placement.
    RefreshActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t steps) {
    Component& c = *component;
    c.owner_ = this;
    c.steps_ = steps;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) world_.ActivateComponent(c);
}

void GameObject::SendMessage(std::string_view name, float value) {
    if (!activeInHierarchy_) return;
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnMessage(name, value);
}

}  // namespace tw
