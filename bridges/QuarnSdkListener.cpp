/*
 * Keeps a list of listeners and calls them in the order they subscribed.
 */
#include "bridges/QuarnSdkListener.h"

namespace tw {

std::vector<QuarnSdkListener::Listener>& QuarnSdkListener::Listeners() {
    static std::vector<Listener> listeners;
    return listeners;
}

void QuarnSdkListener::ExeOnEvent(std::string_view event) {
    // A listener must not subscribe or clear from inside its call, since that changes the list
    // being walked.
    for (const auto& listener : Listeners()) listener(event);
}

void QuarnSdkListener::Subscribe(Listener listener) { Listeners().push_back(std::move(listener)); }

void QuarnSdkListener::Clear() { Listeners().clear(); }

}  // namespace tw
