/*
 * Builds the geometry of partly filled rectangles and nine-slice panels and passes it to a
 * WidgetPainter. Straight fills cut position and texture by the same share and end in one quad;
 * radial fills become a fan of triangles around the centre. Sliced panels become a grid of up to
 * nine cells. Each shape reaches the painter in a single call, so it can be batched as a whole.
 */
#include "platform/ui/WidgetShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace tw {

namespace {

// Maps fractions of the rectangle to a vertex: (0, 0) is the bottom left corner and (1, 1) the top
// right, in position and texture alike.
WidgetVertex At(const Rect& r, const Rect& uv, float fx, float fy) {
    // fy runs up from the bottom; texture v runs down from the top.
    return {{r.x + fx * r.width, r.y + fy * r.height}, {uv.x + fx * uv.width, uv.y + (1.f - fy) * uv.height}};
}

void Radial(WidgetPainter& painter, const Texture* texture, const Rect& r, const Rect& uv, const Color& color,
            float amount, bool counterClockwise) {
    // Sweep from twelve o'clock, one fan triangle per edge segment between the corners passed.
    const float end = amount * 2 * std::numbers::pi_v<float>;
    const float cornerAngle = std::atan2(0.5f * r.width, 0.5f * r.height);
    std::vector<float> angles = {0.f};
    for (const float a : {cornerAngle, std::numbers::pi_v<float> - cornerAngle,
                          std::numbers::pi_v<float> + cornerAngle, 2 * std::numbers::pi_v<float> - cornerAngle})
        if (a < end) angles.push_back(a);
    angles.push_back(end);
    const auto edgePoint = [&](float angle) {
        const float dx = std::sin(angle) * (counterClockwise ? -1.f : 1.f), dy = std::cos(angle);
        // The ray from the centre stops at whichever edge it meets first. The large fallback
        // stands for an edge the ray runs parallel to and avoids a division by almost zero. At
        // angle 0 only dy counts, t is 0.5 and the point is the middle of the top edge.
        const float t = std::min(std::abs(dx) > 1e-6f ? 0.5f / std::abs(dx) : 1e9f,
                                 std::abs(dy) > 1e-6f ? 0.5f / std::abs(dy) : 1e9f);
        return At(r, uv, 0.5f + dx * t, 0.5f + dy * t);
    };
    const WidgetVertex centre = At(r, uv, 0.5f, 0.5f);
    std::vector<WidgetVertex> v;
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        v.push_back(centre);
        v.push_back(edgePoint(angles[i]));
        v.push_back(edgePoint(angles[i + 1]));
    }
    painter.Triangles(texture, v.data(), static_cast<int>(v.size()), color);
}

}  // namespace

void WidgetShapes::Filled(WidgetPainter& painter, const Texture* texture, const Rect& r, const Rect& uv,
                          const Color& color, const Fill& fill) {
    const float amount = std::clamp(fill.amount, 0.f, 1.f);
    if (amount <= 0) return;
    if (fill.direction == FillDirection::Radial) {
        // A full circle is the plain rectangle, so Radial only sees amounts strictly between 0 and
        // 1.
        if (amount >= 1) painter.Quad(texture, r, uv, color);
        else Radial(painter, texture, r, uv, color, amount, fill.invert);
        return;
    }
    Rect part = r, partUv = uv;
    if (fill.direction == FillDirection::Horizontal) {
        part.width = r.width * amount;
        partUv.width = uv.width * amount;
        if (fill.invert) {
            // Keeps the right edge fixed: a quarter of a 200 unit bar is 50 wide and starts 150
            // units in. The texture shifts by the same share, so the picture is revealed rather
            // than squeezed.
            part.x = r.x + r.width - part.width;
            partUv.x = uv.x + uv.width - partUv.width;
        }
    } else {
        part.height = r.height * amount;
        partUv.height = uv.height * amount;
        if (fill.invert) part.y = r.y + r.height - part.height;
        else partUv.y = uv.y + uv.height - partUv.height;
    }
    painter.Quad(texture, part, partUv, color);
}

void WidgetShapes::Sliced(WidgetPainter& painter, const Texture* texture, const Rect& r, const Rect& uv,
                          const Rect& border, const Rect& uvBorder, const Color& color) {
    // border: x = left, y = bottom, width = right, height = top (units); uvBorder likewise.
    const float sx = std::min(1.f, r.width / std::max(border.x + border.width, 1e-3f));
    const float sy = std::min(1.f, r.height / std::max(border.y + border.height, 1e-3f));
    const float xs[4] = {r.x, r.x + border.x * sx, r.x + r.width - border.width * sx, r.x + r.width};
    const float ys[4] = {r.y, r.y + border.y * sy, r.y + r.height - border.height * sy, r.y + r.height};
    // Texture borders are not scaled with sx and sy, so a shrunken corner still shows its whole
    // picture.
    const float us[4] = {uv.x, uv.x + uvBorder.x, uv.x + uv.width - uvBorder.width, uv.x + uv.width};
    // Texture v runs downwards: the bottom row of the rectangle is the bottom of the cell.
    const float vs[4] = {uv.y + uv.height, uv.y + uv.height - uvBorder.y, uv.y + uvBorder.height, uv.y};
    // Nine cells of two triangles at most, on the stack: panels are drawn every frame.
    std::array<WidgetVertex, 54> v;
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Cells without area are left out, so n may end below 54 and only the first n vertices
            // are passed on.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            const WidgetVertex bl{{xs[i], ys[j]}, {us[i], vs[j]}}, br{{xs[i + 1], ys[j]}, {us[i + 1], vs[j]}};
            const WidgetVertex tr{{xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}};
            const WidgetVertex tl{{xs[i], ys[j + 1]}, {us[i], vs[j + 1]}};
            for (const WidgetVertex& corner : {bl, br, tr, bl, tr, tl}) v[static_cast<std::size_t>(n++)] = corner;
        }
    painter.Triangles(texture, v.data(), n, color);
}

}  // namespace tw
