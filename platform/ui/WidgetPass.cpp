/*
 * Paints the collected widgets in order, gathering their triangles in one pending run of pixel
 * vertices. A change of texture or clip, a text line or the end of the pass flushes the run, so
 * the canvas receives everything in painting order. The current item and its scale are set before
 * each Paint, because the drawing calls convert units through them.
 */
#include "platform/ui/WidgetPass.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Widget.h"

namespace tw {

void WidgetPass::Draw(World& world, Canvas& canvas) {
    canvas_ = &canvas;
    clipped_ = false;
    canvas.SetClip(nullptr);
    for (const WidgetItem& item : world.Service<WidgetTree>().Collect()) {
        const float alpha = item.alpha;
        if (alpha <= 0 || !item.settled) continue;
        item_ = &item;
        const Vec3 up = item.toPixels.MapDirection({0, 1, 0});
        // The length of the mapped up vector gives pixels per unit even when the widget is
        // rotated.
        unitsToPixels_ = std::hypot(up.x, up.y);
        UseClip(item);
        item.widget->Paint(*this, alpha);
    }
    // The last run must go out while its clip is still set.
    Flush();
    canvas.SetClip(nullptr);
    item_ = nullptr;
}

void WidgetPass::UseClip(const WidgetItem& item) {
    // Two unclipped items match whatever their clip rectangles hold.
    if (item.clipped == clipped_ && (!clipped_ || item.clip == clip_)) return;
    // Pending triangles belong to the old clip, so they are drawn before it changes.
    Flush();
    clipped_ = item.clipped;
    clip_ = item.clip;
    canvas_->SetClip(clipped_ ? &clip_ : nullptr);
}

Vec2 WidgetPass::ToPixels(Vec2 local) const {
    const Vec3 p = item_->toPixels.MapPoint({local.x, local.y, 0});
    return {p.x, p.y};
}

void WidgetPass::Triangles(const Texture* texture, const WidgetVertex* vertices, int count, const Color& color) {
    if (color.a <= 0 || count <= 0) return;
    if (texture != runTexture_) Flush();
    runTexture_ = texture;
    // Vertices are stored in pixels, so one run can join widgets with different transforms.
    for (int i = 0; i < count; ++i) run_.push_back({ToPixels(vertices[i].position), color, vertices[i].uv});
}

int WidgetPass::PixelSize(float height) const {
    // Text is sized in whole pixels, at least one: 10 units at 1.26 pixels each give 13.
    return std::max(1, static_cast<int>(std::lround(height * unitsToPixels_)));
}

Vec2 WidgetPass::MeasureText(std::string_view text, float height) {
    if (!canvas_ || unitsToPixels_ <= 0) return {0, height};
    return canvas_->MeasureText(text, PixelSize(height)) / unitsToPixels_;
}

void WidgetPass::Text(std::string_view text, float height, Vec2 origin, const Color& color) {
    if (color.a <= 0 || text.empty()) return;
    // Triangles painted earlier must reach the canvas first, or they would cover this text.
    Flush();
    const Vec2 size = MeasureText(text, height);
    const Vec2 corners[4] = {ToPixels(origin), ToPixels(origin + Vec2{size.x, 0}), ToPixels(origin + size),
                             ToPixels(origin + Vec2{0, size.y})};
    canvas_->DrawText(text, PixelSize(height), corners, color);
}

void WidgetPass::Flush() {
    if (!run_.empty()) canvas_->DrawTriangles(runTexture_, run_.data(), static_cast<int>(run_.size()));
    run_.clear();
}

}  // namespace tw
