/*
 * Keeps one shared open flag in step with the component's lifetime, so other code can test it
 * without holding the dialog.
 */
#pragma once
// The exit confirmation.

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
