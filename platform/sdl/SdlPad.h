#pragma once
// Game controllers through SDL's game-controller interface, plugged in before
// the start or while the game runs. A pad plays through the same input as the
// player's hands: its left stick is the movement stick (the direction keys'
// way in), B is the back key, and the other buttons are pad buttons the game
// reads (A, X, Y, Start, the d-pad, the shoulders). The right stick pushed
// right or left and the triggers pulled are presses too: of the right or left
// shoulder, and of the two triggers. The pads rumble for the game's haptic pulses.

#include <SDL.h>

#include <vector>

#include "platform/input/Haptics.h"

namespace tw {

class SdlPad {
public:
    SdlPad() = default;
    SdlPad(const SdlPad&) = delete;
    SdlPad& operator=(const SdlPad&) = delete;
    ~SdlPad();

    void Handle(const SDL_Event& event);
    // Every pad plugged in shakes so (those without motors do nothing).
    void Rumble(const Haptics::Rumble& rumble) const;

private:
    void Open(int deviceIndex);
    void Close(SDL_JoystickID id);
    void HandleAxis(const SDL_ControllerAxisEvent& axis);
    void HandleButton(const SDL_ControllerButtonEvent& button);

    std::vector<SDL_GameController*> pads_;
    float leftX_ = 0, leftY_ = 0;
    int rightStickSide_ = 0;  // -1, 0 or 1 while the right stick is pushed past the press
    bool leftTriggerPulled_ = false, rightTriggerPulled_ = false;
};

}  // namespace tw
