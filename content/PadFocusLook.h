#pragma once
// The frame that shows which button a game controller's A would press.

#include "platform/scene/Template.h"

namespace tw {

class PadFocusLook {
public:
    static Template FocusTemplate();

private:
    static void Build(SceneObject& root);
};

}  // namespace tw
