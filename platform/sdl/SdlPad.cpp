/*
 * Opens and closes controllers as SDL announces them, and turns their axis and button events into
 * calls on Input. Stick and trigger state is kept once, not per pad, so all open pads act as one
 * player. An axis event carries a single value, so the last positions are remembered, both to
 * rebuild the left stick's direction and to make a held push count as one press. Rumble goes the
 * other way, out to every open pad.
 */
#include "platform/sdl/SdlPad.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"

namespace tw {

namespace {
constexpr float kDeadZone = 0.2f;   // of a stick's travel: rest noise, not a push
// The gap down to kDeadZone keeps a value trembling around this limit from pressing again and
// again.
constexpr float kPress = 0.6f;      // of the right stick's or a trigger's travel: a press

// The lowest Sint16, -32768, would come out just under -1 without the clamp.
float Axis(Sint16 value) { return std::clamp(static_cast<float>(value) / 32767.f, -1.f, 1.f); }

// Outside the dead zone, the push from 0 to 1 again, so a light push moves slowly.
float PastDeadZone(float v) {
    // A push of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and -0.6 gives -0.5; the output starts from 0
    // at the edge instead of jumping to 0.2.
    const float beyond = std::abs(v) - kDeadZone;
    return beyond <= 0 ? 0.f : std::copysign(beyond / (1.f - kDeadZone), v);
}
}  // namespace

SdlPad::~SdlPad() {
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
}

void SdlPad::Handle(const SDL_Event& event) {
    switch (event.type) {
        // `which` is a device index when a pad is added but an instance id when one is removed,
        // hence the different parameter types of Open and Close.
        case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which); break;
        case SDL_CONTROLLERAXISMOTION: HandleAxis(event.caxis); break;
        case SDL_CONTROLLERBUTTONDOWN: HandleButton(event.cbutton); break;
        default: break;
    }
}

void SdlPad::Open(int deviceIndex) {
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) pads_.push_back(pad);
}

void SdlPad::Close(SDL_JoystickID id) {
    // The id is read before the pad is closed, as the handle is no longer valid afterwards.
    std::erase_if(pads_, [id](SDL_GameController* pad) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) != id) return false;
        SDL_GameControllerClose(pad);
        return true;
    });
    if (pads_.empty()) Input::FeedStickKeys({});  // an unplugged pad leaves the tank standing
}

void SdlPad::HandleAxis(const SDL_ControllerAxisEvent& axis) {
    const float v = Axis(axis.value);
    switch (axis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
        case SDL_CONTROLLER_AXIS_LEFTY:
            (axis.axis == SDL_CONTROLLER_AXIS_LEFTX ? leftX_ : leftY_) = PastDeadZone(v);
            Input::FeedStickKeys({leftX_, -leftY_});  // SDL's y points down
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX: {
            // Between the two limits the old side stays: 0.7 presses right, 0.4 still counts as
            // right, and 0.1 returns to 0, after which 0.7 presses again. A swing straight to -0.7
            // presses left.
            const int side = v > kPress ? 1 : v < -kPress ? -1 : std::abs(v) < kDeadZone ? 0 : rightStickSide_;
            if (side != 0 && side != rightStickSide_)
                Input::FeedPadButton(side > 0 ? PadButton::RightShoulder : PadButton::LeftShoulder);
            rightStickSide_ = side;
            break;
        }
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
            const bool left = axis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
            bool& pulled = left ? leftTriggerPulled_ : rightTriggerPulled_;
            if (v > kPress && !pulled) Input::FeedPadButton(left ? PadButton::LeftTrigger : PadButton::RightTrigger);
            // Once pulled, a trigger stays so until it falls to 0.2 or below: 0.7, 0.5, 0.7 is one
            // press.
            pulled = v > kPress || (pulled && v > kDeadZone);
            break;
        }
        default: break;
    }
}

void SdlPad::HandleButton(const SDL_ControllerButtonEvent& button) {
    switch (button.button) {
        case SDL_CONTROLLER_BUTTON_A: Input::FeedPadButton(PadButton::A); break;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK: Input::FeedBackKey(); break;
        case SDL_CONTROLLER_BUTTON_X: Input::FeedPadButton(PadButton::X); break;
        case SDL_CONTROLLER_BUTTON_Y: Input::FeedPadButton(PadButton::Y); break;
        case SDL_CONTROLLER_BUTTON_START: Input::FeedPadButton(PadButton::Start); break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: Input::FeedPadButton(PadButton::Up); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: Input::FeedPadButton(PadButton::Down); break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: Input::FeedPadButton(PadButton::Left); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: Input::FeedPadButton(PadButton::Right); break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: Input::FeedPadButton(PadButton::LeftShoulder); break;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: Input::FeedPadButton(PadButton::RightShoulder); break;
        default: break;
    }
}

void SdlPad::Rumble(const Haptics::Rumble& rumble) const {
    // Clamped first, since a float outside Uint16's range has no defined conversion; 0.5 becomes
    // 32767.
    const auto motor = [](float strength) { return static_cast<Uint16>(std::clamp(strength, 0.f, 1.f) * 0xffff); };
    for (SDL_GameController* pad : pads_)
        SDL_GameControllerRumble(pad, motor(rumble.low), motor(rumble.high), static_cast<Uint32>(rumble.milliseconds));
}

}  // namespace tw
