#pragma once
// The game's side of the web page (the web build only). The page keeps the
// data folder in the browser's lasting storage; this ties the game to it:
// every file written is carried into that storage before the write counts as
// done, and the page's own back (the browser's back button) reaches the game
// as the back key. The page asks whether a battle runs (it keeps the screen
// awake then, and pauses the battle behind its "turn your phone" screen when
// the phone is upright) and tells the game where the phone's notch and
// corners leave the screen clear. The page's script can also read the state
// dump and find a widget on screen, as headless scripts do (the browser test
// plays the page through them). The game's haptic pulses vibrate the phone.

#include <functional>

#include "platform/input/Haptics.h"

namespace tw {

class WebPage {
public:
    enum class Battle { None = 0, Running = 1, Paused = 2 };

    // Before the game starts, once the page has opened its storage.
    static void Start();
    // How the game tells whether a battle runs.
    static void SetBattleQuery(std::function<Battle()> query);
    static Battle battle();
    // The browser's back: the back key, pressed and released.
    static void PressBack();
    // The game's way out: the page stores the data folder, then leaves (back
    // to where the player came from; a demo starts again at the menu).
    static void Leave();
    // The state dump as one line of JSON (the headless runner's `dump`).
    static const char* Dump();
    // "x,y,width,height,frame": the pixel at the centre of the shown widget
    // named `name`, origin bottom left, with the screen size and the frame it
    // was laid out in; empty when there is none.
    static const char* FindWidget(const char* name);

private:
    static void Persist();
    static void Vibrate(Haptics::Pulse pulse);
    static std::function<Battle()>& Query();
};

}  // namespace tw
