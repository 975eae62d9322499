/*
 * Hands out pool members in rotation, judging them free by their active flag alone. Nothing else
 * marks a member as taken, so the caller must activate what it gets, or a later search can hand it
 * out again. An empty pool serves each request with a throw-away copy.
 */
#include "battle/Buffer.h"

#include "platform/scene/World.h"

namespace tw {

SceneObject* Buffer::MakeInactiveCopy(World& world) const {
    if (!objectTemplate.IsSet()) return nullptr;
    SceneObject* copy = world.MakeCopy(objectTemplate);
    if (copy) copy->SetActive(false);
    return copy;
}

void Buffer::Init(World& world) {
    objects.assign(static_cast<std::size_t>(std::max(bufferSize, 0)), Ref<SceneObject>());
    for (auto& slot : objects) slot = Ref<SceneObject>(MakeInactiveCopy(world));
    index = 0;
}

// New members go at the end, so index stays valid; a pool already large enough is left alone.
void Buffer::Grow(World& world, int members) {
    while (static_cast<int>(objects.size()) < members) objects.emplace_back(MakeInactiveCopy(world));
}

SceneObject* Buffer::GetObject(World& world) {
    const int size = static_cast<int>(objects.size());
    for (int tried = 0; tried < size; ++tried) {
        SceneObject* member = objects[static_cast<std::size_t>(index)].get();
        obj = Ref<SceneObject>(member);
        if (member && !member->activeFlag()) {
            index = (index + 1) % size;
            return member;
        }
        // Busy and empty slots are both stepped over; after a full fruitless round index is back
        // where it started.
        index = (index + 1) % size;
    }
    // Every member is in use: serve the request with a copy that is not kept.
    SceneObject* extra = MakeInactiveCopy(world);
    if (extra) {
        extra->SetName(kThrowAwayName);
        ++extraCopies;
    }
    obj = Ref<SceneObject>(extra);
    return extra;
}

}  // namespace tw
