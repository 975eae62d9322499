#pragma once
// The game's side of the web page (the web build only). The page keeps the
// data folder in the browser's lasting storage and has no way out; this ties
// the game to it: every file written is carried into that storage before the
// write counts as done, and the page's own back (the browser's back button)
// reaches the game as the back key. The page's script can also read the
// state dump and find a widget on screen, as headless scripts do (the browser
// test plays the page through them).

namespace tw {

class WebPage {
public:
    // Before the game starts, once the page has opened its storage.
    static void Start();
    // The browser's back: the back key, pressed and released.
    static void PressBack();
    // The game's way out: the page stores the data folder, then loads itself
    // again (a page cannot close), so the player is back at the menu.
    static void Restart();
    // The state dump as one line of JSON (the headless runner's `dump`).
    static const char* Dump();
    // "x,y": the pixel at the centre of the shown widget named `name`, origin
    // bottom left; empty when there is none.
    static const char* FindWidget(const char* name);

private:
    static void Persist();
};

}  // namespace tw
