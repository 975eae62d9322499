/*
 * Refits the root's design height on creation, on the first frame and whenever the fitted size is
 * stale.
 */
#include "layout/UIHeightScaler.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/InterfaceRoot.h"

namespace tw {

int UIHeightScaler::DesignHeight(int screenWidth, int screenHeight, float unitsAcross, int leastHeight, int own) {
    if (screenHeight <= 480 || screenWidth <= 0) return own;
    const float pixelsPerUnit = static_cast<float>(screenWidth) / unitsAcross;
    // At 320 units across, 640 by 1136 pixels gives 2 pixels per unit and a height of 568.
    return std::max(leastHeight, static_cast<int>(static_cast<float>(screenHeight) / pixelsPerUnit));
}

void UIHeightScaler::OnFrame() {
    if (fitted_.Stale()) Fit();
}

void UIHeightScaler::Fit() {
    InterfaceRoot* root = owner().FindComponent<InterfaceRoot>();
    if (!root) return;
    // Taken once, because the last line of Fit overwrites the root's value.
    if (ownHeight_ < 0) ownHeight_ = root->designHeight;
    fitted_.Take();
    root->designHeight = DesignHeight(fitted_.width(), fitted_.height(), unitsAcross, leastHeight, ownHeight_);
}

}  // namespace tw
