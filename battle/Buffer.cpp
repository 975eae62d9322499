#include "battle/Buffer.h"

#include "platform/scene/World.h"

namespace tw {

GameObject* Buffer::MakeInactiveCopy(World& world) const {
    GameObject* copy = world.Instantiate(objectTemplate);
    if (copy) copy->SetActive(false);
    return copy;
}

void Buffer::Init(World& world) {
    objects.assign(static_cast<std::size_t>(std::max(bufferSize, 0)), Ref<GameObject>());
    for (auto& slot : objects) slot = Ref<GameObject>(MakeInactiveCopy(world));
    index = 0;
}

GameObject* Buffer::GetObject(World& world) {
    const int size = static_cast<int>(objects.size());
    for (int tried = 0; tried < size; ++tried) {
        GameObject* member = objects[static_cast<std::size_t>(index)].get();
        obj = Ref<GameObject>(member);
        if (member && !member->activeSelf()) {
            index = (index + 1) % size;
            return member;
        }
        index = (index + 1) % size;
    }
    // Every member is in use: serve the request with a copy that is not kept.
    GameObject* extra = MakeInactiveCopy(world);
    if (extra) extra->SetName(kThrowAwayName);
    obj = Ref<GameObject>(extra);
    return extra;
}

}  // namespace tw
