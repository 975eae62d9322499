#pragma once
// A clickable widget object. As its template wires it, a click either calls
// `onClick` directly or reports the button's own object to every
// ButtonMessageHandler on `messageTarget` (the screen), which switches on
// the object's name. While pressed it shrinks a little, so a tap is felt.

#include <functional>

#include "platform/scene/ObjectRegistry.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace tw {

class Button : public Component, public PointerHandler {
public:
    std::function<void()> onClick;
    Ref<SceneObject> messageTarget;
    float pressedScale = 0.92f;

    void OnPress(bool pressed) override;
    void OnClick(const PointerEvent& event) override;
    void OnDeactivate() override;

private:
    bool pressed_ = false;
    Vec3 restScale_ = Vec3::One();
};

}  // namespace tw
