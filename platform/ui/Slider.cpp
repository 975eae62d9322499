/*
 * Turns a pointer's x into a value by projecting the track's ends to screen pixels through the
 * widget camera. Touches and drags set the value and then call `onChange`.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceRoot.h"
#include "platform/ui/Widget.h"

namespace tw {

void Slider::SetValue(float value) {
    value_ = std::clamp(value, 0.f, 1.f);
    if (Image* bar = fill.get()) bar->SetFillFraction(value_);
    const Widget* track = owner().FindComponent<Widget>();
    if (SceneObject* handle = knob.get(); handle && track) {
        const Rect r = track->localRect();
        const Vec3 at = handle->transform().localPosition();
        // Written in the track's local units, with y and z kept: a track from -100 to 100 puts
        // 0.25 at -50.
        handle->transform().SetLocalPosition({r.x + value_ * r.width, at.y, at.z});
    }
}

bool Slider::TrackEnds(Vec2& left, Vec2& right) const {
    const Widget* track = owner().FindComponent<Widget>();
    const InterfaceRoot* root = InterfaceRoot::FindAbove(owner());
    const Camera* camera = root ? root->camera() : nullptr;
    if (!track || !camera) return false;
    const Rect r = track->localRect();
    const Vec3 l = camera->WorldToScreen(transform().LocalToWorldPoint({r.x, 0, 0}));
    const Vec3 h = camera->WorldToScreen(transform().LocalToWorldPoint({r.x + r.width, 0, 0}));
    left = {l.x, l.y};
    right = {h.x, h.y};
    // Refusing a track with no width on screen also keeps `Follow` from dividing by zero.
    return right.x > left.x;
}

void Slider::Follow(Vec2 pixel) {
    Vec2 left, right;
    if (!TrackEnds(left, right)) return;
    // With ends at 300 and 700, a touch at 400 gives 0.25; touches past the ends are clamped.
    SetValue((pixel.x - left.x) / (right.x - left.x));
    if (onChange) onChange(value_);
}

}  // namespace tw
