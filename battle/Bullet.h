#pragma once
// A shell or missile in flight: it flies, hits what its side may hit, and
// goes back to its pool.

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class Bullet : public Component {
public:
    // Enemies set their own damage on every shot they take from a pool.
    void setDamage(float damage) { _currentDamage = damage; }
    float currentDamage() const { return _currentDamage; }

    // What a skill missile dives at; none for a shell that flies straight.
    Ref<Transform> target;

private:
    float _currentDamage = 0;
};

}  // namespace tw
