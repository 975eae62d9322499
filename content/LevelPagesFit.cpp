#include "content/LevelPagesFit.h"

#include <algorithm>

#include "content/UiKit.h"

namespace tw {

namespace {
// The arrows stand this far from the pages' frame, with room for them kept beside it.
constexpr float kArrowGap = 50;
constexpr float kArrowRoom = 2 * (kArrowGap + 50);
constexpr float kPagesY = 10;
}  // namespace

void LevelPagesFit::OnFrame() {
    if (fitted_.Stale()) Fit();
}

void LevelPagesFit::Fit() {
    fitted_.Take();
    const float scale = std::min(1.f, (UiKit::ScreenWidth() - kArrowRoom) / kPagesWidth);
    // The cells' own places put either page 25 units left of the view's
    // centre; the view is moved back by as much.
    if (SceneObject* view = pages.get()) {
        view->transform().SetLocalPosition({kPageCentre * -scale, kPagesY, 0});
        view->transform().SetLocalScale({scale, scale, 1});
    }
    const float arrowX = (kPagesWidth / 2 + kArrowGap) * scale;
    if (SceneObject* left = leftArrow.get()) left->transform().SetLocalPosition({-arrowX, kPagesY, 0});
    if (SceneObject* right = rightArrow.get()) right->transform().SetLocalPosition({arrowX, kPagesY, 0});
}

}  // namespace tw
