#pragma once
// The dialog that says the player lacks gold, with a rewarded video to earn some.

#include "platform/scene/Component.h"

namespace tw {

class NotEnoughtCoin : public Component {
public:
    void Close();
    void RewardCoin();
};

}  // namespace tw
