#pragma once
// What a widget draws with: triangles and text in the widget's own units
// (its pivot at the origin, y up). The interface pass turns them into pixels.

#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Vec.h"

namespace tw {

class Texture;

struct WidgetVertex {
    Vec2 position;
    Vec2 uv;
};

class WidgetPainter {
public:
    virtual ~WidgetPainter() = default;
    // Three vertices a triangle, one colour (already including the widget's alpha).
    virtual void Triangles(const Texture* texture, const WidgetVertex* vertices, int count, const Color& color) = 0;
    // A text line of `height` units with its box's bottom-left corner at `origin`.
    virtual void Text(std::string_view text, float height, Vec2 origin, const Color& color) = 0;
    // The size in units that Text would cover.
    virtual Vec2 MeasureText(std::string_view text, float height) = 0;

    // A rectangle with texture coordinates (v = 0 at the top) spanning it.
    void Quad(const Texture* texture, const Rect& r, const Rect& uv, const Color& color);
};

}  // namespace tw
