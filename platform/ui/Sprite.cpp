/*
 * Looks the sprite up by name on each paint and draws its part of the atlas texture in the chosen
 * fit. A missing atlas or an unknown name draws nothing.
 */
#include "platform/ui/Sprite.h"

namespace tw {

void Sprite::Paint(WidgetPainter& painter, float alpha) {
    if (!atlas) return;
    const SpriteInfo* info = atlas->Find(spriteName);
    if (!info) return;
    const Texture& texture = *atlas->texture();
    const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    // Pixels become fractions of the texture: 64 pixels at x = 128 in a 512-wide texture give u
    // 0.25 and width 0.125.
    const Rect uv{info->pixels.x / tw, info->pixels.y / th, info->pixels.width / tw, info->pixels.height / th};
    const Color tint = color.WithAlpha(color.a * alpha);
    const Rect r = localRect();
    switch (fit) {
        case SpriteFit::Stretched: painter.Quad(&texture, r, uv, tint); break;
        case SpriteFit::Filled: WidgetShapes::Filled(painter, &texture, r, uv, tint, fill); break;
        case SpriteFit::Sliced: {
            const SpriteBorder& b = info->border;
            const Rect border{b.left, b.bottom, b.right, b.top};
            // The same border as texture fractions, to go with `uv`; the pixel numbers go with the
            // rectangle.
            const Rect uvBorder{b.left / tw, b.bottom / th, b.right / tw, b.top / th};
            WidgetShapes::Sliced(painter, &texture, r, uv, border, uvBorder, tint);
            break;
        }
    }
}

}  // namespace tw
