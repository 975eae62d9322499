#include "flow/NotEnoughtCoin.h"

#include "bridges/AdBridge.h"
#include "platform/scene/World.h"

namespace tw {

void NotEnoughtCoin::Close() { world().Destroy(owner()); }

void NotEnoughtCoin::RewardCoin() {
    if (AdBridge* bridge = AdBridge::Instance.get()) bridge->showRewardVideo();
    world().Destroy(owner());
}

}  // namespace tw
