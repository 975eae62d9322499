/*
 * Measures the text on each paint and sets the widget's size and pivot from it, so the rectangle
 * reflects the last paint.
 */
#include "platform/ui/Label.h"

#include <algorithm>

#include "platform/ui/WidgetPainter.h"

namespace tw {

void Label::Paint(WidgetPainter& painter, float alpha) {
    float height = fontSize;
    size = painter.MeasureText(text, height);
    if (maxWidth > 0 && size.x > maxWidth) {
        height *= maxWidth / size.x;
        size = painter.MeasureText(text, height);
    }
    pivot.x = alignment == TextAlign::Left ? 0.f : alignment == TextAlign::Center ? 0.5f : 1.f;
    // Returns only after size and pivot are set, so emptied text still updates the rectangle.
    if (text.empty()) return;
    const Rect r = localRect();
    const Vec2 origin{r.x, r.y};
    const Color shadow = edgeColor.WithAlpha(edgeColor.a * color.a * alpha);
    // The edge offset grows with the text but is at least one unit: height 32 gives 1.92.
    const float d = std::max(1.f, height * 0.06f);
    if (edge == TextEdge::Shadow) painter.Text(text, height, origin + Vec2{d, -d}, shadow);
    if (edge == TextEdge::Outline)
        for (const Vec2 offset : {Vec2{d, 0}, Vec2{-d, 0}, Vec2{0, d}, Vec2{0, -d}, Vec2{d, d}, Vec2{-d, d},
                                  Vec2{d, -d}, Vec2{-d, -d}})
            painter.Text(text, height, origin + offset, shadow);
    painter.Text(text, height, origin, color.WithAlpha(color.a * alpha));
}

}  // namespace tw
