#pragma once
// The tank's guns: aims the turret at the target, fires bursts and homing
// missiles, shows the props' effects, swaps models as upgrades grow, and runs
// the skill volley after a revive.

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class MaterialFlash;

class Weapons : public Component {
public:
    void OnFirstFrame() override;

    // Starts the skill volley.
    void Skill();
    // The tank's hit flash; null when the template has none.
    MaterialFlash* flash() const { return _flash.get(); }

private:
    Ref<MaterialFlash> _flash;
};

}  // namespace tw
