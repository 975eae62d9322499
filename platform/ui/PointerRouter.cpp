#include "platform/ui/PointerRouter.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/WidgetTree.h"

namespace tw {

PointerRouter::PointerRouter(World& world) : world_(world) { world_.AddFrameStartSystem(*this); }

PointerRouter::~PointerRouter() { world_.RemoveFrameStartSystem(*this); }

GameObject* PointerRouter::captured(int pointerId) const {
    for (const Capture& c : captures_)
        if (c.pointerId == pointerId) return c.target.get();
    return nullptr;
}

template <class Call>
void PointerRouter::Deliver(GameObject& target, Call call) {
    if (!target.activeInHierarchy()) return;
    // Collect first: a handler may add or remove components of its object.
    std::vector<Ref<Component>> handlers;
    for (int i = 0; i < target.componentCount(); ++i) {
        Component& c = target.GetComponentAt(i);
        if (dynamic_cast<PointerHandler*>(&c)) handlers.emplace_back(&c);
    }
    for (const auto& ref : handlers)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<PointerHandler*>(c));
}

void PointerRouter::FrameStart() {
    WidgetTree& tree = world_.Service<WidgetTree>();
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        const PointerEvent event{touch.fingerId, touch.position, touch.deltaPosition};
        if (touch.phase == TouchPhase::Began) {
            std::erase_if(captures_, [&](const Capture& c) { return c.pointerId == touch.fingerId; });
            GameObject* target = tree.HitTest(touch.position);
            if (!target) continue;
            captures_.push_back({touch.fingerId, Ref<GameObject>(target)});
            Deliver(*target, [&](PointerHandler& h) { h.OnPress(true); });
            Deliver(*target, [&](PointerHandler& h) { h.OnPointerDown(event); });
            continue;
        }
        GameObject* target = captured(touch.fingerId);
        if (!target) continue;
        if (touch.phase == TouchPhase::Moved) {
            Deliver(*target, [&](PointerHandler& h) { h.OnDrag(event); });
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            std::erase_if(captures_, [&](const Capture& c) { return c.pointerId == touch.fingerId; });
            const Ref<GameObject> held(target);
            Deliver(*target, [&](PointerHandler& h) { h.OnPointerUp(event); });
            if (held) Deliver(*held, [&](PointerHandler& h) { h.OnPress(false); });
            if (touch.phase == TouchPhase::Ended && held && tree.HitTest(touch.position) == held.get())
                Deliver(*held, [&](PointerHandler& h) { h.OnClick(event); });
        }
    }
}

}  // namespace tw
