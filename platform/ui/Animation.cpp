/*
 * Plays one clip at a time on its object. Play finds the clip by name and poses the object at time
 * 0; Update then advances the time, poses the object and fires the events passed since the last
 * frame. A looping clip wraps round, while a one-shot clip clears itself and calls onFinished.
 */
#include "platform/ui/Animation.h"

#include <cmath>

#include "platform/time/Time.h"

namespace tw {

void Animation::AddClip(AnimationClipPtr clip) {
    if (clip) clips_.push_back(std::move(clip));
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    for (const auto& clip : clips_)
        if (clip->name() == name) return clip.get();
    return nullptr;
}

// An unknown name returns false and leaves the running clip alone; naming the current clip
// restarts it.
bool Animation::Play(std::string_view name) {
    const AnimationClip* clip = GetClip(name);
    if (!clip) return false;
    current_ = clip;
    time_ = 0;
    clip->Sample(gameObject(), 0);
    return true;
}

void Animation::Stop() { current_ = nullptr; }

void Animation::Stop(std::string_view name) {
    if (current_ && current_->name() == name) Stop();
}

bool Animation::IsPlaying(std::string_view name) const { return current_ && current_->name() == name; }

const std::string& Animation::playingClip() const {
    static const std::string none;
    return current_ ? current_->name() : none;
}

void Animation::OnEnable() {
    if (!playAutomatically.empty()) Play(playAutomatically);
}

void Animation::Update() {
    if (!current_) return;
    const AnimationClip* clip = current_;
    const float dt = unscaledTime ? time().unscaledDeltaTime : time().deltaTime;
    const float before = time_;
    time_ += dt;
    if (clip->wrap() == ClipWrap::Loop && clip->length() > 0) {
        if (time_ >= clip->length()) {
            clip->FireEvents(gameObject(), before, clip->length());
            time_ = std::fmod(time_, clip->length());
            // The range excludes its start, so -1 lets events at time 0 fire. With length 1,
            // stepping 0.25 from 0.9 fires (0.9, 1] and then (-1, 0.15].
            clip->FireEvents(gameObject(), -1.f, time_);
        } else {
            clip->FireEvents(gameObject(), before, time_);
        }
        if (current_ == clip) clip->Sample(gameObject(), time_);
        return;
    }
    const bool ended = time_ >= clip->length();
    if (ended) time_ = clip->length();
    clip->Sample(gameObject(), time_);
    clip->FireEvents(gameObject(), before, time_);
    // An event may have started another clip; only the clip that ended finishes.
    if (!ended || current_ != clip) return;
    // Cleared before the callback, so a clip that onFinished starts keeps playing.
    current_ = nullptr;
    if (onFinished) onFinished(clip->name());
}

}  // namespace tw
