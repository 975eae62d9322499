#pragma once
// Draws one frame of a world: the scene through the main camera, then the
// interface through the widget camera, then the immediate-mode overlay. The
// window and offscreen pictures both draw through this.

#include "platform/render/Canvas.h"
#include "platform/render/SceneBatch.h"
#include "platform/ui/WidgetPass.h"

namespace tw {

class World;

class FrameRenderer {
public:
    void Draw(World& world, Canvas& canvas);
    // Triangles of the last scene pass, for statistics.
    int lastSceneTriangles() const { return lastSceneTriangles_; }

private:
    void DrawScene(World& world, Canvas& canvas);
    void DrawOverlay(World& world, Canvas& canvas);

    SceneBatch scene_;
    WidgetPass widgets_;
    int lastSceneTriangles_ = 0;
};

}  // namespace tw
