#pragma once
// What both shops do to a battle: one opened while it runs freezes it (state
// `Shop`, time scale 0) and lets it run again when it closes, unless another
// screen (a pause) has taken the battle over meanwhile.

#include "shared/GameState.h"

namespace tw {

struct Clock;

class ShopFreeze {
public:
    // At the shop's start: remembers `run` and freezes the battle.
    void Begin(Clock& clock);
    // At its close: true when the shop found the battle running; the state
    // goes back to `run` only while it is still `Shop`.
    bool End() const;
    // When the shop goes: time runs again if the battle does; true when it did.
    static bool Leave(Clock& clock);

    GameState preGameState = GameState::Init;
};

}  // namespace tw
