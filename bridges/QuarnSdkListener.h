#pragma once
// Advertising events raised for whoever listens: the screen manager shows a
// watched video's gold; tests record them.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw {

class QuarnSdkListener {
public:
    using Listener = std::function<void(std::string_view event)>;

    static void ExeOnEvent(std::string_view event);
    // Returns the subscription, for Unsubscribe when the listener goes.
    static int Subscribe(Listener listener);
    static void Unsubscribe(int subscription);
    static void Clear();

private:
    static std::vector<std::pair<int, Listener>>& Listeners();
    static inline int lastSubscription_ = 0;
};

}  // namespace tw
