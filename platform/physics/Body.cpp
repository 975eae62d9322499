/*
 * Keeps a body registered with its world's physics while active, and forgets pending acceleration
 * on deactivation.
 */
#include "platform/physics/Body.h"

#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace tw {

void Body::OnActivate() { world().Service<Physics>().Add(*this); }

void Body::OnDeactivate() {
    acceleration_ = Vec3::Zero();
    if (Physics* physics = world().FindService<Physics>()) physics->Remove(*this);
}

}  // namespace tw
