/*
 * Plays named clips on its owner, one at a time. Activation may start autoPlayClip; each frame
 * then adds scaled or unscaled time, shows the clip there and sends the events passed. Events and
 * onEnd can call back into Play or Stop, so OnFrame checks after the events that its clip is still
 * current.
 */
#include "platform/ui/ClipPlayer.h"

#include <cmath>

#include "platform/time/Clock.h"

namespace tw {

void ClipPlayer::AddClip(AnimationClipPtr clip) {
    if (clip) clips_.push_back(std::move(clip));
}

// Among clips of the same name, the one added first wins.
const AnimationClip* ClipPlayer::GetClip(std::string_view name) const {
    for (const auto& clip : clips_)
        if (clip->name() == name) return clip.get();
    return nullptr;
}

bool ClipPlayer::Play(std::string_view name) {
    const AnimationClip* clip = GetClip(name);
    if (!clip) return false;
    current_ = clip;
    time_ = 0;
    clip->ShowAt(owner(), 0);
    return true;
}

void ClipPlayer::Stop() { current_ = nullptr; }

void ClipPlayer::Stop(std::string_view name) {
    if (current_ && current_->name() == name) Stop();
}

bool ClipPlayer::IsPlaying(std::string_view name) const { return current_ && current_->name() == name; }

const std::string& ClipPlayer::playingClip() const {
    static const std::string none;
    return current_ ? current_->name() : none;
}

void ClipPlayer::OnActivate() {
    if (!autoPlayClip.empty()) Play(autoPlayClip);
}

void ClipPlayer::OnFrame() {
    if (!current_) return;
    const AnimationClip* clip = current_;
    const float dt = unscaledTime ? clock().unscaledFrameTime : clock().frameTime;
    const float before = time_;
    time_ += dt;
    // A looping clip of zero length takes the one-shot path below, which avoids an fmod by zero.
    if (clip->wrap() == ClipWrap::Loop && clip->length() > 0) {
        if (time_ >= clip->length()) {
            clip->FireEvents(owner(), before, clip->length());
            time_ = std::fmod(time_, clip->length());
            clip->FireEvents(owner(), -1.f, time_);
        } else {
            clip->FireEvents(owner(), before, time_);
        }
        // An event may have stopped or replaced the clip, and its pose must then not be shown.
        if (current_ == clip) clip->ShowAt(owner(), time_);
        return;
    }
    const bool ended = time_ >= clip->length();
    // Holding the time at the end makes the last pose exact: a clip of length 1 that reaches 1.15
    // is shown at 1.
    if (ended) time_ = clip->length();
    clip->ShowAt(owner(), time_);
    clip->FireEvents(owner(), before, time_);
    // An event may have started another clip; only the clip that ended finishes.
    if (!ended || current_ != clip) return;
    current_ = nullptr;
    if (onEnd) onEnd(clip->name());
}

}  // namespace tw
