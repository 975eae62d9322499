#include "platform/ui/RectLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"

namespace tw {

void RectLayout::Apply() {
    Widget* self = gameObject().GetComponent<Widget>();
    GameObject* parent = gameObject().parent();
    if (!self || !parent) return;
    Rect area;
    if (const Widget* box = parent->GetComponent<Widget>()) {
        area = box->localRect();
    } else if (const UIRoot* root = UIRoot::FindAbove(*parent)) {
        area = {-root->activeWidth() * 0.5f, -root->activeHeight() * 0.5f, root->activeWidth(), root->activeHeight()};
    } else {
        return;
    }
    self->size = {area.width - left - right, area.height - bottom - top};
    const float x = area.x + left + self->pivot.x * self->size.x;
    const float y = area.y + bottom + self->pivot.y * self->size.y;
    transform().SetLocalPosition({x, y, transform().localPosition().z});
}

}  // namespace tw
