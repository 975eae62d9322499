#pragma once
// A new player's first battle shows "drag to drive" over the stick during its
// first wave, until the tank first moves; from then on it never shows again
// (the preference "StickHintDone").

#include <functional>

#include "platform/core/Vec.h"
#include "platform/scene/Component.h"

namespace tw {

class StickHint : public Component {
public:
    static constexpr float kMovedSpeed = 0.5f;  // ground speed at which the tank counts as moving

    // Where the hint stands in its parent, asked each frame (the screen may change its shape).
    std::function<Vec3()> place;

    void OnFirstFrame() override;
    void OnFrame() override;
    static bool Done();

private:
    void Place();
    void Hide();
};

}  // namespace tw
