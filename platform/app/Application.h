#pragma once
// The application's life: every way out (a quit button, the window's close
// button, the headless `quit`) goes through Quit, which runs the handlers the
// game installed (it saves there) once, then asks the frame loop to stop.

#include <functional>
#include <vector>

namespace tw {

class Application {
public:
    static void Quit();
    static bool quitRequested();
    static void AddQuitHandler(std::function<void()> handler);
    static void Reset();

    static bool isHeadless();
    static void SetHeadless(bool headless);

private:
    struct State {
        bool quitRequested = false;
        bool headless = false;
        std::vector<std::function<void()>> handlers;
    };
    static State& Current();
};

}  // namespace tw
