/*
 * Keeps a body listed with its world's physics service from enabling to disabling, and drops its
 * leftover acceleration on the way out.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace tw {

void Rigidbody::OnEnable() { world().Service<Physics>().Add(*this); }

void Rigidbody::OnDisable() {
    acceleration_ = Vec3::Zero();
    // The lookup can yield null, and then there is nothing to leave.
    if (Physics* physics = world().FindService<Physics>()) physics->Remove(*this);
}

}  // namespace tw
