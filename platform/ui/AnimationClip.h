#pragma once
// A named, timed change of an object tree: key frames of local position,
// scale, rotation (Euler degrees) or alpha on the object or on a child by
// path, and named events that reach the object's components as messages
// (SendByName) when the clip passes them.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Vec.h"

namespace tw {

class SceneObject;

enum class AnimatedProperty { LocalPosition, LocalScale, LocalEuler, Alpha };
enum class ClipWrap { Once, Loop };

struct AnimationKey {
    float time;
    Vec3 value;  // alpha uses x
};

struct AnimationTrack {
    std::string path;  // "" for the object itself, else "child/grandchild"
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<AnimationKey> keys;  // in time order
};

struct AnimationEvent {
    float time;
    std::string message;
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, ClipWrap wrap = ClipWrap::Once)
        : name_(std::move(name)), length_(length), wrap_(wrap) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    ClipWrap wrap() const { return wrap_; }

    AnimationClip& Track(std::string path, AnimatedProperty property, std::vector<AnimationKey> keys);
    AnimationClip& Event(float time, std::string message);

    // Shows the clip at `time` seconds on `root`'s tree.
    void ShowAt(SceneObject& root, float time) const;
    // Sends the messages of events in (from, to] to `root`.
    void FireEvents(SceneObject& root, float from, float to) const;

private:
    std::string name_;
    float length_;
    ClipWrap wrap_;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace tw
