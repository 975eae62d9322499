/*
 * Fills the pools at creation and serves them through static calls that go to the current manager.
 * Taking an object places and activates it; handing it back deactivates it, which makes activation
 * and deactivation the start and end of a pooled life.
 */
#include "battle/ObjectBuffer.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace tw {

ObjectBuffer* ObjectBuffer::objectBuffer = nullptr;

void ObjectBuffer::OnCreate() {
    objectBuffer = this;
    std::vector<Collider*> colliders;
    for (Buffer& pool : buffer) {
        pool.Init(world());
        for (const auto& member : pool.objects)
            if (member) member->CollectComponentsBelow(colliders);
    }
    // Physics makes room for every member at once, so taking them grows none of its tables.
    if (!colliders.empty()) world().Service<Physics>().MakeRoom(colliders.size());
}

void ObjectBuffer::OnRemove() {
    // An older manager removed after a newer one took over must not clear the newer one's pointer.
    if (objectBuffer == this) objectBuffer = nullptr;
}

SceneObject* ObjectBuffer::InstantiateObject(int objectIndex, const Vec3& pos, const Quat& mRotation) {
    ObjectBuffer* manager = objectBuffer;
    if (!manager || objectIndex < 0 || objectIndex >= static_cast<int>(manager->buffer.size())) return nullptr;
    SceneObject* object = manager->buffer[static_cast<std::size_t>(objectIndex)].GetObject(manager->world());
    if (!object) return nullptr;
    // Place and turn are set before activation, so that activation code already finds the object
    // where it belongs.
    object->transform().SetWorldPosition(pos);
    object->transform().SetWorldRotation(mRotation);
    object->SetActive(true);
    return object;
}

void ObjectBuffer::DestroyBufferObject(SceneObject& obj) {
    obj.SetActive(false);
    // Throw-away copies are known by their name alone, so a pooled object must not be renamed.
    if (obj.name() == Buffer::kThrowAwayName) obj.world().Destroy(obj);
}

int ObjectBuffer::PoolOfEnemyKind(int npcId) {
    if (npcId >= 1 && npcId <= 5) return npcId - 1;
    // The second range maps to pools 36 to 42: kind 101 gives 101 − 65 = 36.
    if (npcId >= 101 && npcId <= 107) return npcId - 65;
    return -1;
}

int ObjectBuffer::PoolOfDrop(int propId) {
    static constexpr int kPools[] = {8, 9, 20, 21, 22, 23};
    // Drop ids start at 1, the table at 0: id 3 reads entry 2, pool 20.
    return propId >= 1 && propId <= 6 ? kPools[propId - 1] : -1;
}

int ObjectBuffer::ExtraCopies() {
    int made = 0;
    if (const ObjectBuffer* manager = objectBuffer)
        for (const Buffer& pool : manager->buffer) made += pool.extraCopies;
    return made;
}

}  // namespace tw
