#include "layout/UIHeightScaler.h"

#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIRoot.h"

namespace tw {

void UIHeightScaler::Awake() {
    UIRoot* root = gameObject().GetComponent<UIRoot>();
    if (!root || Screen::height() <= 480) return;
    const float pixelsPerUnit = static_cast<float>(Screen::width()) / 320.f;
    root->manualHeight = static_cast<int>(static_cast<float>(Screen::height()) / pixelsPerUnit);
}

}  // namespace tw
