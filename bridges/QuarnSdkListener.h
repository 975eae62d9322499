#pragma once
// Advertising events raised for whoever listens (the game itself does not).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class QuarnSdkListener {
public:
    using Listener = std::function<void(std::string_view event)>;

    static void ExeOnEvent(std::string_view event);
    static void Subscribe(Listener listener);
    static void Clear();

private:
    static std::vector<Listener>& Listeners();
};

}  // namespace tw
