#include "platform/physics/Collider.h"

#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace tw {

int Collider::layer() const { return owner().layer(); }

Aabb Collider::bounds() const { return ComputeShape().bounds; }

void Collider::OnActivate() { world().Service<Physics>().Add(*this); }

void Collider::OnDeactivate() {
    // While the world is torn down its physics may be gone already.
    if (Physics* physics = world().FindService<Physics>()) physics->Remove(*this);
}

}  // namespace tw
