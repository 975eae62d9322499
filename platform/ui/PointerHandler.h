#pragma once
// Components that take touches implement this. A touch that begins on a
// widget belongs to that widget's object until it ends: the object gets the
// pointer-down, every drag of that pointer and its pointer-up, wherever the
// finger goes. A click is an up over the object that got the down.

#include "platform/core/Vec.h"

namespace tw {

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;  // pixels, origin bottom left
    Vec2 delta;     // since the previous event of this pointer
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // True with the pointer-down, false with the pointer-up.
    virtual void OnPress(bool) {}
    virtual void OnClick(const PointerEvent&) {}
};

}  // namespace tw
