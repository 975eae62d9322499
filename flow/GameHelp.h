#pragma once
// The help screen; it closes a moment after the request so its button is seen pressed.

#include "platform/scene/Component.h"

namespace tw {

class GameHelp : public Component {
public:
    static constexpr float kCloseDelay = 0.16f;

    void OnFrame() override;
    void Close();

private:
    Sequence CloseSoon();

    bool isInClose_ = false;
};

}  // namespace tw
