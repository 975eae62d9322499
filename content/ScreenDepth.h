#pragma once
// Drawing depths of the three screen containers and of the floating widgets.
// A screen's own panel takes its container's depth, so a screen opened later
// draws above the ones already open there.

namespace tw {

struct ScreenDepth {
    static constexpr int kUIParent = 0;
    static constexpr int kSpecialEffects = 5;
    static constexpr int kGameUI = 10;
    static constexpr int kPopUI = 20;
    static constexpr int kPadFocus = 30;  // the game controller's focus frame, over the screen it is on
    static constexpr int kHouseAd = 40;
};

}  // namespace tw
