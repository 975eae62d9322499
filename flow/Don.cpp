/*
 * Registers its owner with the world once, at creation.
 */
#include "flow/Don.h"

#include "platform/scene/World.h"

namespace tw {

void Don::OnCreate() { world().KeepAcrossScenes(owner()); }

}  // namespace tw
