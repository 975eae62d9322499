#pragma once
// A whole texture (or a part of it) shown as a widget, optionally filled:
// the health bar, prop timers, full-screen overlays.

#include "platform/render/Texture.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetShapes.h"

namespace tw {

class Image : public Widget {
public:
    Image() = default;
    explicit Image(TexturePtr texture) : texture(std::move(texture)) {}

    TexturePtr texture;              // null draws plain colour
    Rect uvRect{0, 0, 1, 1};         // part of the texture shown, v = 0 at its top
    bool filled = false;
    Fill fill;

    float fillFraction() const { return fill.amount; }
    void SetFillFraction(float amount) { fill.amount = amount; }

    void Paint(WidgetPainter& painter, float alpha) override;
};

}  // namespace tw
