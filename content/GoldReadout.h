#pragma once
// Keeps a label showing the player's gold.

#include "platform/scene/Component.h"

namespace tw {

class GoldReadout : public Component {
public:
    void OnFrame() override;

private:
    int shown_ = -1;
};

}  // namespace tw
