#pragma once
// Shows the one tip label that `type` names.

#include <array>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class UnlockTip : public Component {
public:
    std::array<Ref<SceneObject>, 4> tipLabel;
    std::string type;

    void OnFirstFrame() override;
    // "UnlockTank" 0, "GetGold" 1, "LackGold0" 2, "LackGold1" 3; −1 for any other.
    static int LabelOfType(const std::string& type);
};

}  // namespace tw
