/*
 * Destroys the dialog's owning object when it is closed.
 */
#include "flow/GetReward.h"

#include "platform/scene/World.h"

namespace tw {

void GetReward::Close() { world().Destroy(owner()); }

}  // namespace tw
