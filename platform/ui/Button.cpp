/*
 * Handles pressing, clicking and dimming for a button. OnPress shrinks and restores the object,
 * OnClick calls onClick before the handlers on the message target, and ShowDimmed recolours the
 * widgets.
 */
#include "platform/ui/Button.h"

#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/ButtonMessageHandler.h"
#include "platform/ui/Label.h"

namespace tw {

void Button::OnPress(bool pressed) {
    // A repeated press would otherwise save the shrunken scale as the rest scale, such as 0.92
    // instead of 1.
    if (pressed == pressed_) return;
    pressed_ = pressed;
    if (pressed) {
        restScale_ = transform().localScale();
        transform().SetLocalScale(restScale_ * pressedScale);
    } else {
        transform().SetLocalScale(restScale_);
    }
}

void Button::OnClick(const PointerEvent&) {
    if (onClick) onClick();
    SceneObject* target = messageTarget.get();
    if (!target) return;
    for (int i = 0; i < target->componentCount(); ++i)
        if (auto* handler = dynamic_cast<ButtonMessageHandler*>(&target->ComponentAt(i)))
            handler->ButtonMessage(owner());
}

// Restores the scale when the object is deactivated while pressed.
void Button::OnDeactivate() { OnPress(false); }

void Button::ShowDimmed(bool dimmed) {
    if (dimmed == dimmed_) return;
    dimmed_ = dimmed;
    const Color tint = dimmed ? kDimmedTint : Color::White();
    std::vector<Widget*> parts;
    owner().CollectComponentsBelow(parts);
    // Undimming sets white, not an earlier colour; each part keeps its alpha.
    for (Widget* part : parts)
        if (!dynamic_cast<Label*>(part)) part->color = tint.WithAlpha(part->color.a);
}

}  // namespace tw
