/*
 * Keeps the quit flag, the headless switches and both handler lists in one shared state, and calls
 * handlers in the order they were added.
 */
#include "platform/app/Application.h"

namespace tw {

Application::State& Application::Current() {
    static State state;
    return state;
}

void Application::Quit() {
    State& state = Current();
    if (state.quitRequested) return;
    // Set before the handlers run, so a handler that calls Quit again returns at once instead of
    // starting them all over.
    state.quitRequested = true;
    const auto handlers = state.handlers;  // a handler may add or reset handlers
    for (const auto& handler : handlers) handler();
}

bool Application::quitRequested() { return Current().quitRequested; }

void Application::AddQuitHandler(std::function<void()> handler) { Current().handlers.push_back(std::move(handler)); }

void Application::NotifyPaused(bool paused) {
    const auto handlers = Current().pauseHandlers;  // a handler may add handlers
    for (const auto& handler : handlers) handler(paused);
}

void Application::AddPauseHandler(std::function<void(bool)> handler) {
    Current().pauseHandlers.push_back(std::move(handler));
}

void Application::Reset() {
    // The two headless switches outlive the reset; the handlers and the quit flag do not, so Quit
    // works again afterwards.
    const State kept = Current();
    Current() = State{};
    Current().headless = kept.headless;
    Current().houseAdsHeadless = kept.houseAdsHeadless;
}

bool Application::isHeadless() { return Current().headless; }
void Application::SetHeadless(bool headless) { Current().headless = headless; }

}  // namespace tw
