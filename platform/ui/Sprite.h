#pragma once
// A sprite from an atlas, by name: stretched over the widget's rectangle,
// sliced (its borders kept, for buttons and panels) or filled (bars, timers).

#include <string>

#include "platform/render/SpriteAtlas.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetShapes.h"

namespace tw {

enum class SpriteFit { Stretched, Sliced, Filled };

class Sprite : public Widget {
public:
    Sprite() = default;
    Sprite(SpriteAtlasPtr atlas, std::string spriteName, SpriteFit fit = SpriteFit::Stretched)
        : atlas(std::move(atlas)), spriteName(std::move(spriteName)), fit(fit) {}

    SpriteAtlasPtr atlas;
    std::string spriteName;
    SpriteFit fit = SpriteFit::Stretched;
    Fill fill;

    float fillFraction() const { return fill.amount; }
    void SetFillFraction(float amount) { fill.amount = amount; }

    void Paint(WidgetPainter& painter, float alpha) override;
};

}  // namespace tw
