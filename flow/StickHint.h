#pragma once
// A new player's first battle shows "drag to drive" over the stick during its
// first wave, until the tank first moves; from then on it never shows again
// (the preference "StickHintDone").

#include "platform/scene/Component.h"

namespace tw {

class StickHint : public Component {
public:
    static constexpr float kMovedSpeed = 0.5f;  // ground speed at which the tank counts as moving

    void OnFirstFrame() override;
    void OnFrame() override;
    static bool Done();

private:
    void Hide();
};

}  // namespace tw
