#pragma once
// Shows the one tip label that `type` names.

#include <array>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace tw {

class UnlockTip : public Component {
public:
    std::array<Ref<GameObject>, 4> tipLabel;
    std::string type;

    void Start() override;
    // "UnlockTank" 0, "GetGold" 1, "LackGold0" 2, "LackGold1" 3; −1 for any other.
    static int LabelOfType(const std::string& type);
};

}  // namespace tw
