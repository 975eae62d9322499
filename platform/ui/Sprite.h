#pragma once
// A sprite from an atlas, by name: stretched over the widget's rectangle,
// sliced (its borders kept, for buttons and panels) or filled (bars, timers).

#include <string>

#include "platform/render/SpriteAtlas.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetShapes.h"

namespace tw {

enum class SpriteType { Simple, Sliced, Filled };

class Sprite : public Widget {
public:
    Sprite() = default;
    Sprite(SpriteAtlasPtr atlas, std::string spriteName, SpriteType type = SpriteType::Simple)
        : atlas(std::move(atlas)), spriteName(std::move(spriteName)), type(type) {}

    SpriteAtlasPtr atlas;
    std::string spriteName;
    SpriteType type = SpriteType::Simple;
    Fill fill;

    float fillAmount() const { return fill.amount; }
    void SetFillAmount(float amount) { fill.amount = amount; }
    // Sets the size to the sprite's own size in pixels.
    void MakePixelPerfect();

    void Paint(WidgetPainter& painter, float alpha) override;
};

}  // namespace tw
