#pragma once
// One part of an explosion or a hit: a camera-facing sprite that plays the
// nine cells of its 3 × 3 sheet over `duration` of game time while it swells
// from `startSize` to `endSize`, then removes its object or hands it back.

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class SpriteDrawable;

class SpriteFlipbook : public Component {
public:
    static constexpr int kSheetSide = 3;

    float duration = 0.5f;
    float startSize = 2;
    float endSize = 6;
    bool pooled = false;  // handed back to its pool at the end, not removed

    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;

private:
    void Show(float progress);

    Ref<SpriteDrawable> look_;
    float age_ = 0;
};

}  // namespace tw
