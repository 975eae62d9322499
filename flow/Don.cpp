#include "flow/Don.h"

#include "platform/scene/World.h"

namespace tw {

void Don::Awake() { world().DontDestroyOnLoad(gameObject()); }

}  // namespace tw
