#pragma once
// Timed calls by operation name on a component, in game time: once after a
// delay, or repeating. The call reaches the component's OnMessage. Calls are
// not ended by deactivation; a component cancels its own.

#include <deque>
#include <string>
#include <string_view>

#include "platform/scene/ObjectRegistry.h"

namespace tw {

class Component;

class TimedCalls {
public:
    void CallLater(Component& target, std::string_view name, double due);
    void CallEvery(Component& target, std::string_view name, double due, float interval);
    void Cancel(const Component& target, std::string_view name);
    void CancelAll(const Component& target);
    bool IsCallPending(const Component& target, std::string_view name) const;
    bool IsCallPending(const Component& target) const;

    void RunDue(double now);

private:
    struct Call {
        Ref<Component> target;
        const Component* owner = nullptr;
        std::string name;
        double due = 0;
        float interval = 0;  // 0 for a call that runs once
        bool live = true;
    };
    std::deque<Call> calls_;  // a deque keeps references valid while handlers add calls
    int running_ = 0;
};

}  // namespace tw
