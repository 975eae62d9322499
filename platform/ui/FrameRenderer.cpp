/*
 * Composes a frame from three layers on one canvas, each painted over the last: the main camera's
 * drawables, the widgets, then the immediate-mode text. Drawables are gathered in a batch and
 * reach the canvas when it is flushed. With no main camera the scene layer is skipped, but the
 * other two still draw.
 */
#include "platform/ui/FrameRenderer.h"

#include "platform/render/Camera.h"
#include "platform/render/SceneLight.h"
#include "platform/render/Drawable.h"
#include "platform/scene/World.h"
#include "platform/ui/ImmediateGui.h"

namespace tw {

void FrameRenderer::Draw(World& world, Canvas& canvas) {
    const Camera* main = Camera::FindByRole(CameraRole::Main);
    canvas.SetClip(nullptr);
    canvas.Clear(main && main->clearsBackground ? main->backgroundColor : Color::Black());
    DrawScene(world, canvas);
    widgets_.Draw(world, canvas);
    DrawOverlay(world, canvas);
    canvas.Finish();
}

void FrameRenderer::DrawScene(World& world, Canvas& canvas) {
    const Camera* main = Camera::FindByRole(CameraRole::Main);
    // Reset before the early return, so a frame with no main camera reports 0 triangles and not
    // the previous frame's count.
    lastSceneTriangles_ = 0;
    if (!main) return;
    scene_.Begin(*main, world.Service<SceneLight>());
    if (auto* list = world.FindService<DrawList>())
        for (const Drawable* r : list->drawables()) {
            scene_.SetTurn(r->drawTurn);
            r->Draw(scene_);
        }
    lastSceneTriangles_ = scene_.triangleCount();
    const Rect viewport = main->pixelRect();
    canvas.SetClip(&viewport);
    scene_.Flush(canvas);
    // Lifted again so the widgets and the overlay are not confined to the main camera's viewport.
    canvas.SetClip(nullptr);
}

void FrameRenderer::DrawOverlay(World& world, Canvas& canvas) {
    const auto* gui = world.FindService<ImmediateGui>();
    if (!gui) return;
    const float h = static_cast<float>(canvas.height());
    for (const ImmediateGui::Item& item : gui->items()) {
        const Vec2 size = canvas.MeasureText(item.text, item.pixelSize);
        // Top-left layout rectangle to bottom-left pixels.
        const float x = item.rect.x, top = h - item.rect.y;
        // On a canvas 720 high, an item at y = 10 with text 24 high spans 686 to 710.
        const Vec2 corners[4] = {{x, top - size.y}, {x + size.x, top - size.y}, {x + size.x, top}, {x, top}};
        canvas.DrawText(item.text, item.pixelSize, corners, item.color);
    }
}

}  // namespace tw
