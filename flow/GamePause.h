#pragma once
// The pause screen: continue, restart, back to level selection, save and quit.

#include "platform/scene/Component.h"

namespace tw {

class GamePause : public Component {
public:
    // True from the pause screen's creation until it is destroyed.
    static inline bool IsGamePausePop = false;

    void OnCreate() override;
    void OnRemove() override;
};

}  // namespace tw
