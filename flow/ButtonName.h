#pragma once
// The names of the buttons that report a click to their screen
// (ButtonMessageHandler): the content gives a button its name, the screen acts
// on it, and scripts click it by it (docs/headless.md lists them). Each is
// declared once, so a misspelt one does not compile and one search finds the
// button and the screen that answers it.

namespace tw::ButtonName {

// Closes the screen or dialog it sits on.
inline constexpr const char* Close = "Close";
// Main menu.
inline constexpr const char* StartGame = "StartGame";
inline constexpr const char* SetAnOption = "SetAnOption";
inline constexpr const char* HelpAbout = "HelpAbout";
inline constexpr const char* ExitGame = "ExitGame";
// Level selection and the battle screen: the two shops; the battle's pause.
inline constexpr const char* GoldShop = "GoldShop";
inline constexpr const char* MoneyShop = "MoneyShop";
inline constexpr const char* Pause = "Pause";
// The pause: resume, restart the sub-level, back to level selection, save and quit.
inline constexpr const char* Continue = "Continue";
inline constexpr const char* Retry = "Retry";
inline constexpr const char* ReturnGameLevel = "ReturnGameLevel";
inline constexpr const char* Quit = "Quit";
// The results (and the revive offer's give-up): back to level selection, play
// the sub-level again, on to the next one.
inline constexpr const char* Return = "Return";
inline constexpr const char* Restart = "Restart";
inline constexpr const char* NextLevel = "NextLevel";

}  // namespace tw::ButtonName
