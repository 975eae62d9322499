/*
 * Paints the texture as a plain quad or through the fill shape, its own alpha multiplied by the
 * one passed in.
 */
#include "platform/ui/Image.h"

namespace tw {

void Image::Paint(WidgetPainter& painter, float alpha) {
    const Color tint = color.WithAlpha(color.a * alpha);
    if (filled) WidgetShapes::Filled(painter, texture.get(), localRect(), uvRect, tint, fill);
    else painter.Quad(texture.get(), localRect(), uvRect, tint);
}

}  // namespace tw
