/*
 * Advances a linear progress from 0 to 1 each frame and passes its eased value to `Apply`. Since
 * easing never feeds back into the progress, a tween reversed midway carries on from where it
 * stands.
 */
#include "platform/ui/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/time/Clock.h"

namespace tw {

namespace {

float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::EaseIn: return t * t;
        case Ease::EaseOut: return 1 - (1 - t) * (1 - t);
        case Ease::EaseInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::BackOut: {
            const float s = 1.70158f, u = t - 1;
            // Runs past 1 before settling: t = 0.5 gives about 1.088.
            return 1 + u * u * ((s + 1) * u + s);
        }
    }
    return t;
}

}  // namespace

void Tween::Play(bool forward) {
    direction_ = forward ? 1.f : -1.f;
    delayLeft_ = delay;
    started_ = true;
    SetEnabled(true);
}

void Tween::ShowAt(float at) {
    progress_ = std::clamp(at, 0.f, 1.f);
    Apply(Eased(ease, progress_));
}

void Tween::OnFrame() {
    const float dt = unscaledTime ? clock().unscaledFrameTime : clock().frameTime;
    if (!started_) {
        // Enabled by its template without a Play call: plays forward from where it stands.
        started_ = true;
        delayLeft_ = delay;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
    }
    // With no duration, one frame covers the whole way.
    const float step = duration > 0 ? dt / duration : 1.f;
    float next = progress_ + direction_ * step;
    bool finished = false;
    switch (repeat) {
        case TweenRepeat::Once:
            finished = next >= 1.f || next <= 0.f;
            next = std::clamp(next, 0.f, 1.f);
            break;
        // Wraps in both directions: 1.2 becomes 0.2, and -0.2 becomes 0.8.
        case TweenRepeat::Loop: next -= std::floor(next); break;
        case TweenRepeat::PingPong:
            if (next > 1.f || next < 0.f) {
                direction_ = -direction_;
                // The excess is reflected back: 1.1 becomes 0.9.
                next = next > 1.f ? 2.f - next : -next;
            }
            break;
    }
    ShowAt(next);
    if (!finished) return;
    // Cleared and disabled before the callback, so that `onEnd` can call `Play` again without
    // having it undone.
    started_ = false;
    SetEnabled(false);
    if (onEnd) onEnd();
}

}  // namespace tw
