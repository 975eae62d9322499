#pragma once
// Full screen on a display no window manager looks after (a bare X server, a
// kiosk). There SDL's own full screen changes only what SDL believes: the
// real window keeps its size while the game lays itself out for the whole
// display, and leaving full screen does not mend it. On such a display the
// window is made borderless and laid over the display by hand instead, and
// put back where and as large as it was afterwards.

struct SDL_Window;

namespace tw {

class BareDisplay {
public:
    // Whether a window manager looks after the window (always so off X11).
    static bool HasWindowManager(SDL_Window* window);

    // Covers the window's display with the window; false when the display's bounds are unknown.
    bool Cover(SDL_Window* window);
    // Puts the window back as it was before Cover.
    void Uncover(SDL_Window* window);
    bool covering() const { return covering_; }

private:
    bool covering_ = false;
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;  // the window before it covered the display
};

}  // namespace tw
