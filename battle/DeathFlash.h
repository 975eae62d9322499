#pragma once
// The red overlay of the battle screen that warns of low health: shown while
// the tank lives with less than 20 health, hidden at defeat.

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class DeathFlash : public Component {
public:
    static constexpr float kLowHealth = 20;

    Ref<SceneObject> deadthSprite;  // the full-screen image

    void OnCreate() override;
    void OnFrame() override;

    void Set(bool val);
    bool shown() const;
};

}  // namespace tw
