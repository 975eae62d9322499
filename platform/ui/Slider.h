#pragma once
// A value from 0 to 1 the player sets by touching or dragging along a track:
// the widget on the slider's own object is the track, left end 0, right end
// 1. The value shows as the fill of `fill` and the place of `knob` along the
// track; `onChange` hears every value the player sets.

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/PointerHandler.h"

namespace tw {

class Image;

class Slider : public Component, public PointerHandler {
public:
    Ref<Image> fill;
    Ref<SceneObject> knob;
    std::function<void(float)> onChange;

    float value() const { return value_; }
    // Shows a value (clamped to 0 … 1) without telling `onChange`.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& e) override { Follow(e.position); }
    void OnDrag(const PointerEvent& e) override { Follow(e.position); }

private:
    void Follow(Vec2 pixel);
    // The track's left and right ends in screen pixels; false when it is not on a screen.
    bool TrackEnds(Vec2& left, Vec2& right) const;

    float value_ = 1;
};

}  // namespace tw
