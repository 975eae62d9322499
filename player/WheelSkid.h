#pragma once
// One wheel of the player's tank: while the tank moves it lays a tyre mark
// under itself into the shared marks, and every frame it fades all marks a
// little (so marks fade once per wheel).

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class Skidmarks;

class WheelSkid : public Component {
public:
    static constexpr float kIntensity = 0.5f;
    static constexpr float kFadePerSecond = 0.2f;

    Ref<Skidmarks> skidmarksController;  // the screen manager's, taken before the first frame
    int lastSkid = -1;

    void OnFirstFrame() override;
    void OnLateFrame() override;
};

}  // namespace tw
