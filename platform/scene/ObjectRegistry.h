#pragma once
// Weak handles. Every live object has a slot here with a generation number;
// destroying the object bumps the generation, so an old handle reads as none
// instead of dangling.

#include <cstdint>
#include <vector>

namespace tw {

class SceneObject;

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object
    bool operator==(const ObjectId&) const = default;
};

class ObjectRegistry {
public:
    static ObjectId Add(SceneObject* object);
    static void Remove(ObjectId id);
    static SceneObject* Resolve(ObjectId id) {
        auto& slots = Slots();
        if (id.index >= slots.size()) return nullptr;
        const Slot& slot = slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static std::size_t LiveCount();

private:
    struct Slot {
        SceneObject* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<std::uint32_t>& FreeSlots();
};

// A weak reference to an object or to one of its components. It reads as
// null once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target);
    Ref(T& target) : Ref(&target) {}

    T* get() const { return ObjectRegistry::Resolve(id_) ? target_ : nullptr; }
    // The object it names (a component's owner), null once that is destroyed;
    // read without knowing T's whole type.
    SceneObject* object() const { return ObjectRegistry::Resolve(id_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    void Reset() { *this = Ref(); }

private:
    ObjectId id_;
    T* target_ = nullptr;
};

}  // namespace tw
