#pragma once
// Something in an interface tree with a rectangle: `size` units around its
// pivot, scaled by its transform. The plain widget draws nothing; it serves
// as an invisible touch area. Drawing order: the panel's depth, then the
// widget's depth, then tree order.

#include "platform/core/Color.h"
#include "platform/core/Vec.h"
#include "platform/scene/Component.h"

namespace tw {

class WidgetPainter;

class Widget : public Component {
public:
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};   // 0 … 1 across the rectangle from its bottom left
    Color color = Color::White();
    int depth = 0;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    // The rectangle in the widget's own units, pivot at the origin.
    Rect localRect() const;
    // The pivot as an offset from the top-left corner, (-0.5, 0.5) for a
    // centred pivot, for layout against the rectangle.
    Vec2 pivotFromTopLeft() const { return {-pivot.x, 1.f - pivot.y}; }

    // `alpha` is the panels' alpha times this widget's own.
    virtual void Paint(WidgetPainter& painter, float alpha) { (void)painter, (void)alpha; }
};

}  // namespace tw
