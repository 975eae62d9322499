#pragma once
// A clickable widget object. As its template wires it, a click either calls
// `onClick` directly or reports the button's own object to every
// ButtonMessageHandler on `messageTarget` (the screen), which switches on
// the object's name. While pressed it shrinks a little, so a tap is felt.
// A dimmed button still takes clicks (its screen says why it cannot act) but
// looks greyed: its widgets, texts aside, are drawn in grey.

#include <functional>

#include "platform/core/Color.h"
#include "platform/scene/ObjectRegistry.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace tw {

class Button : public Component, public PointerHandler {
public:
    std::function<void()> onClick;
    Ref<SceneObject> messageTarget;
    float pressedScale = 0.92f;

    static constexpr Color kDimmedTint{0.45f, 0.45f, 0.45f, 1};

    void ShowDimmed(bool dimmed);
    bool dimmed() const { return dimmed_; }

    void OnPress(bool pressed) override;
    void OnClick(const PointerEvent& event) override;
    void OnDeactivate() override;

private:
    bool pressed_ = false;
    bool dimmed_ = false;
    Vec3 restScale_ = Vec3::One();
};

}  // namespace tw
