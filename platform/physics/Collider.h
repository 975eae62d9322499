#pragma once
// A volume on an object that takes part in contacts and ray casts. Its layer
// is its object's layer. A trigger reports contacts; a solid collider also
// stops bodies. Contacts end, without a report, when the collider is
// switched off, its object deactivated or destroyed.

#include <cstdint>

#include "platform/core/Vec.h"
#include "platform/physics/ColliderShape.h"
#include "platform/scene/Component.h"

namespace tw {

class alignas(64) Collider : public Component {
public:
    bool trigger = false;
    Vec3 center;   // in the object's own space

    int layer() const;
    // The volume as of the last physics update.
    Aabb bounds() const;

    virtual ColliderShape ComputeShape() const = 0;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class Physics;
    int slot_ = -1;            // the physics' proxy, while switched on
};

}  // namespace tw
