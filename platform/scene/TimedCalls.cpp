#include "platform/scene/TimedCalls.h"

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

const std::string* TimedCalls::Intern(std::string_view name) {
    for (const std::string& known : names_)
        if (known == name) return &known;
    return &names_.emplace_back(name);
}

void TimedCalls::CallLater(Component& target, std::string_view name, double due) {
    calls_.push_back(Call{Ref<Component>(target), &target, Intern(name), due, 0.f, true});
}

void TimedCalls::CallEvery(Component& target, std::string_view name, double due, float interval) {
    // A repeat interval of zero would fire every frame forever; treat it as once.
    calls_.push_back(Call{Ref<Component>(target), &target, Intern(name), due, std::max(interval, 0.f), true});
}

void TimedCalls::Cancel(const Component& target, std::string_view name) {
    for (Call& call : calls_)
        if (call.owner == &target && *call.name == name) call.live = false;
}

void TimedCalls::CancelAll(const Component& target) {
    for (Call& call : calls_)
        if (call.owner == &target) call.live = false;
}

bool TimedCalls::IsCallPending(const Component& target, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return c.live && c.owner == &target && *c.name == name && c.target;
    });
}

bool TimedCalls::IsCallPending(const Component& target) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.live && c.owner == &target && c.target; });
}

void TimedCalls::RunDue(double now) {
    ++running_;
    const std::size_t count = calls_.size();  // calls added by handlers wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        // A handler may add calls, which can move the table: nothing of `call` is read after it.
        Call& call = calls_[i];
        if (!call.live || call.due > now) continue;
        Component* target = call.target.get();
        if (!target) {
            call.live = false;
            continue;
        }
        if (call.interval > 0) call.due += call.interval;
        else call.live = false;
        target->OnMessage(*call.name, 0.f);
    }
    --running_;
    if (running_ == 0) std::erase_if(calls_, [](const Call& c) { return !c.live; });
}

}  // namespace tw
