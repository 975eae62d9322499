#pragma once
// A sprite that fades out over 10 s of any state's time (scorch marks), then
// goes back to its pool. It picks one cell of its 3 × 3 sheet once, and keeps
// it for every later use of the pooled object.

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class Drawable;

class TexAnima : public Component {
public:
    static constexpr int kSheetSide = 3;
    static constexpr float kFadePerSecond = 0.1f;

    std::int32_t _currentIndex = 0;
    float a = 1;

    void OnFirstFrame() override;
    void OnActivate() override;
    void OnFrame() override;

private:
    Ref<Drawable> look_;
};

}  // namespace tw
