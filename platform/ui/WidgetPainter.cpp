/*
 * Splits a textured rectangle into two triangles and hands them to the painter's own Triangles; an
 * empty rectangle draws nothing.
 */
#include "platform/ui/WidgetPainter.h"

namespace tw {

void WidgetPainter::Quad(const Texture* texture, const Rect& r, const Rect& uv, const Color& color) {
    if (r.width <= 0 || r.height <= 0) return;
    // Positions run up but v runs down, so the bottom corners take the larger v.
    const WidgetVertex bl{{r.x, r.y}, {uv.x, uv.y + uv.height}};
    const WidgetVertex br{{r.x + r.width, r.y}, {uv.x + uv.width, uv.y + uv.height}};
    const WidgetVertex tr{{r.x + r.width, r.y + r.height}, {uv.x + uv.width, uv.y}};
    const WidgetVertex tl{{r.x, r.y + r.height}, {uv.x, uv.y}};
    const WidgetVertex v[6] = {bl, br, tr, bl, tr, tl};
    Triangles(texture, v, 6, color);
}

}  // namespace tw
