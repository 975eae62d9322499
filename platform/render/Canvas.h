#pragma once
// Where a frame is drawn: the window or an offscreen picture. Positions are
// pixels with the origin at the bottom left, y up, like every screen point of
// the game; the backend turns them over at its edge.

#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Vec.h"

namespace tw {

class Texture;

struct CanvasVertex {
    Vec2 position;
    Color color;
    Vec2 uv;  // 0 … 1 across the texture, v = 0 at its top row
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void Clear(const Color& c) = 0;
    // The frame is drawn: whatever the canvas put off lands before anything reads or shows it.
    virtual void Finish() {}
    // Later drawing stays inside `pixels`; null lifts the clip.
    virtual void SetClip(const Rect* pixels) = 0;
    // Triangles, three vertices each, coloured and blended by alpha; a null
    // texture draws plain colour.
    virtual void DrawTriangles(const Texture* texture, const CanvasVertex* vertices, int vertexCount) = 0;

    // Text is rendered at the pixel size it is shown at, so it stays sharp.
    virtual Vec2 MeasureText(std::string_view text, int pixelSize) = 0;
    // The text image stretched over a quad (bottom left, bottom right, top
    // right, top left), tinted by `color`.
    virtual void DrawText(std::string_view text, int pixelSize, const Vec2 corners[4], const Color& color) = 0;
};

}  // namespace tw
