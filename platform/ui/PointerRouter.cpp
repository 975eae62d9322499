/*
 * Turns touches into handler calls at the start of a frame. A touch that goes down is hit-tested
 * against the widget tree and the object found is recorded as the pointer's holder. Later phases
 * go to that holder, wherever the finger is, until an up or a cancel drops the record. `Click`
 * runs the same sequence of calls without a touch or a record.
 */
#include "platform/ui/PointerRouter.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/WidgetTree.h"

namespace tw {

PointerRouter::PointerRouter(World& world) : world_(world) { world_.AddFrameStartSystem(*this); }

PointerRouter::~PointerRouter() { world_.RemoveFrameStartSystem(*this); }

SceneObject* PointerRouter::captured(int pointerId) const {
    // Also null when a capture is still recorded but its object is gone.
    for (const Capture& c : captures_)
        if (c.pointerId == pointerId) return c.target.get();
    return nullptr;
}

template <class Call>
void PointerRouter::Deliver(SceneObject& target, Call call) {
    // An inactive object hears nothing, not even the release of a touch it holds.
    if (!target.isActive()) return;
    // Collect first: a handler may add or remove components of its object.
    std::vector<Ref<Component>> handlers;
    for (int i = 0; i < target.componentCount(); ++i) {
        Component& c = target.ComponentAt(i);
        if (dynamic_cast<PointerHandler*>(&c)) handlers.emplace_back(&c);
    }
    for (const auto& ref : handlers)
        if (Component* c = ref.get(); c && c->isActive()) call(*dynamic_cast<PointerHandler*>(c));
}

void PointerRouter::Click(SceneObject& target, Vec2 at) {
    constexpr int kNoFinger = -1;
    const PointerEvent event{kNoFinger, at, {}};
    // Handlers may destroy the object, so it is checked through the reference before each further
    // call.
    const Ref<SceneObject> held(target);
    Deliver(target, [&](PointerHandler& h) { h.OnPress(true); });
    if (held) Deliver(*held, [&](PointerHandler& h) { h.OnPointerDown(event); });
    if (held) Deliver(*held, [&](PointerHandler& h) { h.OnPointerUp(event); });
    if (held) Deliver(*held, [&](PointerHandler& h) { h.OnPress(false); });
    if (held) Deliver(*held, [&](PointerHandler& h) { h.OnClick(event); });
}

void PointerRouter::FrameStart() {
    WidgetTree& tree = world_.Service<WidgetTree>();
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::TouchAt(i);
        const PointerEvent event{touch.touchId, touch.position, touch.delta};
        if (touch.phase == TouchPhase::Down) {
            // Drops a record left under the same id, so that a new touch cannot reach an old
            // target.
            std::erase_if(captures_, [&](const Capture& c) { return c.pointerId == touch.touchId; });
            SceneObject* target = tree.HitTest(touch.position);
            // With nothing recorded, the later phases of this touch are ignored too.
            if (!target) continue;
            captures_.push_back({touch.touchId, Ref<SceneObject>(target)});
            Deliver(*target, [&](PointerHandler& h) { h.OnPress(true); });
            Deliver(*target, [&](PointerHandler& h) { h.OnPointerDown(event); });
            continue;
        }
        SceneObject* target = captured(touch.touchId);
        if (!target) continue;
        if (touch.phase == TouchPhase::Moved) {
            Deliver(*target, [&](PointerHandler& h) { h.OnDrag(event); });
        } else if (touch.phase == TouchPhase::Up || touch.phase == TouchPhase::Cancelled) {
            // Removed before the handlers run, so `captured` already reports null for this pointer
            // inside them.
            std::erase_if(captures_, [&](const Capture& c) { return c.pointerId == touch.touchId; });
            const Ref<SceneObject> held(target);
            Deliver(*target, [&](PointerHandler& h) { h.OnPointerUp(event); });
            if (held) Deliver(*held, [&](PointerHandler& h) { h.OnPress(false); });
            // Tested after the up and release handlers, so an object they destroyed or that is no
            // longer hit at that point gets no click. A cancelled touch never clicks.
            if (touch.phase == TouchPhase::Up && held && tree.HitTest(touch.position) == held.get())
                Deliver(*held, [&](PointerHandler& h) { h.OnClick(event); });
        }
    }
}

}  // namespace tw
