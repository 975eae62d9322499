#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace tw {

Limiter::Limiter() : releaseStep_(1.f - std::exp(-1.f / (kReleaseSeconds * kSampleRate))) { held_.fill(1.f); }

void Limiter::PushAsked(float asked) {
    // Minima older than the window leave at the front; larger ones at the back can never be the minimum again.
    if (minCount_ > 0 && minimaAt_[minHead_] <= frame_ - kWindow) {
        minHead_ = (minHead_ + 1) % kWindow;
        --minCount_;
    }
    while (minCount_ > 0) {
        const int back = (minHead_ + minCount_ - 1) % kWindow;
        if (minima_[back] < asked) break;
        --minCount_;
    }
    const int slot = (minHead_ + minCount_) % kWindow;
    minima_[slot] = asked;
    minimaAt_[slot] = frame_;
    ++minCount_;
}

void Limiter::Process(float& left, float& right) {
    const float peak = std::max(std::abs(left), std::abs(right));
    PushAsked(peak > kCeiling ? kCeiling / peak : 1.f);

    // Down at once to the window's minimum, back up at the release's pace.
    released_ = std::min(WindowMinimum(), released_ + (1.f - released_) * releaseStep_);
    const int slot = static_cast<int>(frame_ % kWindow);
    heldSum_ += released_ - held_[slot];
    held_[slot] = released_;
    // The sum is refreshed now and then so rounding cannot build up over hours of play.
    if (slot == 0) {
        heldSum_ = 0;
        for (const float g : held_) heldSum_ += g;
    }
    gain_ = std::min(1.f, static_cast<float>(heldSum_ / kWindow));

    const auto late = static_cast<std::size_t>(frame_ % kLookahead) * 2;
    const float outLeft = delay_[late], outRight = delay_[late + 1];
    delay_[late] = left;
    delay_[late + 1] = right;
    left = outLeft * gain_;
    right = outRight * gain_;
    ++frame_;
}

}  // namespace tw
