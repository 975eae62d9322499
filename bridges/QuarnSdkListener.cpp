/*
 * Keeps a process-wide list of listeners and calls them in the order they subscribed.
 */
#include "bridges/QuarnSdkListener.h"

#include <algorithm>

namespace tw {

std::vector<std::pair<int, QuarnSdkListener::Listener>>& QuarnSdkListener::Listeners() {
    static std::vector<std::pair<int, Listener>> listeners;
    return listeners;
}

// Walks the live list, so a listener must not subscribe or unsubscribe during the call.
void QuarnSdkListener::ExeOnEvent(std::string_view event) {
    for (const auto& [subscription, listener] : Listeners()) listener(event);
}

// Numbers start at 1 and go on counting after Clear.
int QuarnSdkListener::Subscribe(Listener listener) {
    Listeners().emplace_back(++lastSubscription_, std::move(listener));
    return lastSubscription_;
}

void QuarnSdkListener::Unsubscribe(int subscription) {
    // An unknown number removes nothing.
    std::erase_if(Listeners(), [subscription](const auto& entry) { return entry.first == subscription; });
}

void QuarnSdkListener::Clear() { Listeners().clear(); }

}  // namespace tw
