/*
 * Turns a game state into its text by using the enum value as a table index.
 */
#include "shared/GameState.h"

namespace tw {

std::string_view GameStateName(GameState state) {
    static constexpr std::string_view kNames[] = {
        "Init",      "MainMenu", "SelectTank", "SelectLevel",  "Guide", "Loading",     "run",
        "Shop",      "Pause",    "Bomb",       "WaitStart",    "GameOver", "GameWin",  "Resurrection",
        "Buy",       "GameSetting", "Info",    "GameMenu",     "About", "Help"};
    // The names must keep the enum's order. A negative value becomes a huge unsigned index and
    // yields "?".
    const auto index = static_cast<std::size_t>(state);
    return index < std::size(kNames) ? kNames[index] : std::string_view("?");
}

}  // namespace tw
