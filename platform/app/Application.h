#pragma once
// The application's life: every way out (a quit button, the window's close
// button, the headless `quit`) goes through Quit, which runs the handlers the
// game installed (it saves there) once, then asks the frame loop to stop.
// Going to the background and coming back are told to the pause handlers.

#include <functional>
#include <vector>

namespace tw {

class Application {
public:
    static void Quit();
    static bool quitRequested();
    static void AddQuitHandler(std::function<void()> handler);

    // The device sent the app to the background (true) or brought it back (false).
    static void NotifyPaused(bool paused);
    static void AddPauseHandler(std::function<void(bool)> handler);
    static void Reset();

    static bool isHeadless();
    static void SetHeadless(bool headless);
    // Whether the house advertisements show: in the window, and headless when a
    // replay of a game recorded in the window asks for them.
    static bool showsHouseAds() { return !Current().headless || Current().houseAdsHeadless; }
    static void SetHouseAdsHeadless(bool on) { Current().houseAdsHeadless = on; }

private:
    struct State {
        bool quitRequested = false;
        bool headless = false;
        bool houseAdsHeadless = false;
        std::vector<std::function<void()>> handlers;
        std::vector<std::function<void(bool)>> pauseHandlers;
    };
    static State& Current();
};

}  // namespace tw
