#pragma once
// Turns SDL's mouse, touch and key events into touches and the back key.
//
// The left mouse button is touch 0; pressing it with Shift held also puts a
// second touch (1) down at the pointer, which stays there until the button is
// released, so two-finger rules can be tried with a mouse. Each SDL finger is
// one touch, numbered from the lowest free id. Escape and the phone's back key
// are the back key, on release. SDL counts pixels from the top left with y
// down; touches count them from the bottom left with y up.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/core/Vec.h"

namespace tw {

class SdlInput {
public:
    // `width` and `height` are the window's size in the units of its
    // mouse events.
    void Handle(const SDL_Event& event, int width, int height);

private:
    struct Finger {
        SDL_FingerID sdlId;
        int touchId;
    };
    void HandleMouseButton(const SDL_MouseButtonEvent& button, int height);
    void HandleFinger(const SDL_TouchFingerEvent& finger, int width, int height);
    int FreeTouchId() const;
    bool TouchIdUsed(int id) const;

    bool mouseDown_ = false;
    bool secondTouch_ = false;
    Vec2 secondAt_;   // the second touch stays where it went down
    std::vector<Finger> fingers_;
};

}  // namespace tw
