#pragma once
// Keeps the movement stick fitted to the screen: its panel measures in stick
// units (1280 across), its touch area covers the lower left of the screen and
// the base rests near the bottom-left corner, whatever the window's shape.

#include "platform/render/FittedSize.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class ScrollCircle;
class Widget;

class StickLayout : public Component {
public:
    // The base's rest place, in stick units from the bottom-left corner.
    static constexpr float kRestFromCorner = 190;
    // The share of the screen the touch area covers, from the bottom-left corner.
    static constexpr float kAreaWidthShare = 0.35f;
    static constexpr float kAreaHeightShare = 0.5f;

    Ref<ScrollCircle> stick;
    Ref<Widget> area;
    Ref<Transform> panel;

    void OnFirstFrame() override { Fit(); }
    void OnFrame() override;

private:
    void Fit();
    FittedSize fitted_;
};

}  // namespace tw
