#pragma once
// A scene object: name, tag, layer, transform, components and children. The
// world owns root objects; every object owns its children and components.
// An object starts on a cache line, and what every step reads of it (the
// transform, the parent, the world) fills that first line.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRegistry.h"
#include "platform/scene/Transform.h"

namespace tw {

class World;

class alignas(64) SceneObject {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    World& world() const { return world_; }
    ObjectId id() const { return id_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool HasTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    // Counts the layer changes of every object, so that what keeps layers (the physics) reads
    // them again only after one.
    static std::uint32_t layerChanges() { return layerChanges_; }

    // Own flag, and whether this object and all its parents are active.
    bool activeFlag() const { return activeFlag_; }
    bool isActive() const { return active_; }
    void SetActive(bool on);

    SceneObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* GetChild(int index) const;
    // A descendant by a path of child names, "panel/bg"; null when absent.
    SceneObject* FindChild(std::string_view path) const;
    void SetParent(SceneObject* newParent, bool keepWorldPlacement = true);
    // Puts this object after its siblings, so it is drawn over them as one made just now would be.
    void MoveAfterSiblings();
    bool IsDestroyed() const { return destroyed_; }

    template <class T, class... Args>
    T& Attach(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& placed = *component;
        AttachOwned(std::move(component), OverriddenSteps<T>());
        return placed;
    }
    template <class T>
    T* FindComponent() const {
        for (const auto& c : components_)
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        return nullptr;
    }
    template <class T>
    void CollectComponentsBelow(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* found = dynamic_cast<T*>(c.get())) out.push_back(found);
        for (const auto& child : children_) child->CollectComponentsBelow(out);
    }
    int componentCount() const { return static_cast<int>(components_.size()); }
    Component& ComponentAt(int index) const { return *components_[index]; }

    // Calls the handler of that name on every component; no receiver is required.
    void SendByName(std::string_view name, float value = 0.f);

private:
    friend class World;

    void AttachOwned(std::unique_ptr<Component> component, std::uint8_t steps);
    void RefreshActive();

    // The first cache line: what every step reads.
    Transform transform_;
    SceneObject* parent_ = nullptr;
    World& world_;
    int layer_ = 0;
    bool activeFlag_ = true;
    bool active_ = true;
    bool persistent_ = false;   // survives scene loads (root objects only)
    bool destroyed_ = false;    // waiting for the end of the frame
    ObjectId id_;
    std::string name_;
    std::string tag_;              // empty: no tag
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    static inline std::uint32_t layerChanges_ = 0;
};

template <class T>
Ref<T>::Ref(T* target) {
    if (!target) return;
    if constexpr (std::is_base_of_v<SceneObject, T>) id_ = target->id();
    else id_ = target->owner().id();
    target_ = target;
}

}  // namespace tw
