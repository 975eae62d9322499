/*
 * Forwards a component's requests to its owner's world, passing itself along so that calls and
 * sequences can be cancelled by component. All of this goes through owner_, which starts null, so
 * none of it may be used before the component is attached, its constructor included.
 */
#include "platform/scene/Component.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace tw {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const Clock& Component::clock() const { return owner_->world().clock(); }

bool Component::isActive() const { return enabled_ && owner_->isActive(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On an inactive object only the flag changes, and the world is not told.
    if (!owner_->isActive()) return;
    if (on) world().ActivateComponent(*this);
    else world().DeactivateComponent(*this);
}

void Component::CallLater(std::string_view name, float delay) {
    // The delay becomes an absolute game time: 1.5 asked for at 12 is due at 13.5.
    world().timedCalls().CallLater(*this, name, world().clock().gameTime + delay);
}

void Component::CallEvery(std::string_view name, float delay, float rate) {
    world().timedCalls().CallEvery(*this, name, world().clock().gameTime + delay, rate);
}

void Component::CancelCalls(std::string_view name) { world().timedCalls().Cancel(*this, name); }
void Component::CancelCalls() { world().timedCalls().CancelAll(*this); }
bool Component::IsCallPending(std::string_view name) const { return world().timedCalls().IsCallPending(*this, name); }

SequenceId Component::StartSequence(Sequence sequence) {
    // An inactive object runs no sequences, as in the frame loop.
    if (!isActive()) return 0;
    return world().sequencer().Start(std::move(sequence), this);
}

void Component::StopSequence(SequenceId id) { world().sequencer().Stop(id); }
void Component::StopAllSequences() { world().sequencer().StopAll(this); }

}  // namespace tw
