#pragma once
// The exit confirmation, from the main menu or the pause screen's SAVE & QUIT.

#include "platform/scene/Component.h"

namespace tw {

class ExitGame : public Component {
public:
    static inline bool IsOpen = false;

    void OnCreate() override { IsOpen = true; }
    void OnRemove() override { IsOpen = false; }

    void Close();
    void OnExit();
};

}  // namespace tw
