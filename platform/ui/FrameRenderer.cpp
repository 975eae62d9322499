#include "platform/ui/FrameRenderer.h"

#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/ui/ImmediateGui.h"

namespace tw {

void FrameRenderer::Draw(World& world, Canvas& canvas) {
    const Camera* main = Camera::main();
    canvas.SetClip(nullptr);
    canvas.Clear(main && main->clearColor ? main->backgroundColor : Color::Black());
    DrawScene(world, canvas);
    widgets_.Draw(world, canvas);
    DrawOverlay(world, canvas);
}

void FrameRenderer::DrawScene(World& world, Canvas& canvas) {
    const Camera* main = Camera::main();
    lastSceneTriangles_ = 0;
    if (!main) return;
    scene_.Begin(*main, world.Service<RenderSettings>());
    if (const auto* list = world.FindService<RenderList>())
        for (const Renderer* r : list->renderers()) {
            scene_.SetQueue(r->renderQueue);
            r->Draw(scene_);
        }
    lastSceneTriangles_ = scene_.triangleCount();
    const Rect viewport = main->pixelRect();
    canvas.SetClip(&viewport);
    scene_.Flush(canvas);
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
        const Vec2 corners[4] = {{x, top - size.y}, {x + size.x, top - size.y}, {x + size.x, top}, {x, top}};
        canvas.DrawText(item.text, item.pixelSize, corners, item.color);
    }
}

}  // namespace tw
