#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace tw {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const Time& Component::time() const { return owner_->world().time(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!owner_->activeInHierarchy()) return;
    if (on) world().ActivateComponent(*this);
    else world().DeactivateComponent(*this);
}

void Component::Invoke(std::string_view name, float delay) {
    world().timedCalls().Invoke(*this, name, world().time().time + delay);
}

void Component::InvokeRepeating(std::string_view name, float delay, float rate) {
    world().timedCalls().InvokeRepeating(*this, name, world().time().time + delay, rate);
}

void Component::CancelInvoke(std::string_view name) { world().timedCalls().Cancel(*this, name); }
void Component::CancelInvoke() { world().timedCalls().CancelAll(*this); }
bool Component::IsInvoking(std::string_view name) const { return world().timedCalls().IsInvoking(*this, name); }

SequenceId Component::StartSequence(Sequence sequence) {
    // An inactive object runs no sequences, as in the frame loop.
    if (!isActiveAndEnabled()) return 0;
    return world().sequencer().Start(std::move(sequence), this);
}

void Component::StopSequence(SequenceId id) { world().sequencer().Stop(id); }
void Component::StopAllSequences() { world().sequencer().StopAll(this); }

}  // namespace tw
