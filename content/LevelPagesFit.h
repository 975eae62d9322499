#pragma once
// Fits level selection's pages and their arrows into the screen's width, and
// again whenever the screen changes size while the screen is open: narrower
// screens show the pages smaller, so the arrows stay on screen.

#include "platform/render/FittedSize.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class LevelPagesFit : public Component {
public:
    // The pages are laid out for this many units, arrows included.
    static constexpr float kPagesWidth = 1060;
    // Where the cells of a page in view are centred, in the view's own units.
    static constexpr float kPageCentre = -25;

    Ref<SceneObject> pages, leftArrow, rightArrow;

    void OnFrame() override;
    void Fit();

private:
    FittedSize fitted_;
};

}  // namespace tw
