/*
 * Gives the transform of the collider that was hit, or null without one.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"

namespace tw {

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace tw
