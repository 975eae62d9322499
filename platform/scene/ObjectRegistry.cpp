/*
 * Hands out numbered slots to objects and recycles them through a free list, the last freed first;
 * Remove raises a slot's generation so that handles to its former object stop resolving.
 */
#include "platform/scene/ObjectRegistry.h"

namespace tw {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
    static std::vector<Slot> slots(1);  // slot 0 stays empty so a zeroed id never resolves
    return slots;
}

std::vector<std::uint32_t>& ObjectRegistry::FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

ObjectId ObjectRegistry::Add(SceneObject* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void ObjectRegistry::Remove(ObjectId id) {
    auto& slots = Slots();
    // A repeated Remove with the same id fails the generation test, so the index does not enter
    // the free list twice.
    if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
    Slot& slot = slots[id.index];
    slot.object = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    FreeSlots().push_back(id.index);
}

std::size_t ObjectRegistry::LiveCount() { return Slots().size() - 1 - FreeSlots().size(); }

}  // namespace tw
