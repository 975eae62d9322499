#pragma once
// A behaviour attached to an object. The world calls its steps in this order
// within a frame: OnFixedStep (as many as game time allows), OnFirstFrame for
// components new since the last frame, OnFrame, then due timed calls and
// sequences, then OnLateFrame. Override only the steps you need; the world
// only dispatches to components whose class overrides a step.
//
// OnCreate runs when the component is attached to an active object, or for a
// copy of a template once the whole copy is made; for an inactive object at
// its first activation. OnActivate follows whenever the object becomes active
// with all its parents while the component is enabled, OnDeactivate when
// either stops. OnFirstFrame runs once, before the component's first OnFrame,
// never inside the call that created it. OnRemove runs when the object goes.

#include <cstdint>
#include <string_view>

#include "platform/time/Sequence.h"
#include "platform/time/Sequencer.h"

namespace tw {

class Collider;
class SceneObject;
class Transform;
class World;
struct Clock;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& owner() const { return *owner_; }
    Transform& transform() const;
    World& world() const;
    const Clock& clock() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActive() const;
    // Active and still waiting for its first-frame step (made during this frame, say).
    bool awaitsFirstFrame() const { return live_ && !firstFrameRan_; }

    // Steps. Public so the world can tell which ones a class overrides.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnLateFrame() {}
    virtual void OnDeactivate() {}
    virtual void OnRemove() {}
    // Contacts of trigger volumes, reported after each fixed step.
    virtual void OnContactEnter(Collider& /*other*/) {}
    virtual void OnContactLeave(Collider& /*other*/) {}
    // Messages by name (SendByName) and timed calls (CallLater) arrive here.
    virtual void OnMessage(std::string_view /*name*/, float /*value*/) {}

    // Timed calls in game time, addressed by operation name.
    void CallLater(std::string_view name, float delay);
    void CallEvery(std::string_view name, float delay, float rate);
    void CancelCalls(std::string_view name);
    void CancelCalls();
    bool IsCallPending(std::string_view name) const;

    // Timed sequences, ended when this object is deactivated or destroyed.
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class World;

    enum Step : std::uint8_t { kFrame = 1, kFixedStep = 2, kLateFrame = 4 };

    SceneObject* owner_ = nullptr;
    std::uint8_t steps_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;       // OnActivate ran and OnDeactivate has not
    bool firstFrameRan_ = false;
    bool firstFrameQueued_ = false;
    int listIndex_[3] = {-1, -1, -1};
};

// Which steps a component class overrides, worked out from its type.
template <class T>
constexpr std::uint8_t OverriddenSteps() {
    std::uint8_t steps = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnFrame), decltype(&Component::OnFrame)>) steps |= 1;
    if constexpr (!std::is_same_v<decltype(&T::OnFixedStep), decltype(&Component::OnFixedStep)>) steps |= 2;
    if constexpr (!std::is_same_v<decltype(&T::OnLateFrame), decltype(&Component::OnLateFrame)>) steps |= 4;
    return steps;
}

}  // namespace tw
