/*
 * Fades an object through its panel if it has one, and otherwise through each widget on the object
 * itself, leaving children alone.
 */
#include "platform/ui/TweenAlpha.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace tw {

void TweenAlpha::SetAlphaOf(GameObject& object, float alpha) {
    // Eased values can overshoot, so 1.088 is held at 1.
    alpha = std::clamp(alpha, 0.f, 1.f);
    if (Panel* panel = object.GetComponent<Panel>()) {
        panel->alpha = alpha;
        return;
    }
    for (int i = 0; i < object.componentCount(); ++i)
        if (auto* widget = dynamic_cast<Widget*>(&object.GetComponentAt(i))) widget->SetAlpha(alpha);
}

void TweenAlpha::Apply(float t) { SetAlphaOf(gameObject(), from + (to - from) * t); }

}  // namespace tw
