#pragma once
// Timed calls by operation name on a component, in game time: once after a
// delay, or repeating. The call reaches the component's OnMessage. Calls are
// not ended by deactivation; a component cancels its own. Operation names are
// kept once each, and the table of calls keeps its room, so calls that come
// and go every second allocate nothing once the game runs.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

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
        const std::string* name = nullptr;  // one of names_
        double due = 0;
        float interval = 0;  // 0 for a call that runs once
        bool live = true;
    };
    // The kept copy of `name`, made the first time it is called.
    const std::string* Intern(std::string_view name);

    std::vector<Call> calls_;
    std::deque<std::string> names_;  // a deque never moves them, so a running handler's name stays put
    int running_ = 0;
};

}  // namespace tw
