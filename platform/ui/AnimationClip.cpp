/*
 * Stores keyed tracks and timed events and applies them to an object tree at a time the caller
 * supplies. Track and Event build the clip by chaining, ShowAt interpolates each track and writes
 * it to its target, and FireEvents sends the messages separately. The clip keeps no playback
 * position, so several players can share it.
 */
#include "platform/ui/AnimationClip.h"

#include "platform/core/Quat.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/AlphaTween.h"

namespace tw {

namespace {

// Holds the first value before the first key and the last value after the final key. In between it
// blends: keys of 0 at 0 s and 10 at 2 s give 2.5 at 0.5 s.
Vec3 ValueAt(const std::vector<AnimationKey>& keys, float time) {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (time <= keys[i].time) {
            const AnimationKey& a = keys[i - 1];
            const AnimationKey& b = keys[i];
            const float span = b.time - a.time;
            return span > 0 ? Lerp(a.value, b.value, (time - a.time) / span) : b.value;
        }
    return keys.back().value;
}

}  // namespace

AnimationClip& AnimationClip::Track(std::string path, AnimatedProperty property, std::vector<AnimationKey> keys) {
    tracks_.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string message) {
    events_.push_back({time, std::move(message)});
    return *this;
}

void AnimationClip::ShowAt(SceneObject& root, float time) const {
    for (const AnimationTrack& track : tracks_) {
        SceneObject* target = track.path.empty() ? &root : root.FindChild(track.path);
        // A path with no matching child skips only its own track.
        if (!target) continue;
        const Vec3 v = ValueAt(track.keys, time);
        Transform& t = target->transform();
        switch (track.property) {
            case AnimatedProperty::LocalPosition: t.SetLocalPosition(v); break;
            case AnimatedProperty::LocalScale: t.SetLocalScale(v); break;
            case AnimatedProperty::LocalEuler: t.SetLocalRotation(Quat::FromEuler(v)); break;
            case AnimatedProperty::Alpha: AlphaTween::SetAlphaOf(*target, v.x); break;
        }
    }
}

// Excluding from but including to lets adjoining frames share a boundary without firing its event
// twice. Events fire in the order they were added, not by time.
void AnimationClip::FireEvents(SceneObject& root, float from, float to) const {
    for (const AnimationEvent& e : events_)
        if (e.time > from && e.time <= to) root.SendByName(e.message);
}

}  // namespace tw
