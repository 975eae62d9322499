#include "layout/UIHeightScaler.h"

#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/InterfaceRoot.h"

namespace tw {

void UIHeightScaler::OnCreate() {
    InterfaceRoot* root = owner().FindComponent<InterfaceRoot>();
    if (!root || Screen::height() <= 480) return;
    const float pixelsPerUnit = static_cast<float>(Screen::width()) / 320.f;
    root->designHeight = static_cast<int>(static_cast<float>(Screen::height()) / pixelsPerUnit);
}

}  // namespace tw
