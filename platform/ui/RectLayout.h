#pragma once
// Keeps a widget's rectangle a fixed distance inside its parent's: the
// parent widget's rectangle, or the whole screen under the interface root.
// Offsets are units in from each side (negative reaches outside).

#include "platform/scene/Component.h"

namespace tw {

class RectLayout : public Component {
public:
    float left = 0, right = 0, bottom = 0, top = 0;

    // Applies the layout now; it also runs every frame after the frame steps.
    void Apply();
    void OnCreate() override { Apply(); }
    void OnLateFrame() override { Apply(); }
};

}  // namespace tw
