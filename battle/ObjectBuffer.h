#pragma once
// The pool manager: every object that comes and goes in battle (enemies,
// shots, pickups, short effects) is taken from one of its pools by pool id
// and handed back, so a battle creates no objects in steady state.

#include <vector>

#include "battle/Buffer.h"
#include "platform/core/Quat.h"
#include "platform/scene/Component.h"

namespace tw {

class ObjectBuffer : public Component {
public:
    // Pool ids the game uses; the rest are set on weapons and fire patterns.
    static constexpr int kDeathEffect = 12;
    static constexpr int kEnemyMine = 11;
    static constexpr int kBossShotSecond = 24;
    static constexpr int kBossShotThird = 25;
    static constexpr int kBossShotFirst = 26;
    static constexpr int kSkillMissile = 27;
    static constexpr int kDebrisA = 28;
    static constexpr int kDebrisB = 29;

    std::vector<Buffer> buffer;  // the pools, in pool-id order

    // The live pool manager; the one created last is in use.
    static ObjectBuffer* objectBuffer;

    void OnCreate() override;
    void OnRemove() override;

    // An active object from pool `objectIndex` at that place and turn; null
    // for an id without a pool.
    static SceneObject* InstantiateObject(int objectIndex, const Vec3& pos, const Quat& mRotation);
    // Hands an object back: a throw-away copy is destroyed, a member deactivated.
    static void DestroyBufferObject(SceneObject& obj);

    // Pool of an enemy kind (1–5, 101–107) or of a drop id (1–6); −1 without one.
    static int PoolOfEnemyKind(int npcId);
    static int PoolOfDrop(int propId);
    // Throw-away copies the live pool manager has made since it was created.
    static int ExtraCopies();
};

}  // namespace tw
