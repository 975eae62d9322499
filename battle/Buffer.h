#pragma once
// One pool: copies of a template made in advance and reused in turn. A
// member is free while its own active flag is off.

#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace tw {

struct Buffer {
    static constexpr const char* kThrowAwayName = "CanDestroy";

    Template objectTemplate;  // what the pool holds
    int bufferSize = 1;       // members made in advance
    std::vector<Ref<SceneObject>> objects;
    int index = 0;            // where the next search starts
    Ref<SceneObject> obj;     // the object handed out last
    int extraCopies = 0;      // throw-away copies made because every member was in use

    void Init(World& world);
    // A free member, searching cyclically from `index`, or a throw-away copy
    // when every member is in use. The result is still inactive.
    SceneObject* GetObject(World& world);
    // Adds free members until the pool holds `members` (a pool made for a larger battle).
    void Grow(World& world, int members);

private:
    SceneObject* MakeInactiveCopy(World& world) const;
};

}  // namespace tw
