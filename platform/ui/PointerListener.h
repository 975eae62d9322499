#pragma once
// Pointer events as callbacks, for templates that wire a widget to code:
// the sticks' press and drag events, touch areas, plain click handlers.

#include <functional>

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace tw {

class PointerListener : public Component, public PointerHandler {
public:
    std::function<void(const PointerEvent&)> onPointerDown;
    std::function<void(const PointerEvent&)> onDrag;
    std::function<void(const PointerEvent&)> onPointerUp;
    std::function<void(bool)> onPress;
    std::function<void(const PointerEvent&)> onClick;

    void OnPointerDown(const PointerEvent& e) override { if (onPointerDown) onPointerDown(e); }
    void OnDrag(const PointerEvent& e) override { if (onDrag) onDrag(e); }
    void OnPointerUp(const PointerEvent& e) override { if (onPointerUp) onPointerUp(e); }
    void OnPress(bool pressed) override { if (onPress) onPress(pressed); }
    void OnClick(const PointerEvent& e) override { if (onClick) onClick(e); }
};

}  // namespace tw
