/*
 * Derives a widget's size and position from its parent's rectangle less the four insets. Without a
 * widget, a parent or an area to fit, everything stays as it was.
 */
#include "platform/ui/RectLayout.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/InterfaceRoot.h"
#include "platform/ui/Widget.h"

namespace tw {

void RectLayout::Apply() {
    Widget* self = owner().FindComponent<Widget>();
    SceneObject* parent = owner().parent();
    if (!self || !parent) return;
    Rect area;
    if (const Widget* box = parent->FindComponent<Widget>()) {
        area = box->localRect();
    } else if (const InterfaceRoot* root = InterfaceRoot::FindAbove(*parent)) {
        // The root's area is centred on its origin: 1280 × 720 starts at (-640, -360).
        area = {-root->widthUnits() * 0.5f, -root->heightUnits() * 0.5f, root->widthUnits(), root->heightUnits()};
    } else {
        return;
    }
    self->size = {area.width - left - right, area.height - bottom - top};
    // The position is where the pivot sits: from -640, with insets of 20 and a centred pivot, x is
    // -640 + 20 + 620 = 0.
    const float x = area.x + left + self->pivot.x * self->size.x;
    const float y = area.y + bottom + self->pivot.y * self->size.y;
    transform().SetLocalPosition({x, y, transform().localPosition().z});
}

}  // namespace tw
