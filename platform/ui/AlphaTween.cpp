/*
 * Turns tween progress into an alpha between from and to and applies it to one object, through its
 * panel or to each of its widgets.
 */
#include "platform/ui/AlphaTween.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace tw {

void AlphaTween::SetAlphaOf(SceneObject& object, float alpha) {
    alpha = std::clamp(alpha, 0.f, 1.f);
    // A panel takes precedence, and widgets beside it keep their own alpha.
    if (Panel* panel = object.FindComponent<Panel>()) {
        panel->alpha = alpha;
        return;
    }
    for (int i = 0; i < object.componentCount(); ++i)
        if (auto* widget = dynamic_cast<Widget*>(&object.ComponentAt(i))) widget->SetAlpha(alpha);
}

void AlphaTween::Apply(float t) { SetAlphaOf(owner(), from + (to - from) * t); }

}  // namespace tw
