#include "platform/ui/Label.h"

#include <algorithm>

#include "platform/ui/WidgetPainter.h"

namespace tw {

void Label::Paint(WidgetPainter& painter, float alpha) {
    size = painter.MeasureText(text, fontSize);
    pivot.x = alignment == TextAlign::Left ? 0.f : alignment == TextAlign::Center ? 0.5f : 1.f;
    if (text.empty()) return;
    const Rect r = localRect();
    const Vec2 origin{r.x, r.y};
    const Color shadow = edgeColor.WithAlpha(edgeColor.a * color.a * alpha);
    const float d = std::max(1.f, fontSize * 0.06f);
    if (edge == TextEdge::Shadow) painter.Text(text, fontSize, origin + Vec2{d, -d}, shadow);
    if (edge == TextEdge::Outline)
        for (const Vec2 offset : {Vec2{d, 0}, Vec2{-d, 0}, Vec2{0, d}, Vec2{0, -d}, Vec2{d, d}, Vec2{-d, d},
                                  Vec2{d, -d}, Vec2{-d, -d}})
            painter.Text(text, fontSize, origin + offset, shadow);
    painter.Text(text, fontSize, origin, color.WithAlpha(color.a * alpha));
}

}  // namespace tw
