#pragma once
// Geometry shared by the picture widgets: partly filled rectangles
// (horizontal, vertical and radial bars) and nine-slice panels.

#include "platform/core/Color.h"
#include "platform/ui/WidgetPainter.h"

namespace tw {

enum class FillDirection { Horizontal, Vertical, Radial };

struct Fill {
    FillDirection direction = FillDirection::Horizontal;
    float amount = 1.f;    // 0 … 1
    bool invert = false;   // fill from the right / top / counter-clockwise
};

class WidgetShapes {
public:
    static void Filled(WidgetPainter& painter, const Texture* texture, const Rect& r, const Rect& uv,
                       const Color& color, const Fill& fill);
    // Corners of `border` units stay unstretched; `uvBorder` is the same border in texture coordinates.
    static void Sliced(WidgetPainter& painter, const Texture* texture, const Rect& r, const Rect& uv,
                       const Rect& border, const Rect& uvBorder, const Color& color);
};

}  // namespace tw
