#pragma once
// The dialog that tells the player about gold received.

#include "platform/scene/Component.h"

namespace tw {

class GetReward : public Component {
public:
    void Close();
};

}  // namespace tw
