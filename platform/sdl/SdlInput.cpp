/*
 * Sorts each SDL event by type and passes it on to Input as touches, a stick direction or the back
 * key. The mouse and finger paths share one set of touch ids: the mouse flags and the finger list
 * record which are down, and a new finger's id is picked by reading both. A move or release counts
 * only if its press was recorded, so events must arrive in order. Keys are not tracked here; each
 * key event reads the whole keyboard again.
 */
#include "platform/sdl/SdlInput.h"

#include <algorithm>

#include "platform/core/Vec.h"
#include "platform/input/Input.h"

namespace tw {

namespace {
constexpr int kMouseTouch = 0;
constexpr int kSecondMouseTouch = 1;

// In a window 720 high, a y of 700 becomes 20.
Vec2 FromTopLeft(float x, float y, int height) { return {x, static_cast<float>(height) - y}; }

// SDL's own number for the finger of a touch event: its fourth field, after the type, the time
// and the touch screen (a phone's browser reports every finger on one screen).
SDL_FingerID FingerOf(const SDL_TouchFingerEvent& event) {
    // A structured binding must name every field, so the unused ones are listed too; a struct with
    // another number of fields would not compile.
    const auto& [type, time, screen, finger, x, y, dx, dy, pressure, window] = event;
    return finger;
}

bool IsBackKey(SDL_Scancode code) { return code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK; }

// WASD and the arrow keys, as one direction for the movement stick.
Vec2 HeldDirection() {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    auto held = [keys](SDL_Scancode a, SDL_Scancode b) { return keys[a] || keys[b] ? 1.f : 0.f; };
    // Opposite keys cancel to 0; W and D together give (1, 1), which is not scaled to length 1.
    return {held(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) - held(SDL_SCANCODE_A, SDL_SCANCODE_LEFT),
            held(SDL_SCANCODE_W, SDL_SCANCODE_UP) - held(SDL_SCANCODE_S, SDL_SCANCODE_DOWN)};
}
}  // namespace

void SdlInput::Handle(const SDL_Event& event, int width, int height) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button, height);
            break;
        case SDL_MOUSEMOTION:
            // Phones also report touches as a mouse; those come as fingers already.
            if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID)
                Input::FeedTouchMove(kMouseTouch, FromTopLeft(static_cast<float>(event.motion.x),
                                                              static_cast<float>(event.motion.y), height));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger, width, height);
            break;
        case SDL_KEYUP:
            if (IsBackKey(event.key.keysym.scancode)) Input::FeedBackKey();
            // Worked out from the keys still down, so letting go of W while D is held sends (1, 0)
            // rather than a stop.
            Input::FeedStickKeys(HeldDirection());
            break;
        case SDL_KEYDOWN:
            Input::FeedStickKeys(HeldDirection());
            break;
        default:
            break;
    }
}

void SdlInput::HandleMouseButton(const SDL_MouseButtonEvent& button, int height) {
    if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 at = FromTopLeft(static_cast<float>(button.x), static_cast<float>(button.y), height);
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        if (mouseDown_) return;
        mouseDown_ = true;
        Input::FeedTouchDown(kMouseTouch, at);
        // Shift is read only at the press; letting go of it later does not lift the second touch.
        secondTouch_ = (SDL_GetModState() & KMOD_SHIFT) != 0;
        secondAt_ = at;
        if (secondTouch_) Input::FeedTouchDown(kSecondMouseTouch, at);
        return;
    }
    if (!mouseDown_) return;
    mouseDown_ = false;
    Input::FeedTouchUp(kMouseTouch, at);
    if (secondTouch_) {
        // Mouse motion moves only the first touch, so the second is lifted at the point where it
        // was pressed.
        Input::FeedTouchUp(kSecondMouseTouch, secondAt_);
        secondTouch_ = false;
    }
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& finger, int width, int height) {
#ifdef SDL_MOUSE_TOUCHID
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse, reported a second time
#endif
    // SDL gives finger positions as shares of the window: y 0.25 in a height of 720 becomes 540.
    const Vec2 at{finger.x * static_cast<float>(width), (1.f - finger.y) * static_cast<float>(height)};
    const SDL_FingerID sdlId = FingerOf(finger);
    auto known = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.sdlId == sdlId; });
    if (finger.type == SDL_FINGERDOWN) {
        if (known != fingers_.end()) return;
        const int id = FreeTouchId();
        fingers_.push_back({sdlId, id});
        Input::FeedTouchDown(id, at);
        return;
    }
    if (known == fingers_.end()) return;
    if (finger.type == SDL_FINGERMOTION) {
        Input::FeedTouchMove(known->touchId, at);
        return;
    }
    // Must come before the erase, which invalidates `known`.
    Input::FeedTouchUp(known->touchId, at);
    fingers_.erase(known);
}

bool SdlInput::TouchIdUsed(int id) const {
    if (mouseDown_ && (id == kMouseTouch || (secondTouch_ && id == kSecondMouseTouch))) return true;
    return std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.touchId == id; });
}

// With ids 0 and 2 down this returns 1, so a lifted finger's id is used again.
int SdlInput::FreeTouchId() const {
    int id = 0;
    while (TouchIdUsed(id)) ++id;
    return id;
}

}  // namespace tw
