#pragma once
// A behaviour attached to an object. The world calls its steps in this order
// within a frame: fixed steps, start steps, frame steps, due timed calls and
// sequences, late steps. Override only the steps you need; the world only
// dispatches to components whose class overrides a step.
//
// Creation (Awake) runs when the component is added to an active object, or
// for a copy of a template once the copy is made; for an inactive object at
// its first activation. OnEnable follows whenever the object becomes active in
// its hierarchy while the component is enabled. Start runs once, before the
// first frame step, never inside the call that created the component.

#include <cstdint>
#include <string_view>

#include "platform/time/Sequence.h"
#include "platform/time/Sequencer.h"

namespace tw {

class Collider;
class GameObject;
class Transform;
class World;
struct Time;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;
    const Time& time() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Steps. Public so the world can tell which ones a class overrides.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Contacts of trigger volumes, reported after each fixed step.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // Messages by name (SendMessage) and timed calls (Invoke) arrive here.
    virtual void OnMessage(std::string_view /*name*/, float /*value*/) {}

    // Timed calls in game time, addressed by operation name.
    void Invoke(std::string_view name, float delay);
    void InvokeRepeating(std::string_view name, float delay, float rate);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Timed sequences, ended when this object is deactivated or destroyed.
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;

    enum Step : std::uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };

    GameObject* owner_ = nullptr;
    std::uint8_t steps_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;       // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    int listIndex_[3] = {-1, -1, -1};
};

// Which steps a component class overrides, worked out from its type.
template <class T>
constexpr std::uint8_t OverriddenSteps() {
    std::uint8_t steps = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>) steps |= 1;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>) steps |= 2;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>) steps |= 4;
    return steps;
}

}  // namespace tw
